#include "core/daily_challenge_datas.h"
#include "core/preference.h"
#include "screens/daily_challenge_screen.h"
#include "screens_fixture.h"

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
        KRX_GameView::nDailyChallengeCount = 4;
        hero().fDaily_Challenge_AddedTime = double(KRX_GameView::currentTimeSecs());  // none due
        canvas = buildCanvas("DailyChallengeScreenCanvas", screentest::dailyParts());
        screen = canvas->add<DailyChallengeScreenEvents>();
        KRX_GameView::DailyChallengeScreenCanvas = canvas;
    }
    std::vector<std::string> tabNames() {
        std::vector<std::string> names;
        for (eng::Object* tab : part(canvas, "DailyChallengesScroll/Contents")->children())
            if (!tab->isPendingDestroy()) names.push_back(tab->name);
        return names;
    }
    eng::Object* tab(const std::string& name) {
        for (eng::Object* t : part(canvas, "DailyChallengesScroll/Contents")->children())
            if (t->name == name && !t->isPendingDestroy()) return t;
        throw std::runtime_error("no tab " + name);
    }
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
    screen->step();
    int shown = 0;
    for (eng::Object* t : part(canvas, "DailyChallengesScroll/Contents")->children()) shown += t->activeInHierarchy();
    EXPECT_EQ(shown, 4);
}

TEST_F(DailyChallenges, GiftPicturesTakeTurns) {
    const int expected[] = {3, 1, 2, 3, 1};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(DailyChallengeScreenEvents::giftBoxOf(k), expected[k]) << k;
}

TEST_F(DailyChallenges, HidingTheScreenRemovesTheCopiesAndKeepsTheTemplateTab) {
    canvas->setActive(true);
    canvas->setActive(false);
    frames(1);
    EXPECT_EQ(tabNames(), (std::vector<std::string>{"0"}));
}

}  // namespace
