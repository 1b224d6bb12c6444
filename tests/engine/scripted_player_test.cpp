// The scripted player's engine-level commands played from scripts: shots saved as pictures of the game's
// screen, presses that fail on what is not there, and raw swipes that reach the game.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Played {
    // Stays -1 unless the shell that ran the driver exited normally.
    int code = -1;
    std::string out, err;
};

Played play(const std::string& script, const std::string& options = "") {
    // The driver is built into the folder that holds the test assets.
    const fs::path build = fs::path(ROOKRUN_TEST_ASSETS).parent_path();
    // The process id keeps test programs running side by side apart. Within one program the calls
    // follow one another and reuse the folder, which is removed at the end of each.
    const fs::path dir = fs::temp_directory_path() / ("rookrun-script-" + std::to_string(getpid()));
    fs::create_directories(dir);
    // The stream is a temporary, closed at the end of this statement, so the script is complete on
    // disk before the driver opens it.
    std::ofstream(dir / "script.play") << script;
    // The two SDL drivers let the game run with no display or sound device. popen hands back one
    // stream only, so errors go to a file and can be checked apart from the output.
    const std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + (build / "rookrun-drive").string() +
                            " " + options + " " + (dir / "script.play").string() + " 2>" + (dir / "err.txt").string();
    Played p;
    FILE* pipe = popen(cmd.c_str(), "r");
    std::array<char, 4096> buf;
    while (fgets(buf.data(), int(buf.size()), pipe)) p.out += buf.data();
    // pclose waits for the command to end; only after it is err.txt complete enough to read.
    const int status = pclose(pipe);
    p.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(dir / "err.txt");
    p.err.assign(std::istreambuf_iterator<char>(err), {});
    fs::remove_all(dir);
    return p;
}

TEST(ScriptedPlayer, AShotSavesTheGamesScreenAsAPicture) {
    const fs::path shot = fs::temp_directory_path() / ("rookrun-shot-" + std::to_string(getpid()) + ".png");
    const Played p = play("home\nshot " + shot.string() + "\nstate\n");
    ASSERT_EQ(p.code, 0) << p.err;
    std::ifstream png(shot, std::ios::binary);
    // The first 24 bytes of a PNG are its 8-byte signature, the header chunk's length and type,
    // then the width at byte 16 and the height at byte 20.
    std::array<unsigned char, 24> head{};
    png.read(reinterpret_cast<char*>(head.data()), head.size());
    fs::remove(shot);
    // Reading fewer than 24 bytes leaves the stream failed, so this catches a picture cut short as
    // well as one that is missing.
    ASSERT_TRUE(png) << "no picture saved";
    EXPECT_EQ(std::string(reinterpret_cast<char*>(head.data()) + 1, 3), "PNG");
    // PNG numbers have their highest byte first: 640 is stored as 0, 0, 2, 128, which is 2 * 256 +
    // 128.
    auto big = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
    EXPECT_EQ(big(16), 640);
    EXPECT_EQ(big(20), 960);
    EXPECT_NE(p.out.find("\"mode\""), std::string::npos) << "the state follows on standard output";
}

TEST(ScriptedPlayer, PressingWhatIsNotThereFailsNamingTheLine) {
    const Played p = play("home\npress HomeScreenCanvas/NoSuchButton\nstate\n");
    EXPECT_EQ(p.code, 1);
    EXPECT_NE(p.err.find("press HomeScreenCanvas/NoSuchButton"), std::string::npos) << p.err;
    EXPECT_NE(p.err.find("\"mode\":0"), std::string::npos) << "the state goes with it: " << p.err;
    // The script's own state line would print to standard output. The state that comes with the
    // failure went to standard error, so the two cannot be confused.
    EXPECT_EQ(p.out.find("\"mode\""), std::string::npos) << "nothing after the failed line runs";
}

