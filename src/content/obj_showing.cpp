// Turning the store's lists into scene objects and taking them away again. Every showing hides its whole
// kind first and shows its list from the first record, so the scene always mirrors the store.

#include <string>

#include "content/content_kinds.h"
#include "content/content_run.h"
#include "content/objects.h"
#include "content/pool_kinds.h"
#include "content/power_rows.h"
#include "content/street_object_motion.h"
#include "core/constants.h"
#include "core/hero.h"
#include "robbers/surprise_ai_player.h"
#include "streets/path_info.h"
#include "ui/game_view.h"

namespace {

constexpr float kFlownObjectLinger = 5.0f;  // seconds a flying ball or bottle stays after its kind is hidden
// objPlaceAtRuntime clears the rotation of records on this street.
constexpr int kUnturnedStreet = 25;
constexpr float kShowBehindMargin = 0.5f;
// A squared distance: positions less than 0.00001 apart count as the same place.
constexpr float kSamePlaceSq = 1e-10f;
constexpr int kBottleId = 700;
constexpr int kBallFirst = 500, kBallLast = 503;
constexpr float kGlowSpin = 25;
constexpr int kStaggerStart = 30, kStaggerStep = 2, kStaggerTop = 60;

eng::Quat turned(const KRX_ObjInfo& r) {
    return eng::math::euler(0, r.objRot.z, 0);
}

eng::Vec3 lifted(const KRX_ObjInfo& r, float lift) {
    return r.ObjPos + eng::Vec3(0, lift, 0);
}

// An empty template gives no object, so each caller tests the result and skips the record.
eng::Object* copyAt(const eng::Ref<eng::Object>& tmpl, eng::Vec3 pos, eng::Quat rot) {
    if (!tmpl) return nullptr;
    return eng::Object::instantiate(*tmpl, pos, rot);
}

// A collider of any shape is enough to leave the object as it is; the box is only for models
// without one.
void giveBox(eng::Object& o) {
    if (!o.get<eng::Collider>()) o.add<eng::BoxCollider>()->fitToMeshes();
}

void setCoinTexture(eng::Object& o, eng::Texture* t) {
    if (auto* mr = o.getInChildren<eng::MeshRenderer>(true))
        if (auto* m = mr->material()) m->mainTexture = t;
}

eng::Texture* objectTexture(const char* name) {
    return eng::Resources::texture(std::string(KRX_Constants::Path_ObjTextures) + name);
}

// Spreads the spin speeds so that neighbours do not turn in step. The additions run 30, 32 and so
// on up to 60, then start over, so the seventeenth spinning object gets 30 again. Objects without
// a spin use up no step. The value is added to the current speed, so a repeated call on the same
// objects makes them faster still.
void stagger(std::vector<eng::Ref<eng::Object>>& list) {
    int add = kStaggerStart;
    for (auto& ref : list) {
        auto* o = ref.get();
        if (!o) continue;
        auto* spin = o->getInChildren<KRX_CoinRotation>(true);
        if (!spin) continue;
        spin->RotateSpeed += static_cast<float>(add);
        add += kStaggerStep;
        if (add > kStaggerTop) add = kStaggerStart;
    }
}

// References whose object is already gone are passed over, then the list is emptied, so calling it
// twice does no harm.
void destroyAll(std::vector<eng::Ref<eng::Object>>& list) {
    for (auto& ref : list)
        if (auto* o = ref.get()) eng::Object::destroy(o);
    list.clear();
}

// Returns a pointer into the table itself, not a copy: objPlaceAtRuntime subtracts the table start
// from it to find the kind's counter.
const KRX_PoolKind* obstaclePool(int id) {
    for (const auto& k : kKrxObstaclePools)
        if (k.objId == id) return &k;
    return nullptr;
}

const KRX_VehicleKind* vehiclePool(int id) {
    for (const auto& k : kKrxVehiclePools)
        if (k.objId == id) return &k;
    return nullptr;
}

eng::Ref<eng::Object> ballTemplate(int id) {
    switch (id) {
        case 500:
            return KRX_ObjPlacing::Kick_Rugby_Brown;
        case 501:
            return KRX_ObjPlacing::kick_Football_White;
        case 502:
            return KRX_ObjPlacing::kick_Football_Yellow;
        // Stands for 503, as objPlaceAtRuntime asks only for ids 500 to 503.
        default:
            return KRX_ObjPlacing::kick_Rugby_Blue;
    }
}

eng::Ref<eng::Object> collectibleTemplate(int id) {
    using P = KRX_ObjPlacing;
    switch (id) {
        case Diamonds:
            return P::coll_Diamond;
        case Pendants:
            return P::coll_Chain;
        case Rings:
            return P::coll_Ring;
        case Hats:
            return P::coll_Hat;
        case Coolers:
            return P::coll_Cooler;
        case Carcanets:
            return P::coll_Necklace;
        case Torcs:
            return P::coll_Necklace1;
        case Necklaces:
            return P::coll_Necklace2;
        // An unknown id yields an empty template, so CollectionItemPlacing shows nothing for that
        // record.
        default:
            return {};
    }
}

eng::Ref<eng::Object> powerTemplate(int id) {
    using P = KRX_ObjPlacing;
    // Must follow the order of the power ids, since the place in this table is the id minus
    // kFirstPowerId. An entry out of place would show the wrong pickup.
    const eng::Ref<eng::Object>* t[] = {&P::spl_MagnetYellow, &P::spl_PotionGreen, &P::spl_PotionBig, &P::spl_Coin_2x,
                                        &P::spl_Coin_3x,      &P::spl_Bomb,        &P::spl_Trap,      &P::spl_Auto,
                                        &P::spl_SpdInc,       &P::spl_SpdDec};
    if (id < kFirstPowerId || id > kLastPowerId) return {};
    return *t[id - kFirstPowerId];
}

// An object without a body counts as resting, and so does one whose velocity is exactly zero.
bool isFlying(eng::Object& o) {
    auto* body = o.get<eng::Body>();
    return body && body->velocity() != eng::Vec3(0);
}

}  // namespace

