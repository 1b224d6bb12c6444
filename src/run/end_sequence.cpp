/*
 * Picks the run loop's next step after a stop from a snapshot of facts and leaves carrying it out
 * to the caller. The tests run in order of priority, so an earlier match hides the later ones. A
 * failure is judged afresh on each call, while a win also reads and sets a latch the caller owns.
 */
#include "run/end_sequence.h"

#include "core/constants.h"
#include "ui/screen_modes.h"

namespace ending {

namespace {
constexpr int kFirstPlayedLevel = 5;

bool resultScreenUp(int screen) {
    return screen == Screen_MissionCompleted || screen == Screen_MapScreen;
}

// This run's result is up: the hero lies on in the street, and a knock there ends nothing more.
bool runResultUp(int screen) {
    return screen == Screen_GameOverScreen || screen == Screen_MissionCompleted;
}
}  // namespace

FailureStep failureStep(const FailureFacts& f) {
    const bool offerNotShown = f.screen != Screen_SurviveScreen && f.screen != Screen_NotEnoughKeys;
    // The screen test keeps an offer or result that is already up from being started again on the
    // next frame.
    if (f.stopAnimationDone && !f.levelUp && !f.outOfEnergyAlert && !f.reviveRunning && offerNotShown &&
        !runResultUp(f.screen)) {
        const bool retryLevel = f.missionId < kFirstPlayedLevel || f.missionId == KRX_Constants::nBB_Demo_LevelID;
        if (f.missionMode && !f.dailyChallenge && retryLevel) return FailureStep::RetryAtOnce;
        if (f.missionLost) return FailureStep::SkipOffer;
        return FailureStep::OfferSaveMe;
    }
    // The comparison is strict: at exactly 5 seconds the offer still stands.
    if (!f.reviveRunning && f.screen == Screen_SurviveScreen && f.sinceOfferOpened > kOfferSeconds &&
        f.stopAnimationDone) {
        return FailureStep::OfferTimedOut;
    }
    if (f.levelFailed && !f.reviveRunning) return FailureStep::ShowResult;
    return FailureStep::Wait;
}

SuccessStep successStep(const SuccessFacts& f, bool& endedThisRun) {
    if (endedThisRun || resultScreenUp(f.screen)) return SuccessStep::Wait;
    // A won check outranks a catch and waits only for the stop animation.
    if (f.wonByCheck) {
        if (!f.stopAnimationDone) return SuccessStep::Wait;
        endedThisRun = true;
        return SuccessStep::Finish;
    }
    if (f.catchingOrTutorial) {
        if (f.successPlaying && f.stopAnimationDone) {
            endedThisRun = true;
            return SuccessStep::Finish;
        }
        // The start is asked for on each call until the state is set; after that the clip has to
        // play and the stop animation has to end before Finish.
        return f.successStateSet ? SuccessStep::Wait : SuccessStep::StartSuccessAnimation;
    }
    if (f.challengeLost) return SuccessStep::FailChallenge;
    return SuccessStep::Wait;
}

bool earlierRobberCaughtOnce(const std::vector<KRX_CaughtDetails>& caught, int currentRobber) {
    // The current robber is left out, and a count of 2 or more does not match.
    for (int i = 0; i < currentRobber && i < static_cast<int>(caught.size()); ++i) {
        if (caught[i].nCaughtCount == 1) return true;
    }
    return false;
}

}  // namespace ending
