/*
 * Judges a mission from a MissionFacts snapshot and keeps no state of its own. checkLimits picks
 * the losing rule by mission type, with catches passed on to catchingLimit, and wonByCount picks
 * the winning rule. The two are independent, so one snapshot can satisfy both and the caller
 * decides which counts.
 */
#include "run/mission_end.h"

namespace mission {

namespace {
constexpr float kCatchWarningSeconds = 3.0f;
constexpr float kCatchWarningMetres = 30.0f;

// Truncates toward zero, so the last part of a second already reads 0: 60 allowed and 59.5 elapsed
// gives 0, which ends a timed mission.
int wholeSecondsLeft(double allowed, float elapsed) {
    const int left = static_cast<int>(allowed - elapsed);
    return left > 0 ? left : 0;
}

// With a 60 s target the warning starts past 57 s and the run ends past 60 s. Distance is
// converted to the target's unit before the same kind of test, and an energy catch has no limit
// here.
LimitOutcome catchingLimit(const MissionFacts& f) {
    const float t = static_cast<float>(f.target);
    if (f.catchingKind == CT_Time) {
        if (f.elapsedSeconds > t) return LimitOutcome::TimeUp;
        if (f.elapsedSeconds > t - kCatchWarningSeconds) return LimitOutcome::Warning;
    } else if (f.catchingKind == CT_Dist) {
        const float over = f.distanceTravelled * KRX_Constants::GAME_TO_REAL_WORLD_DIST_MULTIPLIER - t;
        if (over > 0) return LimitOutcome::DistanceExceeded;
        if (over > -kCatchWarningMetres) return LimitOutcome::Warning;
    }
    return LimitOutcome::Running;
}
}  // namespace

// Writes secondsLeft for word and bring-back missions and leaves it untouched for other types.
LimitOutcome checkLimits(const MissionFacts& f, int& secondsLeft) {
    switch (f.type) {
        case MT_Collection:
            return f.crossed >= allowedCount(f.target, f.itemMissingShare) ? LimitOutcome::Lost : LimitOutcome::Running;
        case MT_Challenges:
            // With a target of 10 and the default shares, 15 crossed or 12 missed loses the
            // challenge.
            if (f.crossed >= allowedCount(f.target, f.challengeCrossedShare)) return LimitOutcome::Lost;
            return f.challengeMissed >= allowedCount(f.target, f.itemMissingShare) ? LimitOutcome::Lost
                                                                                   : LimitOutcome::Running;
        case MT_Catching:
            return catchingLimit(f);
        case MT_WordFinding:
            secondsLeft = wholeSecondsLeft(f.wordTimeAllowed, f.elapsedSeconds);
            return secondsLeft <= 0 ? LimitOutcome::TimeUp : LimitOutcome::Running;
        case MT_BringBackHere:
            secondsLeft = wholeSecondsLeft(f.bringBackTimeAllowed, f.elapsedSeconds);
            return secondsLeft <= 0 ? LimitOutcome::Lost : LimitOutcome::Running;
        case MT_MultipleCollection:
            // One kind still below its allowance keeps the run alive. An unused kind has target 0
            // and allowance 0, so it never does.
            for (int i = 0; i < kMostCollectionKinds; ++i) {
                if (f.multiCrossed[i] < allowedCount(f.multiTargets[i], f.itemMissingShare)) {
                    return LimitOutcome::Running;
                }
            }
            return LimitOutcome::Lost;
        default:
            return LimitOutcome::Running;
    }
}

bool wonByCount(const MissionFacts& f) {
    switch (f.type) {
        case MT_Collection:
            return f.collected >= f.target;
        case MT_Challenges:
            return tutorialWon(f);
        case MT_WordFinding:
            return f.wordComplete;
        case MT_MultipleCollection:
            // An unused kind, with target 0, counts as met.
            for (int i = 0; i < kMostCollectionKinds; ++i) {
                if (f.multiCollected[i] < f.multiTargets[i]) return false;
            }
            return true;
        default:
            return false;
    }
}

bool tutorialWon(const MissionFacts& f) {
    return f.collected >= f.target && !f.ballOrBottleFlying;
}

bool banksCoinsOnSuccess(int type) {
    return type != MT_Collection;
}

}  // namespace mission
