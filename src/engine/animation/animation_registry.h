#pragma once
// Inside the animation folder: the live animators and clip animations, in creation order, which the
// frame's animation pass advances.

#include <vector>

namespace eng {

class Animator;
class ClipAnimation;

struct AnimationRegistry {
    std::vector<Animator*> animators;
    std::vector<ClipAnimation*> clipAnimations;
};
AnimationRegistry& animationRegistry();

// The objects a component sits under are templates or inactive: it neither animates nor draws.
bool liveInScene(const class Object& o);

}  // namespace eng
