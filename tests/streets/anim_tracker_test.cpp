/*
 * Checks how the animation tracker turns elapsed time, animator progress and end events into the
 * hero's shared state: flying objects, the next animation, and the heights of feet and head. One
 * fixture runs the tracker without an animator, one gives it plain timed states, and one ends a
 * pick through an event. Tests set the hero's statics, step frames and read the statics back, so
 * each SetUp first clears the flags that would hold the tracker up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "content/obj_placing.h"
#include "content/objects.h"
#include "core/constants.h"
#include "core/hero.h"
#include "engine_session.h"
#include "streets/anim_states_cntrler.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

namespace {

class AnimTracker : public fixtures::EngineSession {
protected:
    void SetUp() override {
        EngineSession::SetUp();
        tracker = eng::Object::create("Hero_0")->add<KRX_AnimStatesCntrler>();
        eng::App::stepFrame(0.02);  // its set-up
        KRX_Hero::bGameOver = false;
    }
    void seconds(double s) {
        // Time moves in whole steps, so a wait can run past the requested time by up to about one
        // frame.
        for (double t = 0; t < s; t += 0.02) eng::App::stepFrame(0.02);
    }
    KRX_AnimStatesCntrler* tracker = nullptr;
};

}  // namespace

TEST_F(AnimTracker, AKickedBallsFlightEndsAfterASecondEvenWhenTheShownObjectsWereCleared) {
    KRX_ObjPlacing::dynObjList.clear();
    // The id names an object that the emptied list cannot supply, so the flight has to end by time
    // alone.
    KRX_Objects::kickObj_InstanceID = 3;  // no longer shown
    KRX_Hero::bkickObjFly = true;
    KRX_Hero::bKickobjCanMove = false;
    // The flight is timed from this stamp: at about 0.9 seconds it goes on, and at about 1.1 it is
    // over.
    KRX_AnimStatesCntrler::objFlyTrueTime = eng::Time::timeSinceLevelLoad();
    seconds(0.9);
    EXPECT_TRUE(KRX_Hero::bkickObjFly);
    seconds(0.2);
    EXPECT_FALSE(KRX_Hero::bkickObjFly);
    EXPECT_TRUE(KRX_Hero::bKickobjCanMove);
}

TEST_F(AnimTracker, AThrowEndsInTwoSteps) {
    KRX_Hero::bThrowObjMoving = true;
    KRX_Hero::bPickdObjCanThrow = true;
    KRX_Objects::PickedObj_InstanceID = 2;
    // Both timers start at the same moment, so they run out together. The loop below stops on the
    // very frame that ends the flight, which lets the test see that the throw permission and the
    // picked id are released one frame later.
    KRX_AnimStatesCntrler::dThrowObjMovTrueTime = KRX_AnimStatesCntrler::dThrowObjTrueTime =
        eng::Time::timeSinceLevelLoad();
    seconds(1.02);
    while (KRX_Hero::bThrowObjMoving) eng::App::stepFrame(0.02);
    EXPECT_TRUE(KRX_Hero::bPickdObjCanThrow);  // nothing more in the step that ended the flight
    eng::App::stepFrame(0.02);
    EXPECT_FALSE(KRX_Hero::bPickdObjCanThrow);
    EXPECT_EQ(KRX_Objects::PickedObj_InstanceID, -1);
}

TEST_F(AnimTracker, EndOfActionEventsReturnTheHeroToRunningOrIdle) {
    struct {
        int screen;
        bool gameOver;
        int before, after;
    } cases[] = {
        {Screen_GameScreen, false, Human_Anim_Jumping, Human_Anim_Running},
        {Screen_GameScreen, true, Human_Anim_Hit, Human_Anim_Hit},
        {Screen_HomeScreen, false, Human_Anim_Jumping, Human_Anim_Idle},
    };
    // Event 2 ends an action. During a game the jump gives way to running and on the home screen
    // to idle, while after game over the hit pose must stay. The input starts at 3 so that its
    // reset to 0 is visible in every case.
    for (const auto& c : cases) {
        KRX_GameView::nScreenMode = c.screen;
        KRX_Hero::bGameOver = c.gameOver;
        KRX_AnimStatesCntrler::nHeroAnimState = c.before;
        KRX_Hero::nUserInput = 3;
        tracker->EndOfAnimCheck(2);
        EXPECT_EQ(KRX_AnimStatesCntrler::nHeroAnimState, c.after) << c.screen << " " << c.gameOver;
        EXPECT_EQ(KRX_Hero::nUserInput, 0);
    }
    KRX_Hero::bThrwObjPicked = true;
    // Event 3 ends the picked state of a throwable object, and event 1 below reports that the
    // game-over animation is done.
    tracker->EndOfAnimCheck(3);
    EXPECT_FALSE(KRX_Hero::bThrwObjPicked);
    KRX_AnimStatesCntrler::nGameOverAnimFinshd = 0;
    tracker->EndOfAnimCheck(1);
    EXPECT_EQ(KRX_AnimStatesCntrler::nGameOverAnimFinshd, 1);
}

namespace {

// The tracker on a model whose animator plays clip-less states of one second, so normalised time grows
// by the frame time.
class AnimTrackerOnAModel : public fixtures::EngineSession {
protected:
    static constexpr float kFrame = 0.02f;
    static constexpr float kHeight = KRX_Constants::HeroHeight;

    void SetUp() override {
        // The controller is written before the base SetUp so that it is in place when the session
        // starts.
        std::filesystem::create_directories(assets / "Controller");
        std::ofstream(assets / "Controller" / "TrackedHero.ctrl.json") << R"({
          "parameters": {"AnimState": {"int": 1}},
          "layers": [{"default": "Running", "states": {
              "Running": {"length": 1, "loop": true}, "Jump": {"length": 1}, "Sliding": {"length": 1}}}]})";
        EngineSession::SetUp();
        eng::Object* model = eng::Object::create("Hero_0");
        animator = model->add<eng::Animator>();
        animator->controller = eng::Resources::controller("Controller/TrackedHero");
        tracker = model->add<KRX_AnimStatesCntrler>();
        // These flags are static and the pause test ends with bPauseButton set, so they are
        // cleared before the first frames run.
        KRX_Hero::bGameOver = KRX_Hero::bPauseButton = false;
        frames(3);  // set-up, then running on the ground
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) eng::App::stepFrame(kFrame);
    }
    eng::Animator* animator = nullptr;
    KRX_AnimStatesCntrler* tracker = nullptr;
};

}  // namespace

TEST_F(AnimTrackerOnAModel, AJumpLiftsFeetAndHeadUntilHalfwayThenLowersThemFaster) {
    // The later checks measure changes from standing on the ground, so that starting point is
    // confirmed first.
    ASSERT_EQ(KRX_AnimStatesCntrler::feetPos, 0.0f);
    ASSERT_EQ(KRX_AnimStatesCntrler::HeadPos, kHeight);
    animator->play("Jump");
    const float step = tracker->fJumpIncreseFactor;
    // The rise takes half of 0.464 of the clip, or 0.232, so one step is the hero's height divided
    // by 23.2. At this frame time the feet go up four steps a frame and come down six.
    EXPECT_NEAR(step, kHeight / (0.464f * 0.5f) / 100, 1e-7f);
    int rising = 0, falling = 0;
    for (int i = 0; i < 25; ++i) {
        const float before = KRX_AnimStatesCntrler::feetPos;
        frames(1);
        const float change = KRX_AnimStatesCntrler::feetPos - before;
        // A rise counts only before the first fall, so a hero who went up again on the way down
        // would fail the test.
        if (std::abs(change - 4 * step) < 1e-5f && falling == 0)
            ++rising;
        else if (std::abs(change + 6 * step) < 1e-5f)
            ++falling;
        else
            ADD_FAILURE() << "frame " << i << " moved the feet by " << change;
        EXPECT_NEAR(KRX_AnimStatesCntrler::HeadPos - KRX_AnimStatesCntrler::feetPos, kHeight, 1e-5f);
        // This value stays at the full height throughout the jump instead of following the feet;
        // in a slide it is 0.
        EXPECT_EQ(KRX_AnimStatesCntrler::fjmpFeetPosFrPit, kHeight);
    }
    // The rising half is 0.232 of a one-second clip: about twelve frames, the middle one included.
    EXPECT_NEAR(rising, 12, 1);
    EXPECT_EQ(rising + falling, 25);
}

TEST_F(AnimTrackerOnAModel, ASlideDucksTheHeadAndBringsItBackNoHigherThanStanding) {
    animator->play("Sliding");
    const float step = tracker->fslideIncreseFactor;
    // The head ducks during half of 0.526 of the clip, or 0.263, and a step is a quarter of the
    // height spread over that part, divided by 100.
    EXPECT_NEAR(step, kHeight * 0.25f / (0.526f * 0.5f) / 100, 1e-7f);
    // Ten frames reach 0.2 of the clip, short of the turn at 0.263, so the head is still going
    // down. At five steps a frame it has lost about 0.475 of the standing height.
    frames(10);
    EXPECT_NEAR(KRX_AnimStatesCntrler::HeadPos, kHeight - 10 * 5 * step, 1e-5f);
    EXPECT_EQ(KRX_AnimStatesCntrler::feetPos, 0.0f);
    // Fifty frames in all play the clip to its end. The head must then equal the standing height
    // exactly, so the upward steps may not carry it past.
    frames(40);
    EXPECT_EQ(KRX_AnimStatesCntrler::HeadPos, kHeight);
    EXPECT_EQ(KRX_AnimStatesCntrler::fjmpFeetPosFrPit, 0.0f);
}

TEST_F(AnimTrackerOnAModel, WhilePausedTheHeightsHoldButTheAnimatorStillGetsTheWantedState) {
    animator->play("Jump");
    // Three frames lift the feet off the ground, so that a held height cannot be confused with one
    // reset to 0.
    frames(3);
    const float feet = KRX_AnimStatesCntrler::feetPos;
    KRX_Hero::bPauseButton = true;
    // The wanted state changes during the pause, so finding it in the animator below proves that
    // it is still passed on.
    KRX_AnimStatesCntrler::nHeroAnimState = Human_Anim_Sliding;
    frames(3);
    EXPECT_EQ(KRX_AnimStatesCntrler::feetPos, feet);
    EXPECT_EQ(animator->getInteger("AnimState"), Human_Anim_Sliding);
}

namespace {

// The tracker on a model whose animator ends its pick through the clip's own end event, as the hero's does:
// the only way out of the pick is back into running.
class AnimTrackerActions : public fixtures::EngineSession {
protected:
    static constexpr float kFrame = 0.05f;  // a slow machine's frame: the pick ends within one

    void SetUp() override {
        std::filesystem::create_directories(assets / "Controller");
        // A frame covers a tenth of the half-second pick, so the event at 0.97 fires in the step
        // from 0.9 to 1.0. The pick is left only when AnimState reads 1, and a 13 sent during it
        // matches no transition.
        std::ofstream(assets / "Controller" / "ActingHero.ctrl.json") << R"({
          "parameters": {"AnimState": {"int": 1}},
          "layers": [{"default": "Running",
            "states": {"Running": {"length": 1, "loop": true}, "Throw": {"length": 0.5},
                       "Pick": {"length": 0.5, "events": [{"time": 0.97, "function": "EndOfAnimCheck", "int": 2}]}},
            "transitions": [
              {"from": "Running", "to": "Pick", "duration": 0.1, "conditions": [["AnimState", "==", 4]]},
              {"from": "Running", "to": "Throw", "duration": 0.1, "conditions": [["AnimState", "==", 13]]},
              {"from": "Pick", "to": "Running", "duration": 0.12, "conditions": [["AnimState", "==", 1]]}]}]})";
        EngineSession::SetUp();
        eng::Object* model = eng::Object::create("Hero_0");
        animator = model->add<eng::Animator>();
        animator->controller = eng::Resources::controller("Controller/ActingHero");
        model->add<KRX_AnimStatesCntrler>();
        KRX_Hero::bGameOver = KRX_Hero::bPauseButton = false;
        // The end event returns the hero to running only on the game screen; on the home screen he
        // would go idle, and the pick's transition would not match.
        KRX_GameView::nScreenMode = Screen_GameScreen;
        eng::App::stepFrame(kFrame);
    }
    eng::Animator* animator = nullptr;
};

}  // namespace

TEST_F(AnimTrackerActions, AThrowAskedForJustAsThePickEndsIsPlayedOnceTheHeroIsBackInHisRun) {
    // The tap comes in the frame after the pick's end event, before the animator has left the pick.
    KRX_AnimStatesCntrler::nHeroAnimState = Human_Anim_Picking;
    animator->play("Pick");
    // The loop stops on the frame whose end event changes the wanted state. That takes about ten
    // frames, and the bound of 20 keeps a missing event from hanging the test.
    for (int i = 0; i < 20 && KRX_AnimStatesCntrler::nHeroAnimState == Human_Anim_Picking; ++i)
        eng::App::stepFrame(kFrame);
    ASSERT_EQ(KRX_AnimStatesCntrler::nHeroAnimState, Human_Anim_Running);
    // Together these two checks pin down the moment under test: the tracker already wants running
    // while the animator is still in the pick.
    ASSERT_TRUE(animator->currentState().is("Pick"));
    // This overwrites the wish to run before the animator has acted on it. Passed on at once, it
    // would leave the hero stuck in the pick, so the run has to come first.
    KRX_AnimStatesCntrler::nHeroAnimState = Human_Anim_Throw;
    // Ten frames are half a second, enough for the blend back into running and the one into the
    // throw. Throw has no transition out, so the hero is still in it when checked.
    for (int i = 0; i < 10; ++i) eng::App::stepFrame(kFrame);
    EXPECT_TRUE(animator->currentState().is("Throw")) << animator->currentState().name;
}
