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
#include "run/run_freeze.h"
#include "streets/anim_states_cntrler.h"
#include "streets/path_info.h"
#include "ui/game_view.h"
#include "ui/popup_parts.h"
#include "ui/screen_modes.h"

namespace {
constexpr float kIdleToRunFrom = 0.35f;
}  // namespace

void KRX_Hero::countDownChange() {
    const float now = static_cast<float>(eng::Time::time());
    const bool daily = KRX_GameView::bDailyChallenge;
    // Tutorial levels before the last one go back to the tutorial screen.
    const int playScreen = nMissionID < nTutorialLevelCount - 1 && nGameMode == GMT_Missions && !daily
                               ? Screen_Tutorial
                               : Screen_GameScreen;

    if (bCanResume) {
        const int elapsed = static_cast<int>(now - KRX_Constants::fResumeCountDownStartTime);
        KRX_GameView::nCountDownNum = KRX_Constants::fResumeCountDownTotTime - static_cast<float>(elapsed);
        bPauseButton = false;
        bCanResume = false;
        run_freeze::freezeCharacters(*this, false);
        KRX_GameView::setScreenMode(playScreen);
        resume::shiftClocksAfterPause(*this, *this, nGameMode, now - KRX_Constants::fPauseScreenStrtTime,
                                      KRX_GameView::pKrxDispProp);
        if (nGameMode == GMT_Missions && nMissionID == KRX_Constants::nBB_Demo_LevelID && !daily &&
            KRX_GameView::bBringBackDemoTapToContinueAlert) {
            KRX_GameView::fBringBack_Demo__TaptoContinue_StartTime = now;
            KRX_GameView::freezeGame(true);
        }
        isPausedSounds(false);
    }

    if (bUseKey) {
        const int countDown = static_cast<int>(now - KRX_Constants::fUseKeyCountDownStrtTime);
        KRX_AnimStatesCntrler::nGameOverAnimFinshd = 0;
        bGameOver = false;
        if (KRX_AnimStatesCntrler::HeroAnimator)
            KRX_AnimStatesCntrler::HeroAnimator->play("IdleToRun", 0, kIdleToRunFrom);
        KRX_AnimStatesCntrler::nHeroAnimState = Human_Anim_Running;
        if (isAIplayerAvailable && KRX_AIPlayer::pAIPlayerAnimController) {
            KRX_AIPlayerAnimStateCtrl& robber = *KRX_AIPlayer::pAIPlayerAnimController;
            if (robber.AIHeroAnimator) robber.AIHeroAnimator->play("Idle", 0);
            robber.nHeroAnimState = Human_Anim_Running;
            if (robber.AIHeroAnimator) robber.AIHeroAnimator->play("Running", 0);
        }
        NxtPathSelectionWhileUsing_UseKey();

        KRX_Constants::useKeyLifeStartTime = now;
        bReduceAlpha = true;
        bUseKey = false;
        nUserInput = 0;
        bPauseButton = false;
        bCanResume = false;
        if (KRX_GameView::pAnim_MissionCompleted_star1) KRX_GameView::pAnim_MissionCompleted_star1->resetAllValues();

        KRX_GameView::setScreenMode(playScreen);
        popup::setActive(Hero_shadow_projector, false);
        popup::setActive(Hero_shadow_projector1, true);
        if (bHasPicked_BBitem) popup::setActive(BB_CollectionItem, true);

        energy::giveReviveEnergy(*PlayerObj);
        resume::shiftClocksAfterRevive(*this, nGameMode, now - KRX_Constants::fSurviveScreenStrtTime, countDown);
    }
}
