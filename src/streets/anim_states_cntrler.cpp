// The hero model's animation tracker: hands the wanted state to the animator each frame, follows the jump
// and slide clips to track the heights of feet and head, ends kick and throw flights after a second, and
// turns the clips' events into the run rules' calls.

#include "streets/anim_states_cntrler.h"

#include <algorithm>

#include "content/obj_placing.h"
#include "content/objects.h"
#include "core/constants.h"
#include "core/hero.h"
#include "core/sound_ids.h"
#include "robbers/ai_player.h"
#include "streets/path_info.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

ENG_REGISTER(KRX_AnimStatesCntrler)
ENG_REGISTER(KRX_EnergyItemCollision)

namespace {

// Clip events of the hero's animations.
enum HeroClipEvent {
    Event_GameOverEnded = 1,
    Event_ActionEnded = 2,
    Event_ThrowRelease = 3,
    Event_LevelUpWalk = 5,
    Event_RunBlend = 49,
    Event_Footstep = 50,
};

constexpr float kJumpRise = 4, kJumpFall = 6;  // height steps per frame while rising and falling
constexpr float kSlideDuck = 5, kSlideRise = 6;
constexpr float kHeightStepScale = 1.0f / 100;
constexpr float kSlideHeadShare = 0.25f;  // of the hero's height, ducked under while sliding
constexpr float kLevelUpHeroSpeed = 2, kLevelUpRobberSpeed = 2.85f;
constexpr float kSlapVolume = 0.1f;

eng::Ref<KRX_Hero> heroOnPlayerObject() {
    eng::Object* player = eng::Object::findWithTag(KRX_Constants::Tag_Player);
    return player ? player->get<KRX_Hero>() : nullptr;
}

}  // namespace

void KRX_AnimStatesCntrler::describe(eng::Describer<KRX_AnimStatesCntrler>& d) {
    d.method("EndOfAnimCheck", &KRX_AnimStatesCntrler::EndOfAnimCheck);
}

void KRX_AnimStatesCntrler::firstStep() {
    pHero = heroOnPlayerObject();
    HeroAnimator = object().getInChildren<eng::Animator>(true);
    fjmpFeetPosFrPit = transform().position().y;
    fJumpNormalizeTime = 0.464f;
    fSlideNormalizeTime = 0.526f;
    fAnimNormStrtTime = 0.3f;
    updateHeightSteps();
    bAnimstrtNorTime = false;
    nGameOverAnimFinshd = 0;
}

void KRX_AnimStatesCntrler::step() {
    if (!HeroAnimator) return;
    if (!KRX_Hero::bGameOver && !KRX_Hero::bPauseButton) trackHeights();
    HeroAnimator->setInteger(kStateParameter, stateForAnimator());
}

// An action's end event puts the wanted state back to running, but the animator leaves the action's clip
// only at its next step. An action asked for in between would find no way out of the finished clip (the
// actions end only into running, a crash or a pit) and the hero would hold its last pose for the rest of
// the run, deaf to taps and swipes. So until the animator has left the action it is handed running, and the
// new action starts as soon as the hero is back in his run.
int KRX_AnimStatesCntrler::stateForAnimator() {
    const int wanted = nHeroAnimState;
    if (endedAction.empty()) return wanted;
    if (HeroAnimator->isInTransition(0) || !HeroAnimator->currentState(0).is(endedAction)) {
        endedAction.clear();
        return wanted;
    }
    return wanted == Human_Anim_GameOver || wanted == Human_Anim_Pit ? wanted : Human_Anim_Running;
}

void KRX_AnimStatesCntrler::trackHeights() {
    const float y = transform().position().y;
    const float top = y + KRX_Constants::HeroHeight;
    const eng::StateInfo state = HeroAnimator->currentState(0);
    auto recordStart = [&] {
        if (bAnimstrtNorTime) return;
        fAnimNormStrtTime = state.normalizedTime;
        bAnimstrtNorTime = true;
    };

    if (state.is("Running")) {
        feetPos = y;
        HeadPos = top;
        fjmpFeetPosFrPit = y;
    } else if (state.is("Jump") && !HeroAnimator->isInTransition(0)) {
        recordStart();
        fjmpFeetPosFrPit = top;
        const bool rising = state.normalizedTime <= fAnimNormStrtTime + fJumpNormalizeTime * 0.5f;
        const float change = rising ? kJumpRise * fJumpIncreseFactor : -kJumpFall * fJumpIncreseFactor;
        feetPos += change;
        HeadPos += change;
    } else if (state.is("Sliding")) {
        recordStart();
        feetPos = y;
        fjmpFeetPosFrPit = y;
        if (state.normalizedTime <= fAnimNormStrtTime + fSlideNormalizeTime * 0.5f) {
            HeadPos = std::min(HeadPos, top) - kSlideDuck * fslideIncreseFactor;
        } else {
            HeadPos = std::min(HeadPos + kSlideRise * fslideIncreseFactor, top);
        }
    }
}

