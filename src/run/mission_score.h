#pragma once
// Counting rules of a mission: how many items a mission may let pass before it is lost, the task score
// by mission kind (0 to 35000), the time bonus (0 to 15000), the stars, and how a level keeps its best.
// The kinds are the mission record's: MissionTypes, and CatchingModeTypes for a catch.

#include "core/constants_tuning.h"
#include "missions/missions.h"

namespace mission {

constexpr int kNeverCleared = -1;  // KRX_Missions::nLevelStarCount of a level never won
constexpr int kMaxStars = 3;
constexpr int kMostCollectionKinds = 3;  // item kinds of a multiple-collection mission
constexpr int kMaxTaskScore = 35000;
constexpr int kMaxTimeBonus = 15000;
constexpr int kTimeBonusSeconds = 300;

// ceil(T + share x T) in float: the target plus the share of extra items the level may let pass.
// The share comes from the mission record (0.1 to 1.0), not a constant.
int allowedCount(int target, float share);

struct TaskResult {
    int type = MT_Collection;
    int catchingKind = CT_Time;
    int target = 0;               // items, seconds or metres by kind
    int crossed = 0;              // collection or challenge objects passed
    float energy = 0;             // hero's energy now, 0..1
    int startEnergyPercent = 0;   // HeroStartEnergy
    float distanceTravelled = 0;  // street units since the start
    float elapsedSeconds = 0;     // since the mission start
    int wordLength = 0;
    int lettersCrossed = 0;
    float bringBackDistance = 0;  // straight distance of the item from the start
    int multiTargets[kMostCollectionKinds] = {0, 0, 0};
    int multiCrossedUntilTarget[kMostCollectionKinds] = {0, 0, 0};
    float itemMissingShare = 0.2f;       // fMissionItemMissingProb
    float challengeCrossedShare = 0.5f;  // fChallengeItemCrossedProb
};

// The task score A, clamped to [0, 35000]. A level asking for nothing (a zero target, word or start
// energy) scores the whole task.
float taskScore(const TaskResult& r);

// (300 - whole seconds) / 300 x 15000, clamped to [0, 15000].
float timeBonus(int wholeSecondsElapsed);

// The run's score: task plus bonus, truncated once.
int missionScore(float task, float bonus);

// 3 above 25000, 2 above 10000, else 1: from the task score alone.
int missionStars(float task);

// The level record keeps its best score and stars; the total mission score holds each level's best once.
void keepBest(int& levelScore, int& levelStars, int& totalMissionScore, int score, int stars);

// The three-star count after a level went from prevStars to newStars, and whether it reaches a reported
// mark (25, 100 or 200) while the three-star achievements are not all unlocked.
int threeStarCount(int count, int prevStars, int newStars);
bool reportsThreeStarMark(int count, bool allThreeStarAchievementsUnlocked);

// A won level numbered 5, 15, 25, ... (from 1) is worth a social post until the stored share count
// (level / 5 of the last level shared) has reached its fifth.
bool earnsLevelStory(int levelNumber, float storedShareCount);

}  // namespace mission
