/*
 * Computes the score of a won mission from plain values, without touching game state. taskScore
 * picks a formula by mission type and clamps it, missionScore adds the time bonus, and
 * missionStars looks at the task part alone. keepBest then merges the result into the level record
 * and the mission total. The clamp in taskScore matters because shareOfTask can go below zero.
 */
#include "run/mission_score.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace mission {

namespace {
constexpr float kMaxTask = static_cast<float>(kMaxTaskScore);
constexpr float kBringBackFloor = 25000.0f;
constexpr float kBringBackSpan = 10000.0f;
constexpr float kBringBackReach = 3.0f;  // the allowed walk is three times the item's distance
constexpr float kBringBackSlack = 1.3f;
constexpr int kThreeStarsAbove = 25000;
constexpr int kTwoStarsAbove = 10000;

// 35000 / B x (B - E), divisions in float although the counts are whole.
float shareOfTask(int allowed, int extra) {
    // Guards the division. As an example, 12 allowed and 3 extra gives 35000 / 12 x 9 = 26250,
    // enough for three stars.
    if (allowed == 0) return kMaxTask;
    return kMaxTask / static_cast<float>(allowed) * static_cast<float>(allowed - extra);
}

float catchingTask(const TaskResult& r) {
    const float t = static_cast<float>(r.target);
    switch (r.catchingKind) {
        case CT_Energy: {
            const float s = static_cast<float>(r.startEnergyPercent);
            if (r.startEnergyPercent == 0) return kMaxTask;
            // Energy above the starting level earns nothing more. Starting at 80 and ending at 0.6
            // gives 35000 / 80 x 60 = 26250.
            const float e = std::min(s, 100.0f * r.energy);
            return kMaxTask / s * std::max(e, 0.0f);
        }
        case CT_Dist: {
            if (r.target == 0) return kMaxTask;
            const float left = std::min(t, t - r.distanceTravelled * KRX_Constants::GAME_TO_REAL_WORLD_DIST_MULTIPLIER);
            return kMaxTask / t * std::max(left, 0.0f);
        }
        case CT_Time: {
            if (r.target == 0) return kMaxTask;
            const float left = std::min(t, t - r.elapsedSeconds);
            return kMaxTask / t * std::max(left, 0.0f);
        }
        default:
            return 0;
    }
}

float wordTask(const TaskResult& r) {
    const int len = r.wordLength;
    if (len == 0) return kMaxTask;
    // Passing as many letters as the word has costs nothing. A word of 5 with 7 passed has 2 extra
    // and scores 21000.
    const int extra = std::max(std::min(len, r.lettersCrossed - len), 0);
    return kMaxTask / static_cast<float>(len) * static_cast<float>(len - extra);
}

float bringBackTask(const TaskResult& r) {
    const float walk = kBringBackReach * r.bringBackDistance;
    const float half = 0.5f * walk;
    if (half == 0) return kMaxTask;
    // For an item 100 away, walk is 300 and half is 150, so the first 390 are free. At 465 the
    // excess is 75 and the score is 30000; from 540 on it stays at 25000, which earns two stars.
    const float over = std::min(half, r.distanceTravelled - kBringBackSlack * walk);
    return (half - std::max(over, 0.0f)) / half * kBringBackSpan + kBringBackFloor;
}

float multipleTask(const TaskResult& r) {
    int allowed = 0, extra = 0;
    for (int i = 0; i < kMostCollectionKinds; ++i) {
        allowed += allowedCount(r.multiTargets[i], r.itemMissingShare);
        // Each kind is cut off at 0 by itself, so a kind with few items passed cannot make up for
        // another with too many.
        extra += std::max(0, r.multiCrossedUntilTarget[i] - r.multiTargets[i]);
    }
    return shareOfTask(allowed, std::max(extra, 0));
}

float rawTask(const TaskResult& r) {
    switch (r.type) {
        case MT_Collection:
            return shareOfTask(allowedCount(r.target, r.itemMissingShare), std::max(0, r.crossed - r.target));
        case MT_Challenges:
            return shareOfTask(allowedCount(r.target, r.challengeCrossedShare), std::max(0, r.crossed - r.target));
        case MT_Catching:
            return catchingTask(r);
        case MT_WordFinding:
            return wordTask(r);
        case MT_BringBackHere:
            return bringBackTask(r);
        case MT_MultipleCollection:
            return multipleTask(r);
        default:
            return 0;
    }
}
}  // namespace

int allowedCount(int target, float share) {
    const float t = static_cast<float>(target);
    // Rounds up, so a target of 7 with a share of 0.2 gives 8.4 and allows 9.
    return static_cast<int>(std::ceil(t + share * t));
}

float taskScore(const TaskResult& r) {
    return std::clamp(rawTask(r), 0.0f, kMaxTask);
}

float timeBonus(int wholeSecondsElapsed) {
    // 75 seconds gives 225 / 300 x 15000 = 11250. Past 300 seconds the value turns negative and is
    // clamped to 0.
    const float bonus = static_cast<float>(kTimeBonusSeconds - wholeSecondsElapsed) /
                        static_cast<float>(kTimeBonusSeconds) * static_cast<float>(kMaxTimeBonus);
    return std::clamp(bonus, 0.0f, static_cast<float>(kMaxTimeBonus));
}

int missionScore(float task, float bonus) {
    return static_cast<int>(task + bonus);
}

int missionStars(float task) {
    // The bounds are exclusive: exactly 25000 gives two stars and exactly 10000 gives one.
    if (task > kThreeStarsAbove) return 3;
    if (task > kTwoStarsAbove) return 2;
    return 1;
}

void keepBest(int& levelScore, int& levelStars, int& totalMissionScore, int score, int stars) {
    const int oldBest = levelScore;
    if (score > oldBest) {
        // Takes the old best out before the new one goes in: 30000 beaten by 42000 raises the
        // total by 12000. A best of 0 or less was never added, so nothing is removed.
        if (oldBest > 0) totalMissionScore -= oldBest;
        totalMissionScore += score;
    }
    if (score >= oldBest) levelScore = score;
    // Stars are kept apart from the score, so a lower score with more stars still raises them.
    levelStars = std::max(levelStars, stars);
}

int threeStarCount(int count, int prevStars, int newStars) {
    return prevStars <= 2 && newStars == 3 ? count + 1 : count;
}

bool reportsThreeStarMark(int count, bool allThreeStarAchievementsUnlocked) {
    constexpr int kThreeStarMarks[] = {25, 100, 200};  // levels won with three stars, one achievement each
    if (allThreeStarAchievementsUnlocked) return false;
    return std::find(std::begin(kThreeStarMarks), std::end(kThreeStarMarks), count) != std::end(kThreeStarMarks);
}

bool earnsLevelStory(int levelNumber, float storedShareCount) {
    constexpr int kStoryStep = 5;
    // Level 15 gives 3, which is odd, and passes; level 20 gives 4 and does not. Level 15 then
    // qualifies while the stored count is below 3.
    if (levelNumber % kStoryStep != 0 || (levelNumber / kStoryStep) % 2 != 1) return false;
    return storedShareCount < static_cast<float>(levelNumber / kStoryStep);
}

}  // namespace mission
