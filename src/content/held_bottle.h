#pragma once
// The bottle the hero holds is known only by its record's position.

#include "content/objects.h"
#include "run/hero_run_flags.h"

inline bool krxIsHeldBottle(const KRX_ObjInfo& r) {
    constexpr float kSamePlace = 0.00001f;
    if (!HeroRunFlags::bThrwObjPicked) return false;
    eng::Vec3 d = r.ObjPos - KRX_Objects::ThrowObj_Placed_Pos;
    return std::abs(d.x) < kSamePlace && std::abs(d.y) < kSamePlace && std::abs(d.z) < kSamePlace;
}