// The scripted player beside a copy of the game's assets whose game scene is damaged: it fails getting home.
// Returns the folder it stands in; the caller removes it.
fs::path driverWithADamagedScene(const std::string& name) {
    const fs::path build = fs::path(ROOKRUN_TEST_ASSETS).parent_path();
    const fs::path place = build / name;
    // What an interrupted run left behind has to go first, since making a link fails where the
    // name already exists.
    fs::remove_all(place);
    fs::create_directories(place / "assets" / "Scenes");
    // A hard link is the program itself under a second name, with nothing that leads back to the
    // build folder. It works only within one file system, which a place inside the build folder
    // meets.
    fs::create_hard_link(build / "rookrun-drive", place / "rookrun-drive");
    // Everything but Scenes is linked whole. Scenes is a real folder here, so that one file in it
    // can differ.
    for (const auto& entry : fs::directory_iterator(ROOKRUN_TEST_ASSETS))
        if (entry.path().filename() != "Scenes")
            fs::create_directory_symlink(entry.path(), place / "assets" / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(fs::path(ROOKRUN_TEST_ASSETS) / "Scenes"))
        if (entry.path().filename() != "game.scene.json")
            fs::create_symlink(entry.path(), place / "assets" / "Scenes" / entry.path().filename());
    // The good scene must not have been linked under this name: writing through a link would
    // damage the real asset. The text stops inside its array, so it does not parse.
    std::ofstream(place / "assets" / "Scenes" / "game.scene.json") << "{\"objects\": [";
    return place;
}

TEST(ScriptedPlayer, AnEngineErrorNamesTheScriptLineAndTheState) {
    const fs::path place = driverWithADamagedScene("damaged-scene-driver");
    // The order of the redirections matters. Standard error is sent to the pipe first and standard
    // output thrown away after; the other way round would throw away both. The doubled backslashes
    // leave \n for printf to turn into line ends.
    const std::string cmd = "cd " + place.string() + " && printf 'home\\nstate\\n' | " +
                            "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ./rookrun-drive 2>&1 >/dev/null";
    std::string err;
    FILE* pipe = popen(cmd.c_str(), "r");
    std::array<char, 4096> buf;
    while (fgets(buf.data(), int(buf.size()), pipe)) err += buf.data();
    const int status = pclose(pipe);
    fs::remove_all(place);
    // A pipeline exits with the status of its last command, here the driver and not printf.
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1) << err;
    EXPECT_NE(err.find("rookrun: error: Scenes/game.scene.json"), std::string::npos) << err;
    EXPECT_NE(err.find("rookrun-drive: failed: home"), std::string::npos) << err;
    EXPECT_NE(err.find("state: {"), std::string::npos) << err;
}

// A folder of its own for the driver's temporary files (TMPDIR), empty when made.
fs::path privateTemp(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / (name + "-" + std::to_string(getpid()));
    // A folder left by an earlier process with the same id would make the later check for
    // emptiness fail.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

TEST(ScriptedPlayer, TheTemporaryProfileIsRemovedAtTheEndAfterAFailedLineAndAfterAnEngineError) {
    const fs::path build = fs::path(ROOKRUN_TEST_ASSETS).parent_path();
    const fs::path damaged = driverWithADamagedScene("damaged-scene-driver-temp");
    struct Case {
        const char* way;
        fs::path driver;
        // Passed through printf in the shell, so line ends are written as a backslash and an n.
        const char* script;
        int code;
    };
    for (const Case& c : {Case{"the script's end", build / "rookrun-drive", "home\\nstate\\n", 0},
                          Case{"a failed line", build / "rookrun-drive", "home\\npress NoSuchCanvas\\n", 1},
                          Case{"an engine error", damaged / "rookrun-drive", "home\\n", 1}}) {
        // Each case has a fresh folder, so a profile found in it can only come from that case.
        const fs::path temp = privateTemp("rookrun-temp-profile");
        // TMPDIR is set after the pipe sign, for the driver alone.
        const std::string cmd = "cd " + c.driver.parent_path().string() + " && printf '" + c.script +
                                "' | TMPDIR=" + temp.string() +
                                " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ./rookrun-drive " + ">/dev/null 2>&1";
        const int status = std::system(cmd.c_str());
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, c.code) << c.way;
        // The driver's own folder inside TMPDIR has to be gone too, not just the files in it.
        EXPECT_TRUE(fs::is_empty(temp)) << "a profile is left after " << c.way;
        fs::remove_all(temp);
    }
    fs::remove_all(damaged);
}

