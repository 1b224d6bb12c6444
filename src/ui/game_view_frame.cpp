// The game view's duties every frame: map touches, tap-to-continue, the carousel drag or the music's
// cross-fade, a pending share reward and the spin refill.

#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "core/preference.h"
#include "core/sound_ids.h"
#include "economy/life_calc.h"
#include "missions/map_api.h"
#include "streets/touch_handler.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

namespace {

constexpr int kTapInput = 5;
constexpr float kDemoTapDelay = 3;         // seconds before the demonstration takes a tap
constexpr float kCrossFadeLead = 4;        // seconds before a track ends
constexpr float kCrossFadeStarted = 9999;  // audioclipstartTime once the cross-fade began
constexpr int64_t kShareCreditDelay = 30;  // seconds after the share

}  // namespace

void KRX_GameView::step() {
    if (!pHero) return;
    // The map's debugging key is left out: it started a locked level from any screen, even mid-run.
    takeMapTouches();
    takeTapToContinue();
    stepCarouselOrMusic();
    creditPendingShare();
    if (bStartAnimMapBtn && bMapButtonAnim && nScreenMode == Screen_MapScreen && pMapObj)
        pMapObj->animMapButton1(pHero->nMissionID + 1);
    // The wheel spins from its own step while its scene is shown.
    if (pHero->nLuckyWheel_SpinCount <= 0 && nScreenMode == Screen_HomeScreen && !bInappAlert && !bGameUpdateAlert)
        pHero->bCanAdd_Spin();
}

void KRX_GameView::takeMapTouches() {
    for (int i = 0; i < eng::Input::touchCount(); ++i) {
        eng::Touch t = eng::Input::touch(i);
        pTouchPositon = t.position;
        pTouchPhase = t.phase;
        CS_touchPosition = t.position;
        CS_touchPhase = t.phase;
        ButtonTouchChecking();
    }
}

void KRX_GameView::takeTapToContinue() {
    KRX_Hero& hero = *pHero;
    const bool briefing = nScreenMode == Screen_MissionInfoScreen && bShowMissionTapToContinue;
    const bool demo = hero.nMissionID == KRX_Constants::nBB_Demo_LevelID && bBringBackDemoTapToContinueAlert &&
                      float(eng::Time::time()) - fBringBack_Demo__TaptoContinue_StartTime > kDemoTapDelay &&
                      !bDailyChallenge;
    if (!briefing && !demo) return;
    if (hero.TchObj) hero.TchObj->TouchProcessingArea();
    if (KRX_Hero::userInputQueue.empty()) return;
    const int input = KRX_Hero::userInputQueue.front();
    KRX_Hero::userInputQueue.pop();
    if (input != kTapInput) return;
    KRX_Hero::userInputQueue = {};
    if (nScreenMode == Screen_MissionInfoScreen) {
        bShowMissionTapToContinue = false;
    } else if (hero.nMissionID == KRX_Constants::nBB_Demo_LevelID && bBringBackDemoTapToContinueAlert &&
               nScreenMode == Screen_GameScreen && !bDailyChallenge) {
        bBringBackDemoTapToContinueAlert = false;
        freezeGame(false);
    }
    hero.playSound(Sound_ButtonClick, 1);
}

void KRX_GameView::stepCarouselOrMusic() {
    if (nScreenMode == Screen_Menu) {
        if (heroSelection_onGUICam && heroSelection_onGUICam->activeInHierarchy() && canScrollInMenuScreen)
            playing_character = character_Selection_movement(
                CS_touchPosition.x, float(eng::Screen::height()) - CS_touchPosition.y, CS_touchPhase);
        return;
    }
    const bool chaseRunning = nScreenMode == Screen_GameScreen && pHero->nGameMode == GMT_EndlessRun;
    const bool afterRun = (nScreenMode == Screen_LevelupScreen || nScreenMode == Screen_GameOverScreen ||
                           nScreenMode == Screen_MissionCompleted) &&
                          nPrevScreenMode == Screen_GameScreen;
    if (!chaseRunning && !afterRun) return;
    if (float(eng::Time::time()) > audioclipstartTime + audioclipLength - kCrossFadeLead &&
        audioclipstartTime != kCrossFadeStarted) {
        audioclipstartTime = kCrossFadeStarted;
        pHero->invokeRepeating("StopMusicWithFadeAndPlayAnother", 0, KRX_Hero::kMusicStepPeriod);
    }
}

// At most one channel a frame, in this order; lives for Facebook and Instagram, the coin balance stored for
// the others (their amount is the share popup's).
void KRX_GameView::creditPendingShare() {
    struct Channel {
        int& pending;
        int64_t sharedAt;
        int lives;
        std::string& text;
        const char* key;
    };
    const Channel channels[] = {
        {isPendingfbShare, int64_t(fbShareTime), KRX_Constants::nFBShareLife, KRX_Constants::fbText,
         KRX_Constants::pendingFBShare},
        {isPendingwhatsappShare, int64_t(whatsappShareTime), 0, KRX_Constants::whatsAppText,
         KRX_Constants::pendingwhatsAppShare},
        {isPendingsmsShare, int64_t(smsShareTime), 0, KRX_Constants::smsText, KRX_Constants::pendingSMSShare},
        {isPendinginstaShare, int64_t(instaShareTime), KRX_Constants::nInstaShareLife, KRX_Constants::instaText,
         KRX_Constants::pendingInstaShare},
        {isPendingmailShare, int64_t(mailShareTime), 0, KRX_Constants::mailText, KRX_Constants::pendingMailShare},
        {isPendingtwitterShare, int64_t(twitterShareTime), 0, KRX_Constants::twitterText,
         KRX_Constants::pendingTwitterShare},
    };
    const int64_t now = currentTimeSecs();
    for (const Channel& c : channels) {
        if (c.pending != 1 || now - c.sharedAt < kShareCreditDelay) continue;
        if (c.lives > 0) {
            if (pHero->pKRx_LifeCalc) pHero->pKRx_LifeCalc->forceAddLifeCount(c.lives);
        } else {
            KRX_Preference::getInstance()->_Set(KRX_Constants::playerPref_TotCoins, KRX_Constants::nTotNoOfCoins);
        }
        c.text = KRX_Constants::CoinAdded;
        KRX_Preference::getInstance()->_Set(c.key, 0);
        c.pending = 0;
        return;
    }
}
