#include "run/frame_gate.h"

namespace {
constexpr int kSwipeLeft = 1;
constexpr int kSwipeRight = 2;
}  // namespace

RunFramePhase selectRunFramePhase(const RunFrameFlags& f) {
    if (!f.bRobbingSceneFinished && !f.bPauseButton) return RunFramePhase::RobberyIntro;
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
    if (head != nUserInput) {
        queue.pop();
        nUserInput = head;
    } else if (head != kSwipeLeft && head != kSwipeRight) {
        queue.pop();
    }
}
