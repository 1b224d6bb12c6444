// The buttons of the home screen: the three mode buttons with their unlock rules, the shop shortcuts, the
// panels, and the buttons of the screen's alerts.

#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "core/preference.h"
#include "economy/economy_settings.h"
#include "economy/lucky_wheel.h"
#include "economy/shop_screen.h"
#include "screens/home_screen.h"
#include "screens/screen_widgets.h"
#include "screens/shortcut_buttons.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

using screens::click;
using screens::hostNotice;
using screens::setShown;
using namespace screens::shortcuts;

namespace {

// The chase button lets the first five chase runs (attempt counts 0 to 4) start without a life.
constexpr int kLastLifeFreeChaseAttempt = 4;
constexpr float kMenuModelScale = 1.085f;

KRX_Hero* hero() {
    return KRX_GameView::pHero;
}

void analytics(const char* screen, const char* button, bool hasParams) {
    if (hero()) hero()->post_Analytics_Screen_Button_Datas(screen, button, hasParams);
}

void openShop() {
    openShopOver(KRX_GameView::HomeScreenCanvas.get());
}

void openStoreAt(float packsAt) {
    scrollShopTo(kStoreScrollFrom, packsAt, STORETAB);
}

}  // namespace

void HomeScreenManager::HS_ChaseBtn() {
    click();
    KRX_Hero* h = hero();
    if (!h) return;
    if (h->nTutorial != 1) {
        showUnlockToast(KRX_Constants::Complete5Levels);
        return;
    }
    if (!KRX_GameView::canPlayGameUsingLife() && h->nChaseTotAttemps > kLastLifeFreeChaseAttempt) {
        KRX_GameView::NoMoLiveAlertScreen();
        return;
    }
    setShown(KRX_GameView::HomeScreenCanvas, false);
    KRX_GameView::Chase_ButtonEvents();
}

void HomeScreenManager::HS_Missions() {
    hostNotice("ShowStart");
    click();
    setShown(KRX_GameView::HomeScreenCanvas, false);
    if (hero()) hero()->nGameMode = GMT_Missions;
    // The map's hint hand is placed on the first sign by the map camera's step, each frame it shows
    // (KRX_CamControl::lateStep): the map lies on the ground, so only the camera that draws it can aim it.
    KRX_GameView::setScreenMode(Screen_MapScreen);
}

void HomeScreenManager::HS_dailyCHallenge() {
    click();
    KRX_Hero* h = hero();
    if (!h) return;
    if (!h->bCanPlayDailyChallenges()) {
        showUnlockToast(KRX_Constants::Complete10Mission);
        return;
    }
    hostNotice("ShowChallenge");
    KRX_GameView::setScreenMode(Screen_DailyChallenge);
    h->pBezierAnimation.clear();
    setShown(KRX_GameView::DailyChallengeScreenCanvas, true);
    setShown(KRX_GameView::HomeScreenCanvas, false);
    h->nDailyChalleng_HandAnim = 1;
    KRX_Preference::getInstance()->_Set(KRX_Constants::playerPref_DailyChallenge_HandAnim, 1);
    KRX_Preference::getInstance()->_SaveAll();
}

void HomeScreenManager::HS_ShopBtn() {
    hostNotice("ShowShop");
    openStoreAt(kCoinPacksAt);
    click();
    openShop();
}

void HomeScreenManager::HS_CoinAdd() {
    hostNotice("ShowShop");
    click();
    openStoreAt(kCoinPacksAt);
    openShop();
    analytics("HomeScreen", "AddCoin", true);
}

void HomeScreenManager::HS_KeyAdd() {
    hostNotice("ShowShop");
    click();
    openStoreAt(kKeyPacksAt);
    openShop();
    analytics("HomeScreen", "AddKey", true);
}

// Opens the shop on whatever tab it showed last.
void HomeScreenManager::HS_AddLife() {
    hostNotice("ShowShop");
    click();
    openShop();
    analytics("HomeScreen", "FreeLives", true);
    KRX_GameView::setFreeTabLanguageSwitching();
}

void HomeScreenManager::HS_FreeLives() {
    hostNotice("ShowShop");
    click();
    scrollShopTo(kFreeTabScrollFrom, 0, FREETAB);
    openShop();
    analytics("HomeScreen", "FreeLives", true);
    KRX_GameView::setFreeTabLanguageSwitching();
}

void HomeScreenManager::HS_SettingsBtn() {
    hostNotice("ShowSetting");
    click();
    Hide8Buttons(true);
    setShown(KRX_GameView::SettingsCanvas, true);
}

void HomeScreenManager::HS_MenuBtn() {
    hostNotice("ShowMenu");
    click();
    KRX_GameView::selected_character = KRX_GameView::playing_character;
    KRX_GameView::centre_character = KRX_GameView::selected_character;
    for (const auto& model : KRX_GameView::characters_List)
        if (model) model->transform().setLocalScale(eng::Vec3(kMenuModelScale));
    KRX_GameView::bLeaderBoardbtnClick = false;
    KRX_GameView::setScreenMode(Screen_Menu);
    setShown(KRX_GameView::MenuScreenCanvas, true);
    setShown(KRX_GameView::HomeScreenCanvas, false);
}

void HomeScreenManager::HS_LuckyWheel() {
    click();
    setShown(KRX_GameView::HomeScreenCanvas, false);
    KRX_LuckyWheel::setLuckyWheelActive(true);
    KRX_GameView::LuckyWheel_Setup(true);
    analytics("LuckyWheel", "", false);
}

void HomeScreenManager::HS_AllShare() {
    click();
    setShown(KRX_GameView::AllShareAlert, true);
}

void HomeScreenManager::HS_Achievement() {
    showAchievements();
}

void HomeScreenManager::HS_GoogleLeaderBoard() {
    showServiceLeaderboard();
}

void HomeScreenManager::HS_LeaderBoard() {
    click();
    setShown(LeaderBoardAnimOBJ, true);
    setShown(LeaderBoardTint, true);
}

void HomeScreenManager::HS_FBLeaderboardBtn() {
    showScoreList();
}

void HomeScreenManager::HS_FaceBookBtn() {
    click();
}

void HomeScreenManager::HS_SendLifeBtn() {
    click();
    KRX_GameView::refreshFBListIfneeded();
    if (hero() && hero()->isConnectedInternet()) {
        Hide8Buttons(true);
        setShown(KRX_GameView::SendLifeCanvas, true);
    } else {
        KRX_GameView::HS_ShowNoInternetAlert();
    }
}

void HomeScreenManager::HS_MailBoxBtn() {
    click();
    KRX_GameView::refreshFBListIfneeded();
}

void HomeScreenManager::HS_ChaseUnlockedClose() {
    setShown(LeaderBoardTint, false);
    setShown(ChaseUnlockedAlert, false);
}

// Only closes the alert: the chase is started from its own button.
void HomeScreenManager::HS_ChaseUnlockedPlay() {
    click();
    HS_ChaseUnlockedClose();
    if (!hero()) return;
    hero()->nChaseUnlockAlert = 1;
    KRX_Preference::getInstance()->_Set(KRX_Constants::playerPref_ChaseUnlockAlert, 1);
}

void HomeScreenManager::HS_Update() {
    click();
    if (hero()) hero()->bCanShowAdOnForeGround = false;
    // The store page is a release setting, empty as shipped: then the button opens nothing.
    if (*economy_settings::kStorePageAddress) eng::Platform::openUrl(economy_settings::kStorePageAddress);
}

void HomeScreenManager::HS_ExitAlert() {}
void HomeScreenManager::HS_ExitAlert_OK() {}
