// `hints S [R]`: plays a tutorial as a new player who does only what the tutorial's hand shows. It reads the
// hand from the screen (which of the gesture hands is shown on the hint canvas) and, R seconds (0.4) after a
// hand appears, makes that gesture once: the swipe the hand sweeps, or a tap. Nothing else is touched. It
// returns when a result screen shows, when the briefing comes back (a lost tutorial starts over), or after
// S game seconds.

#include <array>
#include <cstdio>
#include <optional>

#include "drive/driver.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

namespace drive {

namespace {

constexpr double kDefaultReaction = 0.4;
constexpr const char* kHintCanvas = "TutorialHandTapCanvas";

enum class Gesture { Left, Right, Up, Down, Tap };
constexpr std::array<std::pair<const char*, Gesture>, 5> kHands = {{{"Left", Gesture::Left},
                                                                    {"Right", Gesture::Right},
                                                                    {"Jump", Gesture::Up},
                                                                    {"Slide", Gesture::Down},
                                                                    {"Tap", Gesture::Tap}}};

// The hand that the hint canvas shows now, if any.
std::optional<Gesture> handShown() {
    if (!findWidget(kHintCanvas)) return std::nullopt;
    for (const auto& [name, gesture] : kHands)
        if (findWidget(std::string(kHintCanvas) + "/" + name)) return gesture;
    return std::nullopt;
}

// A finger's stroke across the middle of the screen, or a tap there.
void make(Driver& d, Gesture g) {
    constexpr float kStroke = 80;
    switch (g) {
        case Gesture::Left:
            quickStroke(d, {-kStroke, 0});
            break;
        case Gesture::Right:
            quickStroke(d, {kStroke, 0});
            break;
        case Gesture::Up:
            quickStroke(d, {0, -kStroke});
            break;
        case Gesture::Down:
            quickStroke(d, {0, kStroke});
            break;
        case Gesture::Tap:
            tapAt(d, {160, 300});
            break;
    }
}

bool runOver(int screen) {
    return screen == Screen_GameOverScreen || screen == Screen_MissionCompleted || screen == Screen_MissionInfoScreen;
}

}  // namespace

void runHints(Driver& d, double seconds, double reaction) {
    const double end = eng::Time::time() + seconds;
    std::optional<Gesture> shown;
    double shownSince = 0;
    bool done = false;  // the gesture of the hand now shown has been made
    while (eng::Time::time() < end && !runOver(KRX_GameView::nScreenMode)) {
        const std::optional<Gesture> hand = handShown();
        const double now = eng::Time::time();
        if (hand != shown) {
            shown = hand;
            shownSince = now;
            done = false;
        }
        if (shown && !done && now - shownSince >= reaction) {
            done = true;
            make(d, *shown);
            continue;
        }
        d.frame();
    }
}

void addHintsCommand(Driver& d) {
    d.addCommand("hints", [](Driver& d, const std::vector<std::string>& w) {
        words(w, 2, 3, "hints S [R]");
        runHints(d, drive::seconds(w[1]), w.size() > 2 ? drive::seconds(w[2]) : kDefaultReaction);
    });
}

}  // namespace drive
