// The frames after the run has stopped. A catch and a won mission have endings of their own; a failure
// shrinks the hero into a pit he fell in, then retries at once, skips or offers the save-me, and at last
// shows the result: the score banked, a life taken, the run's objects removed.

#include "content/collision_based_anim_type.h"
#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "core/level_stores.h"
#include "core/sound_ids.h"
#include "missions/missions.h"
#include "run/end_sequence.h"
#include "run/mission_score.h"
#include "run/rate_prompt.h"
#include "run/run_animators.h"
#include "streets/anim_states_cntrler.h"
#include "streets/path_info.h"
#include "ui/game_view.h"
#include "ui/popup_parts.h"
#include "ui/screen_modes.h"

namespace {
constexpr float kPitShrinkRate = 0.5f;  // of the way to the smallest scale per frame

ending::FailureFacts failureFacts(const KRX_Hero& h) {
    ending::FailureFacts f;
    f.stopAnimationDone = KRX_AnimStatesCntrler::nGameOverAnimFinshd == run_anim::kStopAnimationDone;
    f.levelUp = KRX_Hero::bLevelUp;
    f.outOfEnergyAlert = KRX_GameView::bOutOfEnergyTextAlert;
    f.reviveRunning = h.bUseKey;
    f.screen = KRX_GameView::nScreenMode;
    f.missionMode = h.nGameMode == GMT_Missions;
    f.dailyChallenge = KRX_GameView::bDailyChallenge;
    f.missionId = h.nMissionID;
    f.missionLost = h.bMissionManualEnding;
    f.sinceOfferOpened = static_cast<float>(eng::Time::time()) - KRX_Constants::useKeyLifeStartTime;
    f.levelFailed = h.bLevelFailed;
    return f;
}
}  // namespace

void KRX_Hero::endSequence() {
    if (KRX_GameView::nScreenMode == Screen_GameScreen) KRX_GameView::setScreenMode(Screen_None);
    if (isAIplayerAvailable && bLevelUp) {
        levelUpRunOn();
        return;
    }
    if (nGameMode == GMT_Missions && bMissionCompleted) {
        missionSuccessEnding();
        return;
    }
    failureEnding();
}

void KRX_Hero::failureEnding() {
    shrinkIntoPit();
    switch (ending::failureStep(failureFacts(*this))) {
        case ending::FailureStep::RetryAtOnce:
            countFailedTry();
            KRX_GameView::mission_ButtonEvents(nMissionID);
            playSound(Sound_PowerPick, 1.0f);
            removeCoinAnimationDatas();
            break;
        case ending::FailureStep::SkipOffer:
            KRX_GameView::surviveCloseButEvents();
            removeCoinAnimationDatas();
            break;
        case ending::FailureStep::OfferSaveMe:
            offerSaveMe();
            removeCoinAnimationDatas();
            break;
        case ending::FailureStep::OfferTimedOut:
            KRX_GameView::surviveCloseButEvents();
            break;
        case ending::FailureStep::ShowResult:
            showRunResult();
            break;
        case ending::FailureStep::Wait:
            break;
    }
}

// A hero who fell into a pit shrinks away into it.
void KRX_Hero::shrinkIntoPit() {
    if (playerCollisionStates != Collision_Type_Pit || !player) return;
    const eng::Vec3 smallest(KRX_Constants::HeroMinimumScale);
    eng::Transform& t = player->transform();
    if (t.localScale() != smallest) {
        t.setLocalScale(KRX_PathInfo::ScaleDownObject(t.localScale(), smallest, kPitShrinkRate));
        ScaleDownObjectHeight();
    }
}

void KRX_Hero::countFailedTry() {
    if (!pMissionData || pMissionData->nLevelStarCount != mission::kNeverCleared) return;
    pMissionData->nRetryCount += 1;
    Save_LevelData(nMissionID, KRX_LevelRecordStore::kMissionRecord, *pMissionData);
}

// The save-me offer opens, and its clock starts now.
void KRX_Hero::offerSaveMe() {
    KRX_GameView::setScreenMode(Screen_SurviveScreen);
    const float now = static_cast<float>(eng::Time::time());
    KRX_Constants::useKeyLifeStartTime = now;
    KRX_Constants::fSurviveScreenStrtTime = now;
    KRX_GameView::fSaveMeTextFillingCurTime = 0;
}

void KRX_Hero::showRunResult() {
    nLastLoadedLevel = 0;
    popup::setActive(KRX_GameView::SaveMeAlertCanvas, false);
    KRX_GameView::setScreenMode(Screen_GameOverScreen);

    const bool chase = nGameMode == GMT_EndlessRun;
    const bool daily = KRX_GameView::bDailyChallenge;
    if (chase && !daily && isConnectedInternet() && ending::earlierRobberCaughtOnce(pKRX_CaughtDet, nAIPlayerIndex)) {
        rate_prompt::force();
    }

    HighScore_calc();
    bLevelFailed = false;
    if (!daily) settleLostRun(chase);

    PlayerObj->DestroyAllTypesofObjects(false);
    for (eng::Ref<eng::AudioSource>* s : {&_AudioSource3, &_AudioSource2}) {
        if (*s && (*s)->isPlaying()) (*s)->stop();
    }
}

// A lost run that is not a daily challenge costs a life; a mission counts the try and fetches its score
// list once, a chase reports its best score.
void KRX_Hero::settleLostRun(bool chase) {
    canDecrease_Life();
    if (!chase && pMissionData) {
        countFailedTry();
        if (KRX_GameView::pKRX_ScrollData_MC_FbGlobal && KRX_GameView::pKRX_ScrollData_MC_FbGlobal->empty() &&
            KRX_GameView::CallGetScoreFunction_Action) {
            KRX_GameView::CallGetScoreFunction_Action(GMT_Missions);  // the mission lists
        }
    } else if (chase && KRX_GameView::pMissionLevelComplitedInfo) {
        KRX_GameView::pMissionLevelComplitedInfo(nAIPlayerIndex, 0, nHigh_Score_Chase, GMT_EndlessRun);
    }
    if (rate_prompt::due()) KRX_GameView::bAchievementAlert = false;
}
