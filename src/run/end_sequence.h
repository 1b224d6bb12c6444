#pragma once
// What the run loop does once the run has stopped: after a failure, retry at once, skip the offer, offer
// the save-me, let the offer time out, or show the result; after a win, the success ending, which runs
// once per run whatever screens are opened afterwards.

#include <vector>

#include "core/caught_details.h"

namespace ending {

constexpr float kOfferSeconds = 5.0f;    // useKeyTotLifeTime
constexpr float kLevelUpVolume = 0.35f;  // the cheer of a catch and of a won mission

struct FailureFacts {
    bool stopAnimationDone = false;  // nGameOverAnimFinshd == 1
    bool levelUp = false;
    bool outOfEnergyAlert = false;
    bool reviveRunning = false;  // bUseKey
    int screen = 0;
    bool missionMode = false;
    bool dailyChallenge = false;
    int missionId = 0;
    bool missionLost = false;  // bMissionManualEnding
    float sinceOfferOpened = 0;
    bool levelFailed = false;
};

enum class FailureStep {
    Wait,
    RetryAtOnce,  // tutorial levels and the bring-back demo restart without an offer
    SkipOffer,    // a lost mission goes straight to the result
    OfferSaveMe,
    OfferTimedOut,
    ShowResult,
};

FailureStep failureStep(const FailureFacts& f);

struct SuccessFacts {
    bool wonByCheck = false;  // bMissionCompleted
    bool stopAnimationDone = false;
    int screen = 0;
    bool catchingOrTutorial = false;  // a catch ends these as a success
    bool challengeLost = false;       // a catch ends a lost challenge as a failure
    bool successPlaying = false;      // the hero's "MissionSuccess" is playing
    bool successStateSet = false;     // Human_Anim_MissionSucces already set
};

enum class SuccessStep { Wait, Finish, StartSuccessAnimation, FailChallenge };

// endedThisRun is the run's latch: once Finish is returned it stays set, and nothing more is done until
// the next level set-up clears it.
SuccessStep successStep(const SuccessFacts& f, bool& endedThisRun);

// Whether a robber numbered below the current one has been caught exactly once (the rate-it prompt is
// forced then). No robber chosen (-1) finds none.
bool earlierRobberCaughtOnce(const std::vector<KRX_CaughtDetails>& caught, int currentRobber);

}  // namespace ending
