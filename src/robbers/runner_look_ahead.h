#pragma once
// What the robber and the surprise runner see ahead on their street: the placed objects they jump, slide
// under or swerve around. The runner looks from a point further on, with shorter windows, and answers a
// jump or slide even while already in one.

#include <functional>
#include <vector>

#include "content/obj_info.h"

namespace runner_look {

struct Probe {
    float d;           // the runner's distance from the end of the street where it entered
    float q;           // its lane in the street's frame
    bool travRev;      // it runs the street in reverse
    float pathLength;  // of its street
    int pathId;        // its street
    int state;         // its animation state (Human_Animation_Types)
    bool robberRules;
};

// Collision_Based_Anim_Type: 0 jump, 1 slide, 11 nothing. Calls dodge for every object to swerve around;
// a later dodge replaces an earlier one.
int passOverObjects(const std::vector<KRX_ObjInfo>& objects, const Probe& p,
                    const std::function<void(const KRX_ObjInfo&)>& dodge);

}  // namespace runner_look
