#pragma once
// The street-object templates (one parked copy each), the fixed pools of obstacles, parked vehicles and
// coins, and the lists of what is shown. Class-wide state only: one of each at a time. Every showing
// operation hides its whole kind and shows its list again from the first record, so the scene mirrors
// the store.

#include <array>
#include <vector>

#include "content/obj_info.h"
#include "engine/engine.h"

class KRX_ObjPlacing {
public:
    static constexpr int kObsKinds = 15;
    static constexpr int kVehicleKinds = 4;
    static constexpr int kLetters = 26;

    static inline eng::Ref<eng::Object> coin, coin_2x, coin_3x;
    static inline eng::Ref<eng::Object> Anim_coin, Anim_coin_2x, Anim_coin_3x;  // copied by the magnet's pull
    static inline eng::Ref<eng::Object> Bag, Suitcase;
    static inline eng::Ref<eng::Object> kick_Football_White, kick_Football_Yellow, kick_Rugby_Blue, Kick_Rugby_Brown;
    static inline eng::Ref<eng::Object> Throw_Bottle, Throw_BottleCrackAnim;

    static inline int nObsCount = 15;     // copies per obstacle kind
    static inline int nVehicleCount = 5;  // copies per vehicle kind

    // Obstacle pools, in the order of the obstacle table: 100-103, 200-206, 605-608.
    static inline std::vector<eng::Ref<eng::Object>> _Three_laneBlock_Orange, _Three_laneBlock_Red,
        _Single_LaneJump_Red, _Single_LaneJump_Orange, _Three_laneSlide_Red, _Three_laneSlide_Orange,
        _Three_laneSlide1_Red, _Three_laneSlide1_Orange, _Single_LaneSlide_Red, _Single_LaneSlide_Orange,
        _Two_LaneSlide, _Single_LaneBlock_Barrel_B, _Single_LaneBlock_Barrel_R, _Single_LaneBlock_R,
        _Single_LaneBlock_O;
    // Parked-vehicle pools: 400 police car, 401 food van, 402 taxi, 403 ice-cream van.
    static inline std::vector<eng::Ref<eng::Object>> _Car_Cop, _Car_FoodVan, _Car_Taxi, _Car_IceVan;

    static inline eng::Ref<eng::Object> spl_MagnetYellow, spl_PotionGreen, spl_PotionBig, spl_Coin_2x, spl_Coin_3x,
        spl_Bomb, spl_Trap, spl_Auto, spl_SpdInc, spl_SpdDec;
    static inline eng::Ref<eng::Object> coll_Diamond, coll_Necklace, coll_Necklace1, coll_Necklace2, coll_Chain,
        coll_Ring, coll_Hat, coll_Cooler;
    static inline eng::Ref<eng::Object> EndWall, Glow_Spin, BB_DestinationArea;

    static inline std::array<eng::Ref<eng::Object>, kLetters> Alphabetics_Gameobjects{};
    // Character codes 'A'..'Z' by letter index (the letter loader writes the same values).
    static inline std::array<int, kLetters> Alphabetics = [] {
        std::array<int, kLetters> codes{};
        for (int i = 0; i < kLetters; ++i) codes[i] = 'A' + i;
        return codes;
    }();

    static inline std::vector<eng::Ref<eng::Object>> dynObjList;  // in the order of the shown objFrDraw records
    static inline std::vector<eng::Ref<eng::Object>> Coin_PlacingList;
    static inline std::vector<eng::Ref<eng::Object>> missionObjInstanceList;
    static inline std::vector<eng::Ref<eng::Object>> splPowersInstanceList;
    static inline std::vector<eng::Ref<eng::Object>> GlowInstanceList;

    static inline eng::Vec3 tPos{300, -100, 300};  // where templates and idle pool copies are parked
    static inline int nCoinCount = 150;
    static inline std::vector<eng::Ref<eng::Object>> _Coins;

    // Start-up: every template and pool, once.
    static void objInstantiating();

    static void objDestruction();
    static void objPlaceAtRuntime(std::vector<KRX_ObjInfo>& list);
    static void Coin_Destruction();
    // Puts away the shown street coins that lie behind the hero, between him and the camera: he runs on
    // away from them and cannot take them any more.
    static void hideCoinsBehind(eng::Vec3 hero, eng::Vec3 camera);
    static void Coin_Placing(const std::vector<KRX_ObjInfo>& list);
    static void Rotation_Coin();
    static void collectionItemsDestruction();
    static void CollectionItemPlacing(const std::vector<KRX_ObjInfo>& list);
    static void Rotate_CollectionItems_Coins();
    static void wordPlacing(const std::vector<KRX_ObjInfo>& list);
    static void splPowersobjDestruction();
    static void glowObjDestruction();
    static void splPowersPlacing(const std::vector<KRX_ObjInfo>& list);
    static void addGlow(eng::Vec3 position, eng::Vec3 rotation, float height);
    static void destroy_GlowObjBased_GivenPos(eng::Vec3 position);
    // 2 the doubled-coin texture, 3 the tripled, anything else the plain coin.
    static void Change_CoinTexture(int idx);
    // The bottle in the hero's hand, or nothing when PickedObj_InstanceID names no shown object.
    static eng::Object* heldBottle();

private:
    static void Load_DynamicObstacles();
    static void Load_splPowersObjectes();
    static void load_CoinDatas();
    static void loadAllAlphabetics();
};

// Vehicles that would drive; nothing fills their list, so they are loaded and never shown.
class KRX_MovingObjPlacing {
public:
    static inline eng::Ref<eng::Object> Car_Taxi, Car_Cop, Car_FoodVan, Car_IceVan;
    static inline std::vector<eng::Ref<eng::Object>> MovObjList;

    static void MovingObjInstantiating();
    static void MovObjDestruction();
};
