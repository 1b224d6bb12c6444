/*
 * Sorts a frame into one phase of the run, moves queued input into the current code, and turns
 * that code into an act. The phase tests depend on their order. The input functions share the
 * code: one fills it from the queue, the other reports through clearCode when it is used up.
 */
#include "run/frame_gate.h"

namespace {
constexpr int kSwipeLeft = 1;
constexpr int kSwipeRight = 2;
}  // namespace

RunFramePhase selectRunFramePhase(const RunFrameFlags& f) {
    if (!f.bRobbingSceneFinished && !f.bPauseButton) return RunFramePhase::RobberyIntro;
    // An unfinished robbery gets here only while paused, since the test above took the unpaused
    // case.
    if (!f.bStrtButton || f.bPauseButton || !f.bRobbingSceneFinished || !f.bMissionIntro) {
        return RunFramePhase::TailOnly;
    }
    // The hand-over runs whether or not the run is stopped: the catch left bGameOver set.
    if (f.bNextAIPlayerGonnaPickPurse) return RunFramePhase::PickPurse;
    if (f.bGameOver) return RunFramePhase::EndSequence;
    return RunFramePhase::Play;
}

void takeQueuedInput(std::queue<int>& queue, int& nUserInput) {
    if (queue.empty()) return;
    const int head = queue.front();
    // With code 1 running and 1, 3 queued, the second 1 stays at the head and holds back the 3
    // until nUserInput changes.
    if (head != nUserInput) {
        queue.pop();
        nUserInput = head;
    } else if (head != kSwipeLeft && head != kSwipeRight) {
        queue.pop();
    }
}

namespace {
constexpr int kSwipeUp = 3;
constexpr int kSwipeDown = 4;
constexpr int kTap = 5;
constexpr int kJumping = 2;
constexpr int kSliding = 3;
}  // namespace

InputAct actOnInput(const InputFacts& f, bool& clearCode) {
    clearCode = false;
    switch (f.code) {
        case kTap:
            clearCode = true;
            if (!f.onRunScreen) return InputAct::None;
            // When the kick is already playing, the tap falls through and can still throw a held
            // bottle.
            if (f.kickInRange && f.animState != kJumping && !f.kickPlaying) return InputAct::ArmKick;
            if (f.bottleHeld && f.animState != kJumping && !f.throwPlaying) return InputAct::Throw;
            return InputAct::None;
        case kSwipeDown:
            if (!f.pickPlaying && f.animState != kSliding && !f.laneChanging) return InputAct::Slide;
            return InputAct::None;
        case kSwipeUp:
            if (f.animState != kJumping && !f.laneChanging) return InputAct::Jump;
            return InputAct::None;
        default:
            return InputAct::None;
    }
}
