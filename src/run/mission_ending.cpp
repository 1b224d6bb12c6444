// A mission run's end: the limits that lose it, the checks that win it, the start of a success, the
// success ending the run loop plays once per run, and the scoring of a won level with its stars and
// totals.

#include <algorithm>
#include <string>

#include "content/objects.h"
#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "core/level_stores.h"
#include "core/preference.h"
#include "core/sound_ids.h"
#include "missions/missions.h"
#include "run/end_sequence.h"
#include "run/mission_end.h"
#include "run/mission_score.h"
#include "run/pickup_rules.h"
#include "run/rate_prompt.h"
#include "run/run_animators.h"
#include "run/tutorial_guidance.h"
#include "social/achievements.h"
#include "streets/anim_states_cntrler.h"
#include "streets/path_info.h"
#include "ui/game_view.h"
#include "ui/popup_parts.h"
#include "ui/screen_modes.h"

namespace {

constexpr float kBringBackHeroineAfter = 10;  // seconds into the mission
constexpr float kBringBackHandOver = 1.5f;    // world units from the heroine
constexpr float kCarriedItemScale = 25;
constexpr float kDirMapBlinkSeconds = 3;
constexpr int kSuccessAnimationStarted = -1;  // nGameOverAnimFinshd until the success clip reports its end
constexpr int kTutorialScore = 50000;
constexpr int kDailyScore = 50000;
constexpr int kMissionScoreMark = 1000000;
constexpr int kFirstLevels = 10;
constexpr int kThirtyStars = 30;
constexpr const char* kThirtyStarsAchievement = "krxGsvcIdPrefix_FQ";
constexpr const char* kThreeStarAchievements[] = {"krxGsvcIdPrefix_Fg", "krxGsvcIdPrefix_Fw", "krxGsvcIdPrefix_GA"};
constexpr int kReportedLevels[] = {20, 50, 100, 250, 500};

KRX_Preference& prefs() {
    return *KRX_Preference::getInstance();
}

// An index past the end reads as 0, so a short or empty list needs no check by the caller.
template <class List>
int at(const List& list, size_t i) {
    return i < list.size() ? list[i] : 0;
}

float elapsedSince(double start) {
    return static_cast<float>(eng::Time::time() - start);
}

// Copies the hero's counters and the mission record into plain values for the rules in mission::.
// Needs pMissionData and PlayerObj to be set; MissionCompletionChecking tests the first before it
// comes here.
mission::MissionFacts missionFacts(const KRX_Hero& h) {
    const KRX_Missions& m = *h.pMissionData;
    mission::MissionFacts f;
    f.type = m.nMissionType;
    f.catchingKind = m.nCatchingInnerItemType;
    f.target = m.nTargetCount;
    f.collected = h.nCollectedItemCount;
    f.crossed = h.nNoOfCollectionObjHeroCrossed;
    f.challengeMissed = h.nNoOfChallengeObjHeroMissed;
    f.elapsedSeconds = elapsedSince(h.dMissionStrtTime);
    f.distanceTravelled = h.PlayerObj->fTotDistTraveled;
    f.wordTimeAllowed = h.dLiftTime_of_WordFindingMode;
    f.bringBackTimeAllowed = h.dLifeTime_of_BringBackMode;
    f.numMultiple = m.nNumOfMultipleCollection;
    for (size_t i = 0; i < mission::kMostCollectionKinds; ++i) {
        // Kinds the record does not list get target 0, which the win and limit loops treat as
        // already settled.
        f.multiTargets[i] = i < m.nMultipleCollectionDatas.size() ? at(m.nMultipleCollectionDatas[i], MCD_Target) : 0;
        f.multiCollected[i] = at(h.nCollectedMultipleItemCount, i);
        f.multiCrossed[i] = at(h.nNoOfMulitpleCollObjHeroCrossed, i);
    }
    // std::all_of is true for an empty range, so without the first test a mission with no letters
    // would count as a finished word.
    f.wordComplete = !h.pCharArray.empty() &&
                     std::all_of(h.pCharArray.begin(), h.pCharArray.end(), [](const auto& c) { return c.isEnable; });
    // Either flag holds back a challenge win, so a target reached in mid-flight is confirmed by a
    // later check.
    f.ballOrBottleFlying = KRX_Hero::bkickObjFly || KRX_Hero::bPickdObjCanThrow;
    f.itemMissingShare = KRX_Constants::fMissionItemMissingProb;
    f.challengeCrossedShare = KRX_Constants::fChallengeItemCrossedProb;
    return f;
}

// A daily challenge scores in full and changes no mission total.
void scoreDailyChallenge(KRX_Hero& h, KRX_Missions& m) {
    const int day = KRX_GameView::nDailyChallengeCurIndex;
    // An index outside the list marks no day as finished, but the scoring below still runs.
    if (day >= 0 && day < static_cast<int>(h.pKRX_DailyChallenge.size())) h.pKRX_DailyChallenge[day].bFinished = true;
    h.save_DailyChallenge_Details();
    h.HighScore_calc();
    h.nScore_Current = m.nLevelScore = kDailyScore;
    h.nStar_Current = m.nLevelStarCount = mission::kMaxStars;
    h.Save_DailyChallenge_LevelData(h.nMissionID, KRX_LevelRecordStore::kMissionRecord, m);
}

// A tutorial level (or the bring-back demo) scores in full; the total counts its score once.
void scoreTutorialLevel(KRX_Hero& h, KRX_Missions& m, int prevStars) {
    using namespace KRX_Constants;
    // prevStars was read before this win, so the coins are added on the first clear and not on a
    // replay.
    if (h.nMissionID == TL_CollectCoins && prevStars == mission::kNeverCleared)
        nNoOfCollectedCoins += h.nCollectedItemCount;
    h.nStar_Current = m.nLevelStarCount = mission::kMaxStars;
    // Must run before the next line stores the score. The first win finds 0 and adds 50000 to the
    // total; a replay finds 50000 and adds nothing.
    if (m.nLevelScore <= 0) h.nTotScore_Mission += kTutorialScore;
    h.nScore_Current = m.nLevelScore = kTutorialScore;
}

// Gathers what taskScore needs at the moment of scoring. Time is measured up to this call, so the
// seconds spent in the success ending count as well.
mission::TaskResult taskResult(const KRX_Hero& h, const KRX_Missions& m) {
    mission::TaskResult r;
    r.type = m.nMissionType;
    r.catchingKind = m.nCatchingInnerItemType;
    r.target = m.nTargetCount;
    r.crossed = h.nNoOfCollectionObjHeroCrossed;
    r.energy = h.PlayerObj->nEnergyMeter;
    r.startEnergyPercent = m.HeroStartEnergy;
    r.distanceTravelled = h.PlayerObj->fTotDistTraveled;
    r.elapsedSeconds = elapsedSince(h.dMissionStrtTime);
    r.wordLength = static_cast<int>(m.WordTobeFind.size());
    r.lettersCrossed = h.nNoOf_WF_CharCrossed;
    r.bringBackDistance = h.BB_TarAbsDistfrmStrt;
    for (size_t i = 0; i < mission::kMostCollectionKinds; ++i) {
        r.multiTargets[i] = i < m.nMultipleCollectionDatas.size() ? at(m.nMultipleCollectionDatas[i], MCD_Target) : 0;
        // Uses the counter of items passed until the target was met, unlike the limit check, which
        // reads nNoOfMulitpleCollObjHeroCrossed.
        r.multiCrossedUntilTarget[i] = at(h.nNoOfMultiColObjCrossedUntillTargetAcheived, i);
    }
    r.itemMissingShare = KRX_Constants::fMissionItemMissingProb;
    r.challengeCrossedShare = KRX_Constants::fChallengeItemCrossedProb;
    return r;
}

// Any other level scores its task and the time it took, banks its coins by kind and keeps its best.
void scoreMissionTask(KRX_Hero& h, KRX_Missions& m, int prevStars) {
    using namespace KRX_Constants;
    const mission::TaskResult r = taskResult(h, m);
    // Items of a coin collection join the run's coins on the first win alone. prevStars is needed
    // here because keepBest below overwrites the record's stars.
    if (pickup::isCoinCollection(r.type, m.nCollectionInnerItemType) && prevStars == mission::kNeverCleared) {
        nNoOfCollectedCoins += h.nCollectedItemCount;
    }

    const float task = mission::taskScore(r);
    // Whole seconds are used for the bonus, so 75.9 s earns the same as 75 s.
    const int wholeSeconds = static_cast<int>(r.elapsedSeconds);
    h.nScore_Current = mission::missionScore(task, mission::timeBonus(wholeSeconds));
    // Stars come from the task score without the time bonus, so a fast run cannot lift a weak task
    // to more stars.
    h.nStar_Current = mission::missionStars(task);
    if (mission::banksCoinsOnSuccess(r.type)) {
        // Starts from the stored total, with the member as the fallback when nothing is stored,
        // then writes the sum back.
        nTotNoOfCoins = prefs()._Get(playerPref_TotCoins, nTotNoOfCoins) + nNoOfCollectedCoins;
        prefs()._Set(playerPref_TotCoins, nTotNoOfCoins);
    }
    // Updates the record and the mission total by reference. nScore_Current and nStar_Current keep
    // this run's result even when the older best stands.
    mission::keepBest(m.nLevelScore, m.nLevelStarCount, h.nTotScore_Mission, h.nScore_Current, h.nStar_Current);
}

// The totals stored, the record saved, and the achievements, score lists and prompts a won level earns.
void reportMissionScore(KRX_Hero& h, KRX_Missions& m, int prevStars) {
    using namespace KRX_Constants;
    prefs()._Set(playerPref_TotScore_Mission, h.nTotScore_Mission);
    if (h.nTotScore_Mission >= kMissionScoreMark) {
        KRX_Achivements::completeAchivements(AchiveMissionScore, h.nTotScore_Mission, -1);
    }
    // The record must be stored before missionStarAcheivemetnsCalc runs, because that sums stars
    // from the stored records and would otherwise miss this win.
    h.Save_LevelData(h.nMissionID, KRX_LevelRecordStore::kMissionRecord, m);
    h.HighScore_calc();
    // Mission IDs count from 0 and level numbers from 1, so the report for level 20 belongs to ID
    // 19.
    const int levelNumber = h.nMissionID + 1;
    for (int reported : kReportedLevels) {
        if (levelNumber == reported) KRX_Achivements::completeAchivements(AchiveMissionsCompleted, levelNumber, -1);
    }
    // Passes the record's best stars rather than this run's, so a weaker replay of a three-star
    // level goes in as 3 and 3 and changes no count.
    h.missionStarAcheivemetnsCalc(prevStars, m.nLevelStarCount);
    if (KRX_GameView::pMissionLevelComplitedInfo) {
        KRX_GameView::pMissionLevelComplitedInfo(h.nMissionID, m.nLevelStarCount, h.nTotScore_Mission, GMT_Missions);
    }
    if (h.isConnectedInternet()) rate_prompt::askAfterMission(levelNumber);
    // A rating prompt that is due takes the place of the feed story, so one win does not bring up
    // both.
    if (rate_prompt::due()) {
        KRX_GameView::bAchievementAlert = false;
    } else if (mission::earnsLevelStory(levelNumber, prefs()._Get(playerPref_feedShareCount, 0.0f))) {
        KRX_GameView::postFeedStory(KRX_GameView::FeedStory_Mission, std::to_string(levelNumber),
                                    KRX_GameView::kFeedStoryUnused);
    }
}

}  // namespace

