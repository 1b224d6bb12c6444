// The map screen in the shipped game: the lives rule for a tapped level, the level that was set up and never
// ended, Back, and the next-level sequence after a won mission.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/preference.h"
#include "economy/life_calc.h"
#include "missions/map_api.h"
#include "missions_fixture.h"
#include "ui/screen_modes.h"

namespace {

class MapScreen : public missionstest::GameScene {
protected:
    void openMap(int unlocked) {
        KRX_Preference::getInstance()->_Set<int>(MapAPI::kUNLOCKLEVELPOINT, unlocked);
        KRX_GameView::setScreenMode(Screen_MapScreen);
        frames(5);
    }
    void setLives(int n) {
        KRX_LifeCalc& lives = *h->pKRx_LifeCalc;
        int now = lives.getCurrentLifeCount();
        if (n < now) lives.decreaseLifeCount(now - n);
        if (n > now) lives.forceAddLifeCount(n - now);
    }
    static bool shown(const eng::Ref<eng::Object>& canvas) { return canvas && canvas->activeInHierarchy(); }
};

TEST_F(MapScreen, WithNoLivesTheFirstTenLevelsStartAndLaterOnesOpenTheOutOfLivesOffer) {
    setLives(0);
    openMap(20);
    KRX_GameView::buttonClickPoint(11);
    EXPECT_TRUE(shown(KRX_GameView::NoMoreLivesCanvas));
    EXPECT_EQ(KRX_GameView::nScreenMode, Screen_MapScreen);
    KRX_GameView::NoMoreLivesCanvas->setActive(false);
    KRX_GameView::buttonClickPoint(10);
    frames(2);
    EXPECT_EQ(h->nMissionID, 9);
    EXPECT_EQ(KRX_GameView::nScreenMode, Screen_MissionInfoScreen);
    EXPECT_EQ(KRX_GameView::pMapObj->buttonCount(), 0);  // the pool goes with the start

    // Next after a won level follows the same rule for the level after it.
    KRX_GameView::bDailyChallenge = false;
    h->nMissionID = 9;  // map level 10 won: level 11 needs a life
    KRX_GameView::Msn_NextBtnEvent();
    EXPECT_TRUE(shown(KRX_GameView::NoMoreLivesCanvas));
    EXPECT_FALSE(KRX_GameView::bMapButtonAnim);
    KRX_GameView::NoMoreLivesCanvas->setActive(false);
    h->nMissionID = 8;
    KRX_GameView::Msn_NextBtnEvent();
    EXPECT_FALSE(shown(KRX_GameView::NoMoreLivesCanvas));
    EXPECT_TRUE(KRX_GameView::bMapButtonAnim);
}

TEST_F(MapScreen, ALevelSetUpAndNeverEndedIsSkippedInsteadOfStartedAgain) {
    setLives(5);
    openMap(15);
    h->nLastLoadedLevel = 15;
    KRX_GameView::buttonClickPoint(15);
    frames(2);
    EXPECT_EQ(KRX_GameView::pMapObj->getUnlockedLevel(), 16);
    EXPECT_EQ(KRX_GameView::pMapObj->getCurrentClickedBtnPosIdx(), 16);
    EXPECT_EQ(h->nLastLoadedLevel, 0);
    EXPECT_EQ(KRX_GameView::nScreenMode, Screen_HomeScreen);
}

TEST_F(MapScreen, AWonLevelUnlocksTheNextAndAReplayedOneKeepsTheProgress) {
    KRX_Preference::getInstance()->_Set<int>(MapAPI::kUNLOCKLEVELPOINT, 7);
    h->nGameMode = 1;
    h->setLevelData(6);  // map level 7, the highest open
    h->ScoreCalc_Missions();
    EXPECT_EQ(KRX_GameView::pMapObj->getUnlockedLevel(), 8);
    EXPECT_EQ(KRX_GameView::pMapObj->getCurrentClickedBtnPosIdx(), 8);

    h->setLevelData(2);  // map level 3 played again
    h->ScoreCalc_Missions();
    EXPECT_EQ(KRX_GameView::pMapObj->getUnlockedLevel(), 8);
}

TEST_F(MapScreen, NextAfterADailyChallengeGoesBackToTheDailyScreen) {
    KRX_GameView::bDailyChallenge = true;
    KRX_GameView::Msn_NextBtnEvent();
    frames(2);
    EXPECT_EQ(KRX_GameView::nScreenMode, Screen_DailyChallenge);
    EXPECT_FALSE(KRX_GameView::bMapButtonAnim);
}

TEST_F(MapScreen, NextDropsTheNextLevelsButtonInAndStartsThatLevel) {
    setLives(5);
    h->nMissionID = 4;  // level 5 was won
    KRX_GameView::pMapObj->insertLevelStarData(5, 3);
    KRX_GameView::Msn_NextBtnEvent();
    frames(2);
    EXPECT_TRUE(KRX_GameView::bMapButtonAnim);
    EXPECT_EQ(KRX_GameView::nScreenMode, Screen_MapScreen);
    KRX_GameView::mapBackButtonEvents();  // no way out while the button animates
    EXPECT_EQ(KRX_GameView::nScreenMode, Screen_MapScreen);
    for (int i = 0; i < 60 * 3 && KRX_GameView::bMapButtonAnim; ++i) frames(1);
    EXPECT_FALSE(KRX_GameView::bMapButtonAnim);
    EXPECT_EQ(h->nMissionID, 5);
    EXPECT_EQ(KRX_GameView::nScreenMode, Screen_MissionInfoScreen);
    EXPECT_FALSE(shown(KRX_GameView::MapScreenCanvas));
    EXPECT_EQ(KRX_GameView::pMapObj->buttonCount(), 0);
}

TEST_F(MapScreen, BackLeavesTheMapForHome) {
    openMap(3);
    ASSERT_GT(KRX_GameView::pMapObj->buttonCount(), 0);
    KRX_GameView::mapBackButtonEvents();
    frames(2);
    EXPECT_EQ(KRX_GameView::nScreenMode, Screen_HomeScreen);
    EXPECT_EQ(KRX_GameView::pMapObj->buttonCount(), 0);
    EXPECT_FALSE(shown(KRX_GameView::MapScreenCanvas));
}

}  // namespace

