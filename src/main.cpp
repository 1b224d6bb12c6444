// Starts the game: flags, then the engine, the desktop host and the boot scene.

#include <CLI/CLI.hpp>
#include <cstdio>

#include "version.h"

int main(int argc, char** argv) {
    CLI::App cli{"Rookrun: chase the robber through the city."};
    bool showVersion = false;
    std::string size, profile;
    cli.add_option("--size", size, "window size WxH, portrait");
    cli.add_option("--profile", profile, "folder that keeps progress");
    cli.add_flag("--version", showVersion, "print the version and exit");
    CLI11_PARSE(cli, argc, argv);
    if (showVersion) {
        std::printf("rookrun %s\n", rookrunVersion());
        return 0;
    }
    std::fprintf(stderr, "rookrun: the game is not assembled yet\n");
    return 1;
}
