// Loading the street-object templates and the fixed pools, once at start-up. Templates and idle copies
// are parked out of sight; obstacles, vehicles and coins are never created during a run.

#include <optional>
#include <string>

#include "content/pool_kinds.h"
#include "content/street_object_motion.h"
#include "core/constants.h"

namespace {

constexpr float kVehicleSoundMin = 4, kVehicleSoundMax = 6;
constexpr float kPowerCoinScale = 200;
constexpr float kMagnetSpin = 18;
constexpr float kCoinCapsuleHeight = 0.005f;

using P = KRX_ObjPlacing;

// Makes a new object on each call, even for a path used before; the coin models below are parked
// several times this way.
eng::Object* park(std::string_view path) {
    eng::Object& tmpl = eng::Resources::requireTemplate(path);
    return eng::Object::instantiate(tmpl, P::tPos, eng::Quat(1, 0, 0, 0));
}

// A box that came with the model keeps its size; only a newly added one is fitted to the meshes.
eng::BoxCollider& box(eng::Object& o) {
    if (auto* b = o.get<eng::BoxCollider>()) return *b;
    auto* b = o.add<eng::BoxCollider>();
    b->fitToMeshes();
    return *b;
}

// Does nothing when the picture, the renderer or the material is missing, so the object keeps the
// look it was loaded with.
void texture(eng::Object& o, const char* name, bool inHierarchy) {
    auto* tex = eng::Resources::texture(std::string(KRX_Constants::Path_ObjTextures) + name);
    auto* mr = inHierarchy ? o.getInChildren<eng::MeshRenderer>(true) : o.get<eng::MeshRenderer>();
    if (tex && mr)
        if (auto* m = mr->material()) m->mainTexture = tex;
}

template <class B>
B& ensure(eng::Object& o) {
    if (auto* b = o.get<B>()) return *b;
    return *o.add<B>();
}

// Applied before the pools are filled: the copying loops below set nothing but the name on each
// copy.
void obstacleTemplate(eng::Object& o) {
    o.tag = KRX_Constants::Tag_DynamicObj;
    o.layer = kKrxCollisionLayer;
    box(o);
}

}  // namespace

// Must run before the first showing, which copies these templates or takes objects from the pools.
// A second run would put new objects into the fields and pools without destroying the earlier
// ones.
void KRX_ObjPlacing::objInstantiating() {
    kick_Football_White = park("Objects/Kick_FootBall-white");
    kick_Football_Yellow = park("Objects/Kick_basketBall");
    kick_Rugby_Blue = park("Objects/Kick_Rugby-blue");
    Kick_Rugby_Brown = park("Objects/Kick_Rugby-brown");
    Throw_Bottle = park("Objects/Throw_Bottle");
    Throw_BottleCrackAnim = park("Objects/Throw_BottleCrackAnim");
    coll_Diamond = park("Objects/col_Dimond");
    coll_Necklace = park("Objects/col_Carcanet");
    coll_Necklace1 = park("Objects/col_Torc");
    coll_Necklace2 = park("Objects/col_Necklaces");
    coll_Chain = park("Objects/col_Chain");
    coll_Cooler = park("Objects/col_Cooler");
    coll_Ring = park("Objects/col_Ring");
    coll_Hat = park("Objects/col_Hat");
    Bag = park("Objects/Bag");
    Bag->layer = kKrxCollisionLayer;
    Suitcase = park("Objects/suitcase");
    Suitcase->layer = kKrxCollisionLayer;
    EndWall = park("Objects/EndWall");
    BB_DestinationArea = park("Objects/BB_Destination");
    Glow_Spin = park("Objects/Glow_Spin");
    Load_DynamicObstacles();
    Load_splPowersObjectes();
    load_CoinDatas();
    loadAllAlphabetics();
}