TEST(ScriptedPlayer, AStopSignalEndsTheDriverByThatSignalWithItsTemporaryProfileRemoved) {
    const fs::path build = fs::path(ROOKRUN_TEST_ASSETS).parent_path();
    const fs::path temp = privateTemp("rookrun-stopped");
    for (int signal : {SIGTERM, SIGINT}) {
        // One driver waits in a run, fed by a file; the other waits for its next line on standard input.
        for (bool waitingForALine : {false, true}) {
            // The test holds the writing end open until the driver has ended. After "home" the
            // driver therefore waits for another line instead of meeting the end of its input and
            // finishing by itself.
            int lines[2];
            ASSERT_EQ(pipe(lines), 0);
            const pid_t driver = fork();
            if (driver == 0) {
                dup2(lines[0], STDIN_FILENO);
                // A writing end left open in the child would keep its own input from ever ending.
                close(lines[1]);
                // Set between fork and exec, these reach the driver and leave the test's own
                // environment alone.
                setenv("TMPDIR", temp.c_str(), 1);
                setenv("SDL_VIDEODRIVER", "offscreen", 1);
                setenv("SDL_AUDIODRIVER", "dummy", 1);
                const int nowhere = open("/dev/null", O_WRONLY);
                dup2(nowhere, STDOUT_FILENO);
                dup2(nowhere, STDERR_FILENO);
                const std::string exe = (build / "rookrun-drive").string();
                // exec puts the driver in place of the child with no shell between, so the process
                // id gets the signal and the status read later is the driver's own.
                execl(exe.c_str(), exe.c_str(), nullptr);
                // Reached only when exec fails. _exit leaves without running the exit handlers or
                // flushing the buffers copied from the test program.
                _exit(127);
            }
            close(lines[0]);
            const std::string script = waitingForALine ? "home\n" : "home\nwait 100000\n";
            ASSERT_EQ(write(lines[1], script.data(), script.size()), ssize_t(script.size()));
            // Once the game is up on its profile and home is reached or being played, the signal comes.
            bool up = false;
            // Up to 600 looks a tenth of a second apart give the driver about a minute. The
            // profile is a folder inside temp that holds progress.db.
            for (int tries = 0; tries < 600 && !up; ++tries) {
                for (const auto& entry : fs::directory_iterator(temp))
                    if (fs::exists(entry.path() / "progress.db")) up = true;
                usleep(100000);
            }
            EXPECT_TRUE(up) << "the driver never made its profile";
            // The profile appears before home is reached; the pause lets the driver get on to the
            // wait this round is about.
            sleep(2);
            kill(driver, signal);
            // It ends within the frame it is playing; one still going after a minute is killed outright.
            int status = 0;
            bool ended = false;
            for (int tries = 0; tries < 600 && !ended; ++tries) {
                // With WNOHANG waitpid returns 0 while the driver still runs, and its process id
                // once it has ended.
                ended = waitpid(driver, &status, WNOHANG) == driver;
                if (!ended) usleep(100000);
            }
            if (!ended) {
                kill(driver, SIGKILL);
                // The killed driver is still waited for, so that no dead child is left behind and
                // status is filled in.
                waitpid(driver, &status, 0);
            }
            EXPECT_TRUE(ended) << "the driver went on after signal " << signal;
            close(lines[1]);
            // It must die of the signal itself. Catching it and exiting with a code, even 143 for
            // SIGTERM, would not pass.
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
            EXPECT_TRUE(fs::is_empty(temp)) << "a profile is left after signal " << signal;
        }
    }
    fs::remove_all(temp);
}

TEST(ScriptedPlayer, ANumberCountOrTimeThatIsNotWhollyOneFailsTheLine) {
    struct Case {
        const char* line;
        const char* said;
    };
    // A number must be finite and used up to its last character. A count takes plain digits, so
    // "1e0" and "+5" fail, and a length of time may not be negative, though -1 is a number.
    for (const Case& c :
         {Case{"wait inf", "not a number"}, Case{"wait nan", "not a number"}, Case{"until mode 0 inf", "not a number"},
          Case{"monkey 1s", "not a number"}, Case{"autopilot 2x", "not a number"},
          Case{"expect coins 100x", "not a number"}, Case{"until coins <5x 1", "not a number"},
          Case{"level 3x", "not a count"}, Case{"level 1e0", "not a count"}, Case{"grant coins +5", "not a count"},
          Case{"wait -1", "not a length of time"}, Case{"background -5", "not a length of time"},
          Case{"drag 1 1 2 2 -1", "not a length of time"}}) {
        const Played p = play(std::string(c.line) + "\nstate\n");
        EXPECT_EQ(p.code, 1) << c.line;
        EXPECT_NE(p.err.find(c.said), std::string::npos) << c.line << ": " << p.err;
        // The state line after the bad one would print something; empty output shows that the
        // script stopped there.
        EXPECT_EQ(p.out, "") << c.line;
    }
}

