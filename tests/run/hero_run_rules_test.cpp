/*
 * Sends touches to a real hero controller inside an engine session and checks what they leave
 * behind. Each test builds tagged objects and passes their colliders straight to onTriggerEnter,
 * so no physics step or frame is needed. The tag chooses the kind of contact and the name the
 * exact obstacle or power. Game-over, coin and revive values are static and would carry over
 * between tests, so the set-up or the test itself resets those it needs.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "../streets/engine_session.h"
#include "core/constants.h"
#include "core/hero.h"
#include "engine/engine.h"
#include "streets/path_info.h"

namespace {

// A hero controller with an empty street network, no start-up and no frames run, and objects to touch.
class HeroContacts : public fixtures::EngineSession {
protected:
    void SetUp() override {
        // The engine session has to be up before the first object is created.
        EngineSession::SetUp();
        eng::Object* player = eng::Object::create("Player");
        hero = player->add<KRX_Hero>();
        // A path mover without streets is enough here: contacts read and change its speed and its
        // list of placed mission objects.
        hero->PlayerObj = std::make_shared<KRX_PathInfo>(std::vector<StreetPath>{});
        // A start time far in the past means the grace after a revive is over; with a recent one a
        // bomb would not end the run.
        KRX_Constants::useKeyLifeStartTime = -100;  // no revive grace
        KRX_Hero::bGameOver = false;
    }
    // Builds the object a test lets the hero touch and returns its collider, which is what
    // onTriggerEnter takes.
    eng::Collider& touchable(const char* tag, const char* name, eng::Vec3 at) {
        eng::Object* o = eng::Object::create(name);
        o->tag = tag;
        o->transform().setPosition(at);
        return *o->add<eng::BoxCollider>();
    }
    KRX_Hero* hero = nullptr;
};

}  // namespace

TEST_F(HeroContacts, AnObstacleStopsTheRunButNotWhileTheNextRobberRunsForTheBag) {
    // While this is set, neither an obstacle nor the end gate may end the run; the same obstacle
    // does so once it is cleared.
    hero->bNextAIPlayerGonnaPickPurse = true;
    hero->onTriggerEnter(touchable("Obj", "100", {0, 0, 5}));
    EXPECT_FALSE(KRX_Hero::bGameOver);
    hero->onTriggerEnter(touchable("MissionFailedGate", "EndGate", {0, 0, 6}));
    EXPECT_FALSE(KRX_Hero::bGameOver);

    hero->bNextAIPlayerGonnaPickPurse = false;
    hero->onTriggerEnter(touchable("Obj", "100", {0, 0, 7}));
    EXPECT_TRUE(KRX_Hero::bGameOver);
}

TEST_F(HeroContacts, TheShieldLetsTheHeroThroughObstaclesButNotTheEndGate) {
    // The shield flag covers obstacles only, so the gate that follows still ends the run.
    hero->bInvisibleMode = true;
    hero->onTriggerEnter(touchable("Obj", "402", {0, 0, 5}));
    EXPECT_FALSE(KRX_Hero::bGameOver);
    hero->onTriggerEnter(touchable("MissionFailedGate", "EndGate", {0, 0, 6}));
    EXPECT_TRUE(KRX_Hero::bGameOver);
}

TEST_F(HeroContacts, BothBodyBoxesOnOneCoinCountItOnceAndACrashStillCollectsCoins) {
    KRX_Constants::nNoOfCollectedCoins = 0;
    hero->nAIPlayerIndex = 2;
    eng::Collider& coin = touchable("Coin", "Coin_1", {0, 0, 3});
    hero->onTriggerEnter(coin);
    // The second touch stands for the hero's other body box and must not count the coin again.
    hero->onTriggerEnter(coin);
    EXPECT_EQ(KRX_Constants::nNoOfCollectedCoins, 1);
    // Robber index 2 gives 250 x 3 x 3 = 2250.
    EXPECT_EQ(hero->nScore_Coin_Chase, 2250);

    KRX_Hero::bGameOver = true;
    hero->onTriggerEnter(touchable("Coin", "Coin_2", {0, 0, 4}));
    EXPECT_EQ(KRX_Constants::nNoOfCollectedCoins, 2);
    hero->onTriggerEnter(touchable("SplPowers", "900", {0, 0, 5}));
    EXPECT_FALSE(hero->bMagnet);  // after a crash only coins are collected
}

TEST_F(HeroContacts, ASpeedPowerPickedDuringTheOtherEndsAtTheSpeedFromBeforeBoth) {
    hero->PlayerObj->speed = 4;
    hero->onTriggerEnter(touchable("SplPowers", "909", {0, 0, 5}));
    hero->onTriggerEnter(touchable("SplPowers", "908", {0, 0, 6}));
    // 4 x 0.6 x 1.25 = 3, so both factors are in force at once.
    EXPECT_FLOAT_EQ(hero->PlayerObj->speed, 4 * 0.6f * 1.25f);
    hero->splPower_Hide();
    // The speed to go back to is the one from before the first power; saving it again at the
    // second would bring back an already changed speed.
    EXPECT_EQ(hero->PlayerObj->speed, 4.0f);
}

TEST_F(HeroContacts, ABombDuringTheReviveGraceDisappearsWhileATrapStays) {
    // Puts the start of the grace at the present moment, so both touches fall inside it.
    KRX_Constants::useKeyLifeStartTime = static_cast<float>(eng::Time::time());
    eng::Collider& bomb = touchable("SplPowers", "905", {0, 0, 5});
    eng::Collider& trap = touchable("SplPowers", "906", {0, 0, 6});
    hero->onTriggerEnter(bomb);
    hero->onTriggerEnter(trap);
    EXPECT_FALSE(KRX_Hero::bGameOver);
    EXPECT_FALSE(bomb.object().activeSelf());
    EXPECT_TRUE(trap.object().activeSelf());
}

TEST_F(HeroContacts, TheLevelSetUpPutsAwayAMagnetLeftRunning) {
    hero->_Go_Magnet = eng::Object::create("MagnetPower");
    // Starts hidden, so the later check proves that the pick-up itself switched it on.
    hero->_Go_Magnet->setActive(false);
    hero->onTriggerEnter(touchable("SplPowers", "900", {0, 0, 5}));
    ASSERT_TRUE(hero->bMagnet);
    ASSERT_TRUE(hero->_Go_Magnet->activeSelf());
    // Clearing the flags alone is not enough: the magnet object has to be hidden too, or it would
    // stay visible in the next level.
    hero->resetRunRulesForLevel();  // a mission won with the magnet still on
    EXPECT_FALSE(hero->_Go_Magnet->activeSelf());
    EXPECT_FALSE(hero->bMagnet || hero->bSplPowersActivated);
}

TEST_F(HeroContacts, APickedLetterLeavesTheStoreSoNoLaterShowingBringsItBack) {
    // A reference to the store itself, so the removal made by the contact shows up here.
    auto& items = hero->PlayerObj->pObj->missionObj_PlacedDetails;
    auto letter = [](float z) {
        return KRX_ObjInfo(1, 0, z, 0, {0, 0, z}, eng::Vec3(0), 0, -1, "null", 0.25f, 1.0f, 0.3f, 0.35f, false, 0, 10,
                           4, false);
    };
    items = {letter(5), letter(9)};
    // The stored letter lies at height 0 and the touched one at 0.15, half of 0.3, so the match
    // has to allow for the lift.
    hero->onTriggerEnter(touchable("Letters", "A", {0, 0.15f, 5}));  // shown lifted by half its height
    ASSERT_EQ(items.size(), 1u);
    // The letter at 9 is left, which proves that the touched one was removed and not simply the
    // last.
    EXPECT_EQ(items[0].fDistFrmStrtPnt, 9);
}