// Turns the limit outcome into game state. Running out of time or distance fails the run at once
// through setMissionFailedInCatchMode, while a plain loss just raises bMissionManualEnding for
// missionSuccessEnding to read.
void KRX_Hero::manualMissionEnding() {
    const mission::MissionFacts f = missionFacts(*this);
    int secondsLeft = 0;
    const mission::LimitOutcome outcome = mission::checkLimits(f, secondsLeft);
    // secondsLeft is filled for these two types only. Copying it without the type test would put 0
    // into the countdown of a mission that has none.
    if (f.type == MT_WordFinding) nTimeLeft_in_WordFindingMode = secondsLeft;
    if (f.type == MT_BringBackHere) nTimeLeft_in_BringBackMode = secondsLeft;
    switch (outcome) {
        case mission::LimitOutcome::Warning:
            // checkLimits reports the warning on each call while it applies. The flag lets the
            // first one through, as otherwise the start time would be reset again and again.
            if (!KRX_GameView::bCatchMode_End) {
                KRX_GameView::bCatchMode_End = true;
                KRX_GameView::fCatchMode_StartTime = static_cast<float>(eng::Time::time());
            }
            break;
        // Reached by a timed catch and also by a word mission whose countdown is at 0.
        case mission::LimitOutcome::TimeUp:
            KRX_GameView::sAlertText = KRX_Constants::TimeUp;
            KRX_GameView::nSizeAlertText = KRX_GameView::nSizeTimeUp;
            setMissionFailedInCatchMode();
            break;
        case mission::LimitOutcome::DistanceExceeded:
            KRX_GameView::sAlertText = KRX_Constants::DistanceExceed;
            KRX_GameView::nSizeAlertText = KRX_GameView::nSizeDistanceExceeded;
            setMissionFailedInCatchMode();
            break;
        case mission::LimitOutcome::Lost:
            bMissionManualEnding = true;
            break;
        case mission::LimitOutcome::Running:
            break;
    }
}

