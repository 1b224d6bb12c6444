// The robber's animation relay: pushes the wanted state to the animator every frame and turns the
// robber's clip events into the flags the run rules wait for.

#include "core/hero.h"
#include "robbers/ai_player.h"
#include "streets/anim_states_cntrler.h"
#include "streets/path_info.h"

namespace {

// Clip events of the robber's animations.
enum RobberClipEvent {
    Event_FallFinished = 1,
    Event_ActionEnded = 2,
    Event_BagTaken = 4,
    Event_HitOrTurnEnded = 5,
    Event_BagReleased = 6,
    Event_BagSnatched = 24,
    Event_RobberyOver = 25,
};

// stoppedRunReactions reads these through nGameOverAnimFinshd: it tests for 0 and for 1, so the
// fall value also brings on the LevelUp state, while 6 merely counts as something other than 0 or
// 1.
constexpr int kGameOverFallFinished = 1;
constexpr int kGameOverBagReleased = 6;
constexpr int kHeroineHoldsNoBag = 14;  // the heroine's "GirlState" once the bag is snatched

}  // namespace

void KRX_AIPlayerAnimStateCtrl::describe(eng::Describer<KRX_AIPlayerAnimStateCtrl>& d) {
    d.method("EndOfAnimCheck", &KRX_AIPlayerAnimStateCtrl::EndOfAnimCheck);
}

// The state is sent again on each step, changed or not, so writing nHeroAnimState is enough to
// change the animation, and the last value written before this step wins.
void KRX_AIPlayerAnimStateCtrl::step() {
    if (auto* animator = AIHeroAnimator.get())
        animator->setInteger("AnimState", nHeroAnimState);
    else
        eng::logInfo("animator null ");
}

void KRX_AIPlayerAnimStateCtrl::EndOfAnimCheck(int val) {
    switch (val) {
        case Event_FallFinished:
            KRX_AnimStatesCntrler::nGameOverAnimFinshd = kGameOverFallFinished;
            break;
        case Event_ActionEnded:
            // During a U-turn the flag keeps this event from restoring the running state; event 5
            // does that and clears the flag.
            if (!KRX_AIPlayer::bUTurnAnimationPlaying) nHeroAnimState = Human_Anim_Running;
            break;
        case Event_BagTaken:
            nHeroAnimState = Human_Anim_Running;
            KRX_Hero::bBagMovingInCurve = false;
            break;
        case Event_HitOrTurnEnded: {
            nHeroAnimState = Human_Anim_Running;
            // Besides the state, the clip itself is started here, without waiting for the next
            // step to push AnimState.
            if (auto* animator = AIHeroAnimator.get()) animator->play("Running", 0);
            KRX_AIPlayer::bUTurnAnimationPlaying = false;
            KRX_AIPlayer::bAttacked = true;
            // Starts the window in which SpeedCalc_AI leaves the speed alone: with the 2 seconds
            // set in setDatas, an event at 10.0 holds until the clock passes 12.0.
            KRX_AIPlayer::dAttackedStartTime = static_cast<float>(eng::Time::time());
            KRX_Hero* hero = KRX_AIPlayer::pHero.get();
            if (hero && hero->PlayerObj && KRX_AIPlayer::AI_PlayerObj)
                KRX_AIPlayer::AI_PlayerObj->speed = hero->PlayerObj->speed;
            break;
        }
        case Event_BagReleased:
            KRX_AnimStatesCntrler::nGameOverAnimFinshd = kGameOverBagReleased;
            break;
        case Event_BagSnatched: {
            KRX_Hero::bBagInHeroinHand = true;
            KRX_Hero* hero = KRX_AIPlayer::pHero.get();
            if (eng::Object* heroine = hero ? hero->Heroine.get() : nullptr)
                if (auto* animator = heroine->getInChildren<eng::Animator>(true))
                    animator->setInteger("GirlState", kHeroineHoldsNoBag);
            break;
        }
        case Event_RobberyOver:
            // Lifts the hold that init_AiPlayerDatas put on the robber: KRX_AIPlayer::step runs a
            // frame only with this flag set.
            KRX_Hero::bAIplayerStart = true;
            KRX_Hero::fTime_robbScene = 0;
            KRX_Hero::fTime_CamJoint = 0;
            nHeroAnimState = Human_Anim_Running;
            break;
        default:
            break;
    }
}

ENG_REGISTER(KRX_AIPlayerAnimStateCtrl)
