// The hero against the objects of his street, once a frame: a pit under him, a ball in kick reach, a
// bottle in pick reach, or nothing. The same pass flags what he has gone past and counts the mission
// items, challenge obstacles and letters he passes. Works on the copies of ObjListInCurPathOfHero.

#include <algorithm>
#include <iterator>

#include "content/collision_based_anim_type.h"
#include "content/content_kinds.h"
#include "content/content_run.h"
#include "content/obj_placing.h"
#include "content/objects.h"
#include "core/constants.h"
#include "run/hero_run_flags.h"
#include "streets/anim_states_cntrler.h"

namespace {

constexpr float kKickReachBehind = 0.15f;  // a ball or bottle stays in reach this far behind the hero
constexpr float kKickReachAhead = 4.0f;
constexpr float kPickReachAhead = 0.75f;
constexpr float kPickReachBehind = 0.1f;
constexpr float kPitEdge = 0.25f;  // the hero falls only this far inside a pit's edges
constexpr float kChallengeWindow = 0.25f;
constexpr float kClearedWindowBefore = 0.05f;

// One record as the hero meets it: its distance in his direction of travel.
float metAt(const KRX_ObjInfo& r, bool travRev, float pathLength) {
    return travRev ? pathLength - r.fDistFrmStrtPnt : r.fDistFrmStrtPnt;
}

bool withinSpan(const KRX_ObjInfo& r, float h, float widen) {
    return r.fOffset - r.fLength / 2 - widen <= h && h <= r.fOffset + r.fLength / 2 + widen;
}

// A ball from kick reach ahead of the hero to just behind him, in his span; once he is past it, it is
// crossed and the kick's windows close.
bool ballInReach(KRX_ObjInfo& r, float d, float x, float h, bool sameStreet, float heroWidth) {
    if (x <= d + kKickReachBehind) return sameStreet && x >= d - kKickReachAhead && withinSpan(r, h, heroWidth);
    r.bplyrCrsd = true;
    HeroRunFlags::bKickWithinAnimRange = false;
    HeroRunFlags::bKickAnimCanEnable = false;
    return false;
}

// A bottle within pick reach of the hero, in his span; once he is past it, it is crossed.
bool bottleInReach(KRX_ObjInfo& r, float d, float x, float h, bool sameStreet, float heroWidth) {
    if (x <= d + kKickReachBehind)
        return sameStreet && d - kPickReachAhead <= x && x <= d + kPickReachBehind && withinSpan(r, h, heroWidth);
    r.bplyrCrsd = true;
    return false;
}

// An open pit under the hero, well inside its edges, with his feet low enough to fall; once he is past
// a standing object, it is crossed.
bool fallsIntoPit(KRX_ObjInfo& r, float d, float x, float h, bool sameStreet, float heroY) {
    if (x <= d + r.fWidth / 2)
        return sameStreet && withinSpan(r, h, 0) && d + kPitEdge - r.fWidth / 2 <= x &&
               x <= d - kPitEdge + r.fWidth / 2 && KRX_AnimStatesCntrler::fjmpFeetPosFrPit <= heroY + r.fHeight &&
               r.objType == Collision_Type_Pit && !r.bDisabled;
    r.bplyrCrsd = true;
    return false;
}

// The mission counting of one record; `remembered` keeps side-by-side collectibles to one count.
struct Remembered {
    int street = -1;
    float dist = -1;
};

// Side-by-side items are counted once as crossed; the item is marked passed either way.
void countCollection(KRX_ObjInfo& r, HeroRunState& run, Remembered& seen) {
    if (!(r.nPathId == seen.street && r.fDistFrmStrtPnt == seen.dist)) {
        ++run.nNoOfCollectionObjHeroCrossed;
        seen = {r.nPathId, r.fDistFrmStrtPnt};
    }
    r.bplyrCrsd = true;
}

// The item counts for the first row of its kind: crossed always, and crossed before the target while the
// row's target is not yet passed.
void countMultipleCollection(KRX_ObjInfo& r, HeroRunState& run, const KRX_Missions& m) {
    r.bplyrCrsd = true;
    const int rows = std::min<int>(m.nNumOfMultipleCollection, m.nMultipleCollectionDatas.size());
    for (int j = 0; j < rows; ++j) {
        if (m.nMultipleCollectionDatas[j][MCD_ObjType] != r.objID) continue;
        auto bump = [j](std::vector<int>& v) {
            if (j < static_cast<int>(v.size())) ++v[j];
        };
        bump(run.nNoOfMulitpleCollObjHeroCrossed);
        int collected =
            j < static_cast<int>(run.nCollectedMultipleItemCount.size()) ? run.nCollectedMultipleItemCount[j] : 0;
        if (m.nMultipleCollectionDatas[j][MCD_Target] >= collected)
            bump(run.nNoOfMultiColObjCrossedUntillTargetAcheived);
        break;
    }
}

// An asked-for obstacle passed in its window counts as crossed; a hurdle or bar that the hero's feet went
// over, or his head under, counts as done.
void countChallenge(KRX_ObjInfo& r, HeroRunState& run, int kind, float d, float x, float h, bool sameStreet,
                    float heroY) {
    static constexpr int askedType[] = {Collision_Type_Kick, Collision_Type_Throw, Collision_Type_Jump,
                                        Collision_Type_Slide};
    const bool dynamic = r.objPlaceType == OPT_Dynamic;
    const bool inWindow = d - kChallengeWindow <= x && x < d + kChallengeWindow;
    if (kind >= 0 && kind < static_cast<int>(std::size(askedType)) && sameStreet && dynamic && !r.bDisabled &&
        r.objType == askedType[kind] && inWindow) {
        ++run.nNoOfCollectionObjHeroCrossed;
        r.bDisabled = true;
    }
    const bool hurdle = r.objType == Collision_Type_Jump || r.objType == Collision_Type_Slide;
    if (r.bplyrCrsd || !dynamic || !hurdle || !sameStreet || !withinSpan(r, h, 0) ||
        !(d - kClearedWindowBefore <= x && x < d + kChallengeWindow))
        return;
    if (kind == CH_Jump && r.objType == Collision_Type_Jump && KRX_AnimStatesCntrler::feetPos >= heroY + r.fHeight) {
        r.bplyrCrsd = true;
        ++run.nCollectedItemCount;
    }
    if (kind == CH_Slide && r.objType == Collision_Type_Slide && KRX_AnimStatesCntrler::HeadPos <= heroY + r.fHeight1) {
        r.bplyrCrsd = true;
        ++run.nCollectedItemCount;
    }
}

// A letter passed while the word still lacks it counts as a letter crossed.
void countLetter(KRX_ObjInfo& r, HeroRunState& run) {
    const int letter = r.objID >= 0 && r.objID < KRX_ObjPlacing::kLetters ? KRX_ObjPlacing::Alphabetics[r.objID] : -1;
    for (int s = static_cast<int>(run.pCharArray.size()) - 1; s >= 0; --s) {
        const auto& slot = run.pCharArray[s];
        if (static_cast<int>(slot.character) == letter && !slot.isEnable) {
            ++run.nNoOf_WF_CharCrossed;
            break;
        }
    }
    r.bplyrCrsd = true;
}

void countMission(KRX_ObjInfo& r, float d, float x, float h, bool sameStreet, float heroY, Remembered& seen) {
    if (!KRX_ContentRun::inMission()) return;
    HeroRunState& run = KRX_ContentRun::run();
    const KRX_Missions& m = KRX_ContentRun::mission();
    const bool inItemWindow = d - r.fWidth / 2 <= x && x <= d + r.fWidth / 2;
    const bool passableItem =
        sameStreet && r.objPlaceType == OPT_Dynamic && r.objType == -1 && !r.bplyrCrsd && inItemWindow;
    switch (m.nMissionType) {
        case MT_Collection:
            if (passableItem) countCollection(r, run, seen);
            return;
        case MT_MultipleCollection:
            if (passableItem) countMultipleCollection(r, run, m);
            return;
        case MT_Challenges:
            countChallenge(r, run, m.nChallengesInnerItemType, d, x, h, sameStreet, heroY);
            return;
        case MT_WordFinding:
            if (passableItem) countLetter(r, run);
            return;
        default:
            return;
    }
}

}  // namespace

