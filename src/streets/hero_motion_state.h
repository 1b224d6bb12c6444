#pragma once
// The hero controller's motion and input state: lanes, path following, staged-placement counters, the
// automatic test mode, tilt and the last collision result. Declared here by the streets code, which
// moves the hero; the controller's header lists it among its base structs.

#include <vector>

#include "engine/engine.h"

struct HeroMotionState {
    // ---- lanes (offsets in world units across the direction of travel, positive to the right) ----
    float offset_Laneoffset = 0;  // in use this frame
    float fLaneTempOffset = 0;    // outside a shift exactly -0.4f, 0 or +0.4f
    float centerOffset = 0;
    float fDestinationLaneOffset = 0;
    float fprevOffet = 0;
    float fTimeOffsetChange = 0;  // seconds into the running shift
    bool bLeftLaneShift = false;
    bool bRightLaneShift = false;
    bool bTurning = false;  // the turn window before a street's end is open
    bool bSplTurning = false;

    // ---- path following ----
    bool bNxtPathAvail = false;
    bool bSelectDataFrMovingBWPath = false;
    bool bHeroPathSelctionUptoReachAnotherPathEndFinishd = true;  // no late turn possible
    std::vector<int> nHeroAdjPath;                                // straight, left, right; -1 none
    eng::Vec3 crossProductVal{0};
    eng::Vec3 nextExpectedPos{0};  // centre-line point plus lane offset
    eng::Vec3 movingDirOfPlayer{0};
    eng::Vec3 animPointVec_Spline{0};
    eng::Vec3 PlayerprevPos{0};
    eng::Vec3 PlayerCurPos{0};  // centre-line point
    eng::Vec3 playerbeforePrevPos{0};
    float fDistBw2Points = 0;  // along the current curve segment from its start
    float fCurVelocity = 0;    // world units per second
    int pathIDFrFindingPosBasedGivenDist = -1;
    int StrtPosIDFrFindingPosBasedGivenDist = -1;
    std::vector<eng::Vec3> NeededPos = std::vector<eng::Vec3>(6, eng::Vec3(0));

    // ---- staged placement ----
    int PartialObjPlacement_curStep = 0;
    float PartialObjPlacement_MinDist = 0;  // world units between steps

    // ---- automatic test mode (never switched on) ----
    bool bAIMode = false;

    // ---- tilt ----
    eng::Vec3 Acceleration{0};
    float initAccDiff = 10000;
    float fInitAccAngle = 0, fMinAccRange = 0, fMaxAccRange = 0;

    // ---- collision ----
    int playerCollisionStates = 0;  // Collision_Based_Anim_Type of the last classification
    int playerCollisionStatesfrMovingObj = 0;
};
