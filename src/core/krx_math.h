#pragma once
// Geometry helpers on the engine's vectors: turning a point about an axis (the arcs of kicked and thrown
// objects), the direction of one point seen from another (the HUD arrows) and the midpoint of two points.
// Angles in degrees; the world is left-handed with y up.

#include "engine/engine.h"

class KRX_Math {
public:
    KRX_Math() = delete;

    // dSrcPt turned by dRotAngle degrees about the line through dRotCenter along dRotAxis.
    // A zero axis gives dRotCenter.
    static eng::Vec3 RotatePoint_ByAxis(eng::Vec3 dSrcPt, float dRotAngle, eng::Vec3 dRotAxis, eng::Vec3 dRotCenter);
    // The direction of pointA seen from pointB against RefVec in the ground plane: 180 straight ahead,
    // 360 straight behind, between them on either side.
    static float AngleBtwPoints(eng::Vec3 pointA, eng::Vec3 pointB, eng::Vec3 RefVec);
    static eng::Vec3 MidPointforTwo3dPoints(eng::Vec3 src, eng::Vec3 dst);

    // Unit vector, or zero when the length is at most 0.00001.
    static eng::Vec3 unit(eng::Vec3 v);
    // Unsigned angle in degrees 0 to 180; 0 when either vector is zero.
    static float angle(eng::Vec3 a, eng::Vec3 b);
};
