#pragma once
// Which part of the run loop a frame plays, from the run's flags, and how one queued input code becomes
// the code being carried out.

#include <queue>

enum class RunFramePhase {
    RobberyIntro,  // the robber snatches the bag and the hero joins the street
    TailOnly,      // paused, or between runs
    PickPurse,     // the next robber runs past the hero to take up the bag
    EndSequence,   // the run has stopped: catch run-on, mission success, or failure
    Play,          // a run in progress
};

struct RunFrameFlags {
    bool bRobbingSceneFinished = false;
    bool bPauseButton = false;
    bool bStrtButton = false;
    bool bMissionIntro = false;
    bool bNextAIPlayerGonnaPickPurse = false;
    bool bGameOver = false;
};

RunFramePhase selectRunFramePhase(const RunFrameFlags& f);

// Looks at the head of the queue: a new code replaces nUserInput; a repeat of the code being carried out
// is dropped, except a lane change (1 or 2), which waits at the head until the running one is consumed.
void takeQueuedInput(std::queue<int>& queue, int& nUserInput);

// What the code being carried out does this frame (a tap, a slide, a jump).
struct InputFacts {
    int code = 0;              // nUserInput
    bool onRunScreen = false;  // Screen_GameScreen or Screen_Tutorial
    bool kickInRange = false;  // bKickWithinAnimRange
    bool bottleHeld = false;   // bThrwObjPicked
    int animState = 0;         // the hero's wanted animation state
    bool kickPlaying = false;  // the current animation is "Kick" or "Leftkick"
    bool throwPlaying = false;
    bool pickPlaying = false;
    bool laneChanging = false;  // bLeftLaneShift or bRightLaneShift
};

enum class InputAct { None, ArmKick, Throw, Slide, Jump };

// A tap arms the kick before it throws a held bottle; off the run screens it does nothing. A tap is
// used up either way; a jump or slide waits in the code while a lane change runs.
InputAct actOnInput(const InputFacts& f, bool& clearCode);
