// The scripted player's engine-level commands played from scripts: shots saved as pictures of the game's
// screen, presses that fail on what is not there, and raw swipes that reach the game.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Played {
    int code = -1;
    std::string out, err;
};

Played play(const std::string& script) {
    const fs::path build = fs::path(ROOKRUN_TEST_ASSETS).parent_path();
    const fs::path dir = fs::temp_directory_path() / ("rookrun-script-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "script.play") << script;
    const std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + (build / "rookrun-drive").string() +
                            " " + (dir / "script.play").string() + " 2>" + (dir / "err.txt").string();
    Played p;
    FILE* pipe = popen(cmd.c_str(), "r");
    std::array<char, 4096> buf;
    while (fgets(buf.data(), int(buf.size()), pipe)) p.out += buf.data();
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
    std::array<unsigned char, 24> head{};
    png.read(reinterpret_cast<char*>(head.data()), head.size());
    fs::remove(shot);
    ASSERT_TRUE(png) << "no picture saved";
    EXPECT_EQ(std::string(reinterpret_cast<char*>(head.data()) + 1, 3), "PNG");
    auto big = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
    EXPECT_EQ(big(16), 640);
    EXPECT_EQ(big(20), 960);
    EXPECT_NE(p.out.find("\"mode\""), std::string::npos) << "the state follows on standard output";
}

TEST(ScriptedPlayer, PressingWhatIsNotThereFailsNamingTheLine) {
    const Played p = play("home\npress HomeScreenCanvas/NoSuchButton\nstate\n");
    EXPECT_EQ(p.code, 1);
    EXPECT_NE(p.err.find("press HomeScreenCanvas/NoSuchButton"), std::string::npos) << p.err;
    EXPECT_EQ(p.out.find("\"mode\""), std::string::npos) << "nothing after the failed line runs";
}

TEST(ScriptedPlayer, ASwipeMovesTheRunningHeroToTheNextLane) {
    const Played p =
        play("home\ngrant level 6\nchase\nuntil mode 1 30\nwait 3\nexpect lane 0\nswipe left\nuntil lane -1 2\n");
    EXPECT_EQ(p.code, 0) << p.err;
}

}  // namespace
