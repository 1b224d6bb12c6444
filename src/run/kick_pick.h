#pragma once
// The frame-by-frame decisions of the kick and the bottle pick: when an armed kick starts its animation,
// when the ball leaves the foot, when a ball or bottle the hero runs past is knocked aside, when the
// bottle is in hand or the pick is dropped. They move the hero's kick and throw flags; what the scene
// must do (animations, bodies, sounds, records) is returned to the caller.

#include "run/hero_run_flags.h"
#include "run/kick_aim.h"

namespace kickpick {

struct KickStep {
    aim::KickStart start = aim::KickStart::Wait;  // the kick animation to start, disarming the kick
    bool release = false;                         // the ball leaves the foot: launch it
    bool push = false;                            // the ball was run past: push it aside
};

// d: the ball's distance ahead of the hero (negative once passed); kickPlaying: the current animation
// is "Kick" or "Leftkick".
KickStep kickStep(float d, bool kickPlaying);

enum class PickStep { None, Take, Knock, Drop };

struct PickFrame {
    bool startPick = false;  // play "Pick" from 35 %, Human_Anim_Picking, stamped now
    PickStep then = PickStep::None;
};

// d: the bottle's distance ahead; pickPlaying: the current animation is "Pick"; jumping: Human_Anim_Jumping.
PickFrame pickStep(HeroRunFlags& flags, float d, bool pickPlaying, bool jumping, double now);

}  // namespace kickpick
