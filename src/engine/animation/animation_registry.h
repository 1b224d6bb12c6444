#pragma once
// Inside the animation folder: the live animators and clip animations, in creation order, which the
// frame's animation pass advances.

#include <cstdint>
#include <vector>

#include "engine/scene/object.h"

namespace eng {

class Animator;
class ClipAnimation;

struct AnimationRegistry {
    std::vector<Animator*> animators;
    std::vector<ClipAnimation*> clipAnimations;
    uint64_t listed = 0;  // moves on whenever one is made or destroyed
    // The lists the running animation passes step through: one destroyed meanwhile is struck out of them.
    std::vector<std::vector<Animator*>*> animatorPasses;
    std::vector<std::vector<ClipAnimation*>*> clipPasses;

    void add(Animator* a);
    void add(ClipAnimation* c);
    void remove(Animator* a);
    void remove(ClipAnimation* c);
};
AnimationRegistry& animationRegistry();

// The objects a component sits under are templates or inactive: it neither animates nor draws.
inline bool liveInScene(const Object& o) {
    return o.activeInHierarchy();  // false below a template too
}

}  // namespace eng
