#pragma once
// When a mission is won or lost: the limits that make a level impossible (items let pass, time, distance),
// the completion test by mission kind, and which runs bank their street coins when the mission is won.
// The caller reads the facts from the mission record and the hero's counters.

#include <array>

#include "run/mission_score.h"

namespace mission {

struct MissionFacts {
    int type = MT_Collection;
    int catchingKind = CT_Time;
    int target = 0;
    int collected = 0;        // nCollectedItemCount
    int crossed = 0;          // nNoOfCollectionObjHeroCrossed
    int challengeMissed = 0;  // nNoOfChallengeObjHeroMissed
    float elapsedSeconds = 0;
    float distanceTravelled = 0;  // street units
    double wordTimeAllowed = 0;   // dLiftTime_of_WordFindingMode
    double bringBackTimeAllowed = 0;
    int numMultiple = 3;
    std::array<int, kMostCollectionKinds> multiTargets{};
    std::array<int, kMostCollectionKinds> multiCollected{};
    std::array<int, kMostCollectionKinds> multiCrossed{};
    bool wordComplete = false;  // every letter found, and the word not empty
    bool ballOrBottleFlying = false;
    float itemMissingShare = 0.2f;
    float challengeCrossedShare = 0.5f;
};

enum class LimitOutcome {
    Running,
    Warning,           // a catching mission's limit is near: 3 s or 30 m left
    TimeUp,            // stopped with the time-up alert
    DistanceExceeded,  // stopped with the distance alert
    Lost,              // lost without an alert of its own
};

// The limit check of one frame; secondsLeft receives the whole seconds left of a word or bring-back
// mission (never below 0). A catching mission's warning is reported while it applies; the caller raises
// it once.
LimitOutcome checkLimits(const MissionFacts& f, int& secondsLeft);

// Won by counting: collection, challenges, word finding and multiple collection. A challenge is won once
// the count reaches the target with nothing in flight: one hit more during a flight still wins.
bool wonByCount(const MissionFacts& f);

// The tutorial levels 1 and 2 are won the same way as a challenge, whatever their kind.
bool tutorialWon(const MissionFacts& f);

// Whether the success scoring banks the run's street coins itself. Collection banks them through the
// end-of-run balance instead; every other kind banks here, word and multiple collection included.
bool banksCoinsOnSuccess(int type);

}  // namespace mission
