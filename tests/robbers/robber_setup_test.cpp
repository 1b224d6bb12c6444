// The robber's set-up: its bones, carry point, relay and animator, a fresh run state, its replacement by a
// robber of the same tag, and the relay's clip events.

#include <sstream>
#include <string>
#include <vector>

#include "core/game_mode.h"
#include "robber_fixture.h"
#include "robbers/character_layers.h"
#include "streets/anim_states_cntrler.h"
#include "ui/game_view.h"

namespace {

using fixtures::RobberOnStreets;

// The fixture has already set this model up, so the call here is the second one. It has to find
// the carry point under the hand, the relay and the animator that are there and reuse them:
// doubles would leave two relays acting on one robber.
TEST_F(RobberOnStreets, ASecondSetUpOfTheSameModelAddsNothingTwice) {
    KRX_AIPlayer::init_AiplayerComponents();
    eng::Object* hand = &model->transform().find(KRX_Constants::Path_AIPlayerWrist_Left)->object();
    EXPECT_EQ(hand->children().size(), 1u);
    EXPECT_EQ(model->getAll<KRX_AIPlayerAnimStateCtrl>().size(), 1u);
    EXPECT_EQ(model->getAll<eng::Animator>().size(), 1u);
    EXPECT_EQ(KRX_AIPlayer::AI_Wrist.get(), hand->children()[0]);
    EXPECT_EQ(KRX_AIPlayer::AI_Wrist->transform().localPosition(), eng::Vec3(0, 0.00059f, 0));
    EXPECT_EQ(KRX_AIPlayer::AI_Headforshadow.get(),
              &model->transform().find(KRX_Constants::Path_AIPlayer_HeadforShadow)->object());
    EXPECT_EQ(KRX_AIPlayer::pAIPlayerAnimController->AIHeroAnimator->speed, 1.1f);
}

TEST_F(RobberOnStreets, ARobberReplacedByOneOfTheSameTagLeavesNoHandleOnTheOld) {
    robberOn(0, 0);
    // Copies of the handles, kept to see the old parts die. A handle turns false once its object
    // is gone.
    const eng::Ref<eng::Object> oldWrist = KRX_AIPlayer::AI_Wrist;
    const eng::Ref<KRX_AIPlayerAnimStateCtrl> oldRelay = KRX_AIPlayer::pAIPlayerAnimController;

    // Removed and spawned again in one call, as a level restart does.
    eng::Object::destroy(model);
    eng::Object* next = makeRobberModel(0);
    next->add<KRX_AIPlayer>();
    KRX_AIPlayer::init_AiplayerComponents();
    EXPECT_EQ(KRX_AIPlayer::AI_Player.get(), next);
    EXPECT_EQ(KRX_AIPlayer::AI_Wrist->transform().parent(),
              next->transform().find(KRX_Constants::Path_AIPlayerWrist_Left));
    EXPECT_EQ(&KRX_AIPlayer::pAIPlayerAnimController->object(), next);

    frames(1);
    EXPECT_FALSE(oldWrist);
    EXPECT_FALSE(oldRelay);
    EXPECT_TRUE(KRX_AIPlayer::AI_Player);
    EXPECT_TRUE(KRX_AIPlayer::AI_Wrist);
    EXPECT_TRUE(KRX_AIPlayer::AI_Headforshadow);
}

TEST_F(RobberOnStreets, OnlyTheCurrentRobbersBehaviourMovesIt) {
    // A collection mission: no speed rule touches the robber's pace.
    hero->nGameMode = GMT_Missions;
    hero->nMissionID = 10;
    eng::Object* next = makeRobberModel(1);
    next->add<KRX_AIPlayer>();
    // The index names the robber that set-up looks for, so it has to change before
    // init_AiplayerComponents runs.
    hero->nAIPlayerIndex = 1;
    KRX_AIPlayer::init_AiplayerComponents();
    robberOn(1, 0);
    mover().speed = 3;
    runUnderWay();
    // The movement state is static and shared by both behaviours. If the old one moved it too, the
    // robber would cover about 3 units instead of 1.5.
    frames(30);
    // Half a second at 3 units a second: the old robber's behaviour, still on its object, adds nothing.
    EXPECT_NEAR(mover().fDistFrmStrtPnt, 1.5f, 0.05f);
    EXPECT_EQ(KRX_AIPlayer::AI_Player.get(), next);
}

// The run state is static and outlives a robber, so each value is first set to something a new
// robber must not have. Placing the robber has to clear all of it, down to the energy shown by the
// game view.
TEST_F(RobberOnStreets, SetUpPutsAnyLeftoverRunStateBack) {
    mover().nEnergyMeter = 0.3f;
    mover().bEnergyMeterChangesinBezier = true;
    KRX_AIPlayer::bAttacked = KRX_AIPlayer::bRobberDisconnect = KRX_AIPlayer::bRobberHighSpd = true;
    KRX_AIPlayer::bUTurnAnimationPlaying = KRX_AIPlayer::AI_bSelectDataFrMovingBWPath = true;
    KRX_AIPlayer::AI_offset_Laneoffset = KRX_AIPlayer::AI_DestinationOffset = 0.4f;
    KRX_GameView::bLowEnergy_Enemy = true;
    KRX_GameView::nHelath_Enemy = 0.3f;

    robberOn(1, 0);
    EXPECT_EQ(mover().nEnergyMeter, 1.0f);
    EXPECT_FALSE(mover().bEnergyMeterChangesinBezier);
    EXPECT_EQ(KRX_GameView::nHelath_Enemy, 1.0f);
    EXPECT_FALSE(KRX_GameView::bLowEnergy_Enemy);
    EXPECT_FALSE(KRX_AIPlayer::bAttacked || KRX_AIPlayer::bRobberDisconnect || KRX_AIPlayer::bRobberHighSpd);
    EXPECT_FALSE(KRX_AIPlayer::bUTurnAnimationPlaying || KRX_AIPlayer::AI_bSelectDataFrMovingBWPath);
    EXPECT_EQ(KRX_AIPlayer::AI_offset_Laneoffset, 0.0f);
    EXPECT_EQ(KRX_AIPlayer::AI_DestinationOffset, 0.0f);
    EXPECT_EQ(KRX_AIPlayer::nInputFrAIPlayer, -1);
    // Two seconds, the length of the window in which a hit robber's speed is left alone.
    EXPECT_EQ(KRX_AIPlayer::dAttackedTotTime, 2.0f);
}

// A new robber looks ahead over the objects placed on his own start street, never over those the robber
// before him saw.
TEST_F(RobberOnStreets, ASetUpRobberSeesTheObjectsOfItsStartStreetOnly) {
    auto placed = [](int street, int id) {
        return KRX_ObjInfo(1, street, 6, 0, eng::Vec3(0), eng::Vec3(0), id, 0, "x", 0.6f, 0.2f, 0.2f, 0, false, 0, 5, 3,
                           false);
    };
    // One object on each of two streets, and a look-ahead list that already holds the one from
    // street 0. Only a set-up that both empties the list and filters by street ends with object
    // 101 alone.
    hero->PlayerObj->pObj->staticObj_PlacedDetails = {placed(0, 100), placed(1, 101)};
    KRX_AIPlayer::ObjListInCurPathOfAIPlayer = {placed(0, 100)};
    robberOn(1, 0);
    // An ASSERT, because the next line reads element 0, which an empty list does not have.
    ASSERT_EQ(KRX_AIPlayer::ObjListInCurPathOfAIPlayer.size(), 1u);
    EXPECT_EQ(KRX_AIPlayer::ObjListInCurPathOfAIPlayer[0].objID, 101);
}

TEST_F(RobberOnStreets, OnAStreetRunInReverseTheRobberStartsAWaypointBackAndCountsFromTheFarEnd) {
    // Street 1 has waypoints z = 2 .. 22 a unit apart; reference 15 runs in reverse from waypoint 14.
    robberOn(1, 15);
    EXPECT_TRUE(mover().bTraverseReverse);
    EXPECT_EQ(KRX_AIPlayer::AI_PlayerCurPos, mover().pointPos[1][14]);
    EXPECT_FLOAT_EQ(mover().fDistFrmStrtPnt, mover().pathLength[1] - 15);

    robberOn(1, 3);
    EXPECT_FALSE(mover().bTraverseReverse);
    EXPECT_EQ(KRX_AIPlayer::AI_PlayerCurPos, mover().pointPos[1][3]);
    EXPECT_FLOAT_EQ(mover().fDistFrmStrtPnt, 3);
}

// The relay is called with the event numbers the clips would send. 1 and 6 are passed on as they
// are in nGameOverAnimFinshd, where the run waits for them; the others change a flag or state of
// their own.
TEST_F(RobberOnStreets, ClipEventsRaiseTheFlagsTheRunWaitsFor) {
    KRX_AIPlayerAnimStateCtrl& relay = *KRX_AIPlayer::pAIPlayerAnimController;
    robberOn(0, 0);
    // A speed unlike the robber's, so that its arrival at the robber can be seen after event 5.
    hero->PlayerObj->speed = 4.2f;

    relay.EndOfAnimCheck(1);
    EXPECT_EQ(KRX_AnimStatesCntrler::nGameOverAnimFinshd, 1);
    relay.EndOfAnimCheck(6);
    EXPECT_EQ(KRX_AnimStatesCntrler::nGameOverAnimFinshd, 6);

    // The end of an action does not cut a U-turn short; the end of the turn does, and opens the
    // attacked window at the hero's speed.
    relay.nHeroAnimState = Human_Anim_UTurn;
    KRX_AIPlayer::bUTurnAnimationPlaying = true;
    // Event 2 comes while the turn is playing and must not put the robber back to running: the
    // turn holds until event 5.
    relay.EndOfAnimCheck(2);
    EXPECT_EQ(relay.nHeroAnimState, Human_Anim_UTurn);
    relay.EndOfAnimCheck(5);
    EXPECT_EQ(relay.nHeroAnimState, Human_Anim_Running);
    EXPECT_FALSE(KRX_AIPlayer::bUTurnAnimationPlaying);
    EXPECT_TRUE(KRX_AIPlayer::bAttacked);
    EXPECT_EQ(mover().speed, 4.2f);

    KRX_Hero::bBagMovingInCurve = true;
    relay.EndOfAnimCheck(4);
    EXPECT_FALSE(KRX_Hero::bBagMovingInCurve);

    // Both are set to the opposite of what event 25 should leave: it starts the robber and sets
    // the robbery scene's time back to zero.
    KRX_Hero::bAIplayerStart = false;
    KRX_Hero::fTime_robbScene = 3;
    relay.EndOfAnimCheck(25);
    EXPECT_TRUE(KRX_Hero::bAIplayerStart);
    EXPECT_EQ(KRX_Hero::fTime_robbScene, 0.0f);
}

// The state is only a field until a frame passes; the relay then copies it into the animator's
// AnimState parameter.
TEST_F(RobberOnStreets, TheRelayPushesTheStateToTheAnimatorEveryFrame) {
    KRX_AIPlayer::pAIPlayerAnimController->nHeroAnimState = Human_Anim_Sliding;
    frames(1);
    EXPECT_EQ(KRX_AIPlayer::pAIPlayerAnimController->AIHeroAnimator->getInteger("AnimState"), Human_Anim_Sliding);
}

}  // namespace

