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

// An obstacle ahead in the hero's lane: jump or slide, or the way round a block. True when it gives the
// hint (a block in a lane that names no way round keeps the hint there was).
bool obstacleHint(const KRX_ObjInfo& r, float h, bool ahead, int& hint) {
    const bool inLane = r.fOffset - r.fLength / 2 <= h && h <= r.fOffset + r.fLength / 2;
    if (!inLane || !ahead) return false;
    if (r.objType == Collision_Type_Jump || r.objType == Collision_Type_Slide) {
        const int wanted = r.objType == Collision_Type_Jump ? Hint_Jump : Hint_Slide;
        if (hint != wanted) restartHintAnimation();
        hint = wanted;
        return true;
    }
    if (r.objType != Collision_Type_Blocked) return false;
    if (hint != Hint_Left && hint != Hint_Right) restartHintAnimation();
    const float center = KRX_GameView::pHero ? KRX_GameView::pHero->centerOffset : 0.0f;
    if (h == -kOuterLane)
        hint = Hint_Right;
    else if (h == kOuterLane)
        hint = Hint_Left;
    else if (h == center)
        hint = Hint_Right;
    return true;
}

// In the first tutorial a bottle not yet picked up, seen from further off, outside the hero's lane: he is
// shown the side towards it.
bool bottleToReach(const KRX_ObjInfo& r, float d, float x, float h, bool picked, int missionId) {
    if (missionId != 0 || picked) return false;
    const bool near = d - r.fWidth - kBottleHintLead <= x && x <= d + r.fWidth / 2;
    return near && h != r.fOffset;
}

// A ball ahead in the hero's lane: tap to kick it.
bool ballHint(const KRX_ObjInfo& r, float h, bool ahead, int& hint) {
    if (!ahead || h != r.fOffset) return false;
    hint = Hint_Tap;
    return true;
}

}  // namespace

void KRX_Objects::CheckCollisions_Tutorial(float PlayerdistFrmStrtPnt, eng::Vec3 /*playerPos*/, float offset,
                                           bool TravRev, float TotPathLength, float /*playerSpd*/, int playerPathID,
                                           bool bPickdobj, int missionId) {
    const float x = PlayerdistFrmStrtPnt;
    const float h = TravRev ? -offset : offset;
    closeEndGate(x, TotPathLength, playerPathID, missionId);

    int& hint = KRX_GameView::nArrowAnimType;
    for (const auto& r : ObjListInCurPathOfHero) {
        if (r.nPathId != playerPathID || r.objPlaceType != OPT_Dynamic) continue;
        const float d = TravRev ? TotPathLength - r.fDistFrmStrtPnt : r.fDistFrmStrtPnt;
        const bool ahead = d - r.fWidth - kHintLead <= x && x <= d + r.fWidth / 2;
        if (r.objType == Collision_Type_Throw) {
            if (!bottleToReach(r, d, x, h, bPickdobj, missionId)) continue;
            hint = findTarOffset(r.fOffset, h, TravRev);
            return;
        }
        const bool given =
            r.objType == Collision_Type_Kick ? ballHint(r, h, ahead, hint) : obstacleHint(r, h, ahead, hint);
        if (given) return;
    }
    hint = Hint_None;
}