TEST(ScriptedPlayer, ACommandGivenMoreWordsThanItTakesFailsTheLine) {
    // Each line is valid up to its last word or words, so only the surplus can make it fail.
    for (const char* line : {"wait 1 2", "state now", "home now", "tap 10 10 10", "grant coins 5 6", "online on off",
                             "shot a.png b.png"}) {
        const Played p = play(std::string(line) + "\nstate\n");
        EXPECT_EQ(p.code, 1) << line;
        EXPECT_NE(p.err.find("usage: "), std::string::npos) << line << ": " << p.err;
        EXPECT_EQ(p.out, "") << line;
    }
}

TEST(ScriptedPlayer, TheAutopilotSeeksOnlyWhatItsIdsWhollyName) {
    // Some of these are badly formed and 206-200 runs backwards. 99 and 100-1000 are well formed,
    // and fail for the ids themselves.
    for (const char* ids : {"200x", "+200", "200-", "-200", "206-200", "200,,201", "200,", "99", "100-1000", "2e2"}) {
        const Played p = play(std::string("autopilot 1 seek ") + ids + "\nstate\n");
        EXPECT_EQ(p.code, 1) << ids;
        EXPECT_NE(p.err.find(std::string("failed: autopilot 1 seek ") + ids), std::string::npos)
            << ids << ": " << p.err;
        EXPECT_EQ(p.out, "") << ids;
    }
    // The counterpart that must pass: a range and a single id joined by a comma.
    const Played fine = play("autopilot 1 seek 200-206,907\nstate\n");
    EXPECT_EQ(fine.code, 0) << fine.err;
}

TEST(ScriptedPlayer, ABadOptionEndsBeforeTheGameStartsWithExitOneNamingIt) {
    struct Case {
        const char* option;
        const char* said;
    };
    // Most cases sit just past a limit: 30 February, hour 25, 1001 frames a second, a width one
    // more than the height, and a seed of 2^64, one above the largest 64-bit number.
    // "another.play" comes before the script's own path and so makes a second script.
    for (const Case& c :
         {Case{"--size 0x0", "--size"}, Case{"--size 640x960x", "--size"}, Case{"--size -640x960", "--size"},
          Case{"--date 2026-03-01T12:00:00", "--date"}, Case{"--date 2026-02-30T12:00:00Z", "--date"},
          Case{"--date 2026-03-01T25:00:00Z", "--date"}, Case{"--fps -30", "--fps"}, Case{"--fps 0", "--fps"},
          Case{"--fps 30x", "--fps"}, Case{"--fps 1001", "--fps"}, Case{"--seed -1", "--seed"},
          Case{"--seed 1.5", "--seed"}, Case{"--seed 18446744073709551616", "--seed"},
          Case{"--size 960x640", "landscape"}, Case{"--size 481x480", "landscape"},
          Case{"--no-such-option", "--no-such-option"}, Case{"another.play", "not expected"}}) {
        const Played p = play("state\n", c.option);
        EXPECT_EQ(p.code, 1) << c.option;
        EXPECT_NE(p.err.find("rookrun-drive: "), std::string::npos) << c.option << ": " << p.err;
        EXPECT_NE(p.err.find(c.said), std::string::npos) << c.option << ": " << p.err;
        EXPECT_EQ(p.out, "") << c.option;
    }
    // The accepted side of those limits: a leap day's last second and the seed 2^64 - 1.
    const Played fine =
        play("state\n", "--size 320x480 --date 2024-02-29T23:59:59Z --fps 30 --seed 18446744073709551615");
    EXPECT_EQ(fine.code, 0) << fine.err;
}

