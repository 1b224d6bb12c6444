// `monkey S`: a restless player for robustness runs. For S game seconds it presses random buttons that can
// be pressed, taps and swipes anywhere, presses Back and sends the game to the background now and then.
// The choices follow the driver's seed, so a run that breaks the game can be played again; they run on from
// one `monkey` to the next.

#include <random>

#include "drive/driver.h"

namespace drive {

namespace {

enum class Move { PressButton, Tap, Swipe, Back, Background, Rest };

struct Weighted {
    Move move;
    int weight;
};

// Buttons most, since they lead somewhere; backgrounding rarely, since each one costs a second or more.
constexpr Weighted kMoves[] = {{Move::PressButton, 45}, {Move::Tap, 15},       {Move::Swipe, 20},
                               {Move::Back, 10},        {Move::Background, 3}, {Move::Rest, 7}};

void touchPixel(Driver& d, eng::Vec2 p) {
    eng::Input::pushTouch(eng::TouchPhase::Began, p);
    d.frame();
    eng::Input::pushTouch(eng::TouchPhase::Ended, p);
    d.frame();
}

}  // namespace

void addMonkeyCommand(Driver& d) {
    d.addCommand("monkey", [](Driver& d, const std::vector<std::string>& w) {
        words(w, 2, 2, "monkey S");
        const double seconds = drive::seconds(w[1]);
        // One stream for the whole script: a second `monkey` goes on where the first stopped instead of
        // making the same moves again.
        static std::mt19937_64 rng(d.options().seed * 7919 + 17);
        int total = 0;
        for (const Weighted& m : kMoves) total += m.weight;
        auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
        const double end = eng::Time::time() + seconds;
        while (eng::Time::time() < end) {
            int pick = std::uniform_int_distribution<int>(0, total - 1)(rng);
            Move move = Move::Rest;
            for (const Weighted& m : kMoves) {
                if (pick < m.weight) {
                    move = m.move;
                    break;
                }
                pick -= m.weight;
            }
            switch (move) {
                case Move::PressButton: {
                    nlohmann::json buttons = gameState()["buttons"];
                    if (buttons.empty()) break;
                    size_t i = std::uniform_int_distribution<size_t>(0, buttons.size() - 1)(rng);
                    if (eng::Object* b = findWidget(buttons[i].get<std::string>())) touchPixel(d, widgetCentre(*b));
                    break;
                }
                case Move::Tap:
                    tapAt(d, {float(uniform(0, 320)), float(uniform(0, 480))});
                    break;
                case Move::Swipe: {
                    eng::Vec2 from{float(uniform(40, 280)), float(uniform(60, 420))};
                    static const eng::Vec2 ways[] = {{-80, 0}, {80, 0}, {0, -80}, {0, 80}};
                    dragBetween(d, from, from + ways[std::uniform_int_distribution<int>(0, 3)(rng)], 0.1);
                    break;
                }
                case Move::Back:
                    eng::Input::pushKey(eng::Key::Back, true);
                    d.frame();
                    eng::Input::pushKey(eng::Key::Back, false);
                    d.frame();
                    break;
                case Move::Background:
                    eng::App::setBackground(true);
                    eng::App::moveClock(uniform(1, 30));
                    d.frame();
                    eng::App::setBackground(false);
                    d.frame();
                    break;
                case Move::Rest:
                    break;
            }
            d.waitSeconds(uniform(0.05, 0.6));
        }
    });
}

}  // namespace drive