// A new player's hint hand on the map taps the first sign where it is drawn, through the map camera as it
// glides in: the map lies on the city's ground, not in a flat plane facing the camera.
TEST_F(MapScreen, ANewPlayersHintHandTapsTheFirstSignWhereItIsDrawn) {
    openMap(1);
    ASSERT_TRUE(KRX_GameView::HandTapCanvas);
    KRX_GameView::HandTapCanvas->setActive(true);
    frames(30);
    eng::Object* sign = KRX_GameView::pMapObj->button(0);
    ASSERT_NE(sign, nullptr);
    const auto* box = sign->get<eng::BoxCollider>();
    ASSERT_NE(box, nullptr);
    eng::Camera* cam = eng::Camera::main();
    const eng::Transform& t = sign->transform();
    const eng::Vec3 middle = cam->worldToScreenPoint(t.transformPoint(box->center));
    float radius = 0;  // pixels: the face's widest half, across or up
    for (int axis = 0; axis < 3; ++axis) {
        eng::Vec3 half(0);
        half[axis] = box->size[axis] / 2;
        const eng::Vec3 rim = cam->worldToScreenPoint(t.transformPoint(box->center + half));
        radius = std::max(radius, glm::length(eng::Vec2(rim) - eng::Vec2(middle)));
    }
    const eng::Vec2 anchor = KRX_GameView::HandTapParent->anchorMin;
    const eng::Vec2 tip(anchor.x * float(eng::Screen::width()), anchor.y * float(eng::Screen::height()));
    EXPECT_GT(radius, 10.0f);
    // On the sign's face, and to the side of its number, which stands in the face's middle fifth across.
    EXPECT_LT(glm::length(tip - eng::Vec2(middle)), 0.8f * radius);
    EXPECT_GT(tip.x - middle.x, 0.3f * radius);
    EXPECT_GT(anchor.y, 0.0f) << "on the screen";
    EXPECT_LT(anchor.y, 1.0f) << "on the screen";
}