// A screen smaller than the least the game is laid out for is raised to it, and the driver says so.
TEST(ScriptedPlayer, ATooSmallScreenIsRaisedToTheLeastWithALineSayingSo) {
    struct Case {
        const char* size;
        int width, height;
    };
    // Each side is raised by itself: 200x900 becomes 320x900 and keeps its height, 400x400 becomes
    // 400x480 and keeps its width.
    for (const Case& c : {Case{"100x100", 320, 480}, Case{"200x900", 320, 900}, Case{"400x400", 400, 480}}) {
        const fs::path shot = fs::temp_directory_path() / ("rookrun-small-" + std::to_string(getpid()) + ".png");
        const Played p = play("shot " + shot.string() + "\n", std::string("--size ") + c.size);
        std::ifstream png(shot, std::ios::binary);
        std::array<unsigned char, 24> head{};
        png.read(reinterpret_cast<char*>(head.data()), head.size());
        // Removed before the first ASSERT, so a failing case leaves no picture behind.
        fs::remove(shot);
        ASSERT_EQ(p.code, 0) << c.size << ": " << p.err;
        auto big = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
        EXPECT_EQ(big(16), c.width) << c.size;
        EXPECT_EQ(big(20), c.height) << c.size;
        const std::string used = "using " + std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_NE(p.err.find(used), std::string::npos) << c.size << ": " << p.err;
    }
    // An exact match with nothing: the run may write no other message to standard error either.
    EXPECT_EQ(play("state\n", "--size 320x480").err, "") << "a size that stands is used without a word";
}

// The lucky wheel spins from an ordinary touch drag, 150 design units across its top in 0.3 s, at every
// screen size: the free spin is used.
TEST(ScriptedPlayer, AnOrdinaryDragSpinsTheWheelOnEveryScreen) {
    for (const char* size : {"320x480", "640x960", "1080x2400"}) {
        // The script checks itself. An expect that does not hold fails its line, so exit code 0
        // means one spin before the drag and none after it. The drag runs from 85 to 235, 75 to
        // each side of the middle of a 320-wide screen.
        const Played p = play(
            "home\nexpect spins 1\npress HomeScreenCanvas/LuckyWheel_Icon\nwait 1.5\n"
            "drag 85 180 235 180 0.3\nwait 0.5\nexpect spins 0\n",
            std::string("--size ") + size);
        EXPECT_EQ(p.code, 0) << size << ": " << p.err;
    }
}

// On every shape the wheel is drawn where its touch area lies: a drag across the wheel just under its pointer,
// as a player makes it over the top of the wheel he sees, spins it. (Framed from the top of a tall screen, the
// wheel stood above most of its touch area, which takes a share of the screen's height.)
TEST(ScriptedPlayer, ADragJustUnderTheWheelsPointerSpinsItOnEveryShape) {
    // Both runs open the wheel in the same way, so the place measured in the first holds for the
    // drag in the second.
    const std::string open = "home\npress HomeScreenCanvas/LuckyWheel_Icon\nwait 1.5\n";
    for (auto [w, h] : {std::pair{320, 480}, {720, 1600}, {1080, 2400}, {768, 1024}}) {
        const std::string size = "--size " + std::to_string(w) + "x" + std::to_string(h);
        const Played seen = play(open + "layout LuckyWheelCanvas\n", size);
        ASSERT_EQ(seen.code, 0) << size << ": " << seen.err;
        // Takes the last line that begins with a brace. With no such line after a line end, rfind
        // gives npos, and npos + 1 is 0, so the report is read from the start of the output.
        const std::string report = seen.out.substr(seen.out.rfind("\n{") + 1);
        // Stays negative when no widget's path ends in /ArrowPos, which the ASSERT below turns
        // into a failure showing the report.
        float pointerBottom = -1;
        const nlohmann::json layout = nlohmann::json::parse(report.substr(0, report.find('\n')));
        // A rect is x, y, width and height with y counted from the top, so y plus height is the
        // pointer's lower end in pixels.
        for (const auto& canvas : layout["canvases"])
            for (const auto& item : canvas["widgets"])
                if (item.value("path", "").ends_with("/ArrowPos"))
                    pointerBottom = item["rect"][1].get<float>() + item["rect"][3].get<float>();
        ASSERT_GT(pointerBottom, 0) << size << ": " << report;
        // 45 design units under the pointer's tip (the top of the touch area on 2:3), in the driver's units (a
        // share of the screen's height).
        const float y = (pointerBottom + 45 * std::min(w / 320.0f, h / 480.0f)) / h * 480;
        // On 1080x2400 the 45 units take the scale min(3.375, 5) = 3.375, which is 152 pixels or
        // about 30 driver units. On 320x480 they stay 45.
        const Played p = play(open + "expect spins 1\ndrag 85 " + std::to_string(y) + " 235 " + std::to_string(y) +
                                  " 0.3\nwait 0.5\nexpect spins 0\n",
                              size);
        EXPECT_EQ(p.code, 0) << size << " at " << y << ": " << p.err;
    }
}

