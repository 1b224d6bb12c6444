// `home` and `chase`: the ways a script gets to the bare home screen and into a running chase, by pressing
// what a player would press.

#include <string>
#include <vector>

#include "core/game_mode.h"
#include "core/hero.h"
#include "drive/driver.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

namespace drive {

namespace {

constexpr double kBootLimit = 90;    // game seconds for the intro to reach home
constexpr double kHomeLimit = 60;    // game seconds of closing things
constexpr double kAfterPress = 1.2;  // a popup's closing clip and its hide
constexpr double kChaseLimit = 60;   // game seconds from the chase button to a running hero

// Buttons that lead home or close what covers it, most specific first.
const std::vector<std::string> kWaysHome = {
    "StartupAlertCanvas/MasterObj/GDPR/OK",
    "HomeScreenCanvas/HomePanel/StartButton",
    "PauseAlertCanvas/ParentObj/PauseBg/ConfirmQuit/QuitOk",
    "PauseAlertCanvas/ParentObj/PauseBg/Quit",
    "ChaseTapToContinue/TapArea",
    "ChaseEndCanvas/LevelUpHomeBtn",
    "MissionEndCanvas/Home",
    "MapScreenCanvas/BackBtn",
    "MenuScreenCanvas/MenuHomeBtn",
    "ShopScreenCanvas/ShopBackButton",
    "DailyChallengeScreenCanvas/DailyBackButton",
};

std::string closeButton(const nlohmann::json& s);

// No notice over it either, such as the chase-unlocked one that the home screen itself holds.
bool isBareHome(const nlohmann::json& s) {
    return s["mode"] == int(Screen_HomeScreen) && s["canvases"] == nlohmann::json::array({"HomeScreenCanvas"}) &&
           !findWidget("HomeScreenCanvas/HomePanel") && closeButton(s).empty();
}

bool pressable(const nlohmann::json& s, const std::string& path) {
    for (const auto& b : s["buttons"])
        if (b == path) return true;
    return false;
}

// A close button of whatever popup is shown.
std::string closeButton(const nlohmann::json& s) {
    for (const auto& b : s["buttons"]) {
        const std::string path = b;
        if (path.size() >= 6 && path.compare(path.size() - 6, 6, "/Close") == 0) return path;
    }
    return "";
}

void waitForTheGame(Driver& d) {
    for (double t = 0; t < kBootLimit; t += d.frameSeconds()) {
        if (KRX_GameView::pHero && KRX_GameView::nScreenMode != Screen_None) return;
        d.frame();
    }
    throw CommandFailed{"the game did not leave its start"};
}

}  // namespace

void goHome(Driver& d) {
    waitForTheGame(d);
    for (double t = 0; t < kHomeLimit; t += kAfterPress) {
        const nlohmann::json s = gameState();
        if (isBareHome(s)) return;
        std::string press;
        for (const std::string& way : kWaysHome)
            if (pressable(s, way)) {
                press = way;
                break;
            }
        if (press.empty()) press = closeButton(s);
        if (!press.empty()) {
            pressWidget(d, press);
        } else {
            eng::Input::pushKey(eng::Key::Back, true);
            d.frame();
            eng::Input::pushKey(eng::Key::Back, false);
        }
        d.waitSeconds(kAfterPress);
    }
    throw CommandFailed{"could not get to the bare home screen"};
}

namespace {

void startChase(Driver& d) {
    if (!isBareHome(gameState())) throw CommandFailed{"chase starts from the bare home screen (try home first)"};
    pressWidget(d, "HomeScreenCanvas/ChaseBtn");
    for (double t = 0; t < kChaseLimit; t += d.frameSeconds()) {
        if (KRX_GameView::nScreenMode == Screen_GameScreen && KRX_GameView::pHero->nGameMode == GMT_EndlessRun) return;
        d.frame();
    }
    if (KRX_GameView::nScreenMode == Screen_HomeScreen)
        throw CommandFailed{"the chase did not start: it opens once the tutorial missions are won"};
    throw CommandFailed{"the chase did not start running"};
}

}  // namespace

void addNavigationCommands(Driver& d) {
    d.addCommand("home", [](Driver& d, const std::vector<std::string>& w) {
        words(w, 1, 1, "home");
        goHome(d);
    });
    d.addCommand("chase", [](Driver& d, const std::vector<std::string>& w) {
        words(w, 1, 1, "chase");
        startChase(d);
    });
}

}  // namespace drive