// Checks the limits first and the win second, and a win overrides a plain loss. With a target of
// 10, a collection at 12 crossed and 10 collected raises bMissionManualEnding, then
// setData_MissionCompleted clears it in the same call.
void KRX_Hero::MissionCompletionChecking() {
    if (!pMissionData) return;
    // Once a loss is flagged the limits are not tested again, but the win checks below still run.
    if (!bMissionManualEnding) manualMissionEnding();
    const mission::MissionFacts f = missionFacts(*this);
    const bool tutorialShortcut = tutorial::isThrowOrKickLesson(nMissionID) && !KRX_GameView::bDailyChallenge;
    // Returning here keeps the switch from completing the same mission a second time, which would
    // repeat the sound and the clip.
    if (tutorialShortcut && mission::tutorialWon(f)) {
        setData_MissionCompleted();
        return;
    }
    switch (f.type) {
        case MT_Collection:
        case MT_Challenges:
        case MT_MultipleCollection:
            if (mission::wonByCount(f)) setData_MissionCompleted();
            break;
        // Word and bring-back missions also run EnergyMeterCalcHero from this check, whether or
        // not they are won.
        case MT_WordFinding:
            if (mission::wonByCount(f)) setData_MissionCompleted();
            EnergyMeterCalcHero();
            break;
        case MT_BringBackHere:
            bringBackCheck();
            break;
        default:
            break;
    }
}

