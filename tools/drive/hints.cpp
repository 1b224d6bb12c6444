// `hints S [R [D]]`: plays a tutorial as a new player who does only what the tutorial's hand shows. It reads
// the hand from the screen (which of the gesture hands is shown on the hint canvas) and, R seconds (0.4)
// after a hand appears, makes that gesture once: the swipe the hand sweeps, or a tap. A swipe is a quick
// stroke, or with D a drag of D seconds, as a person moves a mouse. Nothing else is touched. It returns when
// a result screen shows, when the briefing comes back (a lost tutorial starts over), or after S game seconds.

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

// A finger's stroke across the middle of the screen (quick, or a drag of dragSeconds), or a tap there.
void make(Driver& d, Gesture g, std::optional<double> dragSeconds) {
    constexpr float kStroke = 80;
    const eng::Vec2 from{160, 300};
    auto stroke = [&](eng::Vec2 by) {
        if (dragSeconds)
            dragBetween(d, from, from + by, *dragSeconds);
        else
            quickStroke(d, by);
    };
    switch (g) {
        case Gesture::Left:
            stroke({-kStroke, 0});
            break;
        case Gesture::Right:
            stroke({kStroke, 0});
            break;
        case Gesture::Up:
            stroke({0, -kStroke});
            break;
        case Gesture::Down:
            stroke({0, kStroke});
            break;
        case Gesture::Tap:
            tapAt(d, from);
            break;
    }
}

bool runOver(int screen) {
    return screen == Screen_GameOverScreen || screen == Screen_MissionCompleted || screen == Screen_MissionInfoScreen;
}

}  // namespace

void runHints(Driver& d, double seconds, double reaction, std::optional<double> dragSeconds) {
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
            make(d, *shown, dragSeconds);
            continue;
        }
        d.frame();
    }
}

void addHintsCommand(Driver& d) {
    d.addCommand("hints", [](Driver& d, const std::vector<std::string>& w) {
        words(w, 2, 4, "hints S [R [D]]");
        const std::optional<double> drag = w.size() > 3 ? std::optional<double>(drive::seconds(w[3])) : std::nullopt;
        runHints(d, drive::seconds(w[1]), w.size() > 2 ? drive::seconds(w[2]) : kDefaultReaction, drag);
    });
}

}  // namespace drive