// The index refers to dynObjList. After objDestruction has emptied that list, this returns nothing
// until objPlaceAtRuntime has shown objects again.
eng::Object* KRX_ObjPlacing::heldBottle() {
    const int i = KRX_Objects::PickedObj_InstanceID;
    if (i < 0 || i >= static_cast<int>(dynObjList.size())) return nullptr;
    return dynObjList[i].get();
}

// Pool objects are only switched off for reuse, while balls and bottles are copies of their own
// and are destroyed. Both kinds share dynObjList, and the tag tells them apart.
void KRX_ObjPlacing::objDestruction() {
    for (auto& ref : dynObjList) {
        auto* o = ref.get();
        if (!o) continue;
        if (o->tag != KRX_Constants::Tag_ThrowObj && o->tag != KRX_Constants::Tag_KickObj) continue;
        // A kicked or thrown object in flight finishes its flight first, tracked or not.
        eng::Object::destroy(o, isFlying(*o) ? kFlownObjectLinger : 0.0f);
    }
    // Emptied even though flying objects still exist: from here on they are no longer tracked and
    // vanish when their linger time is over.
    dynObjList.clear();
    for (const auto& k : kKrxObstaclePools)
        for (auto& ref : *k.pool)
            if (auto* o = ref.get()) o->setActive(false);
    // Engine sounds of this index are stopped before the vehicles are switched off. The size tests
    // let this run while the pools are still empty.
    for (int i = 0; i < nVehicleCount; ++i) {
        for (const auto& k : kKrxVehiclePools)
            if (i < static_cast<int>(k.pool->size()))
                if (auto* o = (*k.pool)[i].get())
                    if (auto* s = o->get<eng::AudioSource>()) s->stop();
        for (const auto& k : kKrxVehiclePools)
            if (i < static_cast<int>(k.pool->size()))
                if (auto* o = (*k.pool)[i].get()) o->setActive(false);
    }
    // The surprise runner's bottle is in no list and is found by name. It is kept while he stands
    // ready to throw, since hiding the street objects would otherwise take it out of his hand.
    const bool runnerHoldsBottle =
        KRX_SurpriseAIplayer::SurpriseAI && KRX_SurpriseAIplayer::playerAction == stand_Throw;
    if (!runnerHoldsBottle)
        if (auto* b = eng::Object::find(std::string(KRX_Constants::SurpriseAIplayer) + KRX_Constants::Tag_ThrowObj))
            eng::Object::destroy(b);
}