// Handles a bring-back mission in one pass: the carried item follows the hand, the heroine appears
// near the start, and coming close to her wins. She is shown or hidden anew on each call.
void KRX_Hero::bringBackCheck() {
    KRX_PathInfo& mover = *PlayerObj;
    const bool carried = bHasPicked_BBitem && BB_CollectionItem;
    // The item is placed at the wrist again on each call, taking its position from the wrist and
    // its rotation from the player.
    if (carried && Hero_HandWristPos && player) {
        eng::Transform& item = BB_CollectionItem->transform();
        item.setPosition(Hero_HandWristPos->transform().position());
        item.setRotation(player->transform().rotation());
        item.setLocalScale(eng::Vec3(kCarriedItemScale));
    }
    const int street = mover.currentPathIndex;
    // The start street and the streets listed in nAdjPIDs both count as near, so the hero need not
    // be on the exact street.
    const bool nearStart = street == mover.nGameStrtPath ||
                           std::find(mover.nAdjPIDs.begin(), mover.nAdjPIDs.end(), street) != mover.nAdjPIDs.end();
    // If one condition stops holding, such as leaving these streets, the else branch hides the
    // heroine again. The ten seconds keep her from showing at the very start.
    if (carried && elapsedSince(dMissionStrtTime) > kBringBackHeroineAfter && nearStart && Heroine && player) {
        popup::setActive(Heroine, true);
        Heroine->transform().lookAt(player->transform().position());
        // The distance is tested after she has been shown and turned to the player, so the
        // hand-over cannot happen with a hidden heroine.
        if (glm::distance(Heroine->transform().position(), player->transform().position()) < kBringBackHandOver) {
            setData_MissionCompleted();
            popup::setActive(BB_CollectionItem, false);
        }
    } else {
        popup::setActive(Heroine, false);
    }
    display_BringBackHereMap();
    EnergyMeterCalcHero();
    if (KRX_GameView::bDirMapBlink &&
        static_cast<float>(eng::Time::time()) - KRX_GameView::fDirMapBlink_StartTime > kDirMapBlinkSeconds) {
        KRX_GameView::bDirMapBlink = false;
    }
}

