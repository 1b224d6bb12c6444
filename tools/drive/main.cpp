// rookrun-drive: runs the real game on a simulated clock, with no display or sound device, and plays it
// from a script. Play tests, screenshots and the benchmark go through it.

#include <CLI/CLI.hpp>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "drive/command_list.h"
#include "drive/driver.h"
#include "host/desktop_host.h"

namespace {

// The profile made for this run when none was given; removed on every way out the driver sees.
std::filesystem::path tempProfile;

void removeTempProfile() {
    if (tempProfile.empty()) return;
    // The store's worker may still add a file while the folder is being emptied: a second pass takes it.
    std::error_code failed;
    for (int pass = 0; pass < 2 && std::filesystem::exists(tempProfile, failed); ++pass)
        std::filesystem::remove_all(tempProfile, failed);
    tempProfile.clear();
}

// An engine error is reported against the script line being played; the engine then ends the process.
void onEngineError(std::string_view cause) {
    drive::reportEngineError(cause);
    removeTempProfile();
}

// A bad option ends the driver before the game starts, as a failed command does: a line naming it, exit 1.
int refuse(const std::string& why) {
    std::fprintf(stderr, "rookrun-drive: %s\n", why.c_str());
    return 1;
}

// A whole number of digits only, no sign, at most max; false otherwise.
bool wholeNumber(const std::string& text, uint64_t max, uint64_t& out) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out <= max;
}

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
    constexpr uint64_t kMaxFps = 1000;
    drive::Options o;
    std::string size, seed, fps;
    CLI::App cli{"rookrun-drive: plays the game from a script on a simulated clock."};
    cli.add_option("--profile", o.profileDir, "folder that keeps progress (default: a fresh temporary one)");
    cli.add_option("--seed", seed, "random seed, a whole number (default 1)");
    cli.add_option("--size", size, "screen size WxH in pixels, portrait, at least 320x480 (default 640x960)");
    cli.add_option("--fps", fps, "frame rate, 1 to 1000 (default: what the game asks for)");
    cli.add_option("--date", o.date, "wall clock at start, e.g. 2026-03-01T12:00:00Z");
    cli.add_option("--language", o.language, "system language by its English name");
    cli.add_flag("--draw", o.draw, "draw every frame (for timings); otherwise only the frames `shot` needs");
    cli.add_option("script", o.script, "script file (default: standard input)");
    cli.footer(drive::commandListText());
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return cli.exit(help);
    } catch (const CLI::ParseError& e) {
        return refuse(std::string(e.what()) + " (see --help)");
    }

    if (!seed.empty() && !wholeNumber(seed, UINT64_MAX, o.seed))
        return refuse("--seed wants a whole number from 0 to 18446744073709551615, got " + seed);
    uint64_t rate = 0;
    if (!fps.empty()) {
        if (!wholeNumber(fps, kMaxFps, rate) || rate == 0)
            return refuse("--fps wants a whole number of frames a second from 1 to 1000, got " + fps);
        o.fps = int(rate);
    }
    int used = -1;
    if (!size.empty() && (std::sscanf(size.c_str(), "%dx%d%n", &o.width, &o.height, &used) != 2 ||
                          used != int(size.size()) || o.width <= 0 || o.height <= 0))
        return refuse("--size wants WxH, got " + size);
    if (!size.empty()) {
        std::string said;
        if (!eng::checkScreenSize(o.width, o.height, said)) return refuse(said);
        if (!said.empty()) std::fprintf(stderr, "rookrun-drive: %s\n", said.c_str());
    }
    eng::AppConfig config;
    if (!parseUtc(o.date, config.startUtc)) return refuse("--date wants 2026-03-01T12:00:00Z, got " + o.date);
    // Opened before the game starts: leaving with the engine up would wait on its workers for ever.
    std::ifstream scriptFile;
    if (!o.script.empty()) {
        scriptFile.open(o.script);
        if (!scriptFile) return refuse("cannot read " + o.script);
    }
    drive::watchStopSignals();
    if (o.profileDir.empty()) {
        std::error_code noTemp;
        // mkdtemp fills in the six trailing placeholders.
        std::string pattern =
            (std::filesystem::temp_directory_path(noTemp) / ("rookrun-drive-" + std::string(6, 'X'))).string();
        if (noTemp || !mkdtemp(pattern.data()))
            return refuse(std::string("cannot make a temporary profile: ") +
                          std::strerror(noTemp ? noTemp.value() : errno));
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
    // From here on an engine error, at start-up too, takes the temporary profile with it.
    eng::setFailHandler(onEngineError);
    if (!eng::App::init(config)) {
        removeTempProfile();
        return 1;
    }
    KRX_DesktopHost::installed();
    eng::Scenes::load(0);

    drive::Driver driver(o);
    const int code = o.script.empty() ? driver.run(std::cin) : driver.run(scriptFile);
    eng::App::shutdown();
    removeTempProfile();
    // Stopped by a signal: tidied up, the driver ends by that signal, as it would have without the tidying.
    if (const int stoppedBy = drive::stopSignal()) {
        std::signal(stoppedBy, SIG_DFL);
        std::raise(stoppedBy);
    }
    return code;
}
