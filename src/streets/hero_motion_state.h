#pragma once
// The hero's lane offsets and shifts, path following across junctions, the staged placement schedule,
// automatic mode, the tilt calibration and the last collision result.

#include <vector>

#include "engine/engine.h"

struct HeroMotionState {
    // ---- lanes (offsets in world units across the direction of travel, positive to the right) ----
    float offset_Laneoffset = 0;
    float fLaneTempOffset = 0;
    float centerOffset = 0;
    float fDestinationLaneOffset = 0;
    float fprevOffet = 0;
    float fTimeOffsetChange = 0;
    bool bLeftLaneShift = false;
    bool bRightLaneShift = false;
    bool bTurning = false;
    bool bSplTurning = false;

    // ---- path following ----
    bool bNxtPathAvail = false;
    bool bSelectDataFrMovingBWPath = false;
    bool bHeroPathSelctionUptoReachAnotherPathEndFinishd = true;
    std::vector<int> nHeroAdjPath;
    eng::Vec3 crossProductVal{0};
    eng::Vec3 nextExpectedPos{0};
    eng::Vec3 movingDirOfPlayer{0};
    eng::Vec3 animPointVec_Spline{0};
    eng::Vec3 PlayerprevPos{0};
    eng::Vec3 PlayerCurPos{0};
    eng::Vec3 playerbeforePrevPos{0};
    float fDistBw2Points = 0;
    float fCurVelocity = 0;
    int pathIDFrFindingPosBasedGivenDist = -1;
    int StrtPosIDFrFindingPosBasedGivenDist = -1;
    std::vector<eng::Vec3> NeededPos = std::vector<eng::Vec3>(6, eng::Vec3(0));

    // ---- staged placement ----
    int PartialObjPlacement_curStep = 0;
    float PartialObjPlacement_MinDist = 0;  // street length x 0.4 / number of steps

    // ---- automatic mode ----
    bool bAIMode = false;

    // ---- tilt ----
    eng::Vec3 Acceleration{0};
    float initAccDiff = 10000;
    float fInitAccAngle = 0;
    float fMinAccRange = 0;
    float fMaxAccRange = 0;

    // ---- collision result ----
    int playerCollisionStates = 0;  // Collision_Based_Anim_Type
    int playerCollisionStatesfrMovingObj = 0;
};
