// Construction sites and pits on the exits: expiry, choice and display (placement steps 1 to 3).

#include "content/collision_based_anim_type.h"
#include "content/content_kinds.h"
#include "core/constants.h"
#include "core/hero.h"
#include "streets/path_info.h"
#include "ui/game_view.h"

namespace {

// Keeps staticObj_PlacedDetails, the list of sites now in play, and makes the scene match it.
// Expired records are dropped first, then new ones are drawn from the catalogue's records for the
// given streets, and last the scene objects are switched from the resulting list. A change to the
// list shows only after Enable_PlacedStaticObjects runs again.
constexpr int kNeverPlacedA = 600, kNeverPlacedB = 601;
constexpr int kPitIdFirst = 300, kPitIdLast = 399;
constexpr float kVehicleClearance = 5.0f;

bool isPit(int id) {
    return id >= kPitIdFirst && id <= kPitIdLast;
}

bool contains(const std::vector<int>& v, int x) {
    for (int e : v)
        if (e == x) return true;
    return false;
}

float sinceLevelLoad() {
    return static_cast<float>(eng::Time::timeSinceLevelLoad());
}

// Works for objects without a sound source too. The hero's sound setting is read only at the
// moment of showing, so a site shown while sound is off stays silent until it is shown again.
void showSite(eng::Object& site, bool show) {
    auto* sound = site.get<eng::AudioSource>();
    if (show) {
        site.setActive(true);
        if (sound && KRX_GameView::pHero && KRX_GameView::pHero->soundOn()) sound->play();
    } else {
        if (sound) sound->stop();
        site.setActive(false);
    }
}

}  // namespace

// Hands out copies, so the caller can set the flag and time of a placement without touching the
// catalogue's records.
std::vector<KRX_ObjInfo> KRX_PathInfo::StaticObjDetailsInGivenPath(int pid) {
    std::vector<KRX_ObjInfo> list;
    for (const auto& r : pObj->staticObj_TotalDetails)
        if (r.nPathId == pid) list.push_back(KRX_ObjInfo::copyOf(r));
    return list;
}

bool KRX_PathInfo::isStaticObjAlreadyPlaced(int objId) {
    for (const auto& r : pObj->staticObj_PlacedDetails)
        if (r.objID == objId) return true;
    return false;
}

void KRX_PathInfo::RemoveTimeExceeded_StaticObj() {
    auto& placed = pObj->staticObj_PlacedDetails;
    const float now = sinceLevelLoad();
    // Runs backwards so that an erase shifts only entries already visited. A site placed at 30
    // with a life of 20 expires once the clock is past 50, but it stays while its street is the
    // hero's own or in nAdjPIDs.
    for (int i = static_cast<int>(placed.size()) - 1; i >= 0; --i) {
        const auto& r = placed[i];
        if (r.objPlaceType == OPT_Static && !contains(nAdjPIDs, r.nPathId) && r.nPathId != currentPathIndex &&
            r.fLifeTime < now - r.fObjPlacedTime)
            placed.erase(placed.begin() + i);
    }
}

// Refills the store's shared scratch array with the candidate's street, which both neighbour
// searches read, so any earlier snapshot is lost. Only the nearest object on each side is tested.
bool KRX_PathInfo::isSelectedStaticObjCollidedWithAlreadyPlacedObjects(const KRX_ObjInfo& c) {
    objDetInCurPath(c.nPathId);
    const auto& obj = pObj->obj;
    // Dynamic neighbours block in any lane, static ones only in their own.
    auto blocks = [&](const KRX_ObjInfo& o) { return o.objPlaceType == OPT_Dynamic || o.fOffset == c.fOffset; };
    if (int a = findNxtObjIdBasedDistinFrwdPath(c.fDistFrmStrtPnt); a >= 0) {
        const auto& o = obj[a];
        // Half the width plus the free gap: a site at 50, 4 wide with gap 3, reaches 55. A
        // neighbour at 56, 2 wide with gap 1, begins at 54 and overlaps; at 60 it begins at 58 and
        // is clear.
        const float front = c.fDistFrmStrtPnt + c.fWidth / 2 + c.fMinDstBwObj;
        if (front > o.fDistFrmStrtPnt - o.fWidth / 2 - o.fMinDstBwObj && blocks(o)) return true;
        // Vehicles get a fixed clearance in whatever lane they are: with the reach at 55, one at
        // 59 blocks because 59 - 5 = 54.
        if (o.objType == Collision_Type_Vehicle && front > o.fDistFrmStrtPnt - kVehicleClearance) return true;
    }
    if (int b = findNxtObjIdBasedDistinRevPath(c.fDistFrmStrtPnt); b >= 0) {
        const auto& o = obj[b];
        const float back = c.fDistFrmStrtPnt - c.fWidth / 2 - c.fMinDstBwObj;
        if (o.fDistFrmStrtPnt + o.fWidth / 2 + o.fMinDstBwObj > back && blocks(o)) return true;
        if (o.objType == Collision_Type_Vehicle && o.fDistFrmStrtPnt + kVehicleClearance > back) return true;
    }
    return false;
}

void KRX_PathInfo::StaticObjPlacingInfoselection(const std::vector<int>& PIDx) {
    for (int street : PIDx) {
        // A draw above the chance skips the whole street; with 20 set, a draw of 20 still goes on
        // and 21 does not.
        if (getRandomNumber(100) > KRX_Constants::nValfrStaticObjEnablingInPath) continue;
        const int chance = KRX_Constants::nValArrForEachStaticObjEnableProbability[0];
        for (auto& r : StaticObjDetailsInGivenPath(street)) {
            // Compares ids over all streets, so one id never has two placed records at a time.
            if (isStaticObjAlreadyPlaced(r.objID)) continue;
            // The snapshot is taken anew for each candidate, so sites appended earlier in this
            // loop already count as neighbours.
            if (isSelectedStaticObjCollidedWithAlreadyPlacedObjects(r)) continue;
            if (eng::Random::range(0, 100) > chance) continue;
            if (r.objID == kNeverPlacedA || r.objID == kNeverPlacedB) continue;
            r.bDisabled = false;
            // The same clock that RemoveTimeExceeded_StaticObj measures lifetimes against.
            r.fObjPlacedTime = sinceLevelLoad();
            pObj->staticObj_PlacedDetails.push_back(std::move(r));
        }
    }
}

// Starts from the all-hidden state and then opens what the list names, so it can be called after
// any change; with an empty list every site ends hidden and every lid closed.
void KRX_PathInfo::Enable_PlacedStaticObjects() {
    auto& sites = pObj->StaticGameObjectsArray;
    const std::string cap = KRX_Constants::Cap;
    // Every lid closed and every site hidden; a scene object missing from the scene is passed over.
    for (auto& ref : sites)
        if (auto* o = ref.get()) {
            if (o->name.ends_with(cap))
                o->setActive(true);
            else
                showSite(*o, false);
        }
    for (const auto& r : pObj->staticObj_PlacedDetails) {
        // A disabled record stays in the list but leaves its site hidden or its pit closed.
        if (r.bDisabled) continue;
        const std::string lid = r.objName + cap;
        for (auto& ref : sites) {
            auto* o = ref.get();
            if (!o) continue;
            if (isPit(r.objID) && o->name == lid) {
                o->setActive(false);  // the pit opens
                break;
            }
            if (o->name == r.objName) {
                showSite(*o, true);
                break;
            }
        }
    }
}
