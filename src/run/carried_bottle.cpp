// The bottle the hero has picked up rides in his right hand until he throws it; in the guided tutorial
// levels the tap arrow shows once the robber is close ahead on the same street and the pick is over.

#include <glm/glm.hpp>

#include "content/obj_placing.h"
#include "content/objects.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "robbers/ai_player.h"
#include "run/tutorial_guidance.h"
#include "streets/anim_states_cntrler.h"
#include "streets/human_animation_types.h"
#include "streets/path_info.h"
#include "ui/game_view.h"

namespace {
constexpr const char* kBottleName = "700";  // the throwable bottle's catalogue id
constexpr float kCarriedBottleScale = 40;
constexpr float kTutorialArrowFrom = 1;  // world units into the robber's street
constexpr float kTutorialArrowWithin = 8;
constexpr int kTutorialThrowLevelStreet = 23;  // the first lesson shows no arrow on this street
}  // namespace

void KRX_Hero::carryBottle() {
    const int held = KRX_Objects::PickedObj_InstanceID;
    const auto& shown = KRX_ObjPlacing::dynObjList;
    const bool carrying = bThrwObjPicked && !bPickdObjCanThrow && held != -1;
    eng::Object* bottle = carrying && held >= 0 && held < static_cast<int>(shown.size()) ? shown[held].get() : nullptr;
    if (bottle && bottle->name == kBottleName && Hero_HandWristPos && player) {
        bottle->transform().setPosition(Hero_HandWristPos->transform().position());
        bottle->transform().setRotation(player->transform().rotation());
        bottle->transform().setLocalScale(eng::Vec3(kCarriedBottleScale));
        showTutorialThrowArrow();
        return;
    }
    if (bThrwObjPicked) {
        KRX_Objects::PickedObj_InstanceID = -1;
        bThrwObjPicked = false;
    }
}

void KRX_Hero::showTutorialThrowArrow() {
    if (nGameMode != GMT_Missions || !tutorial::isGuidedLevel(nMissionID) || !isAIplayerAvailable ||
        !KRX_AIPlayer::AI_PlayerObj)
        return;
    // A tap is a throw only once the pick's own end has put the hero back to running: one made while he
    // still picks would be lost, so the arrow waits for it.
    if (KRX_AnimStatesCntrler::nHeroAnimState == Human_Anim_Picking) return;
    const KRX_PathInfo& robber = *KRX_AIPlayer::AI_PlayerObj;
    const KRX_PathInfo& mover = *PlayerObj;
    if (robber.currentPathIndex != mover.currentPathIndex || mover.fDistFrmStrtPnt <= kTutorialArrowFrom) return;
    if (!KRX_AIPlayer::AI_Player || !player) return;
    const float gap = glm::distance(KRX_AIPlayer::AI_Player->transform().position(), player->transform().position());
    if (gap >= kTutorialArrowWithin) return;
    if (nMissionID == TL_LearnToChase && mover.currentPathIndex == kTutorialThrowLevelStreet) return;
    KRX_GameView::nArrowAnimType = tutorial::kTapArrow;
}
