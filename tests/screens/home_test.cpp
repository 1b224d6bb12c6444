/*
 * Checks what the home screen shows as time passes: the pointing hands, the chase-unlocked alert,
 * the fading toast and the spins label. The canvas is built hidden, a test sets the hero's flags
 * and counts, and show() then activates it, in that order because the screen decides some things
 * at the moment it is shown. Waiting is done by running frames, 60 to a second, and the checks sit
 * shortly before and after each expected change.
 */
#include <functional>

#include "core/preference.h"
#include "screens/home_screen.h"
#include "screens_fixture.h"

namespace {

class HomeScreen : public screentest::ScreensTest {
protected:
    eng::Object* canvas = nullptr;
    HomeScreenManager* home = nullptr;
    eng::Object* settingsCanvas = nullptr;
    void SetUp() override {
        startGame();
        settingsCanvas = buildCanvas("SettingsCanvas", {}, 60);
        // An open settings popup holds the hands back, so it starts hidden.
        settingsCanvas->setActive(false);
        KRX_GameView::SettingsCanvas = settingsCanvas;
        canvas = buildCanvas("HomeScreenCanvas", screentest::kHomeParts);
        // Hidden before the manager is added, so that the first activation is the one in show(),
        // after the test has set its state.
        canvas->setActive(false);
        home = canvas->add<HomeScreenManager>();
        KRX_GameView::HomeScreenCanvas = canvas;
        // With these at 1 the hints stay quiet; a test sets the flag of the hand it wants back to
        // 0 before show().
        hero().nChaseNewBadge = 1;
        hero().nMissionNewBadge = 1;
        hero().nLuckyWheelHandAnim = 1;
    }
    void show() {
        canvas->setActive(true);
        frames(1);
    }
    // Adding 0.5 rounds to the nearest frame, so a product that floating point leaves just below a
    // whole number loses none: 4.5 seconds are 270 frames.
    void seconds(double s) { frames(int(s * 60 + 0.5)); }
};

TEST_F(HomeScreen, ANewPlayerSeesTheMissionsHandAfterFiveQuietSecondsAndAgainAfterAPopupCloses) {
    hero().nMissionNewBadge = 0;
    show();
    seconds(4.5);
    EXPECT_FALSE(shown(canvas, "HandTapAnimationMission"));
    seconds(1);
    EXPECT_TRUE(shown(canvas, "HandTapAnimationMission"));
    EXPECT_FALSE(shown(canvas, "HandTapAnimationChase"));
    settingsCanvas->setActive(true);
    frames(1);
    EXPECT_FALSE(shown(canvas, "HandTapAnimationMission"));
    settingsCanvas->setActive(false);
    // The settings canvas here is a bare object without its screen code, so the test itself brings
    // the home buttons back. The wait starts afresh: no hand 4 seconds later, a hand after 5.5.
    HomeScreenManager::Hide8Buttons(false);
    seconds(4);
    EXPECT_FALSE(shown(canvas, "HandTapAnimationMission"));
    seconds(1.5);
    EXPECT_TRUE(shown(canvas, "HandTapAnimationMission"));
}

// A hand must point at a button the player can press: under the start panel and under the screen's own
// alerts (the chase-unlocked one after the tutorial) it waits, and comes five seconds after they go.
TEST_F(HomeScreen, TheHandsWaitUnderTheStartPanelAndTheHomeAlertsAndComeFiveSecondsAfterTheyGo) {
    // setUp runs while the canvas is hidden and prepares both the cover and the hand that is due;
    // close removes the cover through the screen's own handler.
    struct Case {
        const char* name;
        const char* hand;
        std::function<void(HomeScreenManager&)> setUp, close;
    };
    const Case cases[] = {
        {"start panel", "HandTapAnimationMission",
         [&](HomeScreenManager& h) {
             hero().nMissionNewBadge = 0;
             HomeScreenManager::isShowHomePanel = true;
             h.HomePanel = part(canvas, "HomePanel");
         },
         [](HomeScreenManager& h) { h.StartGame(); }},
        {"chase unlocked", "HandTapAnimationChase",
         [&](HomeScreenManager&) {
             // The fixture's SetUp runs once for both cases, so the mission hint that the first
             // case switched on is switched off here.
             hero().nMissionNewBadge = 1;
             hero().nTutorial = 1;
             hero().nChaseUnlockAlert = 0;
             hero().nChaseNewBadge = 0;
         },
         [](HomeScreenManager& h) { h.HS_ChaseUnlockedClose(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas->setActive(false);
        c.setUp(*home);
        show();
        // Longer than the five-second wait, so a clock that ran on under the cover would show up
        // here or in the check 4.5 seconds after closing.
        seconds(8);
        EXPECT_FALSE(shown(canvas, c.hand));
        c.close(*home);
        seconds(4.5);
        EXPECT_FALSE(shown(canvas, c.hand));
        seconds(1);
        EXPECT_TRUE(shown(canvas, c.hand));
        home->HomePanel = nullptr;
    }
}

TEST_F(HomeScreen, TheChaseUnlockedAlertShowsOnceAfterTheTutorial) {
    hero().nTutorial = 1;
    show();
    EXPECT_TRUE(shown(canvas, "ChaseUnlockedAlert"));
    // Checked before the alert is closed: it is recorded as seen when it shows, not when the
    // player dismisses it.
    EXPECT_EQ(KRX_Preference::getInstance()->_Get(KRX_Constants::playerPref_ChaseUnlockAlert, 0), 1);
    releaseBack();
    EXPECT_FALSE(shown(canvas, "ChaseUnlockedAlert"));
    canvas->setActive(false);
    show();
    EXPECT_FALSE(shown(canvas, "ChaseUnlockedAlert"));
}

TEST_F(HomeScreen, TheLockedChaseButtonShowsAToastThatFadesOutOverThreeSeconds) {
    show();
    home->HS_ChaseBtn();
    EXPECT_TRUE(shown(canvas, "UnlockToast"));
    EXPECT_EQ(text(canvas, "UnlockToast")->text, KRX_Constants::Complete5Levels);
    auto* image = part(canvas, "UnlockToast")->get<eng::Image>();
    seconds(0.5);
    EXPECT_FLOAT_EQ(image->color.a, 0.75f);
    seconds(1.0);
    EXPECT_NEAR(image->color.a, 1.07f * (1 - 1.5f / 3), 0.02f);
    seconds(1.6);
    EXPECT_FALSE(shown(canvas, "UnlockToast"));
}

TEST_F(HomeScreen, TheSpinsLabelShowsASecondAfterTheScreenWhenThereAreSpins) {
    hero().nLuckyWheel_SpinCount = 2;
    show();
    auto* label = part(canvas, "LuckyWheelCnt")->get<eng::Text>();
    EXPECT_FALSE(label->enabled);
    seconds(1.1);
    EXPECT_TRUE(label->enabled);
    EXPECT_EQ(label->text, "2");
}

TEST_F(HomeScreen, WithoutSpinsAtShowingTheLabelStaysHiddenThoughASpinArrivesLater) {
    show();
    seconds(1.2);
    // The spin comes after the one-second mark has passed, and two more seconds show that no later
    // check turns the label on.
    hero().nLuckyWheel_SpinCount = 1;
    seconds(2);
    EXPECT_FALSE(part(canvas, "LuckyWheelCnt")->get<eng::Text>()->enabled);
}

}  // namespace
