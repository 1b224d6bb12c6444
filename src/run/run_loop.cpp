// The hero controller's per-frame step: the robbery intro of a chase, the play steps of a run, the next
// robber's pick-up of the bag, the end sequence once the run has stopped, and the tail that runs on every
// screen whatever the state.

#include "core/hero.h"
#include "economy/life_calc.h"
#include "run/frame_gate.h"

void KRX_Hero::step() {
    startFrame = eng::Time::time();
    RunFrameFlags flags;
    flags.bRobbingSceneFinished = bRobbingSceneFinished;
    flags.bPauseButton = bPauseButton;
    flags.bStrtButton = bStrtButton;
    flags.bMissionIntro = bMissionIntro;
    flags.bNextAIPlayerGonnaPickPurse = bNextAIPlayerGonnaPickPurse;
    flags.bGameOver = bGameOver;
    switch (selectRunFramePhase(flags)) {
        case RunFramePhase::RobberyIntro:
            robberyIntro();
            break;
        case RunFramePhase::TailOnly:
            break;
        case RunFramePhase::PickPurse:
            pickPurseStep();
            break;
        case RunFramePhase::EndSequence:
            endSequence();
            break;
        case RunFramePhase::Play:
            playSteps();
            break;
    }
    frameTail();
}

void KRX_Hero::frameTail() {
    AndroidMobileButtonEvents();
    calcFPS();
    CountDownAnimation();
    if (pKRx_LifeCalc) pKRx_LifeCalc->lifeAddingProcessCalc();
}
