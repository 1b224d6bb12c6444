// Starts the game: flags, then the engine, the desktop host and the boot scene.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <regex>

#include "engine/engine.h"
#include "host/desktop_host.h"
#include "version.h"

namespace {
constexpr int kBootScene = 0;
constexpr int kBadFlagExit = 2;

// "WxH" in pixels; false when it is not two whole numbers.
bool parseSize(const std::string& text, int& width, int& height) {
    std::smatch m;
    // Five digits a side at most keep stoi within int, with 99999 the largest value. "640 x 960"
    // matches too, "-640x960" does not.
    static const std::regex form(R"(^\s*(\d{1,5})\s*[xX]\s*(\d{1,5})\s*$)");
    if (!std::regex_match(text, m, form)) return false;
    width = std::stoi(m[1]);
    height = std::stoi(m[2]);
    // The form lets zeros through, so "0x480" is turned down here, after both outputs have been
    // written; they mean nothing when the result is false.
    return width > 0 && height > 0;
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Rookrun: chase the robber through the city."};
    bool showVersion = false;
    std::string size, profile;
    cli.add_option("--size", size, "window size WxH in pixels, portrait (at least 320x480)");
    cli.add_option("--profile", profile, "folder that keeps progress (default: the user's data folder)");
    cli.add_flag("--version", showVersion, "print the version and exit");
    // CallForHelp derives from ParseError, so it has to be caught first; otherwise --help would
    // end as a bad flag with exit code 2.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "rookrun: error: %s (see --help)\n", e.what());
        return kBadFlagExit;
    }
    if (showVersion) {
        std::printf("rookrun %s\n", rookrunVersion());
        return 0;
    }

    eng::AppConfig config;
    config.profileDir = profile;
    if (!size.empty() && !parseSize(size, config.width, config.height)) {
        std::fprintf(stderr, "rookrun: error: --size wants WIDTHxHEIGHT in pixels, like 640x960, not \"%s\"\n",
                     size.c_str());
        return kBadFlagExit;
    }
    if (!size.empty()) {
        std::string said;
        // A usable size may still come with a message, which is printed without "error: " before
        // the start goes on.
        const bool usable = eng::checkScreenSize(config.width, config.height, said);
        if (!said.empty()) std::fprintf(stderr, "rookrun: %s%s\n", usable ? "" : "error: ", said.c_str());
        if (!usable) return kBadFlagExit;
    }
    // A failed engine start exits with 1, apart from the 2 of bad flags. The host is installed
    // before the boot scene loads, so calls made during loading can already reach it.
    if (!eng::App::init(config)) return 1;
    KRX_DesktopHost::installed();
    eng::Scenes::load(kBootScene);
    int code = eng::App::run();
    eng::App::shutdown();
    return code;
}
