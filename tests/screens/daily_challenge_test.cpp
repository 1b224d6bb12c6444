/*
 * Tests the daily challenge list by showing its canvas and reading the tabs that appear. The
 * fixture stores three challenges, builds the canvas and adds the screen component; a test that
 * needs tabs then sets the canvas active, so changes to the hero's data belong before that. Tabs
 * are found by name, "0" upwards, and a press is a selection in the event system followed by the
 * click handler. The layout test at the end runs in the game scene instead, because it measures
 * the real canvas at two screen sizes.
 */
#include "../missions/missions_fixture.h"
#include "core/daily_challenge_datas.h"
#include "core/preference.h"
#include "engine/platform/input_feed.h"
#include "engine/ui/ui_system.h"
#include "screens/daily_challenge_screen.h"
#include "screens_fixture.h"
#include "streets/game_intro.h"
#include "ui/screen_modes.h"

namespace {

class DailyChallenges : public screentest::ScreensTest {
protected:
    eng::Object* canvas = nullptr;
    DailyChallengeScreenEvents* screen = nullptr;
    void SetUp() override {
        startGame();
        hero().pKRX_DailyChallenge = {KRX_DailyChallengeDatas(1, "Run", 0, 50),
                                      KRX_DailyChallengeDatas(2, "Jump", 1, 3),
                                      KRX_DailyChallengeDatas(3, "Slide", 2, 1)};
        // One more than the three challenges stored above: the fourth tab, "3", is the countdown
        // to the next challenge.
        KRX_GameView::nDailyChallengeCount = 4;
        hero().fDaily_Challenge_AddedTime = double(KRX_GameView::currentTimeSecs());  // none due
        canvas = buildCanvas("DailyChallengeScreenCanvas", screentest::dailyParts());
        screen = canvas->add<DailyChallengeScreenEvents>();
        KRX_GameView::DailyChallengeScreenCanvas = canvas;
    }
    std::vector<std::string> tabNames() {
        std::vector<std::string> names;
        // A destroyed tab stays among the children until the frame ends, so without this check a
        // rebuild would list the replaced tabs as well.
        for (eng::Object* tab : part(canvas, "DailyChallengesScroll/Contents")->children())
            if (!tab->isPendingDestroy()) names.push_back(tab->name);
        return names;
    }
    eng::Object* tab(const std::string& name) {
        for (eng::Object* t : part(canvas, "DailyChallengesScroll/Contents")->children())
            if (t->name == name && !t->isPendingDestroy()) return t;
        // Throwing puts the wrong name in the failure message, where a null result would crash in
        // the caller's next dereference.
        throw std::runtime_error("no tab " + name);
    }
    // The handler takes no argument and finds the pressed tab through the event system, so the
    // selection has to come first.
    void press(const std::string& name) {
        eng::EventSystem::setSelected(tab(name));
        screen->DailyChallengeTabBtnClick();
    }
};

TEST_F(DailyChallenges, ThreeChallengesGiveFourTabsTheLastCountingDownToTheNext) {
    canvas->setActive(true);
    EXPECT_EQ(tabNames(), (std::vector<std::string>{"0", "1", "2", "3"}));
    EXPECT_EQ(tab("2")->transform().find("ChallengeName")->object().get<eng::Text>()->text, "Slide");
    EXPECT_TRUE(tab("3")->transform().find("NextTabOpenTime")->object().activeInHierarchy());
    EXPECT_FALSE(tab("3")->transform().find("Play")->object().activeInHierarchy());
    // Pressing the countdown tab must start nothing: the screen stays up and no daily challenge
    // begins.
    press("3");
    EXPECT_TRUE(canvas->activeSelf());
    EXPECT_FALSE(KRX_GameView::bDailyChallenge);
}

TEST_F(DailyChallenges, AFinishedChallengePaysItsRewardOnceAndTurnsClaimed) {
    hero().pKRX_DailyChallenge[1].bFinished = true;  // three lives, above the refill limit too
    setLives(25);
    canvas->setActive(true);
    EXPECT_TRUE(tab("1")->transform().find("Claim")->object().activeInHierarchy());
    press("1");
    // 25 lives plus the reward of 3 make 28: the reward is added whole, not cut to the refill
    // limit.
    EXPECT_EQ(hero().pKRx_LifeCalc->nCurLifeCount, 28);
    EXPECT_TRUE(hero().pKRX_DailyChallenge[1].bClaimed);
    EXPECT_TRUE(tab("1")->transform().find("Claimed")->object().activeInHierarchy());
    EXPECT_TRUE(canvas->activeSelf());  // a second press would play it
}

// Each frame of the second in which the countdown reads "24 : 00 : 00" rebuilds the tabs; the list then
// lays out and draws only the new ones, not the old copies that go at the frame's end.
TEST_F(DailyChallenges, ARebuildWhenTheNextChallengeIsDueLeavesOneTabPerChallengeShown) {
    canvas->setActive(true);
    frames(1);
    // Called directly rather than through frames(), so no frame ends between this rebuild and the
    // count, and the replaced tabs are still children. The fixture set the added time to now,
    // which is why the countdown still stands at its full 24 hours.
    screen->step();
    int shown = 0;
    // Unlike tabNames(), this counts tabs waiting to be destroyed too, so a replaced tab left
    // active would push the sum above 4.
    for (eng::Object* t : part(canvas, "DailyChallengesScroll/Contents")->children()) shown += t->activeInHierarchy();
    EXPECT_EQ(shown, 4);
}

TEST_F(DailyChallenges, GiftPicturesTakeTurns) {
    // The pictures repeat every three positions, starting from the third: 0 gives 3, 1 gives 1, 2
    // gives 2, and 3 gives 3 again.
    const int expected[] = {3, 1, 2, 3, 1};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(DailyChallengeScreenEvents::giftBoxOf(k), expected[k]) << k;
}

TEST_F(DailyChallenges, HidingTheScreenRemovesTheCopiesAndKeepsTheTemplateTab) {
    canvas->setActive(true);
    canvas->setActive(false);
    frames(1);
    // Tab "0" is the template for the copies, so it has to outlive the hiding for the list to be
    // built again.
    EXPECT_EQ(tabNames(), (std::vector<std::string>{"0"}));
}

// The shipped screen: on a screen wider than 2:3 the list takes the width, and each challenge's name a wider
// column beside its button, rather than four lines in the middle of a bare margin.
class DailyChallengeLayout : public missionstest::GameScene {};

TEST_F(DailyChallengeLayout, OnAWiderScreenTheTabsTakeTheWidthAndTheNamesAWiderColumn) {
    // Waits at most 1200 frames, so an intro that never ends fails at the assertion below instead
    // of hanging the run.
    for (int i = 0; i < 60 * 20 && !GameIntro::bIntroOver; ++i) frames(1);
    ASSERT_TRUE(GameIntro::bIntroOver);
    KRX_GameView::setScreenMode(Screen_DailyChallenge);
    frames(1);
    eng::Object* canvas = KRX_GameView::DailyChallengeScreenCanvas.get();
    ASSERT_TRUE(canvas && canvas->activeSelf());
    eng::Transform* list = canvas->transform().find("DailyChallengesScroll/Contents");
    ASSERT_TRUE(list);
    // Corners 0 and 2 are diagonally opposite, so their x values are the left and right edges on
    // the screen.
    auto across = [](const eng::Object& o) {
        auto c = o.get<eng::RectTransform>()->screenCorners();
        return std::pair{c[0].x, c[2].x};
    };
    float nameWidth[2] = {};
    int i = 0;
    // The order matters to the last comparison: index 0 is the 2:3 screen, index 1 the wider 3:4
    // one.
    for (const auto& [w, h] : {std::pair{640, 960}, {768, 1024}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        eng::setGameAspect(w, h);
        eng::ui::layoutCanvas(*canvas->get<eng::Canvas>());
        // Screen pixels per canvas unit. Margins are scaled by it and name widths divided by it,
        // so the two sizes can be compared.
        const float unit = eng::ui::scaleFactorOf(*canvas);
        int tabs = 0;
        for (const eng::Object* tab : list->object().children()) {
            if (!tab->activeSelf() || tab->isPendingDestroy()) continue;
            ++tabs;
            const auto [left, right] = across(*tab);
            // Equal margins mean a centred tab: on a 640 wide screen, a left edge at 10 needs a
            // right edge at 630, within a pixel.
            EXPECT_NEAR(left, float(w) - right, 1) << "tab " << tab->name << " off the middle";
            EXPECT_LT(float(w) - right, 20 * unit) << "tab " << tab->name << " leaves a wide margin";
        }
        EXPECT_GT(tabs, 0);
        const eng::Transform* tab = list->find("0");
        ASSERT_TRUE(tab);
        const auto [nameLeft, nameRight] = across(tab->find("ChallengeName")->object());
        // The name must end at least 16 canvas units before the Play button; the half pixel only
        // absorbs rounding.
        EXPECT_LE(nameRight + 16 * unit, across(tab->find("Play")->object()).first + 0.5f);
        nameWidth[i++] = (nameRight - nameLeft) / unit;
    }
    EXPECT_GT(nameWidth[1], nameWidth[0] + 30);
    eng::setGameAspect(640, 960);
}

}  // namespace