// Builds the pools in two rounds, vehicles and then obstacles: prepare one template per kind, copy
// it, destroy it. With the default counts that makes 4 x 5 = 20 vehicles and 15 x 15 = 225
// obstacles.
void KRX_ObjPlacing::Load_DynamicObstacles() {
    eng::Object* vehicles[kVehicleKinds];
    for (int k = 0; k < kVehicleKinds; ++k) {
        const auto& kind = kKrxVehiclePools[k];
        eng::Object& v = *park(kind.resource);
        obstacleTemplate(v);
        auto& s = ensure<eng::AudioSource>(v);
        s.setClip(eng::Resources::audioClip(std::string(KRX_Constants::AudioClipsPath) + kind.engineSound));
        s.setVolume(kind.volume);
        // The engine sound stays silent while a vehicle is parked; objPlaceAtRuntime starts it and
        // objDestruction stops it.
        s.playOnAwake = false;
        s.spatialBlend = 1;
        s.minDistance = kVehicleSoundMin;
        s.maxDistance = kVehicleSoundMax;
        s.loop = true;
        s.stop();
        vehicles[k] = &v;
        // Sizes the pool with empty references, so that the indexed writes in the copying loop
        // stay in range.
        kind.pool->assign(nVehicleCount, {});
    }
    // Copies named by their object id, index by index.
    for (int i = 0; i < nVehicleCount; ++i)
        for (int k = 0; k < kVehicleKinds; ++k) {
            auto* c = eng::Object::instantiate(*vehicles[k], tPos, eng::Quat(1, 0, 0, 0));
            c->name = std::to_string(kKrxVehiclePools[k].objId);
            (*kKrxVehiclePools[k].pool)[i] = c;
        }
    // The templates only served for copying and are in no pool, so they go once the last copy
    // exists.
    for (auto* v : vehicles) eng::Object::destroyNow(v);

    eng::Object* obstacles[kObsKinds];
    for (int k = 0; k < kObsKinds; ++k) {
        obstacles[k] = park(kKrxObstaclePools[k].resource);
        obstacleTemplate(*obstacles[k]);
        // nObsCount also limits how many of a kind objPlaceAtRuntime shows, so pool size and limit
        // agree as long as the count is left alone after loading.
        kKrxObstaclePools[k].pool->assign(nObsCount, {});
    }
    for (int i = 0; i < nObsCount; ++i)
        for (int k = 0; k < kObsKinds; ++k) {
            auto* c = eng::Object::instantiate(*obstacles[k], tPos, eng::Quat(1, 0, 0, 0));
            c->name = std::to_string(kKrxObstaclePools[k].objId);
            (*kKrxObstaclePools[k].pool)[i] = c;
        }
    for (auto* o : obstacles) eng::Object::destroyNow(o);
}

namespace {

enum class PowerMotion { None, Spin, Bounce };

// A power pickup's template and how it is set up: its collider (none, fitted, or with its width and depth
// set, in model units), the coin picture of a coin multiplier, and how it moves while it waits.
struct PowerTemplate {
    // Points at the static field that receives the parked object, so one loop can fill all ten.
    eng::Ref<eng::Object>* field;
    const char* resource;
    bool collider;
    // An empty value keeps the size the box already has. Both are ignored when collider is false.
    std::optional<float> width, depth;
    const char* coinPicture;
    PowerMotion motion;
};

}  // namespace

void KRX_ObjPlacing::Load_splPowersObjectes() {
    using enum PowerMotion;
    const PowerTemplate powers[] = {
        {&spl_MagnetYellow, "Objects/spl_MagnetYellow", true, 0.0025f, 0.001f, nullptr, Spin},
        {&spl_PotionGreen, "Objects/spl_MedPlus", true, 0.0035f, 0.002f, nullptr, Spin},
        {&spl_PotionBig, "Objects/spl_MedKit", true, {}, {}, nullptr, Bounce},
        {&spl_Coin_2x, "Objects/coin", true, {}, {}, "Coin2X_Multiplier", Bounce},
        {&spl_Coin_3x, "Objects/coin", true, {}, {}, "Coin3X_Multiplier", Bounce},
        {&spl_Bomb, "Objects/spl_Bomb", false, {}, {}, nullptr, Bounce},
        {&spl_Trap, "Objects/spl_Trap", true, {}, {}, nullptr, None},
        {&spl_Auto, "Objects/spl_Auto", true, 0.0025f, {}, nullptr, Bounce},
        {&spl_SpdInc, "Objects/spl_SpdInc", true, {}, {}, nullptr, Bounce},
        {&spl_SpdDec, "Objects/spl_SpdDec", true, 0.0035f, {}, nullptr, Bounce},
    };
    // First pass: park every template and fill its field. The second pass reads the objects back
    // through those fields.
    for (const auto& p : powers) {
        eng::Object& o = *park(p.resource);
        o.tag = KRX_Constants::Tag_SplPowers;
        o.layer = kKrxCollisionLayer;
        *p.field = &o;
    }
    for (const auto& p : powers) {
        eng::Object& o = **p.field;
        // Both multipliers use the plain coin model and are told apart by their picture.
        if (p.coinPicture) {
            texture(o, p.coinPicture, false);
            o.transform().setLocalScale(eng::Vec3(kPowerCoinScale));
        }
        if (p.collider) {
            // The box has its full size first, then single sides are replaced. The magnet gets x
            // 0.0025 and z 0.001 and keeps its height; spl_Auto changes only x.
            auto& b = box(o);
            if (p.width) b.size.x = *p.width;
            if (p.depth) b.size.z = *p.depth;
        }
        if (p.motion == Spin) ensure<KRX_CoinRotation>(o).RotateSpeed = kMagnetSpin;
        if (p.motion == Bounce) ensure<KRX_ObjBouncing>(o);
    }
}

