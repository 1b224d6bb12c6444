// The end of the 3-2-1 count-down: play resumes after a pause with every running clock moved on by the
// pause, or the run restarts after a revive, with five seconds of key grace and the run's clock moved on
// by the time the offer and its count-down took.

#include "core/animator.h"
#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "robbers/ai_player.h"
#include "run/energy_meter.h"
#include "run/resume_clock.h"
#include "run/run_animators.h"
#include "run/run_freeze.h"
#include "streets/anim_states_cntrler.h"
#include "streets/path_info.h"
#include "ui/game_view.h"
#include "ui/popup_parts.h"
#include "ui/screen_modes.h"

namespace {

constexpr float kIdleToRunFrom = 0.35f;

// Tutorial levels before the last one go back to the tutorial screen.
int playScreenAfterCountDown(const KRX_Hero& h) {
    const bool tutorial =
        h.nMissionID < h.nTutorialLevelCount - 1 && h.nGameMode == GMT_Missions && !KRX_GameView::bDailyChallenge;
    return tutorial ? Screen_Tutorial : Screen_GameScreen;
}

// The bring-back demo level's tap-to-continue alert, still up when the pause began, freezes the game again.
void refreezeBringBackDemo(const KRX_Hero& h, float now) {
    if (h.nGameMode == GMT_Missions && h.nMissionID == KRX_Constants::nBB_Demo_LevelID &&
        !KRX_GameView::bDailyChallenge && KRX_GameView::bBringBackDemoTapToContinueAlert) {
        KRX_GameView::fBringBack_Demo__TaptoContinue_StartTime = now;
        KRX_GameView::freezeGame(true);
    }
}

void resumeAfterPause(KRX_Hero& h, float now, int playScreen) {
    const int elapsed = static_cast<int>(now - KRX_Constants::fResumeCountDownStartTime);
    KRX_GameView::nCountDownNum = KRX_Constants::fResumeCountDownTotTime - static_cast<float>(elapsed);
    h.bPauseButton = false;
    h.bCanResume = false;
    run_freeze::freezeCharacters(h, false);
    KRX_GameView::setScreenMode(playScreen);
    resume::shiftClocksAfterPause(h, h, h.nGameMode, now - KRX_Constants::fPauseScreenStrtTime,
                                  KRX_GameView::pKrxDispProp);
    refreezeBringBackDemo(h, now);
    h.isPausedSounds(false);
}

// The hero runs on from his idle-to-run clip, and the robber, where there is one, runs again.
void restartRunAnimations(const KRX_Hero& h) {
    run_anim::heroRunsOn(kIdleToRunFrom);
    if (!h.isAIplayerAvailable || !KRX_AIPlayer::pAIPlayerAnimController) return;
    KRX_AIPlayerAnimStateCtrl& robber = *KRX_AIPlayer::pAIPlayerAnimController;
    robber.nHeroAnimState = Human_Anim_Running;
    if (eng::Animator* a = robber.AIHeroAnimator.get()) {
        a->play("Idle", 0);
        // His animator still holds the standing state of the offer: running is handed over with the clip, or
        // he would turn from it back to standing for a moment.
        a->setInteger(KRX_AnimStatesCntrler::kStateParameter, Human_Anim_Running);
        a->play("Running", 0);
    }
}

// The key's grace begins: the hero shows see-through and takes no input left over from the offer.
void startKeyGrace(KRX_Hero& h, float now) {
    KRX_Constants::useKeyLifeStartTime = now;
    h.bReduceAlpha = true;
    h.bUseKey = false;
    h.nUserInput = 0;
    h.bPauseButton = false;
    h.bCanResume = false;
    if (KRX_GameView::pAnim_MissionCompleted_star1) KRX_GameView::pAnim_MissionCompleted_star1->resetAllValues();
}

// The running shadow takes over from the stopped hero's, and a carried bring-back item shows again.
void showRunningShadowAndItem(const KRX_Hero& h) {
    popup::setActive(h.Hero_shadow_projector, false);
    popup::setActive(h.Hero_shadow_projector1, true);
    if (h.bHasPicked_BBitem) popup::setActive(h.BB_CollectionItem, true);
}

void restartAfterRevive(KRX_Hero& h, float now, int playScreen) {
    const int countDown = static_cast<int>(now - KRX_Constants::fUseKeyCountDownStrtTime);
    KRX_AnimStatesCntrler::nGameOverAnimFinshd = 0;
    h.bGameOver = false;
    restartRunAnimations(h);
    h.NxtPathSelectionWhileUsing_UseKey();
    startKeyGrace(h, now);
    KRX_GameView::setScreenMode(playScreen);
    showRunningShadowAndItem(h);
    energy::giveReviveEnergy(*h.PlayerObj);
    resume::shiftClocksAfterRevive(h, h.nGameMode, now - KRX_Constants::fSurviveScreenStrtTime, countDown);
}

}  // namespace

void KRX_Hero::countDownChange() {
    const float now = static_cast<float>(eng::Time::time());
    const int playScreen = playScreenAfterCountDown(*this);
    if (bCanResume) resumeAfterPause(*this, now, playScreen);
    if (bUseKey) restartAfterRevive(*this, now, playScreen);
}
