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

// Besides giving the text, each call refreshes bRewardedVideoTimeUp from the seconds passed since
// dRewardedVideoLastShowIntervelSec.
std::string KRX_GameView::getRewardedVideoTimeIntervel() {
    const double e = now() - dRewardedVideoLastShowIntervelSec;
    const shoptext::VideoWait w =
        shoptext::videoWait(e, dRewardedVideoLastShowTimeIntervelMin, dRewardedVideoLastShowTimeIntervelSec);
    bRewardedVideoTimeUp = w.seconds <= 0 && w.minutes <= 0;
    if (w.over()) {
        bRewardedVideoTimeUp = true;
        return "00:00";
    }
    return shoptext::minutesAndSeconds(w);
}

// The same number goes to the running wait, the shared constant and the preference store, which
// keeps the three in step.
void KRX_GameView::setRewardVideoTimeFromPhp(int minutes) {
    dRewardedVideoLastShowTimeIntervelMin = minutes;
    KRX_Constants::REWARD_VIDEO_TOTAL_TIME = minutes;
    KRX_Preference::getInstance()->_Set(KRX_Constants::playerPref_rewardedTimeInterVal, minutes);
}

// A true answer uses itself up: it stamps the time and resets the shown mark, so asking again at
// once gives false.
bool KRX_GameView::canEnable_NewBadge_in_MoreGames_HomeScreen() {
    KRX_Preference& prefs = *KRX_Preference::getInstance();
    const char* key = KRX_Constants::playerPref_NewBadgeMoreGamesHomeScreen_Time;
    float last = prefs._isKey_AlreadyPresent(key) ? prefs._Get(key, 0.0f) : 0.0f;
    // Exactly 864000 seconds still answers false. With no stored time, last is 0 and the clock
    // value itself is tested.
    if (!(float(now()) - last > kBadgeRearmSeconds)) return false;
    prefs._Set(key, float(now()));
    prefs._Set(KRX_Constants::playerPref_isNewBadgeMoreGamesHomeScreenShown, 0);
    prefs._SaveAll();
    return true;
}

std::string KRX_GameView::getMoreGamesIntervalinFreeTab() {
    double e = now() - dMoregamesLastShownIntervalTimeSec;
    // With didClickMoreGames at 1, e = 3600 disables the reward and e = 86400 enables it. Values
    // other than 0 and 1 leave the flag as it was until the day is over.
    if (e >= kMoreGamesPeriod || didClickMoreGames == 0)
        bMoreGameEnableInPurchaseWindow = true;
    else if (didClickMoreGames == 1)
        bMoreGameEnableInPurchaseWindow = false;
    return dayCountdownText(e);
}

// Works the answer out afresh and leaves bMoreGameEnableInPurchaseWindow alone, so it does not
// depend on the countdown text having been asked for.
bool KRX_GameView::canEnableMoreGamesButtonInPurchaseWindow() {
    const double e = now() - dMoregamesLastShownIntervalTimeSec;
    const shoptext::DayLeft left = shoptext::dayLeft(e);
    return (left.hours <= 0 && left.minutes <= 0 && left.seconds <= 0) || e >= kMoreGamesPeriod ||
           didClickMoreGames == 0;
}
