#include "social/rate_it.h"

#include "core/hero.h"
#include "core/preference.h"
#include "economy/economy_settings.h"
#include "ui/game_view.h"

namespace {

constexpr int kFirstAskedMission = 6;
constexpr int kSecondAskedMission = 10;
constexpr int kFewShows = 3;          // up to this many shows the wait is short
constexpr float kShortWait = 172800;  // 2 days, seconds
constexpr float kLongWait = 604800;   // 7 days, seconds

KRX_Preference& prefs() {
    return *KRX_Preference::getInstance();
}

}  // namespace

KRX_RateIt::KRX_RateIt()
    : PREF_RateIt_Finished("juairunvm4tnbjaseb"),
      PREF_LastShownTime("vukodhvo84t94ubf"),
      PREF_ShownCount("gre9jg0asndkmokpo9jgr"),
      PREF_On10thMissionFirstTime("sdnfjcbpiw7ef737rjngl"),
      PREF_On6thMissionFirstTime("nbmhkjyitiiriiiiiiiqqqq") {
    subjTxt = gameName + " feedback ";
    toSupportMail = economy_settings::kSupportAddress;
    lastRateItShowTime = prefs()._Get(PREF_LastShownTime, 0.0f);
    nRateItShownCount = prefs()._Get(PREF_ShownCount, 0);
    nRateItFinished = prefs()._Get(PREF_RateIt_Finished, 0);
    for (const std::string& key : {PREF_On10thMissionFirstTime, PREF_On6thMissionFirstTime})
        if (!prefs()._isKey_AlreadyPresent(key)) prefs()._Set(key, 0);
}

float KRX_RateIt::currentTimeInSeconds() {
    return float(eng::Platform::utcNow() - kEpochUtc);
}

void KRX_RateIt::canShowRateItAlert(int missionIDx) {
    if (nRateItShownCount >= nTotRateItAlertCount || nRateItFinished != 0) return;
    if (missionIDx == kSecondAskedMission || missionIDx == kFirstAskedMission) {
        const std::string& key =
            missionIDx == kSecondAskedMission ? PREF_On10thMissionFirstTime : PREF_On6thMissionFirstTime;
        if (prefs()._Get(key, 0) == 0) {
            OnShowEvent();
            prefs()._Set(key, 1);
            return;
        }
    }
    if (nRateItShownCount < 1) return;
    // A clock set back before the last show makes the wait negative: nothing is asked.
    const float elapsed = float(int64_t(currentTimeInSeconds() - lastRateItShowTime));
    const float wait = nRateItShownCount <= kFewShows ? kShortWait : kLongWait;
    if (elapsed >= wait) OnShowEvent();
}

void KRX_RateIt::OnShowEvent() {
    lastRateItShowTime = currentTimeInSeconds();
    prefs()._Set(PREF_LastShownTime, lastRateItShowTime);
    nRateItShownCount += 1;
    prefs()._Set(PREF_ShownCount, nRateItShownCount);
    InitAskRateit();
}

void KRX_RateIt::InitAskRateit() {
    nRateAlertWindow = RWT_AskRateIt;
    bShowRateItAlert = true;
    if (KRX_GameView::RateItAlertCanvas) KRX_GameView::RateItAlertCanvas->setActive(true);
    if (KRX_Hero* hero = KRX_GameView::pHero) {
        hero->post_Analytics_Popup("RateIt");
        hero->post_Analytics_RateIt("AskRateIt");
    }
}

void KRX_RateIt::ForceShowRateitAlert() {
    if (nRateItFinished == 0) InitAskRateit();
}

void KRX_RateIt::setCloseButEvents(bool bcloseButton) {
    // Closed from the star window, the prompt stays raised until the next run starts.
    if (bcloseButton && nRateAlertWindow == RWT_AskRateIt) return;
    bShowRateItAlert = false;
    nRateAlertWindow = RWT_None;
}

void KRX_RateIt::setRateitFinished() {
    nRateItFinished = 1;
    prefs()._Set(PREF_RateIt_Finished, nRateItFinished);
    bShowRateItAlert = false;
    nRateAlertWindow = RWT_None;
    bThankFeedBack = false;
}

void KRX_RateIt::RateitNow() {
    KRX_Hero* hero = KRX_GameView::pHero;
    if (hero) hero->bCanShowAdOnForeGround = false;
    if (*economy_settings::kStorePageAddress) eng::Platform::openUrl(economy_settings::kStorePageAddress);
    if (hero) hero->post_Analytics_RateIt("PlayStore");
}
