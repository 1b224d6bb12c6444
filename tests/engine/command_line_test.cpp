// The game's command line: bad flags and a missing display end with one clear line and a failing code.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct Outcome {
    int code = -1;
    std::string output;
};

Outcome game(const std::string& args, const std::string& env = "") {
    std::string exe = (std::filesystem::path(ROOKRUN_TEST_ASSETS).parent_path() / "rookrun").string();
    std::string cmd = "env " + env + " " + exe + " " + args + " 2>&1";
    Outcome r;
    FILE* p = popen(cmd.c_str(), "r");
    std::array<char, 512> buf;
    while (fgets(buf.data(), int(buf.size()), p)) r.output += buf.data();
    int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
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

TEST(CommandLine, VersionAndHelpSucceed) {
    Outcome v = game("--version");
    EXPECT_EQ(v.code, 0);
    EXPECT_EQ(v.output.rfind("rookrun ", 0), 0u) << v.output;
    Outcome h = game("--help");
    EXPECT_EQ(h.code, 0);
    EXPECT_NE(h.output.find("--profile"), std::string::npos);
}

TEST(CommandLine, NoDisplayEndsWithOneClearLine) {
    auto profile = std::filesystem::temp_directory_path() / "rookrun-nodisplay-profile";
    Outcome r = game("--profile " + profile.string(), "-u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY");
    std::filesystem::remove_all(profile);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.output.find("no display"), std::string::npos) << r.output;
}

}  // namespace