void KRX_ObjPlacing::load_CoinDatas() {
    coin = park("Objects/coinModified");
    coin->layer = kKrxCollisionLayer;
    coin->tag = KRX_Constants::Tag_Coin;
    // Replaces whatever count was set before, so the pool holds 150 coins after loading.
    nCoinCount = 150;
    _Coins.assign(nCoinCount, {});
    for (int i = 0; i < nCoinCount; ++i) {
        // Layer and tag were set on the template above; each copy gets only its name here.
        // Coin_Placing uses coin k for record k, so records from index 150 on have no coin to
        // show.
        auto* c = eng::Object::instantiate(*coin, tPos, eng::Quat(1, 0, 0, 0));
        c->name = "Coin_" + std::to_string(i);
        _Coins[i] = c;
    }
    // These two stand in for the plain coin when CollectionItemPlacing shows mission coins while a
    // multiplier runs. The street coins stay the same pooled objects and only change their
    // picture.
    for (auto [field, tex] : {std::pair{&coin_2x, "Coin_2x"}, std::pair{&coin_3x, "Coin_3x"}}) {
        eng::Object& o = *park("Objects/coinModified");
        texture(o, tex, true);
        o.layer = kKrxCollisionLayer;
        o.tag = KRX_Constants::Tag_Coin;
        // Spin and trigger capsule are added in code here, while the plain coin above gets only a
        // layer and a tag.
        o.add<KRX_CoinRotation>();
        auto* capsule = o.add<eng::CapsuleCollider>();
        capsule->isTrigger = true;
        capsule->height = kCoinCapsuleHeight;
        *field = &o;
    }
    // The animated coins get no tag, layer or collider here; only the doubled and tripled ones get
    // another picture.
    Anim_coin = park("Objects/coin");
    Anim_coin_2x = park("Objects/coin");
    texture(*Anim_coin_2x, "Coin_2x", false);
    Anim_coin_3x = park("Objects/coin");
    texture(*Anim_coin_3x, "Coin_3x", false);
}

void KRX_ObjPlacing::loadAllAlphabetics() {
    for (int i = 0; i < kLetters; ++i) {
        // The model name is the prefix plus one capital letter: i = 2 asks for the one ending in
        // C.
        const std::string path = std::string(KRX_Constants::Path_Alphabetics) + static_cast<char>('A' + i);
        eng::Object* o = nullptr;
        // A lookup that may come back empty, unlike the required one in park, so one absent letter
        // does not stop the loading.
        if (auto* tmpl = eng::Resources::templateObject(path)) {
            o = eng::Object::instantiate(*tmpl, tPos, eng::Quat(1, 0, 0, 0));
        } else {
            // A missing letter model shows as a diamond; the letter keeps its slot and its code.
            o = park("Objects/Dimond");
            eng::info("no letter model {}: a diamond stands in", path);
        }
        o->layer = kKrxCollisionLayer;
        Alphabetics_Gameobjects[i] = o;
        Alphabetics[i] = 'A' + i;
    }
}

// One parked object per vehicle, apart from the pools of standing vehicles; no tag, layer, box or
// sound is set up here.
void KRX_MovingObjPlacing::MovingObjInstantiating() {
    Car_Taxi = park("Objects/Car_Taxi");
    Car_Cop = park("Objects/Car_Cop");
    Car_FoodVan = park("Objects/Car_FoodVan");
    Car_IceVan = park("Objects/Car_IceVan");
}
