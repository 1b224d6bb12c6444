// What the robber does about what lies ahead on its street: jump, slide, swerve, or nothing; the end
// gate of a lost mission, a surprise runner in its lane and the hero boosting up behind or head-on.

#include "content/obj_info.h"
#include "core/game_mode.h"
#include "robber_fixture.h"
#include "robbers/surprise_ai_player.h"

namespace {

// The tests ask the robber's look-ahead directly and do not step frames. Its answer comes on two
// channels: the return value asks for an action (0 jump, 1 slide, 11 none), while a swerve shows
// in the static AI_DestinationOffset, so a case that only swerves still returns 11.
class RobberLookAhead : public fixtures::RobberOnStreets {
protected:
    void SetUp() override {
        RobberOnStreets::SetUp();
        robberOn(1, 0);
        heroOn(1, 0);
        // Has to follow robberOn, which puts the destination back to 0. The value 99 is no lane,
        // so a lane written by the look-ahead stands out.
        KRX_AIPlayer::AI_DestinationOffset = 99;  // no change ordered yet
    }
    // The offset is the object's lane seen in the street's forward direction, whichever way the
    // robber runs. The default street is the one SetUp puts the robber on.
    static KRX_ObjInfo object(int placeType, int type, float dist, float offset, float length = 0.3f,
                              float width = 0.5f, float vehicleSpeed = 0, int street = 1) {
        KRX_ObjInfo o;
        o.objPlaceType = placeType;
        o.objType = type;
        o.nPathId = street;
        o.fDistFrmStrtPnt = dist;
        o.fOffset = offset;
        o.fLength = length;
        o.fWidth = width;
        o.fVechicleSpeed = vehicleSpeed;
        return o;
    }
    // The lane is counted in the robber's direction of travel, so the lane at 0.4 forward is -0.4
    // in reverse. The length passed is that of street 1, which ties these tests to that street.
    int look(float d, float lane, bool reverse = false) {
        KRX_AIPlayer::AI_offset_Laneoffset = lane;
        return robber->AI_CheckCollisions(d, {}, lane, reverse, mover().pathLength[1], 0, 1);
    }
};

constexpr int kStatic = 0, kDynamic = 1;
constexpr float kNoChange = 99;

TEST_F(RobberLookAhead, EachKindOfObjectInTheRobbersWayGetsItsAnswer) {
    struct Case {
        const char* what;
        KRX_ObjInfo o;
        float d, lane;
        bool reverse;
        // The state is set before the call: 1 running, 2 jumping, 3 sliding. A robber already in
        // the fitting action is not asked for it again.
        int state, answer;
        float destination;
    };
    const float L = 20;  // street 1's length
    // With the obstacle at 6.5, a robber at 5.5 is 1.0 away and jumps; at 6.0 the gap of 0.5 is
    // too short, at 5.0 the gap of 1.5 too long. In reverse the object lies at 20 - 6.5 = 13.5,
    // which is 6.5 again from the far end.
    const Case cases[] = {
        {"jump obstacle ahead", object(kDynamic, 0, 6.5f, 0), 5.5f, 0, false, 1, 0, kNoChange},
        {"jump obstacle while jumping", object(kDynamic, 0, 6.5f, 0), 5.5f, 0, false, 2, 11, kNoChange},
        {"jump obstacle too near", object(kDynamic, 0, 6.5f, 0), 6.0f, 0, false, 1, 11, kNoChange},
        {"jump obstacle too far", object(kDynamic, 0, 6.5f, 0), 5.0f, 0, false, 1, 11, kNoChange},
        {"slide obstacle", object(kDynamic, 1, 6.5f, 0), 5.5f, 0, false, 1, 1, kNoChange},
        {"slide obstacle while sliding", object(kDynamic, 1, 6.5f, 0), 5.5f, 0, false, 3, 11, kNoChange},
        {"ball", object(kDynamic, 4, 6.5f, 0), 5.5f, 0, false, 1, 11, kNoChange},
        {"bottle", object(kDynamic, 6, 6.5f, 0), 5.5f, 0, false, 1, 11, kNoChange},
        {"in another lane", object(kDynamic, 0, 6.5f, 0.4f), 5.5f, 0, false, 1, 11, kNoChange},
        {"on another street", object(kDynamic, 0, 6.5f, 0, 0.3f, 0.5f, 0, 2), 5.5f, 0, false, 1, 11, kNoChange},
        {"standing vehicle", object(kDynamic, 3, 6.5f, 0, 0.3f), 5.5f, 0, false, 1, 11, 0.4f},
        {"moving vehicle", object(kDynamic, 3, 6.5f, 0, 0.3f, 0.5f, 1), 5.5f, 0, false, 1, 11, kNoChange},
        {"centred pit", object(kStatic, 2, 6, 0, 0.3f, 1), 5, 0, false, 1, 0, kNoChange},
        {"pit in the right lane", object(kStatic, 2, 6, 0.4f, 0.3f, 1), 5, 0.4f, false, 1, 11, 0},
        {"pit across the centre from the left", object(kStatic, 2, 6, -0.2f, 0.5f, 1), 5, 0, false, 1, 11, 0.4f},
        {"blocking site", object(kStatic, 5, 6, 0, 0.3f, 1), 4.0f, 0, false, 1, 11, 0.4f},
        // On a street run in reverse, the object's distance counts from the far end and its offset is
        // mirrored; the swerve is the same physical lane as forward.
        {"reverse: jump obstacle", object(kDynamic, 0, L - 6.5f, 0), 5.5f, 0, true, 1, 0, kNoChange},
        {"reverse: pit in the street's right lane", object(kStatic, 2, L - 6, 0.4f, 0.3f, 1), 5, -0.4f, true, 1, 11, 0},
        {"reverse: blocking site", object(kStatic, 5, L - 6, 0, 0.3f, 1), 5, 0, true, 1, 11, -0.4f},
    };
    for (const Case& c : cases) {
        KRX_AIPlayer::ObjListInCurPathOfAIPlayer = {c.o};
        // A swerve stays in this static, so without the reset one row's lane would be read as the
        // next row's.
        KRX_AIPlayer::AI_DestinationOffset = kNoChange;
        KRX_AIPlayer::pAIPlayerAnimController->nHeroAnimState = c.state;
        EXPECT_EQ(look(c.d, c.lane, c.reverse), c.answer) << c.what;
        EXPECT_EQ(KRX_AIPlayer::AI_DestinationOffset, c.destination) << c.what;
    }
}

// The site in lane 0 orders the swerve to 0.4. A slide obstacle in lane 0.4 adds nothing, but in
// lane 0 it turns the answer into 1, so the walk over the list must not end at the first swerve.
TEST_F(RobberLookAhead, ALaterObjectsAnswerWinsOverAnEarlierSwerve) {
    KRX_AIPlayer::ObjListInCurPathOfAIPlayer = {object(kStatic, 5, 6, 0, 0.3f, 1), object(kDynamic, 1, 6.5f, 0.4f)};
    EXPECT_EQ(look(5.5f, 0), 11);
    EXPECT_EQ(KRX_AIPlayer::AI_DestinationOffset, 0.4f);
    KRX_AIPlayer::ObjListInCurPathOfAIPlayer = {object(kStatic, 5, 6, 0, 0.3f, 1), object(kDynamic, 1, 6.5f, 0)};
    EXPECT_EQ(look(5.5f, 0), 1);
}

TEST_F(RobberLookAhead, TheHeroBoostingUpBehindInItsLaneSendsTheRobberToTheOtherSideInEitherDirection) {
    hero->bSpdInc = true;
    for (bool reverse : {false, true}) {
        heroOn(1, reverse ? 15 : 0);
        robberOn(1, reverse ? 15 : 0);
        hero->PlayerObj->fDistFrmStrtPnt = 4;
        // Written after robberOn, which works out a start distance of its own. Distances run in
        // the direction of travel, so 4 against 5 puts the hero one unit behind in both passes.
        mover().fDistFrmStrtPnt = 5;
        hero->offset_Laneoffset = 0.4f;
        // Both in the right-hand lane of their travel: the robber leaves it, never "dodging" into it.
        EXPECT_EQ(look(5, 0.4f, reverse), 11);
        EXPECT_EQ(KRX_AIPlayer::AI_DestinationOffset, -0.4f) << (reverse ? "reverse" : "forward");
    }
}

TEST_F(RobberLookAhead, TheHeroBoostingHeadOnInTheSamePhysicalLaneSendsTheRobberAwayAtAnyDistance) {
    hero->bSpdInc = true;
    robberOn(1, 15);  // in reverse
    heroOn(1, 0);
    hero->offset_Laneoffset = 0.4f;  // the robber's -0.4 seen from his direction
    look(0, -0.4f, true);
    EXPECT_EQ(KRX_AIPlayer::AI_DestinationOffset, 0.4f);
    // From the centre either side is free; -0.4 in reverse is the same physical lane that a
    // forward robber gets as 0.4.
    hero->offset_Laneoffset = 0;
    look(0, 0, true);
    EXPECT_EQ(KRX_AIPlayer::AI_DestinationOffset, -0.4f);
}

TEST_F(RobberLookAhead, ASurpriseRunnerStandingInTheRobbersLaneCloseByMakesItSwerve) {
    hero->isSurpriseAiAvailable = true;
    eng::Object* runner = eng::Object::create("runner");
    KRX_SurpriseAIplayer::SurpriseAI = runner;
    KRX_SurpriseAIplayer::Surprise_PlayerObj = std::make_shared<KRX_PathInfo>(fixtures::finePlusJunction());
    KRX_SurpriseAIplayer::Surprise_PlayerObj->PathInit(1, 0);
    KRX_SurpriseAIplayer::offset_Laneoffset = 0;
    model->transform().setPosition({0, 0, 5});
    // The limit of 3 is exclusive, and 5 + 3.0 is exact in float, so the second pass tests the
    // limit itself.
    for (float gap : {2.9f, 3.0f}) {
        runner->transform().setPosition({0, 0, 5 + gap});
        KRX_AIPlayer::AI_DestinationOffset = kNoChange;
        look(3, 0);
        EXPECT_EQ(KRX_AIPlayer::AI_DestinationOffset, gap < 3 ? 0.4f : kNoChange) << gap;
    }
}

TEST_F(RobberLookAhead, AtTheEndGateOfALostMissionTheRobberSlidesInTheCentreAndSpeedsUp) {
    hero->nGameMode = GMT_Missions;
    hero->bMissionManualEnding = true;
    hero->missionEndWall = eng::Object::create("gate");
    mover().speed = 2;
    // The slide belongs to a narrow stretch that starts just past 13.0. Speed and lane are checked
    // right after this call, so they show the effect of a single look.
    EXPECT_EQ(look(13.1f, 0.4f), 1);
    EXPECT_FLOAT_EQ(mover().speed, 2.5f);
    EXPECT_EQ(KRX_AIPlayer::AI_DestinationOffset, 0.0f);
    // The far end is compared in double precision: 13.2 as a float lies just inside.
    EXPECT_EQ(look(13.2f, 0.4f), 1);
    EXPECT_EQ(look(13.25f, 0.4f), 11);
    EXPECT_EQ(look(13.0f, 0.4f), 11);
}

}  // namespace
