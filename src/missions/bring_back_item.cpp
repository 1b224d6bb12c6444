// The bring-back mission's item and where it lies, and the companion who waits at the start as the spot to
// bring it back to.

#include "content/content_kinds.h"
#include "content/obj_info.h"
#include "content/obj_placing.h"
#include "content/objects.h"
#include "core/constants.h"
#include "core/hero.h"
#include "missions/missions.h"
#include "robbers/character_layers.h"
#include "streets/path_info.h"

namespace {

constexpr int kSpotSearches = 8;   // tries of the distance search and the fallback before the last resort
constexpr float kItemLift = 0.5f;  // share of the hero's height the item floats above the street
constexpr float kFlatCollider = 0.006f;
constexpr float kCompanionAhead = 0.3f;
constexpr float kCompanionBeside = 0.25f;
// The item's spot as a placed record: its size across and along the street and its top and lower edge in
// world units, seconds it lives, and the gap other placements keep from it.
constexpr float kSpotLength = 0.5f, kSpotWidth = 0.25f, kSpotHeight = 0.35f, kSpotLowerEdge = 0.25f;
constexpr float kSpotLifeTime = 5.0f, kSpotMinGap = 2.0f;

eng::Object* itemTemplate(int id) {
    using P = KRX_ObjPlacing;
    switch (id) {
        case Hat:
            return P::coll_Hat.get();
        case Cooler:
            return P::coll_Cooler.get();
        case Ring:
            return P::coll_Ring.get();
        case Pendant:
            return P::coll_Chain.get();
        case Carcanet:
            return P::coll_Necklace.get();
        case Torc:
            return P::coll_Necklace1.get();
        case Necklace:
            return P::coll_Necklace2.get();
        default:
            return P::Bag.get();
    }
}

bool found(eng::Vec3 spot) {
    return spot != eng::Vec3(0);
}

}  // namespace

// Both searches record the spot they find in the mission item list. They draw streets at random, so a miss
// is tried again; the street's origin is never a spot. Only when every try misses does the item lie at the
// far end of the start street.
eng::Vec3 KRX_Hero::bringBackSpot(float distance) {
    KRX_PathInfo& mover = *PlayerObj;
    for (int attempt = 0; attempt < kSpotSearches; ++attempt) {
        eng::Vec3 spot = mover.findPos_Based_AbsoluteDist(mover.nGameStrtPath, mover.nGameStrtPoint,
                                                          mover.bTraverseReverse, distance);
        if (found(spot)) return spot;
        spot = mover.bringBackHere_DataSel(mover.nGameStrtPath);
        if (found(spot)) return spot;
    }
    const int street = mover.nGameStrtPath;
    const float end = mover.bTraverseReverse ? 0.0f : mover.pathLength[street];
    const eng::Vec3 spot = mover.findPos(street, end, 0);
    recordBringBackSpot(street, end, spot);
    return spot;
}

void KRX_Hero::recordBringBackSpot(int street, float distance, eng::Vec3 spot) {
    PlayerObj->pObj->missionObj_PlacedDetails.emplace_back(
        OPT_Dynamic, street, distance, 0.0f, spot, eng::Vec3(0), -1, -1, "null", kSpotLength, kSpotWidth, kSpotHeight,
        kSpotLowerEdge, false, static_cast<float>(eng::Time::time()), kSpotLifeTime, kSpotMinGap, false);
}

void KRX_Hero::BringBackItem_instantiation(int id, eng::Vec3 pos) {
    using namespace KRX_Constants;
    if (eng::Object* original = itemTemplate(id)) {
        eng::Object* item = eng::Object::instantiate(*original, eng::Vec3(pos.x, pos.y + HeroHeight * kItemLift, pos.z),
                                                     eng::Quat(1, 0, 0, 0));
        item->name = "BB_ColItem";
        item->tag = Tag_BB_Item;
        item->layer = KRX_Layers::named(layer_CollisionCheck);
        auto* box = item->get<eng::BoxCollider>();
        if (!box) box = item->add<eng::BoxCollider>();
        box->size = eng::Vec3(box->size.x, kFlatCollider, box->size.z);
        BB_CollectionItem = item;
    }
    bHasPicked_BBitem = false;
    if (eng::Object* glow = KRX_ObjPlacing::BB_DestinationArea.get())
        BB_CollectionItemGlow = eng::Object::instantiate(*glow, pos, eng::Quat(1, 0, 0, 0));
}

void KRX_Hero::placeBringBackCompanion() {
    KRX_PathInfo& mover = *PlayerObj;
    eng::Object* hero = player.get();
    const int street = mover.nGameStrtPath;
    if (BB_CollectionItem && hero)
        BB_TarAbsDistfrmStrt = glm::length(BB_CollectionItem->transform().position() - hero->transform().position());
    const int end = mover.bTraverseReverse ? mover.pointCount[street] - 1 : 0;
    const eng::Vec3 from = mover.pointPos[street][end];
    eng::Vec3 dir = PlayerCurPos - from;
    dir = glm::length(dir) > 0 ? glm::normalize(dir) : eng::Vec3(0, 0, 1);
    const eng::Vec3 at = PlayerCurPos + kCompanionAhead * dir + kCompanionBeside * glm::cross(eng::Vec3(0, 1, 0), dir);
    heroine_DataSel(at, hero ? hero->transform().rotation() : eng::Quat(1, 0, 0, 0));
    if (eng::Object* heroine = Heroine.get(); heroine && hero)
        heroine->transform().lookAt(hero->transform().position());
    mover.pObj->missionObj_PlacedDetails.emplace_back(
        OPT_Dynamic, street, mover.fDistFrmStrtPnt, mover.fTotalOffsetDeviation,
        Heroine ? Heroine->transform().position() : at, eng::Vec3(0), -1, -1, "null", 0.5f, 0.5f, 0.25f, 0.25f, false,
        static_cast<float>(eng::Time::time()), 10.0f, 7.0f, false);
}