// Marks the run as won and starts the success clip, but scores nothing. The score follows in
// finishMissionSuccess, once missionSuccessEnding is told to finish.
void KRX_Hero::setData_MissionCompleted() {
    playSound(Sound_LevelUp, ending::kLevelUpVolume);
    bMissionCompleted = true;
    // Drops a loss flagged earlier, so that missionSuccessEnding does not treat a won challenge as
    // lost.
    bMissionManualEnding = false;
    bGameOver = true;

    KRX_AnimStatesCntrler::nHeroAnimState = Human_Anim_MissionSucces;
    run_anim::playHero("MissionSuccess");
    KRX_GameView::nArrowAnimType = tutorial::kNoArrow;
    PlayerObj->DestroyAllTypesofObjects(false);
    ReducingPlayerAlphaWhileUsingUseKey(true);

    // Finishing the last tutorial level the first time unlocks the chase.
    if (nTutorial == 0 && nMissionID == nTutorialLevelCount - 1 && !KRX_GameView::bDailyChallenge) {
        nTutorial = 1;
        prefs()._Set(KRX_Constants::playerPref_Tutorial, nTutorial);
        KRX_GameView::fChaseLockAlert_StartTime = static_cast<float>(eng::Time::time());
        nChaseUnlockAlert = 0;
        prefs()._Set(KRX_Constants::playerPref_ChaseUnlockAlert, nChaseUnlockAlert);
        nChaseNewBadge = 0;
        prefs()._Set(KRX_Constants::playerPref_chaseNewBadge, nChaseNewBadge);
        prefs()._SaveAll();
    }
    KRX_GameView::bChaseLockedAlert = false;
    popup::setActive(Hero_shadow_projector, true);
    popup::setActive(Hero_shadow_projector1, false);
}

// Gathers the state of the run and its animation, lets ending::successStep choose the step, and
// carries that step out. Counted wins arrive with bMissionCompleted set; catches arrive through
// bLevelUp.
void KRX_Hero::missionSuccessEnding() {
    if (!pMissionData) return;
    const int type = pMissionData->nMissionType;
    const bool tutorial = nMissionID < nTutorialLevelCount && !KRX_GameView::bDailyChallenge;
    ending::SuccessFacts f;
    f.wonByCheck = bMissionCompleted;
    f.stopAnimationDone = KRX_AnimStatesCntrler::nGameOverAnimFinshd == run_anim::kStopAnimationDone;
    f.screen = KRX_GameView::nScreenMode;
    f.catchingOrTutorial = type == MT_Catching || tutorial;
    // A catch that is not the mission's task (a robber running through a collection, word or bring-back
    // level) ends the run as a lost level, as a catch in a lost challenge does; nothing else would end it.
    const bool catchOffTask = bLevelUp && !bMissionCompleted && !f.catchingOrTutorial;
    // Must be set before challengeLost is worked out on the next line, which needs the flag to be
    // true in this same call.
    if (catchOffTask) bMissionManualEnding = true;
    f.challengeLost = (type == MT_Challenges || catchOffTask) && bMissionManualEnding;
    f.successPlaying = run_anim::heroPlaying("MissionSuccess");
    f.successStateSet = KRX_AnimStatesCntrler::nHeroAnimState == Human_Anim_MissionSucces;
    switch (ending::successStep(f, bMissionSuccessEnded)) {
        case ending::SuccessStep::Finish:
            // A run won by the completion check is put back to idle before it is scored. Other
            // finishes leave the animation as it is.
            if (f.wonByCheck) {
                run_anim::playHero("Idle");
                KRX_AnimStatesCntrler::nHeroAnimState = Human_Anim_Idle;
            }
            finishMissionSuccess();
            break;
        // Sets the state, clip and sound that a counted win already got from
        // setData_MissionCompleted.
        case ending::SuccessStep::StartSuccessAnimation:
            KRX_AnimStatesCntrler::nHeroAnimState = Human_Anim_MissionSucces;
            run_anim::playHero("MissionSuccess");
            KRX_AnimStatesCntrler::nGameOverAnimFinshd = kSuccessAnimationStarted;
            playSound(Sound_LevelUp, ending::kLevelUpVolume);
            break;
        case ending::SuccessStep::FailChallenge:
            bLevelFailed = true;
            // With bLevelUp cleared, catchOffTask is false on later calls and the loss is not
            // raised again from the same catch.
            bLevelUp = false;
            PlayerObj->DestroyAllTypesofObjects(false);
            break;
        case ending::SuccessStep::Wait:
            break;
    }
}

