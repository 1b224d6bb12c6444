// Leaving the shop: the back key closes what is over it first (the no-internet alert, the more-games page,
// the not-enough alert, the like page), else the shop goes back to where it was opened from.

#include "core/constants.h"
#include "core/preference.h"
#include "economy/balances.h"
#include "economy/lucky_wheel.h"
#include "economy/shop_screen.h"
#include "economy/shop_screen_parts.h"
#include "economy/widgets.h"
#include "ui/screen_modes.h"

using namespace shop;

namespace {
constexpr double kMoreGamesPaysAfter = 2;  // seconds on the more-games page
}  // namespace

bool ShopScreenManager::takeBackKey() {
    if (!widgets::backReleased() || widgets::shown(V::AchievementAlertCanvas.get())) return false;
    eng::Object* more = eng::Object::findIncludingInactive("MoreGamesCanvas");
    if (widgets::shown(V::NoInternetConnectionAlert.get())) {
        if (gameViewShopObj) gameViewShopObj->HS_CloseNoInternetAlert();
    } else if (widgets::shown(more))
        MoreGamesClose(false);
    else if (widgets::shown(notEnoughAlert.get()))
        CloseNotEnoughAlert();
    else if (widgets::shown(likeWebView.get()))
        LikeWebViewClose();
    else
        ShopBackBtnEvent();
    return !object().activeInHierarchy();
}

void ShopScreenManager::ShopBackBtnEvent() {
    object().setActive(false);
    auto showCanvas = [](const eng::Ref<eng::Object>& c) { show(c.get(), true); };
    if (V::nPrevScreenMode == Screen_PauseScreen || KRX_Hero::bPauseButton) {
        showCanvas(V::PauseAlertCanvas);
        V::setScreenMode(Screen_PauseScreen);
        V::LuckyWheel_Setup(false);
        return;
    }
    // The wheel was opened from the shop and has closed again, so the shop forgets where it came from: home
    // then, the whole way, with the chase's street set out again. A mission quit to the map before the shop
    // opened would otherwise leave its run under the home screen, and the chase button would start a chase
    // that never leaves its start.
    if (V::nPrevScreenMode == Screen_PurchaseScreen && V::nScreenMode == Screen_PurchaseScreen && !V::bLuckyWheel) {
        V::homeScreenButtonEvents();
        return;
    }
    if (V::nScreenMode == Screen_NotEnoughKeys) {
        // Back to the save-me offer it came from, with its panel and clock fresh.
        V::setScreenMode(V::nPrevScreenMode);
        if (V::SaveMeAlertCanvas) V::SaveMeAlertCanvas->sendMessage("RestoreOffer", eng::Arg());
    } else if (V::bLuckyWheel) {
        V::setScreenMode(Screen_HomeScreen);
        KRX_LuckyWheel::setLuckyWheelActive(true);
        V::LuckyWheel_Setup(true);
    } else {
        V::setScreenMode(V::nPrevScreenMode != V::nScreenMode ? V::nPrevScreenMode : V::nBeforePrevScreenMode);
        if (V::nScreenMode == Screen_HomeScreen) {
            V::homeScreenButtonEvents();
        } else if (V::nScreenMode == Screen_Menu) {
            showCanvas(V::MenuScreenCanvas);
        }
    }
    if (V::pHero) {
        V::pHero->setActivitySpinner(false);
        V::pHero->pBezierAnimation_Group.clear();
    }
}

void ShopScreenManager::MoreGamesClose(bool sound) {
    if (sound) click();
    if (eng::Time::time() - V::fMoreGamesClickedTime > kMoreGamesPaysAfter && V::bHS_moregames &&
        V::nScreenMode == Screen_PurchaseScreen) {
        balances::addCoins(moregamescoins);
        V::bMoreGameEnableInPurchaseWindow = false;
        V::dMoregamesLastShownIntervalTimeSec = double(V::currentTimeSecs());
        KRX_Preference& prefs = *KRX_Preference::getInstance();
        prefs._Set(C::playerPref_MoregamesLastShow, float(V::dMoregamesLastShownIntervalTimeSec));
        prefs._Set(C::playerPref_didClickMoreGames, 1);
        V::didClickMoreGames = 1;
    }
    V::bHS_moregames = false;
    if (eng::Object* more = eng::Object::findIncludingInactive("MoreGamesCanvas")) show(more, false);
}

void ShopScreenManager::LikeWebViewClose() {
    show(likeWebView.get(), false);
}

void ShopScreenManager::showLikePage() {
    widgets::show(likeWebView.get(), true);
}
