// How a run stops when the hero fails: the failure stop with its animation, the stop of a lost mission
// or an empty energy meter with its alert, what the hero carries at that moment, the squash after a pit,
// and the end gate that closes the street of a lost mission.

#include "content/obj_placing.h"
#include "content/objects.h"
#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "run/contact_rules.h"
#include "run/failure_stop.h"
#include "streets/anim_states_cntrler.h"
#include "streets/path_info.h"
#include "ui/game_view.h"
#include "ui/popup_parts.h"

namespace {
constexpr float kLooserFrom = 0.3f;
constexpr float kPitSinkHeight = -0.5f;

// Without an animator this does nothing, yet the callers still set their state and game-over
// flags.
void playHeroState(const char* state, float from) {
    if (KRX_AnimStatesCntrler::HeroAnimator) KRX_AnimStatesCntrler::HeroAnimator->play(state, -1, from);
}

}  // namespace

// Stops the run with the animation chosen for nAnimType. The Hit state set first is a default that
// may be replaced below.
void KRX_Hero::GameOver_AnimationSelection(int nAnimType) {
    KRX_AnimStatesCntrler::nHeroAnimState = Human_Anim_Hit;
    bGameOver = true;
    if (failure::failureLosesMission(nGameMode == GMT_Missions, KRX_GameView::bDailyChallenge, nMissionID)) {
        bMissionManualEnding = true;
    }
    // setMissionFailedInCatchMode raises this flag after starting the looser animation, so a
    // failure arriving later does not play another one over it.
    if (!KRX_GameView::bOutOfEnergyTextAlert) {
        const std::string animation = failure::stopAnimation(nAnimType);
        // An empty name means there is no stop animation to play, and the state moves from Hit to
        // GameOver instead.
        if (animation.empty()) {
            KRX_AnimStatesCntrler::nHeroAnimState = Human_Anim_GameOver;
        } else {
            playHeroState(animation.c_str(), 0);
        }
    }
    gameoverHideItems();
}

void KRX_Hero::setMissionFailedInCatchMode() {
    bMissionManualEnding = true;
    KRX_AnimStatesCntrler::nHeroAnimState = Human_Anim_Looser;
    playHeroState("looser", kLooserFrom);
    bGameOver = true;

    KRX_GameView::bOutOfEnergyTextAlert = true;
    KRX_GameView::fOutOfEnergyTextAlert_StrtTime = static_cast<float>(eng::Time::time());
    // Street objects are cleared only if the hero still has energy; a stop with an empty meter
    // leaves them in place.
    if (PlayerObj->nEnergyMeter > 0) PlayerObj->DestroyAllTypesofObjects(false);

    dropHeldBottle();
    splPower_Hide();
    // Unlike gameoverHideItems, this stop keeps the first shadow visible, and CountDownAnimation
    // goes on moving it to the hero's head path.
    popup::setActive(Hero_shadow_projector, true);
    popup::setActive(Hero_shadow_projector1, false);
    popup::setActive(KRX_GameView::DistanceExceedCanvas, true);
}

void KRX_Hero::gameoverHideItems() {
    popup::setActive(Hero_shadow_projector, false);
    popup::setActive(Hero_shadow_projector1, false);
    dropHeldBottle();
    splPower_Hide();
}

void KRX_Hero::ScaleDownObjectHeight() {
    if (!player) return;
    eng::Transform& t = player->transform();
    const eng::Vec3 sunk(t.localPosition().x, kPitSinkHeight, t.localPosition().z);
    t.setLocalPosition(eng::math::lerp(t.localPosition(), sunk, eng::Time::deltaTime()));
}

void KRX_Hero::createEndingWall() {
    KRX_PathInfo& mover = *PlayerObj;
    const int street = mover.currentPathIndex;
    const bool tutorial = nMissionID < nTutorialLevelCount && !KRX_GameView::bDailyChallenge;
    const failure::GatePlace place = failure::endGatePlace(mover.fDistFrmStrtPnt, PartialObjPlacement_curStep,
                                                           mover.pathLength[street], mover.bTraverseReverse, tutorial);
    if (!place.placeable || !KRX_ObjPlacing::EndWall) return;

    const eng::Vec3 at = mover.findPos(street, place.dist, place.lane);
    // A second point in the same lane gives the gate its direction, so its yaw follows the street
    // at that spot.
    const eng::Vec3 from = mover.findPos(street, place.behindDist, place.lane);
    const float yaw = KRX_PathInfo::findRotation(at, from).z;
    eng::Object* gate = eng::Object::instantiate(*KRX_ObjPlacing::EndWall, at, eng::math::euler(0, yaw, 0));
    gate->tag = KRX_Constants::Tag_MissionFailedGate;
    gate->name = "EndGate";
    // Keeps the gate's clip from starting by itself when the gate appears.
    if (auto* clip = gate->getInChildren<eng::ClipAnimation>(true)) clip->playAutomatically = false;
    missionEndWall = gate;
}
