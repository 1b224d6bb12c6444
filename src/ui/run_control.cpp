// Holding and releasing a run: pause, resume through the count-down, the key or video revive and declining
// it, and the lives test before a run that costs one.

#include "content/obj_placing.h"
#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "core/preference.h"
#include "core/sound_ids.h"
#include "economy/life_calc.h"
#include "robbers/ai_player.h"
#include "robbers/surprise_ai_player.h"
#include "streets/anim_states_cntrler.h"
#include "ui/canvas_manager.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

namespace {

constexpr double kCountDownFrom = 3;

void setActive(const eng::Ref<eng::Object>& o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

void KRX_GameView::pauseButtonEvents() {
    pauseRun(false);
}

void KRX_GameView::HS_Pause() {
    sendHostNotice("ShowPause");
    pHero->playSound(Sound_ButtonClick, 1);
    pauseRun(true);
}

void KRX_GameView::pauseRun(bool fromButton) {
    KRX_Hero::bPauseButton = true;
    if (pHero) pHero->bCanResume = false;
    setScreenMode(Screen_PauseScreen);
    if (fromButton) setActive(PauseButtonCanvas, false);
    setActive(PauseAlertCanvas, true);
    KRX_Constants::fPauseScreenStrtTime = float(eng::Time::time());
    freezeGame(true);  // the run's flags, animators and sounds held as for a demonstration
}

void KRX_GameView::ResumeButtonEvents() {
    if (!pHero) return;  // before the hero controller is bound there is no run to start or hold
    setScreenMode(Screen_CountDownScreen);
    setActive(PauseAlertCanvas, false);
    nCountDownNum = kCountDownFrom;
    pHero->bCanResume = true;
    pHero->playSound(Sound_Countdown, 1);
    KRX_Constants::fResumeCountDownStartTime = float(eng::Time::time());
    CanvasManager::enableCanvas(CanvasName::CountDownCanvas, true);
}

void KRX_GameView::UsekeyButEvent(bool bKey) {
    if (!pHero) return;  // before the hero controller is bound there is no run to start or hold
    if (bKey) {
        KRX_Constants::nTotKeysCount -= KRX_Constants::nNoOfKeysToRevive;
        KRX_Preference::getInstance()->_Set(KRX_Constants::playerPref_TotKeyCount, KRX_Constants::nTotKeysCount);
        KRX_Constants::nNoOfKeysToRevive *= 2;
    }
    pHero->bUseKey = true;
    // The camera stays where the crash left it, a step behind the hero, and the coins he ran past would
    // hang between it and him through the count-down. The magnet still pulls in coins behind him.
    if (!pHero->bMagnet && pHero->player)
        if (const eng::Camera* view = eng::Camera::main())
            KRX_ObjPlacing::hideCoinsBehind(pHero->player->transform().position(),
                                            view->object().transform().position());
    KRX_Constants::fUseKeyCountDownStrtTime = float(eng::Time::time());
    setActive(SaveMeAlertCanvas, false);
    setScreenMode(Screen_CountDownScreen);
    nCountDownNum = kCountDownFrom;
    if (KRX_AnimStatesCntrler::HeroAnimator) KRX_AnimStatesCntrler::HeroAnimator->play("Idle", 0);
    if (pHero->isAIplayerAvailable && KRX_AIPlayer::pAIPlayerAnimController &&
        KRX_AIPlayer::pAIPlayerAnimController->AIHeroAnimator)
        KRX_AIPlayer::pAIPlayerAnimController->AIHeroAnimator->play("Idle", 0);
    pHero->playSound(Sound_Countdown, 1);
    CanvasManager::enableCanvas(CanvasName::CountDownCanvas, true);
}

void KRX_GameView::surviveCloseButEvents() {
    KRX_Hero::bLevelFailed = true;
    KRX_AnimStatesCntrler::nGameOverAnimFinshd = 0;
}

bool KRX_GameView::canPlayGameUsingLife() {
    return pHero && pHero->pKRx_LifeCalc && pHero->pKRx_LifeCalc->getCurrentLifeCount() > 0;
}

void KRX_GameView::NoMoLiveAlertScreen() {
    bNoMoreLiveAlert = true;
    setActive(NoMoreLivesCanvas, true);
    if (!pHero) return;
    if (nScreenMode == Screen_GameOverScreen && pHero->nGameMode == GMT_Missions && pHero->nMissionID >= 0)
        pHero->post_Analytics_PopupWithDetails("Name", "NoMoreLives", "MissionID", std::to_string(pHero->nMissionID));
    else
        pHero->post_Analytics_Popup("NoMoreLives");
}
