/*
 * Runs the steps that turn placed records into visible scene objects, and checks what is shown,
 * listed and hidden. objPlaceAtRuntime puts obstacles and bottles in dynObjList, while
 * Coin_Placing puts coins in Coin_PlacingList. The pools and these lists are static and hold
 * engine objects, so pools are filled after the engine starts and emptied before it stops.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "content/collision_based_anim_type.h"
#include "content/obj_placing.h"
#include "content_fixtures.h"
#include "core/hero.h"
#include "run/hero_run_flags.h"
#include "ui/game_view.h"

using namespace content_fixtures;

namespace {

struct Showing : EngineSession {
    void SetUp() override {
        EngineSession::SetUp();
        KRX_ObjPlacing::dynObjList.clear();
        KRX_ObjPlacing::_Three_laneBlock_Orange = {eng::Object::create("100")};  // a pool of one
        KRX_ObjPlacing::Throw_Bottle = eng::Object::create("Throw_Bottle");
        KRX_Objects::PickedObj_InstanceID = -1;
        KRX_Objects::ThrowObj_Placed_Pos = eng::Vec3(0);
    }
    // The statics drop their objects before the base class shuts the engine down.
    void TearDown() override {
        KRX_ObjPlacing::_Three_laneBlock_Orange.clear();
        KRX_ObjPlacing::Throw_Bottle.reset();
        EngineSession::TearDown();
    }
};

// pos.z doubles as the distance along the street, and each record starts with a turn of 30 about
// z.
KRX_ObjInfo record(int id, int type, eng::Vec3 pos, int street = 1) {
    return KRX_ObjInfo(1, street, pos.z, 0, pos, {0, 0, 30}, id, type, "x", 0.6f, 0.2f, 0.2f, 0, false, 0, 5, 3, false);
}

}  // namespace

TEST_F(Showing, TheHeldBottleIsFoundWhereItsNewCopyWentWhenAnEarlierRecordIsNotShown) {
    const eng::Vec3 hand{0, 0.2f, 12};
    std::vector<KRX_ObjInfo> list{record(100, Collision_Type_Jump, {0, 0, 5}),
                                  record(100, Collision_Type_Jump, {0, 0, 8}),  // the pool is used up
                                  record(700, Collision_Type_Throw, hand)};
    // The held bottle is recognised by its position, so this must equal the record's place before
    // the list is shown.
    KRX_Objects::ThrowObj_Placed_Pos = hand;
    KRX_ObjPlacing::objPlaceAtRuntime(list);
    ASSERT_EQ(KRX_ObjPlacing::dynObjList.size(), 2u);
    // The second 100 finds no free copy and is skipped, so the bottle is third in the list but
    // sits at index 1 of dynObjList.
    EXPECT_EQ(KRX_Objects::PickedObj_InstanceID, 1);
    ASSERT_NE(KRX_ObjPlacing::heldBottle(), nullptr);
    EXPECT_EQ(KRX_ObjPlacing::heldBottle()->name, "700");
    EXPECT_EQ(KRX_ObjPlacing::heldBottle()->tag, "ThrowObj");
    // Showing again takes the pool's first copy again.
    KRX_ObjPlacing::objDestruction();
    KRX_ObjPlacing::objPlaceAtRuntime(list);
    EXPECT_EQ(KRX_ObjPlacing::dynObjList[0].get(), KRX_ObjPlacing::_Three_laneBlock_Orange[0].get());
    // A place outside the shown list is no bottle at all.
    KRX_Objects::PickedObj_InstanceID = 5;
    EXPECT_EQ(KRX_ObjPlacing::heldBottle(), nullptr);
}

TEST_F(Showing, StreetTwentyFiveShowsItsObjectsUnturned) {
    std::vector<KRX_ObjInfo> list{record(700, Collision_Type_Throw, {1, 0, 3}, 25),
                                  record(700, Collision_Type_Throw, {1, 0, 4})};
    KRX_ObjPlacing::objPlaceAtRuntime(list);
    // The turn is cleared in the caller's own record, which is why the list is read after the
    // call.
    EXPECT_EQ(list[0].objRot, eng::Vec3(0));
    EXPECT_EQ(list[1].objRot.z, 30);
}

TEST_F(Showing, ACoinTheMagnetPulledIsNeverShownOrCountedAgain) {
    eng::Object* player = eng::Object::create("Player");
    KRX_Hero& hero = *player->add<KRX_Hero>();
    hero.PlayerObj = std::make_shared<KRX_PathInfo>(junctionStreets());
    hero.PlayerObj->PathInit(0, 0);
    KRX_GameView::pHero = &hero;
    KRX_ObjPlacing::_Coins = {eng::Object::create("Coin_0"), eng::Object::create("Coin_1")};
    KRX_ObjPlacing::Coin_PlacingList.clear();
    KRX_Constants::nNoOfCollectedCoins = 0;
    hero.bMagnet = true;
    KRX_Constants::fMagnetPowerStartTime = static_cast<float>(eng::Time::time());

    // One coin a metre ahead of the hero, inside the magnet's reach.
    auto& coins = hero.PlayerObj->pObj->pCoinDatas;
    coins = {KRX_ObjInfo(1, 0, 1.0f, 0, hero.PlayerObj->findPos(0, 1.0f, 0), eng::Vec3(0), 801, 7, "Coin", 0.1f, 0.1f,
                         0.15f, 0, false, 0, 5, 0.27f, false)};
    // The first pass pulls the coin, adds 1 and takes its record out of pCoinDatas, so the second
    // pass has nothing to show. If just the visible copy were hidden, the record would bring the
    // coin back and the count would be 2.
    for (int showing = 0; showing < 2; ++showing) {
        // The placement steps hide and show the street's coins again between two frames.
        KRX_ObjPlacing::Coin_Destruction();
        KRX_ObjPlacing::Coin_Placing(coins);
        hero.splPowersFunctionalities();
    }
    EXPECT_EQ(KRX_Constants::nNoOfCollectedCoins, 1);
    EXPECT_TRUE(coins.empty());
    EXPECT_TRUE(KRX_ObjPlacing::Coin_PlacingList.empty());

    // pHero points at a component that goes with the engine, so it is cleared before TearDown.
    KRX_GameView::pHero = nullptr;
    KRX_ObjPlacing::_Coins.clear();
}

TEST_F(Showing, TheCoinsBetweenTheStoppedHeroAndTheCameraArePutAway) {
    const eng::Vec3 hero{0.7f, 0.04f, -54.77f}, camera{0.7f, 0.805f, -55.78f};
    struct Case {
        const char* what;
        eng::Vec3 at;
        bool kept;
    };
    // The camera stands at z -55.78 behind the hero at -54.77, so a coin is in the way when its z
    // lies between them: -54.87 and -55.6 do, -54.55 and -56.2 do not. The last coin lies between
    // them too, but 2.5 to the side.
    const Case cases[] = {
        {"just behind him at his chest", {0.7f, 0.46f, -54.87f}, false},
        {"on the road near the camera", {0.7f, 0.1f, -55.6f}, false},
        {"just ahead of him, over the hurdle", {0.7f, 0.49f, -54.55f}, true},
        {"behind the camera", {0.7f, 0.1f, -56.2f}, true},
        {"behind him, far to the side", {-1.8f, 0.1f, -55.2f}, true},
    };
    KRX_ObjPlacing::Coin_PlacingList.clear();
    std::vector<eng::Object*> coins;
    for (const Case& c : cases) {
        eng::Object* coin = eng::Object::create(c.what);
        coin->transform().setPosition(c.at);
        coins.push_back(coin);
        KRX_ObjPlacing::Coin_PlacingList.emplace_back(coin);
    }
    KRX_ObjPlacing::hideCoinsBehind(hero, camera);
    for (size_t i = 0; i < coins.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        // The raw pointers still work after a coin is put away: it is switched off and unlisted,
        // not destroyed, and both signs must agree.
        EXPECT_EQ(coins[i]->activeSelf(), cases[i].kept);
        const bool listed =
            std::any_of(KRX_ObjPlacing::Coin_PlacingList.begin(), KRX_ObjPlacing::Coin_PlacingList.end(),
                        [&](const eng::Ref<eng::Object>& r) { return r.get() == coins[i]; });
        EXPECT_EQ(listed, cases[i].kept);
    }
    KRX_ObjPlacing::Coin_PlacingList.clear();
}
