// `levels A B [T]`: plays map levels A to B in order from the home screen, each by the autopilot, retrying
// a lost level from its result screen up to T tries in all (5 by default). One JSON line per level reports
// its tries, stars, score and game seconds; a level not won within its tries fails the command.

#include <cstdio>

#include "core/hero.h"
#include "drive/driver.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

namespace drive {

namespace {

constexpr int kDefaultTries = 5;
constexpr double kRunLimit = 600;    // game seconds a run may last before the try counts as lost
constexpr double kResultLimit = 30;  // game seconds from the run's end to its result screen
constexpr double kAfterPress = 1.5;

bool resultShown() {
    return findWidget("MissionEndCanvas") != nullptr;
}

bool wonLastRun() {
    const KRX_Hero* hero = KRX_GameView::pHero;
    return hero && hero->nGameMode == 1 && !KRX_Hero::bLevelFailed && hero->nStar_Current > 0;
}

// The result screen's Retry, when it offers one.
std::string retryButton() {
    for (const auto& b : gameState()["buttons"]) {
        const std::string path = b;
        if (path.rfind("MissionEndCanvas/", 0) == 0 && path.size() >= 5 &&
            path.compare(path.size() - 5, 5, "Retry") == 0)
            return path;
    }
    return "";
}

bool runningAgain() {
    return KRX_GameView::nScreenMode == Screen_GameScreen || KRX_GameView::nScreenMode == Screen_Tutorial;
}

int parseCount(const std::string& word) {
    try {
        size_t used = 0;
        const int n = std::stoi(word, &used);
        if (used == word.size() && n > 0) return n;
    } catch (const std::logic_error&) {
    }
    throw CommandFailed{"not a count: " + word};
}

// Plays one try from a running hero to its result screen.
bool playToResult(Driver& d) {
    runAutopilot(d, kRunLimit);
    if (KRX_GameView::nScreenMode == Screen_MissionInfoScreen) return false;  // a tutorial starting over
    for (double t = 0; t < kResultLimit && !resultShown(); t += 0.25) d.waitSeconds(0.25);
    if (!resultShown()) return false;
    return wonLastRun();
}

// Retry from the result screen, as a player would, or the briefing of a tutorial starting over; home and
// the map when the screen offers neither.
void startAgain(Driver& d, int level) {
    const std::string retry = retryButton();
    const bool briefing = KRX_GameView::nScreenMode == Screen_MissionInfoScreen;
    if (!retry.empty() || briefing) {
        if (!briefing) pressWidget(d, retry);
        for (double t = 0; t < kResultLimit; t += 0.25) {
            if (runningAgain()) return;
            // A briefing may come first.
            if (KRX_GameView::nScreenMode == Screen_MissionInfoScreen) tapAt(d, {160, 400});
            d.waitSeconds(0.25);
        }
    }
    goHome(d);
    startMapLevel(d, level);
}

}  // namespace

void addCampaignCommand(Driver& d) {
    d.addCommand("levels", [](Driver& d, const std::vector<std::string>& w) {
        if (w.size() < 3) throw CommandFailed{"usage: levels A B [T]"};
        const int first = parseCount(w[1]), last = parseCount(w[2]);
        const int tries = w.size() > 3 ? parseCount(w[3]) : kDefaultTries;
        for (int level = first; level <= last; ++level) {
            goHome(d);
            const double start = eng::Time::time();
            startMapLevel(d, level);
            int tried = 1;
            bool won = playToResult(d);
            while (!won && tried < tries) {
                ++tried;
                startAgain(d, level);
                won = playToResult(d);
            }
            const KRX_Hero& hero = *KRX_GameView::pHero;
            nlohmann::json report = {{"level", level},
                                     {"tries", tried},
                                     {"won", won},
                                     {"stars", won ? hero.nStar_Current : 0},
                                     {"score", won ? hero.nScore_Current : 0},
                                     {"seconds", eng::Time::time() - start}};
            std::printf("%s\n", report.dump().c_str());
            std::fflush(stdout);
            if (!won)
                throw CommandFailed{"map level " + std::to_string(level) + " was not won in " + std::to_string(tries) +
                                    " tries"};
        }
    });
}

}  // namespace drive
