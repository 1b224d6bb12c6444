// The game's command line: bad flags, a missing display and a damaged asset end with one clear line and a
// failing code.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct Outcome {
    int code = -1;
    std::string output;
};

namespace fs = std::filesystem;

Outcome game(const std::string& args, const std::string& env = "",
             const std::string& exe = (fs::path(ROOKRUN_TEST_ASSETS).parent_path() / "rookrun").string()) {
    std::string cmd = "env " + env + " " + exe + " " + args + " 2>&1";
    Outcome r;
    FILE* p = popen(cmd.c_str(), "r");
    std::array<char, 512> buf;
    while (fgets(buf.data(), int(buf.size()), p)) r.output += buf.data();
    int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// A profile folder of the test's own: a profile takes one game at a time, and other runs of these tests
// (another build's among them) may be going at the same time.
fs::path freshProfile(const char* name) {
    std::string folder = (fs::temp_directory_path() / (std::string("rookrun-") + name + "-XXXXXX")).string();
    if (!mkdtemp(folder.data())) return {};
    return folder;
}

TEST(CommandLine, BadFlagsEndWithOneLineNamingTheCause) {
    struct Case {
        const char* args;
        const char* named;
    };
    const Case cases[] = {
        {"--size 12", "--size"}, {"--size 640x", "--size"}, {"--bogus", "--bogus"}, {"--profile", "--profile"}};
    for (const Case& c : cases) {
        Outcome r = game(c.args);
        EXPECT_NE(r.code, 0) << c.args;
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
        EXPECT_NE(r.output.find(c.named), std::string::npos) << r.output;
    }
}

// The game is played upright: a landscape size is refused with one line, and one below the smallest
// screen is raised to it with a line saying so, and the game starts.
TEST(CommandLine, ALandscapeSizeIsRefusedAndASmallOneRaisedEachWithALine) {
    for (const char* landscape : {"960x640", "481x480"}) {
        Outcome r =
            game(std::string("--size ") + landscape, "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 10");
        EXPECT_EQ(r.code, 2) << landscape;
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
        EXPECT_NE(r.output.find("landscape"), std::string::npos) << r.output;
    }
    const fs::path profile = freshProfile("small-size");
    ASSERT_FALSE(profile.empty());
    Outcome r = game("--size 100x100 --profile " + profile.string(),
                     "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 4");
    fs::remove_all(profile);
    EXPECT_EQ(r.code, 124) << "still running: it started. " << r.output;
    EXPECT_NE(r.output.find("rookrun: --size 100x100 is smaller"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("using 320x480"), std::string::npos) << r.output;
}

TEST(CommandLine, VersionAndHelpSucceed) {
    Outcome v = game("--version");
    EXPECT_EQ(v.code, 0);
    EXPECT_EQ(v.output.rfind("rookrun ", 0), 0u) << v.output;
    Outcome h = game("--help");
    EXPECT_EQ(h.code, 0);
    EXPECT_NE(h.output.find("--profile"), std::string::npos);
}

TEST(CommandLine, NoDisplayEndsWithOneClearLine) {
    const fs::path profile = freshProfile("nodisplay");
    ASSERT_FALSE(profile.empty());
    Outcome r = game("--profile " + profile.string(), "-u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY");
    std::filesystem::remove_all(profile);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.output.find("no display"), std::string::npos) << r.output;
}

// A machine whose driver offers OpenGL ES 2 at most, as the common software driver reports when told to.
TEST(CommandLine, NoOpenGlEs3EndsWithOneClearLine) {
    const fs::path profile = freshProfile("nogles3");
    ASSERT_FALSE(profile.empty());
    Outcome r = game("--profile " + profile.string(),
                     "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy MESA_GLES_VERSION_OVERRIDE=2.0 timeout 20");
    std::filesystem::remove_all(profile);
    if (r.code == 124) GTEST_SKIP() << "this driver still made an OpenGL ES 3 context";
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
    EXPECT_NE(r.output.find("no OpenGL ES 3"), std::string::npos) << r.output;
}

TEST(CommandLine, InstalledTheGameFindsItsAssetsFromAnyFolderAndKeepsProgressInTheUsersDataFolder) {
    // The layout an install makes: bin/rookrun beside share/rookrun/assets; started from another folder.
    const fs::path build = fs::path(ROOKRUN_TEST_ASSETS).parent_path();
    const fs::path place = build / "installed-game";
    fs::remove_all(place);
    fs::create_directories(place / "bin");
    fs::create_directories(place / "share" / "rookrun");
    fs::create_hard_link(build / "rookrun", place / "bin" / "rookrun");
    fs::create_directory_symlink(ROOKRUN_TEST_ASSETS, place / "share" / "rookrun" / "assets");

    // Still running after a few seconds is the sign it booted; an error would have ended it at once.
    Outcome r = game("", "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_DATA_HOME=" + (place / "data").string(),
                     "sh -c 'cd / && exec timeout 4 " + (place / "bin" / "rookrun").string() + "'");
    const bool kept = fs::exists(place / "data" / "rookrun" / "progress.db");
    fs::remove_all(place);
    EXPECT_EQ(r.code, 124) << r.output;
    EXPECT_EQ(r.output.find("rookrun: error"), std::string::npos) << r.output;
    EXPECT_TRUE(kept);
}

TEST(CommandLine, AMissingOrDamagedAssetEndsWithOneLineNamingTheFile) {
    struct Case {
        const char* folder;
        const char* file;
        const char* damage;  // nullptr: the file is missing
        const char* said;
    };
    const Case cases[] = {
        {"Scenes", "boot.scene.json", "{\"name\": \"Boot\", \"objects\": [",
         "rookrun: error: Scenes/boot.scene.json: malformed JSON"},
        {"CanvasPrefabs", "AchievementAlertCanvas.canvas.json", nullptr,
         "rookrun: error: missing template: CanvasPrefabs/AchievementAlertCanvas"},
    };
    for (const Case& c : cases) {
        // The game beside a copy of its assets with one file damaged or taken away.
        const fs::path build = fs::path(ROOKRUN_TEST_ASSETS).parent_path();
        const fs::path place = build / "damaged-asset-game";
        fs::remove_all(place);
        fs::create_directories(place / "assets" / c.folder);
        fs::create_hard_link(build / "rookrun", place / "rookrun");
        for (const auto& entry : fs::directory_iterator(ROOKRUN_TEST_ASSETS))
            if (entry.path().filename() != c.folder)
                fs::create_directory_symlink(entry.path(), place / "assets" / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(fs::path(ROOKRUN_TEST_ASSETS) / c.folder))
            if (entry.path().filename() != c.file)
                fs::create_symlink(entry.path(), place / "assets" / c.folder / entry.path().filename());
        if (c.damage) {
            std::FILE* damaged = std::fopen((place / "assets" / c.folder / c.file).c_str(), "w");
            std::fputs(c.damage, damaged);
            std::fclose(damaged);
        }

        Outcome r = game("--profile " + (place / "profile").string(), "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy",
                         (place / "rookrun").string());
        fs::remove_all(place);
        EXPECT_EQ(r.code, 1) << c.file;
        // The sound libraries may say their own piece first; the game's is its last line, and its only error.
        const std::string last = r.output.substr(r.output.rfind('\n', r.output.size() - 2) + 1);
        EXPECT_EQ(last.rfind(c.said, 0), 0u) << r.output;
        size_t errors = 0;
        for (size_t at = r.output.find("rookrun: error"); at != std::string::npos;
             at = r.output.find("rookrun: error", at + 1))
            ++errors;
        EXPECT_EQ(errors, 1u) << r.output;
    }
}

}  // namespace
