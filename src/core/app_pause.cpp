// Going to the background and coming back, and the life a run costs when it is abandoned or lost after
// it has really started.

#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "core/preference.h"
#include "economy/life_calc.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

namespace {

// The first five chase runs and the first ten mission levels (the tutorial among them) are free.
constexpr int kFirstCountedChaseAttempt = 6;  // the attempt count from which a chase costs lives
constexpr int kFreeMissionLevels = 10;

}  // namespace

bool KRX_Hero::isCountedRun() const {
    if (KRX_GameView::bDailyChallenge) return false;
    return (nGameMode == GMT_EndlessRun && nChaseTotAttemps >= kFirstCountedChaseAttempt) ||
           (nGameMode == GMT_Missions && nMissionID >= kFreeMissionLevels);
}

bool KRX_Hero::isRunUnderWay() const {
    int mode = KRX_GameView::nScreenMode;
    return mode == Screen_GameScreen || mode == Screen_PauseScreen || mode == Screen_SurviveScreen ||
           KRX_GameView::bOutOfEnergyTextAlert || mode == Screen_Tutorial;
}

void KRX_Hero::onAppPause(bool paused) {
    if (paused)
        goToBackground();
    else
        returnFromBackground();
}

void KRX_Hero::goToBackground() {
    // The life stays taken if the game never comes back; the return gives back exactly the one taken here.
    bLifeTakenInBackground = false;
    if (isRunUnderWay() && isCountedRun() && pKRx_LifeCalc) {
        int before = pKRx_LifeCalc->nCurLifeCount;
        decrease_LifeCount(1);
        bLifeTakenInBackground = pKRx_LifeCalc->nCurLifeCount < before;
    }
    int mode = KRX_GameView::nScreenMode;
    if (mode == Screen_GameScreen || mode == Screen_Tutorial) KRX_GameView::pauseButtonEvents();
    KRX_Preference::getInstance()->_SaveAll();
    eng::Time::setTimeScale(0);
}

void KRX_Hero::returnFromBackground() {
    eng::Time::setTimeScale(1);
    int mode = KRX_GameView::nScreenMode;
    bool modeAllowsAd = mode != Screen_GameScreen && mode != Screen_PauseScreen && mode != Screen_SurviveScreen &&
                        mode != Screen_LevelupScreen && mode != Screen_MissionInfoScreen &&
                        mode != Screen_CountDownScreen && mode != Screen_None;
    if (!bRemoveAds && KRX_GameView::CanIgnoreAdOnFirstInstall() && bCanShowAdOnForeGround && modeAllowsAd)
        bDontShowAdOnAppPause = false;
    bCanShowAdOnForeGround = true;

    int64_t now = KRX_GameView::currentTimeSecs();
    if (now - KRX_GameView::timeTorRefreshFBlistDict >= fbProPicRefreshInterval && isConnectedInternet()) {
        KRX_GameView::timeTorRefreshFBlistDict = double(now);
        if (KRX_GameView::pRefreshFBlistAction)
            KRX_GameView::pRefreshFBlistAction(KRX_GameView::pGetCompleted, {}, {}, {});
    }

    if (bLifeTakenInBackground && pKRx_LifeCalc) pKRx_LifeCalc->forceAddLifeCount(1);
    bLifeTakenInBackground = false;
}

void KRX_Hero::canDecrease_Life() {
    double played = 0;
    if (nGameMode == GMT_EndlessRun) {
        ++nChaseTotAttemps;
        KRX_Preference::getInstance()->_Set(KRX_Constants::playerPref_chaseTotAttempts, nChaseTotAttemps);
        if (nChaseTotAttemps < kFirstCountedChaseAttempt) return;
        played = eng::Time::time() - dChaseModeStrtTime;
    } else if (nGameMode == GMT_Missions && nMissionID >= kFreeMissionLevels) {
        played = eng::Time::time() - dMissionStrtTime;
    } else {
        return;
    }
    if (played >= KRX_Constants::LIFE_DECREASE_MIN_TIME) decrease_LifeCount(1);
}

void KRX_Hero::decrease_LifeCount(int) {
    if (pKRx_LifeCalc) pKRx_LifeCalc->decreaseLifeCount(1);
}

bool KRX_Hero::isConnectedInternet() {
    return eng::Platform::isReachable();
}
