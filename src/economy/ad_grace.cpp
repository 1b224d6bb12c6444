// Ads are held back for the first minutes after the game is installed.

#include "core/constants.h"
#include "core/preference.h"
#include "ui/game_view.h"

namespace {

constexpr int64_t kFirstInstallGraceSeconds = 300;

}  // namespace

bool KRX_GameView::CanIgnoreAdOnFirstInstall() {
    KRX_Preference& prefs = *KRX_Preference::getInstance();
    if (prefs._Get(KRX_Constants::playerPref_AdsIgonreFirstInstall, 0) == 1) return true;
    float installed = prefs._Get(KRX_Constants::playerPref_AdsIgonreFirstInstall_StrtTime, 0.0f);
    if (currentTimeSecs() - int64_t(installed) >= kFirstInstallGraceSeconds) {
        prefs._Set(KRX_Constants::playerPref_AdsIgonreFirstInstall, 1);
        return true;
    }
    return false;
}
