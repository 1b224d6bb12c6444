/*
 * Puts a hand-built object list in a KRX_Objects store, asks CheckCollisions what a hero at a
 * given distance and lane meets, and compares the number it returns and the state it leaves
 * behind. Expected answers are 4 for a ball in reach, 6 for a bottle, 2 for a fall into a pit and
 * 11 where none of these applies. The call also writes to the store, the flags and the run
 * counters, so tests replace or reset records between checks that must stay independent.
 */
#include <gtest/gtest.h>

#include "content/collision_based_anim_type.h"
#include "content_fixtures.h"
#include "run/hero_run_flags.h"
#include "streets/anim_states_cntrler.h"

using namespace content_fixtures;

namespace {

constexpr float kLength = 30;

// Records stand on street 1, the nPathID that SetUp gives the store. For a pit, length is the size
// across the street and width the size along it.
KRX_ObjInfo object(int type, float dist, float offset, float length, float width = 0.2f, int place = 1) {
    return KRX_ObjInfo(place, 1, dist, offset, eng::Vec3(0), eng::Vec3(0), 0, type, "x", length, width, 0.2f, 0, false,
                       0, 5, 3, false);
}

struct Classify : ::testing::Test {
    KRX_Objects store;
    // The run, the mission and the feet height are statics that outlive a test, while gtest builds
    // a new fixture, and so a new store, for each one.
    void SetUp() override {
        KRX_ContentRun::standInRun = HeroRunState{};
        KRX_ContentRun::standInMission = KRX_Missions{};
        store.nPathID = 1;
        KRX_AnimStatesCntrler::fjmpFeetPosFrPit = 0;
    }
    int at(float x, float offset = 0, bool reversed = false) {
        return store.CheckCollisions(x, eng::Vec3(0), offset, reversed, kLength, 3.5f);
    }
};

}  // namespace

TEST_F(Classify, ABallIsInKickReachFromFourAheadToJustPastIt) {
    store.ObjListInCurPathOfHero = {object(Collision_Type_Kick, 10, 0, 0.3f)};
    struct Case {
        float x;
        int result;
    };
    for (auto [x, result] : {Case{6, 4}, Case{5.99f, 11}, Case{10.15f, 4}, Case{10, 4}}) {
        // A passed mark left by one position would carry over to the next, so it is cleared before
        // each case.
        store.ObjListInCurPathOfHero[0].bplyrCrsd = false;
        EXPECT_EQ(at(x), result) << x;
    }
    // The distance describes the latest call, and the loop ended at 10, so he is put back at 6: 10
    // - 6 = 4.
    at(6);
    EXPECT_EQ(store.kickObjId, 0);
    EXPECT_FLOAT_EQ(store.fDistfrmPlyrTo_KickObj, 4);
    // Out of its widened span: never in reach, and flagged as passed once he is beyond it.
    HeroRunFlags::bKickWithinAnimRange = true;
    EXPECT_EQ(at(10, 0.4f), 11);
    EXPECT_EQ(at(10.2f, 0.4f), 11);
    EXPECT_TRUE(store.ObjListInCurPathOfHero[0].bplyrCrsd);
    EXPECT_FALSE(HeroRunFlags::bKickWithinAnimRange);
}

TEST_F(Classify, ABottleIsInPickReachOnlyFromJustBeforeToJustPastIt) {
    store.ObjListInCurPathOfHero = {object(Collision_Type_Throw, 10, 0, 0.1f)};
    EXPECT_EQ(at(9.2f), 11);
    // Reach begins 10 - 9.25 = 0.75 before the bottle; behind it, 10.1 is still inside while 10.12
    // is not.
    EXPECT_EQ(at(9.25f), 6);
    EXPECT_EQ(at(10.1f), 6);
    EXPECT_EQ(store.PickObjId, 0);
    EXPECT_EQ(at(10.12f), 11);
}

