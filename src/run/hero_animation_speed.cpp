// The start-up ease of the hero's speed after a mission briefing or a revive, and his animation speed,
// which follows how fast he runs against his base speed.

#include "core/animator.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "core/lagrange_interpolation.h"
#include "run/energy_meter.h"
#include "streets/anim_states_cntrler.h"
#include "streets/path_info.h"
#include "ui/game_view.h"

namespace {
constexpr float kEaseFrom = 0.1f, kEaseTo = 1.0f;
constexpr float kMissionEaseSeconds = 1.5f, kChaseEaseSeconds = 1.0f;
constexpr int kLinearEase = 0;
constexpr int kFirstEasedMission = 3;
constexpr float kAnimationLift = 0.15f;
}  // namespace

void KRX_Hero::AnimationSpeedCalc() {
    KRX_PathInfo& mover = *PlayerObj;
    KRX_Animator* clock = KRX_GameView::pAnim_MissionCompleted_star1;
    if (clock && !clock->isAnimFinished()) {
        if (nGameMode == GMT_Missions && nMissionID >= kFirstEasedMission) {
            mover.speed =
                clock->easeFunctions(kEaseFrom, kEaseTo, kMissionEaseSeconds, kLinearEase) * fTempMissionSpdStrtUpAdj;
        } else if (nGameMode == GMT_EndlessRun) {
            mover.speed =
                clock->easeFunctions(kEaseFrom, kEaseTo, kChaseEaseSeconds, kLinearEase) * fTempChaseSpdStrtUpAdj;
        }
    }
    if (mover.nEnergyMeter >= energy::kLowEnergy && pLegrangeInterPolation_AI && KRX_AnimStatesCntrler::HeroAnimator &&
        mover.BaseSpeed != 0) {
        KRX_AnimStatesCntrler::HeroAnimator->speed =
            pLegrangeInterPolation_AI->getResultValue(mover.speed / mover.BaseSpeed) + kAnimationLift;
    }
}
