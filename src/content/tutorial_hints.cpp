// The tutorial hand's hint for the next obstacle or pick-up on the hero's street, and the end gate that
// closes as he reaches the end of street 17.

#include "content/collision_based_anim_type.h"
#include "content/content_kinds.h"
#include "content/content_run.h"
#include "content/objects.h"
#include "core/animator.h"
#include "core/hero.h"
#include "core/sound_ids.h"
#include "ui/game_view.h"

namespace {

constexpr int kGateStreet = 17;
constexpr int kLastGateMission = 2;
constexpr float kGateCloseBeforeEnd = 1.75f;
constexpr float kHintLead = 2.5f;        // a hint shows this far before an obstacle
constexpr float kBottleHintLead = 5.0f;  // and before a bottle in the first tutorial

constexpr float kOuterLane = 0.4f;  // the outer lanes' offset, the same float as the movers'

enum Hint { Hint_None = -1, Hint_Jump = 0, Hint_Slide = 1, Hint_Left = 2, Hint_Right = 3, Hint_Tap = 4 };

void closeEndGate(float x, float pathLength, int street, int missionId) {
    auto* hero = KRX_GameView::pHero;
    if (!hero || street != kGateStreet || missionId > kLastGateMission || !hero->missionEndWall) return;
    if (x < pathLength - kGateCloseBeforeEnd) return;
    auto* clip = hero->missionEndWall->get<eng::ClipAnimation>();
    if (!clip || clip->playAutomatically) return;
    clip->play();
    clip->playAutomatically = true;
    hero->playSound(Sound_GateClose, 1);
}

// The hand's animation starts again whenever the hint changes.
void restartHintAnimation() {
    if (auto* anim = KRX_GameView::pAnim_MissionCompleted_star3) anim->resetAllValues();
}

}  // namespace

void KRX_Objects::CheckCollisions_Tutorial(float PlayerdistFrmStrtPnt, eng::Vec3 /*playerPos*/, float offset,
                                           bool TravRev, float TotPathLength, float /*playerSpd*/, int playerPathID,
                                           bool bPickdobj, int missionId) {
    const float x = PlayerdistFrmStrtPnt;
    const float h = TravRev ? -offset : offset;
    closeEndGate(x, TotPathLength, playerPathID, missionId);

    int& hint = KRX_GameView::nArrowAnimType;
    auto restartHandWhenNew = [&hint](int wanted) {
        if (hint != wanted) restartHintAnimation();
    };
    for (const auto& r : ObjListInCurPathOfHero) {
        if (r.nPathId != playerPathID || r.objPlaceType != OPT_Dynamic) continue;
        const float d = TravRev ? TotPathLength - r.fDistFrmStrtPnt : r.fDistFrmStrtPnt;
        const bool ahead = d - r.fWidth - kHintLead <= x && x <= d + r.fWidth / 2;
        if (r.objType != Collision_Type_Kick && r.objType != Collision_Type_Throw) {
            const bool inLane = r.fOffset - r.fLength / 2 <= h && h <= r.fOffset + r.fLength / 2;
            if (!inLane || !ahead) continue;
            if (r.objType == Collision_Type_Jump || r.objType == Collision_Type_Slide) {
                int wanted = r.objType == Collision_Type_Jump ? Hint_Jump : Hint_Slide;
                restartHandWhenNew(wanted);
                hint = wanted;
                return;
            }
            if (r.objType == Collision_Type_Blocked) {
                if (hint != Hint_Left && hint != Hint_Right) restartHintAnimation();
                const float center = KRX_GameView::pHero ? KRX_GameView::pHero->centerOffset : 0.0f;
                if (h == -kOuterLane)
                    hint = Hint_Right;
                else if (h == kOuterLane)
                    hint = Hint_Left;
                else if (h == center)
                    hint = Hint_Right;
                return;
            }
            continue;
        }
        if (r.objType == Collision_Type_Throw) {
            if (missionId != 0 || bPickdobj) continue;
            if (d - r.fWidth - kBottleHintLead <= x && x <= d + r.fWidth / 2 && h != r.fOffset) {
                hint = findTarOffset(r.fOffset, h, TravRev);
                return;
            }
            continue;
        }
        if (ahead && h == r.fOffset) {
            hint = Hint_Tap;
            return;
        }
    }
    hint = Hint_None;
}
