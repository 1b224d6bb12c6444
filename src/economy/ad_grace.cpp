// Ads are held back for the first minutes after the game is installed.

#include "core/constants.h"
#include "core/preference.h"
#include "ui/game_view.h"

namespace {

constexpr int64_t kFirstInstallGraceSeconds = 300;

}  // namespace

bool KRX_GameView::CanIgnoreAdOnFirstInstall() {
    KRX_Preference& prefs = *KRX_Preference::getInstance();
    // A profile that never had its first-start set-up is past the grace period; one without a start
    // time starts it now.
    if (prefs._Get(KRX_Constants::playerPref_AdsIgonreFirstInstall, 1) == 1) return true;
    float installed = prefs._Get(KRX_Constants::playerPref_AdsIgonreFirstInstall_StrtTime, float(currentTimeSecs()));
    if (currentTimeSecs() - int64_t(installed) >= kFirstInstallGraceSeconds) {
        prefs._Set(KRX_Constants::playerPref_AdsIgonreFirstInstall, 1);
        return true;
    }
    return false;
}
