// rookrun-drive: runs the real game on a simulated clock, with no display or sound device, and plays it
// from a script. Play tests, screenshots and the benchmark go through it.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "drive/driver.h"
#include "host/desktop_host.h"

namespace {

// "2026-03-01T12:00:00Z" as seconds since 1970; false when it does not read as such.
bool parseUtc(const std::string& text, double& out) {
    std::tm tm{};
    int y, mo, d, h, mi, s, used = -1;
    if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%dZ%n", &y, &mo, &d, &h, &mi, &s, &used) != 6 ||
        used != int(text.size()))
        return false;
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    std::tm rolled = tm;
    const std::time_t t = timegm(&rolled);
    // A day or hour out of range would roll over into another date rather than fail.
    if (rolled.tm_year != tm.tm_year || rolled.tm_mon != tm.tm_mon || rolled.tm_mday != tm.tm_mday ||
        rolled.tm_hour != tm.tm_hour || rolled.tm_min != tm.tm_min || rolled.tm_sec != tm.tm_sec)
        return false;
    out = double(t);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    drive::Options o;
    std::string size;
    CLI::App cli{"rookrun-drive: plays the game from a script on a simulated clock."};
    cli.add_option("--profile", o.profileDir, "folder that keeps progress (default: a fresh temporary one)");
    cli.add_option("--seed", o.seed, "random seed");
    cli.add_option("--size", size, "screen size WxH");
    cli.add_option("--fps", o.fps, "frame rate (default: what the game asks for)")->check(CLI::PositiveNumber);
    cli.add_option("--date", o.date, "wall clock at start, e.g. 2026-03-01T12:00:00Z");
    cli.add_option("--language", o.language, "system language by its English name");
    cli.add_flag("--draw", o.draw, "draw every frame (for timings); otherwise only the frames `shot` needs");
    cli.add_option("script", o.script, "script file (default: standard input)");
    CLI11_PARSE(cli, argc, argv);

    int used = -1;
    if (!size.empty() && (std::sscanf(size.c_str(), "%dx%d%n", &o.width, &o.height, &used) != 2 ||
                          used != int(size.size()) || o.width <= 0 || o.height <= 0)) {
        std::fprintf(stderr, "rookrun-drive: --size wants WxH, got %s\n", size.c_str());
        return 2;
    }
    eng::AppConfig config;
    if (!parseUtc(o.date, config.startUtc)) {
        std::fprintf(stderr, "rookrun-drive: --date wants 2026-03-01T12:00:00Z, got %s\n", o.date.c_str());
        return 2;
    }
    // Opened before the game starts: leaving with the engine up would wait on its workers for ever.
    std::ifstream scriptFile;
    if (!o.script.empty()) {
        scriptFile.open(o.script);
        if (!scriptFile) {
            std::fprintf(stderr, "rookrun-drive: cannot read %s\n", o.script.c_str());
            return 2;
        }
    }
    std::filesystem::path tempProfile;
    if (o.profileDir.empty()) {
        char pattern[] = "/tmp/rookrun-drive-XXXXXX";
        if (!mkdtemp(pattern)) {
            std::perror("rookrun-drive: temporary profile");
            return 2;
        }
        tempProfile = o.profileDir = pattern;
    }
    config.profileDir = o.profileDir;
    config.width = o.width;
    config.height = o.height;
    config.window = false;
    config.draw = o.draw;
    config.sound = false;
    config.simulatedClock = true;
    config.seed = o.seed;
    config.language = o.language;
    config.reachable = false;
    if (!eng::App::init(config)) return 1;
    KRX_DesktopHost::installed();
    eng::Scenes::load(0);

    drive::Driver driver(o);
    eng::setFailHandler(drive::reportEngineError);
    const int code = o.script.empty() ? driver.run(std::cin) : driver.run(scriptFile);
    eng::App::shutdown();
    if (!tempProfile.empty()) std::filesystem::remove_all(tempProfile);
    return code;
}