// The help lists every command the driver has, and the manual describes every one it lists.
TEST(ScriptedPlayer, TheHelpListsEveryCommandAndTheManualEachOneTheHelpLists) {
    const fs::path build = fs::path(ROOKRUN_TEST_ASSETS).parent_path();
    std::string help;
    FILE* pipe = popen(((build / "rookrun-drive").string() + " --help 2>&1").c_str(), "r");
    std::array<char, 4096> buf;
    while (fgets(buf.data(), int(buf.size()), pipe)) help += buf.data();
    // Zero means a normal exit with code 0; being ended by a signal would give another value.
    ASSERT_EQ(pclose(pipe), 0) << help;
    const size_t list = help.find("COMMANDS");
    ASSERT_NE(list, std::string::npos) << help;

    // The commands' usages, as the help writes them: two spaces in, then words up to two spaces.
    std::vector<std::string> usages, named;
    std::istringstream lines(help.substr(list));
    for (std::string line; std::getline(lines, line);) {
        // Commands are indented by exactly two spaces. Lines that begin further in carry on a
        // description and are passed over.
        if (line.rfind("  ", 0) != 0 || line[2] == ' ') continue;
        // The usage ends at the next double space: in "  home  ..." that is at 6, so 6 - 2 = 4
        // characters are taken. Without one, the length runs past the end and substr stops at the
        // end of the line.
        usages.push_back(line.substr(2, line.find("  ", 2) - 2));
        named.push_back(usages.back().substr(0, usages.back().find(' ')));
    }
    ASSERT_FALSE(usages.empty()) << help;

    std::ifstream manualFile(fs::path(ROOKRUN_SOURCE_DIR) / "docs" / "driver.md");
    std::string manual(std::istreambuf_iterator<char>(manualFile), {});
    ASSERT_FALSE(manual.empty());
    // Inside a Markdown table a bar is written with a backslash. Taking the backslashes out lets
    // usages with alternatives match as the help prints them.
    for (size_t at = manual.find("\\|"); at != std::string::npos; at = manual.find("\\|", at)) manual.erase(at, 1);
    for (const std::string& usage : usages)
        EXPECT_NE(manual.find("`" + usage + "`"), std::string::npos) << "docs/driver.md lacks `" << usage << "`";

    // Finds registrations in the source text itself, so it sees only names of small letters
    // written directly in the call.
    const std::regex registered(R"re(addCommand\("([a-z]+)")re");
    std::vector<std::string> commands;
    for (const auto& file : fs::directory_iterator(fs::path(ROOKRUN_SOURCE_DIR) / "tools" / "drive")) {
        std::ifstream in(file.path());
        const std::string source(std::istreambuf_iterator<char>(in), {});
        for (std::sregex_iterator m(source.begin(), source.end(), registered), end; m != end; ++m) {
            commands.push_back((*m)[1].str());
            EXPECT_NE(std::find(named.begin(), named.end(), commands.back()), named.end())
                << "--help lacks " << (*m)[1] << ", which " << file.path().filename() << " registers";
        }
    }
    // Guards the search: a pattern that matched nothing would leave the loop above with nothing to
    // check.
    EXPECT_GT(commands.size(), 20u);
    // And the help offers nothing the driver does not have.
    for (const std::string& name : named)
        EXPECT_NE(std::find(commands.begin(), commands.end(), name), commands.end())
            << "--help lists " << name << ", which no file in tools/drive registers";
}

TEST(ScriptedPlayer, AScriptThatCannotBeReadEndsAtOnceNamingIt) {
    const fs::path build = fs::path(ROOKRUN_TEST_ASSETS).parent_path();
    // A driver that went on waiting would hang the test, so timeout kills it after 60 seconds. The
    // status is then 128 + 9 = 137 instead of 1.
    const std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout -s KILL 60 " +
                            (build / "rookrun-drive").string() + " /nonexistent/missing.play 2>&1";
    std::string err;
    FILE* pipe = popen(cmd.c_str(), "r");
    std::array<char, 4096> buf;
    while (fgets(buf.data(), int(buf.size()), pipe)) err += buf.data();
    const int status = pclose(pipe);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1) << "137 is a hang: " << err;
    EXPECT_NE(err.find("cannot read /nonexistent/missing.play"), std::string::npos) << err;
}

