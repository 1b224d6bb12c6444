#include "drive/driver.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>

#include <unistd.h>

namespace drive {

namespace {

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

volatile std::sig_atomic_t stopSignalSeen = 0;

void noteStopSignal(int signal) {
    stopSignalSeen = signal;
}

// Thrown from a frame once a stop signal came: it unwinds the command being played.
struct Stopped {};

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = size_t(std::ceil(p * double(v.size()))) - 1;
    return v[std::min(i, v.size() - 1)];
}

// Resident memory that no file backs: the heap, the stacks and the software renderer's buffers. The pages of
// the libraries (its shader compiler's most of all) count in rssMb too, and the kernel drops and reads them
// again as the machine needs its memory, so rssMb swings by a few megabytes where this stays put.
double anonymousMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0, shared = 0;
    statm >> pages >> resident >> shared;
    return double(resident - shared) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

void watchStopSignals() {
    struct sigaction action {};
    action.sa_handler = noteStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no restart: a script read from standard input stops waiting for its next line
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) sigaction(signal, &action, nullptr);
}

int stopSignal() {
    return stopSignalSeen;
}

double StatsWindow::processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void StatsWindow::add(const eng::FrameStats& s, bool drawn) {
    stepMs.push_back(s.stepMs);
    if (drawn) frameMs.push_back(s.frameMs);
    trianglesMax = std::max(trianglesMax, s.triangles);
    drawCallsMax = std::max(drawCallsMax, s.drawCalls);
}

nlohmann::json StatsWindow::report() const {
    double sum = 0, worst = 0;
    for (double ms : stepMs) {
        sum += ms;
        worst = std::max(worst, ms);
    }
    nlohmann::json j;
    j["frames"] = stepMs.size();
    j["stepMeanMs"] = stepMs.empty() ? 0.0 : sum / double(stepMs.size());
    j["stepP99Ms"] = percentile(stepMs, 0.99);
    j["stepMaxMs"] = worst;
    j["frameP50Ms"] = percentile(frameMs, 0.50);
    j["frameP99Ms"] = percentile(frameMs, 0.99);
    j["trianglesMax"] = trianglesMax;
    j["drawCallsMax"] = drawCallsMax;
    j["objects"] = eng::App::liveObjectCount();
    j["rssMb"] = eng::App::residentMb();
    j["anonMb"] = anonymousMb();
    nlohmann::json atlases = nlohmann::json::array();
    for (const eng::GlyphAtlasUse& a : eng::glyphAtlasUse())
        atlases.push_back({{"font", a.font},
                           {"size", a.atlasSize},
                           {"glyphs", a.glyphs},
                           {"pixelSizes", a.pixelSizes},
                           {"starts", a.starts}});
    j["glyphAtlases"] = atlases;
    j["wallMs"] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
    j["cpuMs"] = processCpuMs() - cpuStartMs;
    return j;
}

Driver::Driver(const Options& options) : options_(options) {
    addRawCommands(*this);
    addMonkeyCommand(*this);
    addAutopilotCommand(*this);
    addHintsCommand(*this);
    addGrantCommand(*this);
    addLevelCommand(*this);
    addCampaignCommand(*this);
    addNavigationCommands(*this);
    addLayoutCommand(*this);
}

double Driver::frameSeconds() const {
    int fps = options_.fps > 0 ? options_.fps : eng::App::targetFrameRate();
    return 1.0 / double(fps > 0 ? fps : 60);
}

void Driver::frame(bool forceDraw) {
    if (stopSignalSeen) throw Stopped{};
    bool drawn = options_.draw || forceDraw;
    eng::FrameStats s = eng::App::stepFrame(frameSeconds(), drawn);
    stats_.add(s, drawn);
    auto sinceLaunch = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - options_.launchedAt)
            .count();
    };
    if (drawn && firstFrameMs_ < 0) firstFrameMs_ = sinceLaunch();
    if (gameSceneMs_ < 0 && eng::Scenes::currentIndex() > 0) gameSceneMs_ = sinceLaunch();
}

void Driver::waitSeconds(double seconds) {
    // Whole frames, at least one: a wait always lets the game see what came before it.
    long frames = std::max(1L, long(std::llround(seconds / frameSeconds())));
    for (long i = 0; i < frames; ++i) frame();
}

eng::Vec2 Driver::toPixels(eng::Vec2 design) const {
    float w = float(eng::Screen::width()), h = float(eng::Screen::height());
    return {design.x / 320.0f * w, h - design.y / 480.0f * h};
}

void Driver::execute(const std::string& rawLine) {
    std::string line = rawLine.substr(0, rawLine.find('#'));
    std::vector<std::string> words = splitWords(line);
    if (words.empty()) return;
    auto it = commands_.find(words[0]);
    if (it == commands_.end()) throw CommandFailed{"unknown command: " + words[0]};
    it->second(*this, words);
}

namespace {
std::string lineInPlay;  // the script line being played, for an engine error's report
}  // namespace

void reportEngineError(std::string_view cause) {
    static bool reporting = false;  // reading the state may fail too: that failure only ends the process
    if (reporting || lineInPlay.empty()) return;
    reporting = true;
    std::fprintf(stderr, "rookrun-drive: failed: %s\n  engine error: %.*s\n  state: %s\n", lineInPlay.c_str(),
                 int(cause.size()), cause.data(), gameState().dump().c_str());
}

int Driver::run(std::istream& script) {
    std::string line;
    while (std::getline(script, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lineInPlay = line;
        try {
            execute(line);
        } catch (const CommandFailed& f) {
            std::fprintf(stderr, "rookrun-drive: failed: %s\n  %s\n  state: %s\n", line.c_str(), f.why.c_str(),
                         gameState().dump().c_str());
            return 1;
        } catch (const Stopped&) {
            break;
        }
        if (eng::App::quitRequested() || stopSignalSeen) break;
    }
    lineInPlay.clear();
    return 0;
}

}  // namespace drive
