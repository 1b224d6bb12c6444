// The frame's input code carried out: a tap arms a kick or throws the held bottle, a swipe down slides and
// a swipe up jumps, each with its sound; the code is cleared once used.

#include "core/hero.h"
#include "core/sound_ids.h"
#include "run/frame_gate.h"
#include "run/run_animators.h"
#include "run/run_screen.h"
#include "streets/anim_states_cntrler.h"
#include "streets/touch_handler.h"

namespace {
constexpr float kSlideVolume = 0.9f;
}  // namespace

void KRX_Hero::carryOutInput() {
    InputFacts f;
    f.code = nUserInput;
    f.onRunScreen = run_screen::shown();
    f.kickInRange = bKickWithinAnimRange;
    f.bottleHeld = bThrwObjPicked;
    f.animState = KRX_AnimStatesCntrler::nHeroAnimState;
    f.kickPlaying = run_anim::heroPlaying("Leftkick") || run_anim::heroPlaying("Kick");
    f.throwPlaying = run_anim::heroPlaying("Throw");
    f.pickPlaying = run_anim::heroPlaying("Pick");
    f.laneChanging = bLeftLaneShift || bRightLaneShift;
    bool clearCode = false;
    switch (actOnInput(f, clearCode)) {
        case InputAct::ArmKick:
            bKickAnimCanEnable = true;
            break;
        case InputAct::Throw:
            KRX_AnimStatesCntrler::nHeroAnimState = Human_Anim_Throw;
            playSound(Sound_Throw, 1.0f);
            break;
        case InputAct::Slide:
            KRX_AnimStatesCntrler::nHeroAnimState = Human_Anim_Sliding;
            playSound(Sound_Slide, kSlideVolume);
            break;
        case InputAct::Jump:
            KRX_AnimStatesCntrler::nHeroAnimState = Human_Anim_Jumping;
            playSound(Sound_Jump, 1.0f);
            break;
        case InputAct::None:
            break;
    }
    if (clearCode) nUserInput = Swipe_Straight;
}
