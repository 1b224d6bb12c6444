#pragma once
// The registry of the eleven run-HUD canvases, indexed by CanvasName, so that the run rules can show and
// hide them by number without holding references of their own. One registry for the whole process; the
// game view registers the canvases at boot in the order of CanvasName.

#include <vector>

#include "engine/engine.h"

enum CanvasName {
    ChaseGameCanvas = 0,
    CountDownCanvas = 1,
    SingleCollectionMissionCanvas = 2,
    DoubleCollectionMissionCanvas = 3,
    TripleCollectionMissionCanvas = 4,
    BringBackItemMissionCanvas = 5,
    ChallengeMissionCanvas = 6,
    WordFindingCanvas = 7,
    SpecialPowerShowingCanvas = 8,
    PauseButtonCanvas = 9,
    HandTapCanvas = 10,
    FPSCanvas = 11,  // declared, never registered
};

class CanvasManager {
public:
    static inline std::vector<eng::Ref<eng::Object>> canvasList;
    static inline bool isDebugEnabled = true;

    // A missing canvas is not appended (every later one then sits one index lower).
    static void addCanvas(eng::Object* canvas);
    static eng::Object* getCanvas(int canvasObjEnum);
    // Activates the canvas, then sets it as asked: hiding a hidden canvas runs its show and hide hooks.
    static void enableCanvas(int canvasObjEnum, bool val);
    // Active in the scene: its own flag and all its parents'.
    static bool isCanvasEnabled(int canvasObjEnum);
};