int KRX_Objects::CheckCollisions(float PlayerdistFrmStrtPnt, eng::Vec3 playerPos, float offset, bool TravRev,
                                 float TotPathLength, float /*playerSpd*/) {
    const float x = PlayerdistFrmStrtPnt;
    const float h = TravRev ? -offset : offset;
    const float heroWidth = KRX_Constants::HeroWidth;
    Remembered seen;
    for (int i = 0; i < static_cast<int>(ObjListInCurPathOfHero.size()); ++i) {
        KRX_ObjInfo& r = ObjListInCurPathOfHero[i];
        const float d = metAt(r, TravRev, TotPathLength);
        const bool sameStreet = r.nPathId == nPathID;
        const bool dynamic = r.objPlaceType == OPT_Dynamic;
        if (dynamic && r.objType == Collision_Type_Kick && !r.bplyrCrsd) {
            if (ballInReach(r, d, x, h, sameStreet, heroWidth)) {
                kickObjId = i;
                fDistfrmPlyrTo_KickObj = d - x;
                return Collision_Type_Kick;
            }
        } else if (dynamic && r.objType == Collision_Type_Throw && !r.bplyrCrsd) {
            if (bottleInReach(r, d, x, h, sameStreet, heroWidth)) {
                PickObjId = i;
                fDistfrmPlyrTo_pickObj = d - x;
                return Collision_Type_Throw;
            }
        } else if (r.objPlaceType == OPT_Static && !r.bplyrCrsd) {
            if (fallsIntoPit(r, d, x, h, sameStreet, playerPos.y)) return Collision_Type_Pit;
        }
        countMission(r, d, x, h, sameStreet, playerPos.y, seen);
    }
    return Collision_Type_Escape;
}

int KRX_Objects::findTarOffset(float objOff, float heroOffset, bool travRev) {
    constexpr int kLeft = 2, kRight = 3;
    int side = objOff < 0 ? kLeft : (objOff > 0 ? kRight : (heroOffset > 0 ? kLeft : kRight));
    if (travRev) side = side == kLeft ? kRight : kLeft;
    return side;
}
