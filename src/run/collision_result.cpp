// The frame's collision classification and what the hero does with it: an open pit under him stops the
// run (unless he is protected), a ball in kick reach is kicked, a bottle in pick reach is picked up.
// Solid obstacles stop the run through the contact handler instead.

#include "content/collision_based_anim_type.h"
#include "content/objects.h"
#include "core/constants.h"
#include "core/hero.h"
#include "core/sound_ids.h"
#include "streets/anim_states_cntrler.h"
#include "streets/path_info.h"

namespace {
constexpr float kPitFallVolume = 0.3f;
}  // namespace

void KRX_Hero::actOnCollision() {
    KRX_PathInfo& mover = *PlayerObj;
    KRX_Objects* store = mover.pObj.get();
    if (!store || !player) return;
    playerCollisionStates =
        store->CheckCollisions(mover.fDistFrmStrtPnt, player->transform().position(), offset_Laneoffset,
                               mover.bTraverseReverse, mover.pathLength[mover.currentPathIndex], mover.speed);
    const auto& street = store->ObjListInCurPathOfHero;
    auto record = [&](int id) -> const KRX_ObjInfo* {
        return id >= 0 && id < static_cast<int>(street.size()) ? &street[id] : nullptr;
    };
    switch (playerCollisionStates) {
        case Collision_Type_Pit:
            if (isProtected()) break;
            KRX_AnimStatesCntrler::nHeroAnimState = Human_Anim_Pit;
            playSound(Sound_PitFall, kPitFallVolume);
            bGameOver = true;
            bLevelUp = false;
            gameoverHideItems();
            break;
        case Collision_Type_Kick:
            if (const KRX_ObjInfo* ball = record(store->kickObjId);
                ball && !ball->bplyrCrsd && KRX_AnimStatesCntrler::nHeroAnimState != Human_Anim_Jumping) {
                bKickWithinAnimRange = true;
                kickObjects();
            }
            break;
        case Collision_Type_Throw:
            if (const KRX_ObjInfo* bottle = record(store->PickObjId); bottle && !bottle->bplyrCrsd) {
                pickingThrowObjects();
            }
            break;
        default:
            break;
    }
}

bool KRX_Hero::isProtected() const {
    const float sinceRevive = static_cast<float>(eng::Time::time()) - KRX_Constants::useKeyLifeStartTime;
    return sinceRevive < KRX_Constants::useKeyTotLifeTime || bInvisibleMode;
}
