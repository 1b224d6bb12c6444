/*
 * Checks the sideways move between the three lanes at -0.4, 0 and 0.4. A test sets a swipe in
 * nUserInput and calls OffsetFixing once a frame; that call starts the shift, moves
 * offset_Laneoffset and clears the shift flag on landing. Landings are compared with ==, because
 * the next lane is looked up by exact value. The tests also cover swipes that must wait for a
 * junction and input that arrives during a shift.
 */
#include "hero_motion_fixture.h"

using fixtures::HeroOnStreets;

namespace {

constexpr float kLane = 0.4f;

}  // namespace

using LaneShift = HeroOnStreets;

TEST_F(LaneShift, AShiftStartsStillAndLandsExactlyOnTheFloatLane) {
    startOn(0, 0);
    KRX_Hero::nUserInput = Swipe_Right;
    float elapsed = 0;
    int frames = 0;
    while (true) {
        eng::App::stepFrame(kFrame);
        hero->OffsetFixing(0.2f);
        // Added before the loop can end, so the landing frame counts towards the 0.2 s asked of
        // OffsetFixing.
        elapsed += eng::Time::deltaTime();
        ++frames;
        if (frames == 1) {
            EXPECT_EQ(hero->offset_Laneoffset, 0.0f);  // no sideways move in the first frame
        }
        if (!hero->bRightLaneShift) break;
        EXPECT_LT(hero->offset_Laneoffset, kLane);
        ASSERT_LT(frames, 100);
    }
    EXPECT_GE(elapsed, 0.2f - 1e-6f);
    EXPECT_EQ(hero->offset_Laneoffset, kLane);  // the float lane, so later == tests hold
    EXPECT_EQ(KRX_Hero::nUserInput, 0);
    EXPECT_EQ(KRX_AnimStatesCntrler::nHeroAnimState, Human_Anim_Running);

    // Back through the centre, which is exactly 0, to the left lane.
    for (int shift = 0; shift < 2; ++shift) {
        KRX_Hero::nUserInput = Swipe_Left;
        // The first pass has to be let in by i == 0, since the shift flag is raised by
        // OffsetFixing inside the loop.
        for (int i = 0; i < 100 && (i == 0 || hero->bLeftLaneShift); ++i) {
            eng::App::stepFrame(kFrame);
            hero->OffsetFixing(0.2f);
        }
    }
    EXPECT_EQ(hero->offset_Laneoffset, -kLane);
}

TEST_F(LaneShift, SidewaysInputsNearAJunctionWaitForItOrShift) {
    struct Case {
        bool turnWindow;
        bool leftStreet;
        float lane;
        bool shifts;
        bool kept;
    } cases[] = {
        {false, true, -kLane, false, false},  // outer lane reached: dropped
        {true, true, -kLane, false, true},    // kept for the junction
        {true, false, -kLane, false, true},   // kept even without a left street
        {true, true, 0, false, true},         // a left street ahead: a turn, not a lane change
        {true, false, 0, true, true},         // no left street: a lane change, cleared when it ends
        {false, true, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "window " << c.turnWindow << " left street " << c.leftStreet << " lane "
                                        << c.lane);
        startOn(0, 0);
        hero->bLeftLaneShift = hero->bRightLaneShift = false;
        // Has to follow startOn, which puts the hero back in the centre lane.
        hero->fLaneTempOffset = hero->offset_Laneoffset = c.lane;
        hero->bTurning = c.turnWindow;
        hero->nHeroAdjPath = {1, c.leftStreet ? 3 : -1, 2};
        KRX_AnimStatesCntrler::nHeroAnimState = Human_Anim_Running;
        KRX_Hero::nUserInput = Swipe_Left;
        eng::App::stepFrame(kFrame);
        hero->OffsetFixing(0.2f);
        EXPECT_EQ(hero->bLeftLaneShift, c.shifts);
        // After one frame a shift that has begun still holds its swipe, so kept is true for those
        // rows too; landing is what clears it.
        EXPECT_EQ(KRX_Hero::nUserInput, c.kept ? Swipe_Left : 0);
    }
}

TEST_F(LaneShift, ARunningShiftIsNotReversedAndJumpsWaitingSurviveIt) {
    startOn(0, 0);
    KRX_Hero::nUserInput = Swipe_Right;
    eng::App::stepFrame(kFrame);
    hero->OffsetFixing(0.2f);
    KRX_Hero::nUserInput = Swipe_Left;
    // With the frame above this makes six, 0.12 s of the 0.2 s shift, so it is still under way and
    // the left swipe must not turn it round.
    for (int i = 0; i < 5; ++i) {
        eng::App::stepFrame(kFrame);
        hero->OffsetFixing(0.2f);
        EXPECT_TRUE(hero->bRightLaneShift);
        EXPECT_FALSE(hero->bLeftLaneShift);
    }
    KRX_Hero::nUserInput = Swipe_Up;
    KRX_AnimStatesCntrler::nHeroAnimState = Human_Anim_Picking;
    for (int i = 0; i < 20 && hero->bRightLaneShift; ++i) {
        eng::App::stepFrame(kFrame);
        hero->OffsetFixing(0.2f);
    }
    EXPECT_EQ(hero->offset_Laneoffset, kLane);
    // Landing cleared the sideways swipe in the first test, but a jump waiting for its turn and a
    // pick-up animation must come through untouched.
    EXPECT_EQ(KRX_Hero::nUserInput, Swipe_Up);
    EXPECT_EQ(KRX_AnimStatesCntrler::nHeroAnimState, Human_Anim_Picking);
}

TEST_F(LaneShift, NextLaneFollowsTheShiftFlags) {
    startOn(0, 0);
    struct {
        float from;
        bool left, right;
        float to;
    } cases[] = {
        {-kLane, true, false, -kLane}, {-kLane, false, true, 0},  {0, true, false, -kLane},
        {0, false, true, kLane},       {kLane, true, false, 0},   {kLane, false, true, kLane},
        {0, false, false, 0},          {0.2f, true, false, 0.2f}, {0.4000001f, false, true, 0.4000001f},
    };
    // An outer lane is kept when the shift points further out, as from 0.4 to the right. A value
    // that is not exactly a lane comes back unchanged, even 0.4000001, which is why shifts must
    // land on the exact float.
    for (const auto& c : cases) {
        hero->bLeftLaneShift = c.left;
        hero->bRightLaneShift = c.right;
        EXPECT_EQ(hero->FindNxtLaneOffset(c.from), c.to) << c.from << " " << c.left << c.right;
    }
}
