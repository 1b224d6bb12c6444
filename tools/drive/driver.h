#pragma once
// The scripted player: runs the real game on a simulated clock and plays it from a script, one command a
// line, through touches and keys as a player would. Only `grant`, `clock` and `online` reach past the screen.

#include <chrono>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

class KRX_Hero;

namespace drive {

struct Options {
    std::string profileDir;  // empty: a fresh temporary folder
    uint64_t seed = 1;
    int width = 640, height = 960;
    int fps = 0;  // 0: the rate the game asks for
    std::string date = "2026-03-01T12:00:00Z";
    std::string language = "English";
    bool draw = false;
    std::string script;  // empty: standard input
    std::chrono::steady_clock::time_point launchedAt = std::chrono::steady_clock::now();
};

// A command that cannot do what it says: the driver prints the line and the state, and exits 1.
struct CommandFailed {
    std::string why;
};

// A signal to stop (interrupt, terminate, hang-up, a closed output) is only noted when it comes: the
// driver stops at its next frame, or when its script ends, as though the script ended there, so that the
// temporary profile can still be removed; main then ends the process by that signal.
void watchStopSignals();
// The signal that asked the driver to stop, or 0.
int stopSignal();

// An engine error ends the process; before it does, this names the script line being played and the state,
// as a failed command does. Installed as the engine's fail handler.
void reportEngineError(std::string_view cause);

// Frame timings gathered between two `stats` commands.
struct StatsWindow {
    std::vector<double> stepMs, frameMs;
    int trianglesMax = 0, drawCallsMax = 0;
    // Wall-clock and processor time since the window opened, in ms: the processor's share of the wall shows
    // whether the game works while it should rest (in the background).
    std::chrono::steady_clock::time_point wallStart = std::chrono::steady_clock::now();
    double cpuStartMs = processCpuMs();
    static double processCpuMs();
    void add(const eng::FrameStats& s, bool drawn);
    nlohmann::json report() const;
};

class Driver {
public:
    explicit Driver(const Options& options);

    // Runs every command of the script; returns the exit code.
    int run(std::istream& script);

    // --- what commands use ---
    // Lets one frame pass (drawn when drawing is on, or when forced).
    void frame(bool forceDraw = false);
    // Lets S game seconds pass.
    void waitSeconds(double seconds);
    // Design units (320 x 480, from the top left) to screen pixels (origin bottom left).
    eng::Vec2 toPixels(eng::Vec2 design) const;
    double frameSeconds() const;
    const Options& options() const { return options_; }
    // Draws every frame from now on, as --draw does, or only the frames that need it.
    void setDrawing(bool on) { options_.draw = on; }
    // Wall-clock ms from launch to the first finished frame (the loading screen) and to the game scene
    // being current; negative until it happened.
    double launchToFirstFrameMs() const { return firstFrameMs_; }
    double launchToGameSceneMs() const { return gameSceneMs_; }

private:
    void execute(const std::string& line);
    Options options_;
    StatsWindow stats_;
    double firstFrameMs_ = -1, gameSceneMs_ = -1;
    std::map<std::string, std::function<void(Driver&, const std::vector<std::string>&)>> commands_;

public:
    void addCommand(const std::string& name, std::function<void(Driver&, const std::vector<std::string>&)> f) {
        commands_[name] = std::move(f);
    }
    StatsWindow& stats() { return stats_; }
};

// A command's number: the whole word, and finite; a CommandFailed naming the word otherwise.
double number(const std::string& text);
// A length of game time: a number, and not below 0.
double seconds(const std::string& text);
// A count: digits only, as an int.
int count(const std::string& text);
// A command line has from least to most words, the command's own included; a CommandFailed with the usage
// otherwise. A command whose last word runs on to the end of the line (a path, a text) has no most.
constexpr size_t kToTheEnd = SIZE_MAX;
void words(const std::vector<std::string>& w, size_t least, size_t most, const std::string& usage);

// The JSON line of `state`: screen mode, balances, the run, the canvases and buttons shown, visible texts.
nlohmann::json gameState();
// Adds the upgrade levels and the run values they change to a state line.
void addUpgradeState(nlohmann::json& s, const KRX_Hero& hero);
// True when the state's field has the value, or holds it when the field is a list; a value "<V" or ">V"
// compares a number.
bool fieldMatches(const nlohmann::json& state, const std::string& field, const std::string& value);

// Registers the commands (raw input, time, checks, screenshots) with a driver.
void addRawCommands(Driver& d);
// Registers `monkey`: random presses, taps, swipes, back keys and backgrounding.
void addMonkeyCommand(Driver& d);
// Registers `autopilot`: plays a run by swipes and taps from what lies ahead of the hero.
void addAutopilotCommand(Driver& d);
// Registers `grant`; each kind of fixture sets one balance or progress from a count.
using GrantKind = std::function<void(int)>;
std::map<std::string, GrantKind>& grantKinds();
void addGrantCommand(Driver& d);
// Registers `level N`: from home, starts map level N through the map's buttons.
void addLevelCommand(Driver& d);
void startMapLevel(Driver& d, int level);
// Taps the mission briefing once it has slid in, until the run is under way; false when it never is.
bool startFromBriefing(Driver& d, double seconds);
// Plays the running run until a result screen shows or S game seconds pass.
void runAutopilot(Driver& d, double seconds);
// The same, taking each save-me offer with keys when revive is set, and returning as soon as a field of
// `state` has a value when a goal is given (failing when the run ends or the time passes without it).
using AutopilotGoal = std::pair<std::string, std::string>;
void runAutopilot(Driver& d, double seconds, bool revive, const std::optional<AutopilotGoal>& goal);
// The same, running into the placed objects whose ids are in seek, and, given a reaction time, acting only
// on what has been in view that long.
void runAutopilot(Driver& d, double seconds, bool revive, const std::optional<AutopilotGoal>& goal,
                  const std::set<int>& seek, std::optional<double> react = std::nullopt);
// Registers `hints S [R [D]]`: makes each gesture the tutorial's hand shows, R seconds after it appears,
// a swipe as a quick stroke or as a drag of D seconds.
void addHintsCommand(Driver& d);
void runHints(Driver& d, double seconds, double reaction, std::optional<double> dragSeconds = std::nullopt);
// Registers `levels A B [T]`: map levels A to B in order, each played by the autopilot until won.
void addCampaignCommand(Driver& d);

// Registers `layout [NAME]`: every widget the shown canvases drew and how their texts were laid out, as JSON.
void addLayoutCommand(Driver& d);

// Registers `home` and `chase`: to the bare home screen, and from it into a running chase.
void addNavigationCommands(Driver& d);
// Closes whatever covers the home screen until it shows bare.
void goHome(Driver& d);

// Touches the middle of a shown widget; fails when it is hidden, off screen or covered.
void pressWidget(Driver& d, const std::string& path);
// Touch gestures on the real input queue.
void tapAt(Driver& d, eng::Vec2 design);
void dragBetween(Driver& d, eng::Vec2 fromDesign, eng::Vec2 toDesign, double seconds);
// As quick as a stroke gets, from the middle of the screen by that much: down, one move the whole way (a
// swipe counts on it), up, a frame each.
void quickStroke(Driver& d, eng::Vec2 byDesign);
// Takes a trailing "--react R" off a command's words: the reaction time, if given.
std::optional<double> takeReaction(std::vector<std::string>& w);

// Finds a widget by "Canvas/child/path" among the shown canvases; nullptr when absent.
eng::Object* findWidget(const std::string& path);
// The screen pixel at the middle of a widget.
eng::Vec2 widgetCentre(eng::Object& widget);

}  // namespace drive
