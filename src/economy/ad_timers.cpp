// The advertising side's small clocks: the wait between rewarded videos, and the more-games badge and
// reward countdown. Times are whole seconds of the game view's clock.

#include <cmath>

#include "core/constants.h"
#include "core/preference.h"
#include "economy/shop_texts.h"
#include "ui/game_view.h"

namespace {

constexpr double kBadgeRearmSeconds = 864000;  // ten days
constexpr double kMoreGamesPeriod = 86400;

double now() {
    return double(KRX_GameView::currentTimeSecs());
}

}  // namespace

std::string KRX_GameView::getRewardedVideoTimeIntervel() {
    double e = now() - dRewardedVideoLastShowIntervelSec;
    double interval = dRewardedVideoLastShowTimeIntervelMin;
    double m = shoptext::remainder(interval - e / 60, interval);
    double s = shoptext::remainder(dRewardedVideoLastShowTimeIntervelSec - shoptext::remainder(e, 60), 60);
    if (s == 60) s = 0;
    bRewardedVideoTimeUp = s <= 0 && m <= 0;
    // An interval of 0 leaves no remainder to wait for.
    if (!(m > 0)) {
        bRewardedVideoTimeUp = true;
        return "00:00";
    }
    return shoptext::twoDigits(std::floor(m)) + " : " + shoptext::twoDigits(std::floor(s));
}

void KRX_GameView::setRewardVideoTimeFromPhp(int minutes) {
    dRewardedVideoLastShowTimeIntervelMin = minutes;
    KRX_Constants::REWARD_VIDEO_TOTAL_TIME = minutes;
    KRX_Preference::getInstance()->_Set(KRX_Constants::playerPref_rewardedTimeInterVal, minutes);
}

bool KRX_GameView::canEnable_NewBadge_in_MoreGames_HomeScreen() {
    KRX_Preference& prefs = *KRX_Preference::getInstance();
    const char* key = KRX_Constants::playerPref_NewBadgeMoreGamesHomeScreen_Time;
    float last = prefs._isKey_AlreadyPresent(key) ? prefs._Get(key, 0.0f) : 0.0f;
    if (!(float(now()) - last > kBadgeRearmSeconds)) return false;
    prefs._Set(key, float(now()));
    prefs._Set(KRX_Constants::playerPref_isNewBadgeMoreGamesHomeScreenShown, 0);
    prefs._SaveAll();
    return true;
}

std::string KRX_GameView::getMoreGamesIntervalinFreeTab() {
    double e = now() - dMoregamesLastShownIntervalTimeSec;
    if (e >= kMoreGamesPeriod || didClickMoreGames == 0)
        bMoreGameEnableInPurchaseWindow = true;
    else if (didClickMoreGames == 1)
        bMoreGameEnableInPurchaseWindow = false;
    return dayCountdownText(e);
}

bool KRX_GameView::canEnableMoreGamesButtonInPurchaseWindow() {
    double e = now() - dMoregamesLastShownIntervalTimeSec;
    double hours = 24 - shoptext::remainder(e / 3600, 24);
    double minutes = 60 - shoptext::remainder(e / 60, 60);
    double seconds = 60 - shoptext::remainder(e, 60);
    if (hours == 24) hours = 0;
    if (minutes == 60) minutes = 0;
    if (seconds == 60) seconds = 0;
    return (hours <= 0 && minutes <= 0 && seconds <= 0) || e >= kMoreGamesPeriod || didClickMoreGames == 0;
}