// Closes a won run in a fixed order: coin video choice, scoring, then the result screen, so the
// screen opens on finished scores.
void KRX_Hero::finishMissionSuccess() {
    nLastLoadedLevel = 0;
    if (_AudioSource3 && _AudioSource3->isPlaying()) _AudioSource3->stop();
    PlayerObj->DestroyAllTypesofObjects(false);
    // A coin mission replayed on a level with stars offers no double-coins video.
    const KRX_Missions& m = *pMissionData;
    if (pickup::isCoinCollection(m.nMissionType, m.nCollectionInnerItemType) && nCollectedItemCount >= 1 &&
        m.nLevelStarCount != mission::kNeverCleared) {
        KRX_GameView::bCoinWatchVideoEnable = false;
    }
    ScoreCalc_Missions();
    KRX_GameView::setScreenMode(Screen_MissionCompleted);
}

// Chooses one of three scorings. A daily challenge returns early, so it never reaches the totals
// and achievements in reportMissionScore.
void KRX_Hero::ScoreCalc_Missions() {
    KRX_Missions& m = *pMissionData;
    if (KRX_GameView::bDailyChallenge) {
        scoreDailyChallenge(*this, m);
        return;
    }
    // Kept as a copy because the scoring functions overwrite the record's stars, while the
    // first-win tests and the three-star count need the old value.
    const int prevStars = m.nLevelStarCount;
    if (nMissionID < nTutorialLevelCount || nMissionID == KRX_Constants::nBB_Demo_LevelID) {
        scoreTutorialLevel(*this, m, prevStars);
    } else {
        scoreMissionTask(*this, m, prevStars);
    }
    reportMissionScore(*this, m, prevStars);
}

void KRX_Hero::missionStarAcheivemetnsCalc(int prevStarVal, int CurStarVal) {
    // Thirty stars over the first ten levels, from the stored records (a level the store does not know
    // adds nothing).
    if (prefs()._Get(kThirtyStarsAchievement, 0) == 0) {
        int stars = 0;
        for (int level = 0; level < kFirstLevels; ++level) {
            if (auto record = retrive_Saved_LevelData(level, KRX_LevelRecordStore::kMissionRecord);
                record && record->nLevelStarCount > 0) {
                stars += record->nLevelStarCount;
            }
        }
        // Scoring gives at most three stars, so ten levels reach 30 only when all of them have
        // three.
        if (stars == kThirtyStars) KRX_Achivements::completeAchivements(AchiveMissionStars, kThirtyStars, -1);
    }

    const char* key = KRX_Constants::playerPref_Tot3StarCount;
    const int count = prefs()._Get(key, 0);
    // A level going from -1 or 2 stars to 3 turns a count of 24 into 25; one that already had 3
    // leaves it unchanged, and nothing is written.
    const int updated = mission::threeStarCount(count, prevStarVal, CurStarVal);
    if (updated != count) {
        prefs()._Set(key, updated);
        prefs()._SaveAll();
    }
    bool allUnlocked = true;
    // A single id still stored as 0 makes the result false and keeps the marks below being
    // reported.
    for (const char* id : kThreeStarAchievements) allUnlocked = allUnlocked && prefs()._Get(id, 0) != 0;
    // Tested even when the count did not move, so a count resting at 25 is reported again on later
    // wins until all three are unlocked.
    if (mission::reportsThreeStarMark(updated, allUnlocked)) {
        KRX_Achivements::completeAchivements(AchiveMissionStars, updated, -1);
    }
}
