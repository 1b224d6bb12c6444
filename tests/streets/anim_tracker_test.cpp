#include <gtest/gtest.h>

#include "content/obj_placing.h"
#include "content/objects.h"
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
        for (double t = 0; t < s; t += 0.02) eng::App::stepFrame(0.02);
    }
    KRX_AnimStatesCntrler* tracker = nullptr;
};

}  // namespace

TEST_F(AnimTracker, AKickedBallsFlightEndsAfterASecondEvenWhenTheShownObjectsWereCleared) {
    KRX_ObjPlacing::dynObjList.clear();
    KRX_Objects::kickObj_InstanceID = 3;  // no longer shown
    KRX_Hero::bkickObjFly = true;
    KRX_Hero::bKickobjCanMove = false;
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
    tracker->EndOfAnimCheck(3);
    EXPECT_FALSE(KRX_Hero::bThrwObjPicked);
    KRX_AnimStatesCntrler::nGameOverAnimFinshd = 0;
    tracker->EndOfAnimCheck(1);
    EXPECT_EQ(KRX_AnimStatesCntrler::nGameOverAnimFinshd, 1);
}
