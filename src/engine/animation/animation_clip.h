#pragma once
// Keyframed motion of joints, found by name under the animated object. Loaded from a model's
// animations; an animator or a test samples it at a time in seconds.

#include <map>
#include <string>
#include <vector>

#include "engine/core.h"
#include "engine/scene/object.h"

namespace eng {

class AnimationClip {
public:
    std::string name;
    float length = 0;  // seconds
    struct Channel {
        std::string joint;  // object name
        std::vector<float> translationTimes, rotationTimes, scaleTimes;
        std::vector<Vec3> translations;
        std::vector<Quat> rotations;
        std::vector<Vec3> scales;
        bool step = false;  // held keys instead of interpolation
    };
    std::vector<Channel> channels;

    // A pose: for each channel that animates it, the joint's local values at a time.
    struct JointPose {
        bool hasT = false, hasR = false, hasS = false;
        Vec3 t{0};
        Quat r{1, 0, 0, 0};
        Vec3 s{1};
    };
    // Local values of channel i at time (clamped to 0..length).
    JointPose sample(size_t channel, float time) const;
};

}  // namespace eng
