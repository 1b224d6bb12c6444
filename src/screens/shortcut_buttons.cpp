/*
 * Opens the shop, the score list and the game-service pages, and closes the more-games page, by
 * changing static state on the game view and the shop and by switching canvases on or off. Both
 * service buttons pass through one sign-in gate, which also fills the shared leaderboard pointer
 * they use next.
 */
#include "screens/shortcut_buttons.h"

#include "core/hero.h"
#include "economy/more_games_page.h"
#include "economy/shop_screen.h"
#include "screens/screen_widgets.h"
#include "social/achievements.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

namespace screens::shortcuts {

namespace {
constexpr float kScrollSeconds = 0.6f;
}  // namespace

void scrollShopTo(float from, float to, int tab) {
    ShopScreenManager::setScrollValInTab(from, to, kScrollSeconds, tab);
    ShopScreenManager::currentTab = tab;
}

void openShopOver(eng::Object* screen) {
    KRX_GameView::setScreenMode(Screen_PurchaseScreen);
    setShown(screen, false);
    setShown(KRX_GameView::ShopScreenCanvas, true);
}

// True means signed in or a login just requested, not that the login succeeded; the callers go on
// at once. It also guarantees that pLeaderBoard is not null, which they rely on when they
// dereference it.
bool signedInOrAsked() {
    if (!KRX_GameView::pLeaderBoard) KRX_GameView::pLeaderBoard = KRX_LeaderboardAchievements::getInstance();
    KRX_LeaderboardAchievements* lb = KRX_GameView::pLeaderBoard;
    if (!lb) return false;
    if (!lb->isLogInSucess()) {
        KRX_Hero* hero = KRX_GameView::pHero;
        if (!hero || !hero->isConnectedInternet()) {
            KRX_GameView::HS_ShowNoInternetAlert();
            return false;
        }
        hero->bCanShowAdOnForeGround = false;
        lb->LeaderAchivLogin();
    }
    return true;
}

void showAchievements() {
    click();
    if (signedInOrAsked()) KRX_GameView::pLeaderBoard->OnShowAchievements();
}

void showServiceLeaderboard() {
    click();
    KRX_GameView::bleaderboardHSbtnClick = false;
    KRX_GameView::bLeaderBoardbtnClick = false;
    if (signedInOrAsked()) KRX_GameView::pLeaderBoard->OnShowLeaderBoard();
}

void showScoreList() {
    click();
    KRX_GameView::getScoreFromInternet(kAllScores);
    setShown(KRX_GameView::LeaderBoardCanvasAlert, true);
}

// A missing page object skips only its OnClose; the flag is cleared and the canvas hidden either
// way.
void closeMoreGamesPage(bool sound) {
    if (sound) click();
    if (KRX_GameView::pMoregame) KRX_GameView::pMoregame->OnClose();
    KRX_GameView::bHS_moregames = false;
    setShown(KRX_GameView::MoreGamesCanvas, false);
}

}  // namespace screens::shortcuts