TEST(ScriptedPlayer, ASwipeOrAnArrowKeyMovesTheRunningHeroToTheNextLane) {
    // Until takes what to wait for and then the most seconds to wait. Lane 0 is checked before the
    // swipe, so reaching -1 and coming back to 0 are both real moves.
    const Played p = play(
        "home\ngrant level 6\nchase\nuntil mode 1 30\nwait 2\nexpect lane 0\nswipe left\nuntil lane -1 1\n"
        "wait 0.3\nkey right\nuntil lane 0 1\n");  // the first move is through before the second
    EXPECT_EQ(p.code, 0) << p.err;
}

TEST(ScriptedPlayer, ATapInDesignUnitsFromTheTopLeftAndTheBackKeyReachTheScreens) {
    // The Missions button stands left of the middle, four fifths down the home screen.
    const Played p = play("home\ntap 97 393\nuntil mode 9 5\nkey back\nuntil mode 0 5\n");
    EXPECT_EQ(p.code, 0) << p.err;
}

std::vector<nlohmann::json> lines(const std::string& out) {
    std::vector<nlohmann::json> found;
    std::istringstream in(out);
    // Every line has to be JSON; parse throws on one that is not, and the test fails.
    for (std::string line; std::getline(in, line);) found.push_back(nlohmann::json::parse(line));
    return found;
}

// The fields every `state` line lists, from the loading screen on.
constexpr const char* kStateFields[] = {"mode", "gameMode", "level",    "unlocked", "won",    "coins",
                                        "keys", "lives",    "spins",    "score",    "energy", "street",
                                        "lane", "caught",   "canvases", "buttons",  "texts"};

TEST(ScriptedPlayer, WaitLetsTimePassInFramesAndStatsCountSinceTheLastStats) {
    // Each stats starts the count anew. The first takes in the way home, the second only the wait:
    // 2 s * 30 = 60 frames exactly.
    const Played p = play("home\nstats\nwait 2\nstats\nstate\n", "--fps 30");
    ASSERT_EQ(p.code, 0) << p.err;
    const auto out = lines(p.out);
    // Home and wait print nothing, so the output is the two stats and the state, in that order.
    ASSERT_EQ(out.size(), 3u) << p.out;
    EXPECT_GT(out[0]["frames"].get<int>(), 60) << "getting home took frames of its own";
    EXPECT_EQ(out[1]["frames"], 60) << "two seconds at 30 frames a second";
    for (const char* field : {"stepMeanMs", "stepP99Ms", "stepMaxMs", "frameP50Ms", "frameP99Ms", "trianglesMax",
                              "drawCallsMax", "objects", "rssMb", "anonMb"})
        EXPECT_TRUE(out[1].contains(field)) << field;
    EXPECT_GT(out[1]["objects"].get<int>(), 0);
    EXPECT_GT(out[1]["anonMb"].get<double>(), 0);
    EXPECT_LT(out[1]["anonMb"].get<double>(), out[1]["rssMb"].get<double>()) << "the libraries' pages are left out";
    for (const char* field : kStateFields) EXPECT_TRUE(out[2].contains(field)) << field;
}

TEST(ScriptedPlayer, TheStateOnTheLoadingScreenListsEveryFieldUnknownOrNot) {
    // With no home before it, the state is asked for while the loading screen is still up.
    const Played p = play("state\n");
    ASSERT_EQ(p.code, 0) << p.err;
    const auto out = lines(p.out);
    ASSERT_EQ(out.size(), 1u) << p.out;
    for (const char* field : kStateFields) EXPECT_TRUE(out[0].contains(field)) << field << " in " << p.out;
}

TEST(ScriptedPlayer, ASecondMonkeyGoesOnWithNewMovesRatherThanPlayingTheFirstOneAgain) {
    // From the same bare home screen, the same moves take the same frames; new moves take other frames.
    const Played p = play(
        "home\ngrant level 20\ngrant coins 50000\nhome\nstats\n"
        "monkey 30\nhome\nstats\nmonkey 30\nhome\nstats\n");
    ASSERT_EQ(p.code, 0) << p.err;
    const auto out = lines(p.out);
    // The first stats only clears the count of what led up to it. The other two each cover one
    // monkey and the way back home.
    ASSERT_EQ(out.size(), 3u) << p.out;
    // The frames stand in for the moves, which are not printed: a second monkey repeating the
    // first would give the same count.
    EXPECT_NE(out[1]["frames"], out[2]["frames"]);
}

}  // namespace
