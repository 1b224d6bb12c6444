#pragma once
// The game controller on the object tagged "Player": owns the current run, the hero's path mover and the
// objects every other part of the game reaches through KRX_GameView::pHero.
//
// This header is a table of contents. The fields come from small state structs, one per concern, each
// declared in the folder that owns it; the methods are declared below in one block per folder and defined
// in that folder, one topic a file.

#include "engine/engine.h"
#include "streets/hero_motion_state.h"

// State structs (fields with their initial values), by owning folder.
// core/     : owned objects, data tables, stored progress, run and static flags (hero_*_state.h)
// streets/  : lane motion, path following, tilt
// run/      : powers, fly-ins, catch and hand-over
// (each folder adds its includes here and its struct to the base list)

class KRX_Hero : public eng::Behaviour, public HeroMotionState {
    ENG_BEHAVIOUR(KRX_Hero)
public:
    static void describe(eng::Describer<KRX_Hero>& d);

    // ---- core/: creation, start-up sequence, stored progress, pause and sound ----

    // ---- streets/: input, lane changes, path following, junctions ----
    // Lane shifts eased over OffsetSwitchingTime seconds (lane_shift.cpp).
    void OffsetFixing(float OffsetSwitchingTime);
    float FindNxtLaneOffset(float curOffset);
    // One motion step along the street or the junction curve (street_motion.cpp, junction_curve.cpp).
    void Movement();
    void PlayerMovement();
    bool MovingInPath(eng::Vec3 curpos, eng::Vec3 nextpos, eng::Vec3 prevpos, eng::Vec3 endpos);
    bool MovingInBetweenPath(eng::Vec3 curpos, eng::Vec3 nextpos, eng::Vec3 prevpos, eng::Vec3 endpos);
    // Shared with the robbers' movers (curve_speed.cpp).
    eng::Vec3 VelocityOptimization(float speed, eng::Vec3 prevHeroPos, eng::Vec3 calcHeroPos, float frameTime,
                                   float& selectedDist, eng::Vec3 prevPos, eng::Vec3 curPos, eng::Vec3 nextPos,
                                   eng::Vec3 endPos);
    eng::Vec3 MovingInBtwPathsUsingEqualDist(eng::Vec3 prev, eng::Vec3 cur, eng::Vec3 next, eng::Vec3 end, float dist);
    void PartialObjPlacementTechnique();
    // Junctions, turns and dead ends (junction_rules.cpp).
    bool bCanTurnDisable();
    int selectpathNearToAI();
    void pathSelctionUptoReachAnotherPathEnd();
    bool HeroMovingInDeadEnds();
    void NxtPathSelectionWhileUsing_UseKey();
    // Lane to swerve to past an object (dodge_lane.cpp).
    float FindAImodeDestinationOffset(float curOff, float objOff, float objLen, bool TravRev);

    // ---- content/: placement and collision hooks called from the run ----

    // ---- run/: run loop, failure and resume, energy, speed, scores, catch, powers, kick and throw ----

    // ---- missions/: level set-up and mission kinds ----

    // ---- economy/ and social/: what the shop and the offers call ----
};
