// Pausing, resuming through the count-down, reviving with keys, the lives test, the toast and the word
// replacement of the game view's handlers.

#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "economy/life_calc.h"
#include "shell_fixture.h"
#include "streets/anim_states_cntrler.h"
#include "ui/canvas_manager.h"
#include "ui/get_bounds.h"
#include "ui/screen_modes.h"
#include "ui/tutorial_hand_tap_script.h"

namespace {

using V = KRX_GameView;

}  // namespace

TEST_F(ShellTest, ThePauseButtonHoldsTheRunAndResumeCountsThreeBackIntoIt) {
    boot();
    V::setScreenMode(Screen_GameScreen);
    V::PauseButtonCanvas->setActive(true);
    // Lets the clock run on, so that the pause time checked below is a moment within the run and
    // not its start.
    seconds(1);
    view->HS_Pause();
    EXPECT_EQ(V::nScreenMode, Screen_PauseScreen);
    EXPECT_TRUE(KRX_Hero::bPauseButton);
    EXPECT_TRUE(V::PauseAlertCanvas->activeSelf());
    EXPECT_FALSE(V::PauseButtonCanvas->activeSelf());
    // The clock is narrowed to float to match the stored value; no frame has passed since the
    // pause, so the two must be equal.
    EXPECT_EQ(KRX_Constants::fPauseScreenStrtTime, float(eng::Time::time()));

    V::ResumeButtonEvents();
    EXPECT_EQ(V::nScreenMode, Screen_CountDownScreen);
    EXPECT_FALSE(V::PauseAlertCanvas->activeSelf());
    // The count-down ends a pause because of this flag; the test below shows that with neither it
    // nor bUseKey set the count never starts.
    EXPECT_TRUE(hero->bCanResume);
    EXPECT_TRUE(CanvasManager::isCanvasEnabled(CountDownCanvas));
    frames(2);
    EXPECT_TRUE(V::count3->activeSelf());
    // The extra 0.05 s puts this check and the two after it just past each change of figure, not
    // on it.
    seconds(1.05);
    EXPECT_TRUE(V::count2->activeSelf());
    EXPECT_FALSE(V::count3->activeSelf());
    seconds(1);
    EXPECT_TRUE(V::count1->activeSelf());
    seconds(1);
    EXPECT_FALSE(CanvasManager::isCanvasEnabled(CountDownCanvas));
    // The run stays paused through the whole count: the flag set by HS_Pause is expected down only
    // once the canvas has gone.
    EXPECT_FALSE(KRX_Hero::bPauseButton);
}

TEST_F(ShellTest, TheCountDownShownWithNothingToEndNeverCountsNorHides) {
    boot();
    // These flags are the two reasons to count down, a resumed pause and a revive. Both are
    // cleared, as either may be left over from another test.
    hero->bCanResume = hero->bUseKey = false;
    CanvasManager::enableCanvas(CountDownCanvas, true);
    // Four seconds are longer than a whole count of three, so a count that had started would have
    // ended and hidden the canvas.
    seconds(4);
    EXPECT_TRUE(CanvasManager::isCanvasEnabled(CountDownCanvas));
    EXPECT_FALSE(V::count3->activeSelf());
}

TEST_F(ShellTest, KeyRevivesInOneRunCostOneTwoThenFourKeysAndAVideoReviveNone) {
    boot();
    KRX_Constants::nTotKeysCount = 10;
    KRX_Constants::nNoOfKeysToRevive = 1;
    // The price doubles with each revive: 10 - 1 = 9, 9 - 2 = 7, 7 - 4 = 3.
    for (int expected : {9, 7, 3}) {
        V::UsekeyButEvent(true);
        EXPECT_EQ(KRX_Constants::nTotKeysCount, expected);
    }
    V::UsekeyButEvent(false);
    EXPECT_EQ(KRX_Constants::nTotKeysCount, 3);
    // The price has doubled from 4 to 8 even though the video revive took no keys.
    EXPECT_EQ(KRX_Constants::nNoOfKeysToRevive, 8);
    // The count must also have been saved. The default of -1 cannot be a real count, so a missing
    // entry would show up as a failure.
    EXPECT_EQ(KRX_Preference::getInstance()->_Get(KRX_Constants::playerPref_TotKeyCount, -1), 3);
    EXPECT_EQ(V::nScreenMode, Screen_CountDownScreen);
    EXPECT_TRUE(hero->bUseKey);
}

TEST_F(ShellTest, ARunNeedsAtLeastOneLife) {
    boot();
    // Taking away the current count brings the lives to zero whatever number the test started
    // with.
    hero->pKRx_LifeCalc->decreaseLifeCount(hero->pKRx_LifeCalc->getCurrentLifeCount());
    EXPECT_FALSE(V::canPlayGameUsingLife());
    // A single life is the smallest number that allows a run, so the two checks meet at the limit.
    hero->pKRx_LifeCalc->forceAddLifeCount(1);
    EXPECT_TRUE(V::canPlayGameUsingLife());
}

