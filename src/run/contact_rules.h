#pragma once
// What a touch of the hero's body boxes means: which failure animation and sounds an obstacle or a
// bystander gives, and which touches are ignored (the revive grace and the shield protect; a stopped
// run collects only coins; while the next robber runs for the bag nothing stops the run).

#include <string>

namespace contact {

// Failure animation codes of the failure stop: 3 "RunToStop", 2 "360SpinDeath", 1 "FallBack", other
// values the crash state.
constexpr int kRunToStop = 3;
constexpr int kSpinDeath = 2;
constexpr int kFallBack = 1;
constexpr int kCrash = -1;
constexpr int kNoSound = -1;

struct CrashEffect {
    int animation = kCrash;
    int firstSound = kNoSound;   // SoundIdx, before the roll
    int secondSound = kNoSound;  // SoundIdx
};

// An obstacle by its scene name ("100", "Brick29", ...).
CrashEffect obstacleCrash(const std::string& name);
// A bystander by the action it was set up for (SurpriseAIplayerActions).
CrashEffect bystanderCrash(int playerAction);

// The run's state as the handler sees it.
struct ContactGuard {
    bool gameOver = false;
    bool missionCompleted = false;
    bool protectedHero = false;      // revive grace running or shield on
    bool nextRobberPicking = false;  // bNextAIPlayerGonnaPickPurse
};

// After a crash only coins are still collected (a won mission keeps collecting).
bool collectsOnlyCoins(const ContactGuard& g);
// Whether a touch may start a failure stop. The hand-over to the next robber stands outside the run's
// loop, which could never leave a failure begun there.
bool mayStopRun(const ContactGuard& g, bool subjectToProtection);

}  // namespace contact