// Expects objDestruction to have run. The counters start at zero on each call, so without it the
// same pool copies would be moved to new places and entered in dynObjList twice.
void KRX_ObjPlacing::objPlaceAtRuntime(std::vector<KRX_ObjInfo>& list) {
    int obstacleNext[kObsKinds] = {};
    int vehicleNext[kVehicleKinds] = {};
    const bool sound = KRX_GameView::pHero && KRX_GameView::pHero->soundOn();
    for (auto& r : list) {
        // Skipped records leave no gap in dynObjList: if record 0 is static, record 1 becomes
        // entry 0. An index into the one is therefore no index into the other.
        if (r.objPlaceType == OPT_Static) continue;
        // The bottle being held is recognised by the place its record was laid at, because its
        // earlier copy and index are gone by now.
        const eng::Vec3 d = KRX_Objects::ThrowObj_Placed_Pos - r.ObjPos;
        const bool held = glm::dot(d, d) < kSamePlaceSq;
        // Written back into the caller's list, which is why the list is not const.
        if (r.nPathId == kUnturnedStreet) r.objRot = eng::Vec3(0);
        const eng::Quat rot = turned(r);
        if (const auto* k = obstaclePool(r.objID)) {
            // The distance from the table start is the kind's number, so the third kind counts
            // with obstacleNext[2].
            int& next = obstacleNext[k - kKrxObstaclePools];
            // A record beyond the pool is left out, not queued: with 15 copies, the sixteenth
            // obstacle of one kind is not shown.
            if (next >= static_cast<int>(k->pool->size()) || next >= nObsCount) continue;
            if (auto* o = (*k->pool)[next++].get()) {
                o->setActive(true);
                o->transform().setPosition(r.ObjPos);
                o->transform().setRotation(rot);
                dynObjList.emplace_back(o);
            }
        } else if (const auto* v = vehiclePool(r.objID)) {
            int& next = vehicleNext[v - kKrxVehiclePools];
            if (next >= static_cast<int>(v->pool->size()) || next >= nVehicleCount) continue;
            if (auto* o = (*v->pool)[next++].get()) {
                o->setActive(true);
                o->transform().setPosition(r.ObjPos);
                o->transform().setRotation(rot);
                // The sound setting is read once per call, so a later change reaches parked
                // vehicles at the next placing.
                if (auto* s = o->get<eng::AudioSource>(); s && sound) s->play();
                dynObjList.emplace_back(o);
            }
        } else if ((r.objID >= kBallFirst && r.objID <= kBallLast) || r.objID == kBottleId) {
            const bool bottle = r.objID == kBottleId;
            auto* o = copyAt(bottle ? Throw_Bottle : ballTemplate(r.objID), r.ObjPos, rot);
            if (!o) continue;
            o->name = std::to_string(r.objID);
            // objDestruction destroys only objects with one of these two tags; a copy without
            // either would stay in the scene.
            o->tag = bottle ? KRX_Constants::Tag_ThrowObj : KRX_Constants::Tag_KickObj;
            giveBox(*o);
            dynObjList.emplace_back(o);
            // The held bottle is known by where its new copy went, not by its record's index.
            if (bottle && held) KRX_Objects::PickedObj_InstanceID = static_cast<int>(dynObjList.size()) - 1;
        }
    }
}

void KRX_ObjPlacing::Coin_Destruction() {
    for (auto& ref : _Coins) {
        auto* o = ref.get();
        if (!o) continue;
        o->transform().setPosition(tPos);
        // Takes back what stagger added; otherwise the pooled coins would spin faster after every
        // showing.
        if (auto* spin = o->getInChildren<KRX_CoinRotation>(true)) spin->RotateSpeed = 20;
        o->setActive(false);
    }
    Coin_PlacingList.clear();
}

void KRX_ObjPlacing::hideCoinsBehind(eng::Vec3 hero, eng::Vec3 camera) {
    // The flat vector from camera to hero; its length is how far back coins are hidden. With the
    // hero at z 10 and the camera at z 6, a coin at z 8 is put away. One at z 5 is beyond the
    // camera and one at z 12 is ahead of him, so both stay.
    const eng::Vec3 ahead{hero.x - camera.x, 0, hero.z - camera.z};
    const float reachSq = ahead.x * ahead.x + ahead.z * ahead.z;
    std::erase_if(Coin_PlacingList, [&](const eng::Ref<eng::Object>& ref) {
        eng::Object* o = ref.get();
        if (!o) return false;
        const eng::Vec3 at = o->transform().position();
        const eng::Vec3 back{at.x - hero.x, 0, at.z - hero.z};
        // Only the stretch of his own street between him and the camera: coins farther away or to the side
        // may lie on a street he still turns into.
        if (back.x * ahead.x + back.z * ahead.z >= 0 || back.x * back.x + back.z * back.z > reachSq) return false;
        o->transform().setPosition(tPos);
        o->setActive(false);
        return true;
    });
}