TEST_F(ShellTest, ASecondToastRestartsTheFadeWithItsOwnText) {
    boot();
    V::Start_Toast("first");
    seconds(1);
    // The first toast is a second old here. If its clock were kept, the toast would be gone by the
    // time the fade is checked.
    V::Start_Toast("second");
    EXPECT_EQ(V::Tst_Text->text, "second");
    EXPECT_TRUE(V::Tst_Text->enabled);
    seconds(2);
    frames(1);
    EXPECT_TRUE(V::ToastCanvas->activeSelf());
    // The alpha goes from 0.75 at 2 s to 0.25 at 2.5 s, so the fade lasts 1 s, starting 1.75 s
    // after the second toast and ending at 2.75 s. At 3 s the canvas must be hidden.
    EXPECT_NEAR(V::Tst_Text->color.a, 0.75f, 0.03f);
    seconds(0.5);
    EXPECT_NEAR(V::Tst_Text->color.a, 0.25f, 0.03f);
    seconds(0.5);
    EXPECT_FALSE(V::ToastCanvas->activeSelf());
}

TEST_F(ShellTest, TheMissionFailedBannerHoldsTheEndOfTheRunForThreeSeconds) {
    boot();
    V::sAlertText = "Out of energy";
    V::bOutOfEnergyTextAlert = true;
    KRX_AnimStatesCntrler::nGameOverAnimFinshd = 0;
    V::DistanceExceedCanvas->setActive(true);
    // One frame lets the banner notice that it is shown before the 3 s are measured.
    frames(1);
    // The checks at 2.9 s and 3.1 s stand on either side of the limit. Up to then the game-over
    // step may not advance, or the run would end behind the banner.
    seconds(2.9);
    EXPECT_TRUE(V::DistanceExceedCanvas->activeSelf());
    EXPECT_EQ(KRX_AnimStatesCntrler::nGameOverAnimFinshd, 0);
    seconds(0.2);
    EXPECT_FALSE(V::DistanceExceedCanvas->activeSelf());
    EXPECT_EQ(KRX_AnimStatesCntrler::nGameOverAnimFinshd, 1);
    EXPECT_FALSE(V::bOutOfEnergyTextAlert);
}

TEST_F(ShellTest, TheTutorialHandShowsOneGestureAndAnUnknownOneLeavesItAsItWas) {
    boot();
    TutorialHandTapScript::enableHandTap(2);
    EXPECT_TRUE(TutorialHandTapScript::JumpObj->activeSelf());
    EXPECT_FALSE(TutorialHandTapScript::LeftObj->activeSelf());
    EXPECT_EQ(TutorialHandTapScript::AnimText->text, KRX_Constants::SwipeUp);
    // Hiding the canvas first shows that an unknown gesture still brings the canvas up, while the
    // hand chosen before remains the visible one.
    V::TutorialHandTapCanvas->setActive(false);
    TutorialHandTapScript::enableHandTap(7);
    EXPECT_TRUE(V::TutorialHandTapCanvas->activeSelf());
    EXPECT_TRUE(TutorialHandTapScript::JumpObj->activeSelf());
}

// The measured size is the mesh as drawn in the world: moved and scaled with its object.
TEST_F(ShellTest, AMeasuredMeshReportsItsSizeAndMiddleInTheWorld) {
    boot();
    eng::Mesh crate;  // 2 wide, 1 high and 4 deep, standing on its origin
    // Two opposite corners are enough, because only the bounds are measured and nothing is drawn
    // from triangles.
    crate.positions = {{-1, 0, -2}, {1, 1, 2}};
    crate.recalculateBounds();
    eng::Object* o = eng::Object::create("Crate");
    o->transform().setPosition({5, 0, 0});
    o->transform().setLocalScale(eng::Vec3(2));
    o->add<eng::MeshRenderer>()->mesh = &crate;
    auto* measured = o->add<GetBounds>();
    frames(1);
    // The size is 2 x 1 x 4 doubled by the scale. The local middle (0, 0.5, 0) becomes (0, 1, 0)
    // and then moves by 5 along x.
    EXPECT_EQ(measured->width, 4);
    EXPECT_EQ(measured->height, 2);
    EXPECT_EQ(measured->length, 8);
    EXPECT_EQ(measured->center, eng::Vec3(5, 1, 0));
    // The renderer points at the local mesh, so the object is destroyed, and a frame run, before
    // that mesh goes out of scope.
    eng::Object::destroy(o);
    frames(1);
}

TEST(ReplaceWord, ReplacesEveryOccurrenceCaseSensitively) {
    struct Case {
        const char *line, *word, *with, *out;
    };
    const Case cases[] = {{"Get 999 coins, 999!", "999", "50", "Get 50 coins, 50!"},
                          {"Coins coins", "coins", "keys", "Coins keys"},
                          {"aaa", "aa", "b", "ba"},
                          {"nothing", "x", "y", "nothing"},
                          {"", "x", "y", ""}};
    // The line is scanned from left to right and replaced text is not searched again, so "aaa"
    // gives "b" for its first two letters and keeps the last. An empty line comes back empty.
    for (const Case& c : cases) EXPECT_EQ(KRX_GameView::ReplaceWord(c.line, c.word, c.with), c.out) << c.line;
}