TEST_F(Classify, AnOpenPitSwallowsOnlyInsideItsEdgesAndBelowItsHeight) {
    store.ObjListInCurPathOfHero = {object(Collision_Type_Pit, 10, 0.4f, 0.6f, 0.8f, 0)};
    EXPECT_EQ(at(10, 0.4f), 2);
    EXPECT_EQ(at(9.5f, 0.4f), 11);                    // within the outer 0.25 of its edge
    EXPECT_EQ(at(10, 0), 11);                         // another lane
    KRX_AnimStatesCntrler::fjmpFeetPosFrPit = 0.25f;  // jumping over it
    EXPECT_EQ(at(10, 0.4f), 11);
    // The feet go back to 0 so that only bDisabled can explain the next 11.
    KRX_AnimStatesCntrler::fjmpFeetPosFrPit = 0;
    store.ObjListInCurPathOfHero[0].bDisabled = true;
    EXPECT_EQ(at(10, 0.4f), 11);
    store.ObjListInCurPathOfHero = {object(Collision_Type_Pit, 10, 0, 1.4f, 0.45f, 0)};
    EXPECT_EQ(at(10), 11);  // shorter than 0.5 along the street: never a fall
}

TEST_F(Classify, OnAReversedStreetObjectsAreMetFromTheFarEndAndInTheMirroredLane) {
    store.ObjListInCurPathOfHero = {object(Collision_Type_Kick, 10, 0.4f, 0.3f)};
    EXPECT_EQ(at(18, -0.4f, true), 4);  // met at 30 - 10 = 20, lane +0.4 is his -0.4
    EXPECT_FLOAT_EQ(store.fDistfrmPlyrTo_KickObj, 2);
    EXPECT_EQ(at(18, 0.4f, true), 11);
}

TEST_F(Classify, AnOpenPitComesBeforeABallInTheSameFrame) {
    store.ObjListInCurPathOfHero = {object(Collision_Type_Pit, 10, 0, 0.6f, 0.8f, 0),
                                    object(Collision_Type_Kick, 12, 0, 0.3f)};
    // At 10 the ball is 12 - 10 = 2 ahead, inside its reach of 4, so the answer would be 4 if the
    // pit did not win.
    EXPECT_EQ(at(10), 2);
}

TEST_F(Classify, CollectiblesSideBySideCountOnceButLettersEachCount) {
    enterMission(MT_Collection, 1);
    auto item = [](float offset) { return object(-1, 10, offset, 0.25f, 0.25f); };
    store.ObjListInCurPathOfHero = {item(-0.4f), item(0), item(0.4f)};
    EXPECT_EQ(at(10), 11);
    EXPECT_EQ(KRX_ContentRun::standInRun.nNoOfCollectionObjHeroCrossed, 1);
    EXPECT_EQ(at(10), 11);
    EXPECT_EQ(KRX_ContentRun::standInRun.nNoOfCollectionObjHeroCrossed, 1);  // all three flagged passed

    enterMission(MT_WordFinding);
    KRX_ContentRun::standInRun.pCharArray = {KRX_CharArray(u'C', false, 0, 0, 0, 0, 0),
                                             KRX_CharArray(u'A', false, 0, 0, 0, 0, 0)};
    // The records are rebuilt because the earlier ones are already flagged as passed.
    store.ObjListInCurPathOfHero = {item(-0.4f), item(0), item(0.4f)};
    for (auto& r : store.ObjListInCurPathOfHero) r.objID = 2;  // 'C'
    at(10);
    EXPECT_EQ(KRX_ContentRun::standInRun.nNoOf_WF_CharCrossed, 3);
}

TEST_F(Classify, AJumpChallengeCountsTheHurdleOnceAndTheClearedJumpWhenTheFeetAreHighEnough) {
    enterMission(MT_Challenges, CH_Jump);
    store.ObjListInCurPathOfHero = {object(Collision_Type_Jump, 10, 0, 1.4f)};
    // SetUp does not reset feetPos, so a test that depends on it sets its own value.
    KRX_AnimStatesCntrler::feetPos = 0.3f;
    at(10);
    at(10.1f);
    EXPECT_EQ(KRX_ContentRun::standInRun.nNoOfCollectionObjHeroCrossed, 1);
    EXPECT_EQ(KRX_ContentRun::standInRun.nCollectedItemCount, 1);
    // In a chase nothing is counted, whatever the last mission's record says.
    KRX_ContentRun::standInRun.nGameMode = GMT_EndlessRun;
    // A fresh, unpassed hurdle, so only the game mode can hold the count at 1.
    store.ObjListInCurPathOfHero = {object(Collision_Type_Jump, 10, 0, 1.4f)};
    at(10);
    EXPECT_EQ(KRX_ContentRun::standInRun.nCollectedItemCount, 1);
}

TEST_F(Classify, AnEmptyStreetGivesNothing) {
    EXPECT_EQ(at(5), Collision_Type_Escape);
}