// Expects Coin_Destruction first: this only switches coins on, so earlier coins would stay visible
// and be listed twice. Record k takes coin k, and a skipped record leaves its coin unused.
void KRX_ObjPlacing::Coin_Placing(const std::vector<KRX_ObjInfo>& list) {
    auto* hero = KRX_GameView::pHero;
    const bool twice = hero && hero->bCoin_2x, thrice = hero && hero->bCoin_3x;
    // If both multipliers are on, the doubled picture wins, as in CollectionItemPlacing.
    eng::Texture* tex = objectTexture(twice ? "Coin_2x" : (thrice ? "Coin_3x" : "Coin"));
    KRX_PathInfo* mover = hero ? hero->PlayerObj.get() : nullptr;
    for (int k = 0; k < static_cast<int>(list.size()); ++k) {
        const auto& r = list[k];
        if (mover && r.nPathId == mover->currentPathIndex) {
            // Record distances run from the street's first waypoint, so for a hero running in
            // reverse they are turned round. On a street of length 100, a record at 30 lies at 70
            // for him. Once he has run 69.8 it is left out, because 70 is less than 70.3; at 69 it
            // is still shown.
            const float along =
                mover->bTraverseReverse ? mover->pathLength[r.nPathId] - r.fDistFrmStrtPnt : r.fDistFrmStrtPnt;
            if (along < mover->fDistFrmStrtPnt + kShowBehindMargin) continue;
        }
        if (k >= static_cast<int>(_Coins.size())) continue;
        auto* o = _Coins[k].get();
        if (!o) continue;
        o->setActive(true);
        o->transform().setPosition(lifted(r, r.fHeight));
        o->transform().setRotation(turned(r));
        if (tex) setCoinTexture(*o, tex);
        Coin_PlacingList.emplace_back(o);
    }
}

void KRX_ObjPlacing::Rotation_Coin() {
    // Works on the shown coins, so it has an effect only after Coin_Placing has filled the list.
    stagger(Coin_PlacingList);
}

void KRX_ObjPlacing::collectionItemsDestruction() {
    destroyAll(missionObjInstanceList);
}

// Adds to missionObjInstanceList without emptying it, unlike wordPlacing, so
// collectionItemsDestruction has to come first when the list is shown anew.
void KRX_ObjPlacing::CollectionItemPlacing(const std::vector<KRX_ObjInfo>& list) {
    auto* hero = KRX_GameView::pHero;
    for (const auto& r : list) {
        const bool coins = r.objID == Coins;
        eng::Ref<eng::Object> tmpl =
            coins ? (hero && hero->bCoin_2x ? coin_2x : (hero && hero->bCoin_3x ? coin_3x : coin))
                  : collectibleTemplate(r.objID);
        // ObjPos lies at the foot of the object, and half the height lifts the copy to its middle.
        auto* o = copyAt(tmpl, lifted(r, r.fHeight / 2), turned(r));
        if (!o) continue;
        missionObjInstanceList.emplace_back(o);
        if (coins) {
            // Mission coins are finished here: they keep the tag and layer of their template and
            // get no bounce or widened box.
            o->name = "MissionCoins";
            continue;
        }
        o->name = std::to_string(r.objID);
        o->tag = KRX_Constants::Tag_CollectionObj;
        o->layer = kKrxCollisionLayer;
        giveBox(*o);
        // Doubles the box across the item so it is easier to touch. Only this copy's box changes,
        // and an item with another collider shape keeps its size.
        if (auto* box = o->get<eng::BoxCollider>()) box->size.x *= 2;
        // Neck jewellery turns, with a random extra speed per piece; the remaining items bounce
        // instead.
        if (r.objID == Pendants || r.objID == Carcanets || r.objID == Torcs || r.objID == Necklaces) {
            auto* spin = o->get<KRX_CoinRotation>();
            if (!spin) spin = o->add<KRX_CoinRotation>();
            spin->RotateSpeed += static_cast<float>(eng::Random::range(5, 10));
        } else if (!o->get<KRX_ObjBouncing>()) {
            o->add<KRX_ObjBouncing>();
        }
    }
}

// Reaches whatever in the list has a spin, so jewellery and letters are sped up as well as mission
// coins.
void KRX_ObjPlacing::Rotate_CollectionItems_Coins() {
    stagger(missionObjInstanceList);
}