namespace {

// A robber template with the hand and head bones, as nested children.
std::string boneTree(const std::vector<std::string>& path, size_t from) {
    // Ends the recursion with an empty child list. For a path of a and b the result is a with the
    // single child b, whose children are []. Names go in unescaped, so a path must hold no quotes.
    if (from >= path.size()) return "";
    return R"({"name":")" + path[from] + R"(","children":[)" + boneTree(path, from + 1) + "]}";
}
// Cuts a bone path at its slashes: "a/b/c" gives three names, in order from parent to child.
std::vector<std::string> split(const std::string& path) {
    std::vector<std::string> parts;
    std::istringstream in(path);
    for (std::string part; std::getline(in, part, '/');) parts.push_back(part);
    return parts;
}

// A restarted chase loads its robber from a template, so SetUp writes one with the bones that
// set-up looks up. The bone names come from the same path constants, which keeps the template in
// step with the code.
class RobberRestart : public fixtures::RobberOnStreets {
protected:
    void SetUp() override {
        RobberOnStreets::SetUp();
        const auto hand = split(KRX_Constants::Path_AIPlayerWrist_Left);
        const auto head = split(KRX_Constants::Path_AIPlayer_HeadforShadow);
        // Both paths share Body/hip/spine/chest: the head's neck goes beside the left shoulder.
        std::string chest = R"({"name":"chest","children":[)" + boneTree(hand, 4) + "," + boneTree(head, 4) + "]}";
        // Supplies the four bones that boneTree skipped by starting at index 4. If the shared part
        // of the two paths changes, this nesting and that index have to change together.
        std::string body =
            R"({"name":"Body","children":[{"name":"hip","children":[{"name":"spine","children":[)" + chest + "]}]}]}";
        // Opening an ofstream does not create folders, so they must exist first.
        std::filesystem::create_directories(assets / "AIPlayer" / "low");
        // The stream is a temporary: it closes at the end of the statement, so the template is
        // complete on disk before a test loads it.
        std::ofstream(assets / "AIPlayer" / "low" / "AIPlayer0.obj.json")
            << R"({"name":"robber","children":[)" + body + "]}";
    }
};

TEST_F(RobberRestart, ARestartedChaseBringsRobberZeroBackAtTheStartWaypoint) {
    hero->nGameMode = GMT_EndlessRun;
    // The chase has got as far as robber 3, while the fixture's own model is still in the scene.
    // The restart must give neither of them back but a third object, spawned from the template.
    eng::Object* third = makeRobberModel(3);
    hero->nAIPlayerIndex = 3;
    KRX_AIPlayer::init_AiplayerComponents();
    ASSERT_EQ(KRX_AIPlayer::AI_Player.get(), third);

    KRX_AIPlayer::AI_player_Restart(1, 0);
    EXPECT_EQ(hero->nAIPlayerIndex, 0);
    eng::Object* back = KRX_AIPlayer::AI_Player.get();
    ASSERT_NE(back, nullptr);
    EXPECT_NE(back, third);
    EXPECT_NE(back, model);
    EXPECT_EQ(back->name, "Robber0");
    EXPECT_NE(back->get<KRX_AIPlayer>(), nullptr);
    EXPECT_EQ(back->layer, KRX_Layers::named(KRX_Constants::layer_Characters));
    EXPECT_EQ(back->transform().position(), mover().pointPos[1][0]);
    EXPECT_EQ(robberState(), Human_Anim_Running);
    // Shows that the bones in the template were found: the carry point hangs on the left hand.
    EXPECT_TRUE(KRX_AIPlayer::AI_Wrist);
    // After this frame the removal of robber 3 has gone through, so its tag must be gone while the
    // new robber lives on.
    frames(1);
    EXPECT_TRUE(KRX_AIPlayer::AI_Player);
    EXPECT_EQ(eng::Object::findWithTag("AIPlayer3"), nullptr);
}

// A mission keeps its robber: the same object goes back to the first waypoint of street 1, and
// nothing is spawned.
TEST_F(RobberRestart, AMissionRestartKeepsTheRobberItHas) {
    hero->nGameMode = GMT_Missions;
    KRX_AIPlayer::AI_player_Restart(1, 0);
    EXPECT_EQ(KRX_AIPlayer::AI_Player.get(), model);
    EXPECT_EQ(model->transform().position(), mover().pointPos[1][0]);
}

}  // namespace