void KRX_AnimStatesCntrler::fixedStep() {
    updateHeightSteps();
    endFlights(eng::Time::timeSinceLevelLoad());
}

void KRX_AnimStatesCntrler::updateHeightSteps() {
    const float y = transform().position().y;
    const float height = KRX_Constants::HeroHeight;
    fJumpIncreseFactor = (y + height) / (fJumpNormalizeTime * 0.5f) * kHeightStepScale;
    fslideIncreseFactor = (y + height * kSlideHeadShare) / (fSlideNormalizeTime * 0.5f) * kHeightStepScale;
}

// Kicked and thrown objects fly for a second; then the kicked ball stops where it is.
void KRX_AnimStatesCntrler::endFlights(double now) {
    if (KRX_Hero::bkickObjFly && now - objFlyTrueTime > fKickThrowObjDuration) {
        stopKickedObject();
        KRX_Hero::bkickObjFly = false;
        KRX_Hero::bKickobjCanMove = true;
    } else if (KRX_Hero::bKickObjMoving && now - objMovTrueTime > fKickThrowObjDuration) {
        stopKickedObject();
        KRX_Hero::bKickObjMoving = false;
        KRX_Hero::bKickobjCanMove = true;
    }
    if (KRX_Hero::bThrowObjMoving && now - dThrowObjMovTrueTime > fKickThrowObjDuration) {
        KRX_Hero::bThrowObjMoving = false;
        return;
    }
    if (KRX_Hero::bPickdObjCanThrow && now - dThrowObjTrueTime > fKickThrowObjDuration) {
        KRX_Hero::bPickdObjCanThrow = false;
        KRX_Objects::PickedObj_InstanceID = -1;
        KRX_Objects::ThrowObj_Placed_Pos = eng::Vec3(0);
    }
}

void KRX_AnimStatesCntrler::stopKickedObject() {
    // The shown objects may have been cleared since the kick.
    const int index = KRX_Objects::kickObj_InstanceID;
    const auto& shown = KRX_ObjPlacing::dynObjList;
    if (index < 0 || index >= static_cast<int>(shown.size()) || !shown[index]) return;
    if (auto* body = shown[index]->get<eng::Body>()) {
        body->setKinematic(true);
        body->freezeRotation = true;
    }
}

void KRX_AnimStatesCntrler::EndOfAnimCheck(int val) {
    switch (val) {
        case Event_GameOverEnded:
            nGameOverAnimFinshd = 1;
            break;
        case Event_ThrowRelease:
            if (pHero) pHero->Throw_pickedObjects();
            KRX_Hero::bThrwObjPicked = false;
            KRX_Hero::nUserInput = 0;
            endOfAction();
            break;
        case Event_ActionEnded:
            endOfAction();
            break;
        case Event_LevelUpWalk:
            nHeroAnimState = Human_Anim_Walking;
            if (pHero && pHero->PlayerObj) pHero->PlayerObj->speed = kLevelUpHeroSpeed;
            if (KRX_AIPlayer::AI_PlayerObj) KRX_AIPlayer::AI_PlayerObj->speed = kLevelUpRobberSpeed;
            if (pHero) {
                pHero->playSound(Sound_Slap, kSlapVolume);
                pHero->Game_LevelUp();
            }
            break;
        case Event_RunBlend:
            if (HeroAnimator) HeroAnimator->play("RunBlend", 0);
            break;
        case Event_Footstep:
            if (pHero) pHero->playSound(Sound_Footstep, 1);
            break;
        default:
            break;
    }
}

void KRX_AnimStatesCntrler::endOfAction() {
    KRX_Hero::nUserInput = 0;
    if (KRX_GameView::nScreenMode == Screen_HomeScreen) {
        if (HeroAnimator) HeroAnimator->play("Idle", 0);
        nHeroAnimState = Human_Anim_Idle;
    } else if (!KRX_Hero::bGameOver) {
        nHeroAnimState = Human_Anim_Running;
        if (HeroAnimator) endedAction = HeroAnimator->currentState(0).name;
    }
}

void KRX_EnergyItemCollision::describe(eng::Describer<KRX_EnergyItemCollision>&) {}

void KRX_EnergyItemCollision::firstStep() {
    pHero = heroOnPlayerObject();
}

void KRX_EnergyItemCollision::onTriggerEnter(eng::Collider& other) {
    if (pHero) pHero->onTriggerEnter(other);
}
