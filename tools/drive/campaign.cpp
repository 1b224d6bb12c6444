// `levels A B [T] [--react R]`: plays map levels A to B in order from the home screen, each by the autopilot
// (seeing as a person does and reacting in R seconds when given), retrying a lost level from its result
// screen up to T tries in all (5 by default). One JSON line per level reports
// its tries, stars, score and game seconds; a level not won within its tries fails the command.
// `daily [T]`: the same for today's daily challenge, opened from the home screen's daily button; once won,
// its reward is claimed from its tab, and the line reports the coins, lives and spins that came with it.

#include <cstdio>
#include <optional>

#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "drive/driver.h"
#include "economy/life_calc.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

namespace drive {

namespace {

constexpr int kDefaultTries = 5;
constexpr double kRunLimit = 600;    // game seconds a run may last before the try counts as lost
constexpr double kResultLimit = 30;  // game seconds from the run's end to its result screen
constexpr double kAfterPress = 1.5;
constexpr const char* kDailyTabs = "DailyChallengeScreenCanvas/DailyChallengesScroll/Contents/";

bool resultShown() {
    return findWidget("MissionEndCanvas") != nullptr;
}

bool wonLastRun() {
    const KRX_Hero* hero = KRX_GameView::pHero;
    return hero && hero->nGameMode == GMT_Missions && !KRX_Hero::bLevelFailed && hero->nStar_Current > 0;
}

// The result screen's Retry, when it offers one.
std::string retryButton() {
    const nlohmann::json shown = gameState()["buttons"];
    for (const auto& b : shown) {
        const std::string path = b;
        if (path.rfind("MissionEndCanvas/", 0) == 0 && path.size() >= 5 &&
            path.compare(path.size() - 5, 5, "Retry") == 0)
            return path;
    }
    return "";
}

int parseCount(const std::string& word) {
    const int n = count(word);
    if (n < 1) throw CommandFailed{"not a count: " + word};
    return n;
}

// Plays one try from a running hero to its result screen.
bool playToResult(Driver& d, std::optional<double> react = std::nullopt) {
    runAutopilot(d, kRunLimit, false, std::nullopt, {}, react);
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
        if (startFromBriefing(d, kResultLimit)) return;
    }
    goHome(d);
    startMapLevel(d, level);
}

// The daily screen's tab whose part (Play or Claim) shows, the newest first.
std::string dailyTab(const char* part) {
    std::string found;
    const nlohmann::json shown = gameState()["buttons"];
    for (const auto& b : shown) {
        const std::string path = b;
        if (path.rfind(kDailyTabs, 0) != 0) continue;
        if (findWidget(path + "/" + part)) found = path;
    }
    return found;
}

void openDaily(Driver& d) {
    goHome(d);
    d.waitSeconds(kAfterPress);
    goHome(d);
    pressWidget(d, "HomeScreenCanvas/DailyChallengeBtn");
    for (double t = 0; t < kResultLimit && !findWidget("DailyChallengeScreenCanvas"); t += 0.25) d.waitSeconds(0.25);
    if (!findWidget("DailyChallengeScreenCanvas")) throw CommandFailed{"the daily challenges did not open"};
    d.waitSeconds(kAfterPress);
}

void startDaily(Driver& d) {
    const std::string tab = dailyTab("Play");
    if (tab.empty()) throw CommandFailed{"no daily challenge to play"};
    pressWidget(d, tab);
    if (startFromBriefing(d, kResultLimit)) return;
    throw CommandFailed{"the daily challenge did not start"};
}

nlohmann::json balances() {
    const KRX_Hero& hero = *KRX_GameView::pHero;
    return {{"coins", KRX_Constants::nTotNoOfCoins},
            {"lives", hero.pKRx_LifeCalc ? hero.pKRx_LifeCalc->getCurrentLifeCount() : 0},
            {"spins", hero.nLuckyWheel_SpinCount}};
}

}  // namespace

void addCampaignCommand(Driver& d) {
    d.addCommand("daily", [](Driver& d, const std::vector<std::string>& w) {
        words(w, 1, 2, "daily [T]");
        const int tries = w.size() > 1 ? parseCount(w[1]) : kDefaultTries;
        openDaily(d);
        const int index = KRX_GameView::nDailyChallengeCount - 1;
        startDaily(d);
        int tried = 1;
        bool won = playToResult(d);
        while (!won && tried < tries) {
            ++tried;
            if (retryButton().empty()) {
                openDaily(d);
                startDaily(d);
            } else {
                startAgain(d, 0);
            }
            won = playToResult(d);
        }
        nlohmann::json report = {{"daily", index}, {"tries", tried}, {"won", won}};
        if (won) {
            openDaily(d);
            const nlohmann::json before = balances();
            const std::string claim = dailyTab("Claim");
            if (claim.empty()) throw CommandFailed{"the won daily challenge offers no reward to claim"};
            pressWidget(d, claim);
            d.waitSeconds(kAfterPress * 2);
            const nlohmann::json after = balances();
            for (const char* k : {"coins", "lives", "spins"})
                report[std::string("paid_") + k] = after[k].get<int>() - before[k].get<int>();
        }
        std::printf("%s\n", report.dump().c_str());
        std::fflush(stdout);
        if (!won) throw CommandFailed{"the daily challenge was not won in " + std::to_string(tries) + " tries"};
    });

    d.addCommand("levels", [](Driver& d, const std::vector<std::string>& words) {
        std::vector<std::string> w = words;
        const std::optional<double> react = takeReaction(w);
        drive::words(w, 3, 4, "levels A B [T] [--react R]");
        const int first = parseCount(w[1]), last = parseCount(w[2]);
        const int tries = w.size() > 3 ? parseCount(w[3]) : kDefaultTries;
        for (int level = first; level <= last; ++level) {
            goHome(d);
            d.waitSeconds(kAfterPress);  // notices such as the chase unlocked open a moment after home shows
            goHome(d);
            const double start = eng::Time::time();
            startMapLevel(d, level);
            int tried = 1;
            bool won = playToResult(d, react);
            while (!won && tried < tries) {
                ++tried;
                startAgain(d, level);
                won = playToResult(d, react);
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
