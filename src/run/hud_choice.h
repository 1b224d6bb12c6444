#pragma once
// Which run-HUD canvases show after a screen change, from the screen mode, the game mode, the mission
// kind and the tutorial level. The choice is a list of steps in order; the hero controller carries them
// out on the canvas registry and the game view's widgets.

#include <vector>

#include "ui/canvas_manager.h"

namespace hud {

// The canvases disableAllCanvas hides, in that order (the count-down and the hand tap stay).
constexpr CanvasName kRunCanvases[] = {ChaseGameCanvas,
                                       DoubleCollectionMissionCanvas,
                                       SingleCollectionMissionCanvas,
                                       TripleCollectionMissionCanvas,
                                       BringBackItemMissionCanvas,
                                       ChallengeMissionCanvas,
                                       WordFindingCanvas,
                                       SpecialPowerShowingCanvas,
                                       PauseButtonCanvas};

enum class Step {
    Enable,             // arg: CanvasName
    Disable,            // arg: CanvasName
    DisableAll,         // the run canvases above
    HideHandTapObject,  // the tutorial hand-tap object, when active
    ShowFullScreen,     // arg: the screen mode whose full-screen canvas is activated
    FillChaseWidgets,   // heading, score and counters of canvas 0, then it is enabled
    FillWordWidgets,
    HideTutorialWidgets,
    HideTripleTicks,
    HideDoubleTicks,
};

struct Action {
    Step step;
    int arg = 0;
    bool operator==(const Action&) const = default;
};

struct HudFacts {
    int screen = 0;
    bool missionMode = false;
    int missionType = 0;
    int challengeKind = 0;  // nChallengesInnerItemType, a ChallengesTypes value
    int missionId = 0;
    int tutorialLevelCount = 5;
    bool dailyChallenge = false;
    bool bringBackDemoAlertUp = false;
    int unlockedMapLevels = 0;
    bool powersActive = false;
    bool levelUp = false;
    int multipleCollections = 0;
    bool chaseCanvasEnabled = false;
};

std::vector<Action> chooseRunHud(const HudFacts& f);

}  // namespace hud
