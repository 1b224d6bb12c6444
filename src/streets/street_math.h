#pragma once
// The vector conventions every street mover shares: a unit vector of a (nearly) zero vector is zero, the
// side vector of a ground direction points to its right (left-handed world, y up), and an angle that
// involves a zero vector is 0.

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace street_math {

constexpr float kUnitEpsilon = 0.00001f;  // shorter vectors have no direction
inline const eng::Vec3 kUp{0, 1, 0};
inline const eng::Vec3 kForward{0, 0, 1};

inline eng::Vec3 unit(eng::Vec3 v) {
    const float length = glm::length(v);
    return length < kUnitEpsilon ? eng::Vec3(0) : v / length;
}

// Right of a ground direction: up x d.
inline eng::Vec3 side(eng::Vec3 direction) {
    return glm::cross(kUp, direction);
}

// Degrees 0..180 between two vectors; 0 when either is (nearly) zero.
inline float angle(eng::Vec3 a, eng::Vec3 b) {
    const float denominator = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denominator < 1e-15f) return 0;
    const float cosine = std::clamp(glm::dot(a, b) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * eng::math::kRadToDeg;
}

inline float distance(eng::Vec3 a, eng::Vec3 b) {
    return glm::length(b - a);
}

}  // namespace street_math
