// When the first home screen of a start may open an offer, and which: the consent notice until it is
// accepted, then at most one pack offer every 360 minutes.

#include <chrono>

#include "core/constants.h"
#include "core/preference.h"
#include "economy/startup_alerts.h"
#include "streets/path_info.h"
#include "ui/game_view.h"

namespace {

constexpr double kOfferEpoch = 1496707200;  // 2017-06-06 00:00 UTC in Unix seconds
constexpr float kOfferMinutes = 360;

}  // namespace

bool KRX_GameView::CanShowStartUpAlerts() {
    KRX_Preference& prefs = *KRX_Preference::getInstance();
    double now = (eng::Platform::utcNow() - kOfferEpoch) / 60;
    float last = prefs._isKey_AlreadyPresent(KRX_Constants::playerPref_startUpAlert)
                     ? prefs._Get(KRX_Constants::playerPref_startUpAlert, 0.0f)
                     : 0.0f;
    bool consent = prefs._Get(KRX_Constants::GDPR_String, 0) != 0;
    // A clock set back before the stamp waits as if the stamp were now.
    if (consent && !(float(now) - last > kOfferMinutes)) return false;
    prefs._Set(KRX_Constants::playerPref_startUpAlert, float(now));
    return true;
}

int KRX_GameView::Select_startupAlertWinType() {
    if (KRX_Preference::getInstance()->_Get(KRX_Constants::GDPR_String, 0) == 0) return Alert_GDPR;
    // Draws of 0-99: one start in four invites to play with friends; else a second draw picks the key, life,
    // combo or coin offer.
    constexpr int kDraws = 100, kFriendsEvery = 4;
    constexpr int kKeyOfferAbove = 90, kLifeOfferAbove = 75, kComboOfferUpTo = 50;
    int r1 = KRX_PathInfo::getRandomNumber(kDraws);
    if (r1 % kFriendsEvery == 0) return Alert_FaceBook;
    int r2 = KRX_PathInfo::getRandomNumber(kDraws);
    if (r2 > kKeyOfferAbove) return Alert_Inapp_Key;
    if (r2 > kLifeOfferAbove) return Alert_Inapp_Life;
    if (r2 <= kComboOfferUpTo) return Alert_Inapp_Combo;
    return Alert_Inapp_Coin;
}