void KRX_ObjPlacing::wordPlacing(const std::vector<KRX_ObjInfo>& list) {
    // Letters share this list with the collection items, so showing a word also removes any items
    // still in the scene.
    destroyAll(missionObjInstanceList);
    for (const auto& r : list) {
        // The id is the letter index and is used on two arrays of 26, so anything outside 0 to 25
        // is dropped.
        if (r.objID < 0 || r.objID >= kLetters) continue;
        auto* o = copyAt(Alphabetics_Gameobjects[r.objID], lifted(r, r.fHeight / 2), turned(r));
        if (!o) continue;
        missionObjInstanceList.emplace_back(o);
        // The name is the letter itself: id 2 becomes "C".
        o->name = std::string(1, static_cast<char>(Alphabetics[r.objID]));
        o->tag = KRX_Constants::Tag_Letter;
        o->layer = kKrxCollisionLayer;
        giveBox(*o);
        auto* spin = o->get<KRX_CoinRotation>();
        if (!spin) spin = o->add<KRX_CoinRotation>();
        // Set, not added to, so every letter starts at the same speed.
        spin->RotateSpeed = 20;
    }
}

void KRX_ObjPlacing::splPowersobjDestruction() {
    destroyAll(splPowersInstanceList);
    // Glows mark bomb pickups and have a list of their own; they must go together with the pickups
    // or they would be left standing alone.
    glowObjDestruction();
}

void KRX_ObjPlacing::glowObjDestruction() {
    destroyAll(GlowInstanceList);
}

void KRX_ObjPlacing::splPowersPlacing(const std::vector<KRX_ObjInfo>& list) {
    splPowersobjDestruction();
    for (const auto& r : list) {
        auto* o = copyAt(powerTemplate(r.objID), lifted(r, r.fHeight / 2), turned(r));
        if (!o) continue;
        // Only the name is given here; tag, layer, collider and motion were set up on the template
        // by Load_splPowersObjectes.
        o->name = std::to_string(r.objID);
        splPowersInstanceList.emplace_back(o);
        // The glow takes the same place, turn and half-height lift as the bomb, and is destroyed
        // separately by position.
        if (r.objID == powers::Bomb) addGlow(r.ObjPos, r.objRot, r.fHeight);
    }
}

void KRX_ObjPlacing::addGlow(eng::Vec3 position, eng::Vec3 rotation, float height) {
    auto* o = copyAt(Glow_Spin, position + eng::Vec3(0, height / 2, 0), eng::math::euler(0, rotation.z, 0));
    if (!o) return;
    o->tag = KRX_Constants::Tag_Glow;
    o->add<KRX_Rotation_X_axis>()->RotateSpeed = kGlowSpin;
    o->add<KRX_ObjBouncing>();
    GlowInstanceList.emplace_back(o);
}

// The position must be the one handed to addGlow, unrounded, because x and z are compared exactly.
// Height is left out since addGlow lifts the glow by half the object's height. One call removes
// one glow, even if two share a place.
void KRX_ObjPlacing::destroy_GlowObjBased_GivenPos(eng::Vec3 position) {
    for (size_t i = 0; i < GlowInstanceList.size(); ++i) {
        auto* o = GlowInstanceList[i].get();
        if (!o) continue;
        const eng::Vec3 at = o->transform().position();
        if (at.x == position.x && at.z == position.z) {
            eng::Object::destroy(o);
            GlowInstanceList.erase(GlowInstanceList.begin() + static_cast<long>(i));
            // Leaving at once matters, because erasing has shifted the later entries.
            return;
        }
    }
}

// Repaints only coins that are showing; the idle ones get the current picture from Coin_Placing
// when they are next used.
void KRX_ObjPlacing::Change_CoinTexture(int idx) {
    eng::Texture* tex =
        idx == 3 ? HeroRunFlags::CoinBlue_3X : (idx == 2 ? HeroRunFlags::CoinOrange_2X : HeroRunFlags::CoinYellow);
    for (auto& ref : Coin_PlacingList)
        if (auto* o = ref.get()) setCoinTexture(*o, tex);
    // The mission list holds coins only in this kind of mission; otherwise its jewellery or
    // letters would be painted with the coin picture.
    if (KRX_ContentRun::missionType() == MT_Collection && KRX_ContentRun::mission().nCollectionInnerItemType == Coins)
        for (auto& ref : missionObjInstanceList)
            if (auto* o = ref.get()) setCoinTexture(*o, tex);
}

void KRX_MovingObjPlacing::MovObjDestruction() {
    destroyAll(MovObjList);
}
