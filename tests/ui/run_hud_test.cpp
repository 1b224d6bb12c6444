/*
 * Checks what the in-run display writes: first its text and dial formulas on their own, then whole
 * refreshes for each kind of mission. The display works on static fields of the game view, so each
 * fixture creates the widgets, ties them to those fields and resets the flags that a test could
 * leave behind. A test then sets the hero, the mission and the start times, refreshes once or
 * steps frames, and reads the widgets back. Elapsed time is mostly made by setting a start time in
 * the past, which spares running the frames. Tests that point a static field at something local
 * have to clear it again before they return.
 */
#include <gtest/gtest.h>

#include "content/collision_based_anim_type.h"
#include "content/objects.h"
#include "core/constants.h"
#include "core/game_mode.h"
#include "hud_fixture.h"
#include "robbers/ai_player_data.h"
#include "ui/hud_texts.h"
#include "ui/screen_modes.h"
#include "ui/tutorial_hand_tap_script.h"

using GV = KRX_GameView;

TEST(HudTexts, FormatsReadAsThePlayerSeesThem) {
    struct Case {
        std::string got, want;
    } cases[] = {
        {hudtext::percent(0.876f), "87%"},
        {hudtext::percent(0.999f), "99%"},
        {hudtext::percent(0.7f), "70%"},
        {hudtext::percent(0.0f), "0%"},
        {hudtext::dialDistance(12.34f), "12.3 m"},
        {hudtext::timer(125), "2:05"},
        {hudtext::timer(0), "0:00"},
        {hudtext::timer(-3), "0:00"},
        {hudtext::countVsTarget(3, 10), "3/10"},
        {hudtext::countVsTarget(3, 10, " / "), "3 / 10"},
        {hudtext::playerName("Guest"), "You"},
        {hudtext::playerName("guest"), "guest"},
        {hudtext::playerName(""), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(HudTexts, AWarningBlinksHiddenForTheFirstHalfOfEverySecond) {
    const float t = 10.0f;
    EXPECT_TRUE(hudtext::blinkHidden(t, t));
    // Exactly half a second still counts as hidden; the warning shows only beyond it.
    EXPECT_TRUE(hudtext::blinkHidden(t + 0.5f, t));
    EXPECT_FALSE(hudtext::blinkHidden(t + 0.75f, t));
    // The pattern starts again with each whole second since the start, so 1.0 is hidden like 0,
    // and 1.9 is visible like 0.9.
    EXPECT_TRUE(hudtext::blinkHidden(t + 1.0f, t));
    EXPECT_FALSE(hudtext::blinkHidden(t + 1.9f, t));
}

TEST(HudTexts, DialMarkersUseTheShortDegreeFactor) {
    // The dial has a radius of 22 with 0 degrees at the top and 90 at the right. A y of 0.0175 /
    // 22 means an angle about 0.0008 short of a right angle, as 90 x 3.14 / 180 = 1.57 is against
    // 1.5708.
    const eng::Vec2 right = hudtext::dialPosition(90);
    EXPECT_NEAR(right.x, 21.99999f, 1e-4f);
    EXPECT_NEAR(right.y, 0.0175f, 2e-4f);  // pi/180 would give 0
    EXPECT_GT(right.y, 0.01f);
    const eng::Vec2 up = hudtext::dialPosition(0);
    EXPECT_FLOAT_EQ(up.x, 0);
    EXPECT_FLOAT_EQ(up.y, 22);
}

namespace {

// Sets up the widgets that the chase display writes to, with a named robber and a guest player,
// for the refresh tests below.
class HudRefresh : public HudFixture {
protected:
    // The base fixture comes first, since the hero used further down is not created here.
    void SetUp() override {
        HudFixture::SetUp();
        text(GV::headingTxt, "HeadingText");
        text(GV::scoreTxt, "ScoreNumber");
        text(GV::nickNameTxt, "NickName");
        text(GV::robberNameTxt, "RobberName");
        text(GV::lifebarHeroTxt, "HeroLifePercent");
        text(GV::lifebarRobberTxt, "EnemyLifePercent");
        text(GV::distanceBetweenTxt, "MapDock");
        text(GV::coinCount, "CoinCount");
        rect(GV::EnemyFace, "EnemyFace");
        image(GV::heroLifeBar, "LifeBarHero");
        image(GV::heroLifeRedBar, "LifeBarHeroRed");
        image(GV::EnemyLifeBar, "LifeBarEnemy");
        image(GV::EnemyLifeRedBar, "LifeBarEnemyRed");
        text(GV::ChallengeCountTxt, "ChallengeTargetText");
        KRX_AIPlayerData robber;
        robber.Name = "Slick Nick";
        // The robber sits at index 1 behind an unnamed entry, so his name appears only if the
        // display really follows nAIPlayerIndex.
        hero->pAIPlayerData = {KRX_AIPlayerData{}, robber};
        hero->nAIPlayerIndex = 1;
        GV::strNickName = "Guest";
        // The two energies test both ends: nearly full must not read 100%, and empty must fill the
        // lost-energy bar completely.
        GV::nHealth_hero = 0.999f;
        GV::nHelath_Enemy = 0.0f;
        // These flags are static and would otherwise keep the value given by an earlier test,
        // making a group blink or a figure freeze.
        GV::bLowEnergy_Hero = GV::bLowEnergy_Enemy = GV::bCatchMode_End = false;
    }
    // Turns the run into a mission of the given kind. The inner item type and the targets keep
    // their values, so a test sets those it relies on.
    void asMission(int kind) {
        hero->nGameMode = GMT_Missions;
        mission().nMissionType = kind;
    }
    // The first tutorial under way, with the hint canvas and its five hands made and hidden.
    eng::Object* hiddenTutorialHints() {
        eng::Object* canvas = eng::Object::create("TutorialHandTapCanvas");
        GV::TutorialHandTapCanvas = canvas;
        // Each pointer leads to one of the tutorial's static hand references, so this fills all
        // five in one loop.
        for (auto* h : hands) *h = eng::Object::create("Hand");
        // The canvas starts hidden, so a test that finds it shown knows that the refresh did it.
        canvas->setActive(false);
        hero->nGameMode = GMT_Missions;
        hero->nMissionID = 0;
        hero->nAIPlayerActionState = 0;
        return canvas;
    }
    // Clears the static references again, so that a later test does not find hands or a canvas
    // belonging to this one. Each test that calls hiddenTutorialHints ends with it.
    void dropTutorialHints() {
        for (auto* h : hands) *h = nullptr;
        GV::TutorialHandTapCanvas = nullptr;
    }
    eng::Ref<eng::Object>* const hands[5] = {&TutorialHandTapScript::LeftObj, &TutorialHandTapScript::RightObj,
                                             &TutorialHandTapScript::JumpObj, &TutorialHandTapScript::SlideObj,
                                             &TutorialHandTapScript::TapObj};
};

}  // namespace

TEST_F(HudRefresh, TheChaseShowsNamesEnergiesLostEnergyAndTheRobbersDirection) {
    hero->nGameMode = GMT_EndlessRun;
    hero->sDispChaseScore = "1,250";
    GV::fDirMapDist = 12.34f;
    GV::enemyAngle = 90;
    KRX_Constants::nNoOfCollectedCoins = 17;
    GV::draw_GameScreen();
    EXPECT_EQ(GV::nickNameTxt->text, "You");
    EXPECT_EQ(GV::robberNameTxt->text, "Slick Nick");
    EXPECT_EQ(GV::lifebarHeroTxt->text, "99%");
    EXPECT_EQ(GV::lifebarRobberTxt->text, "0%");
    // The red bars show the energy lost, not the energy left: 1 - 0.999 = 0.001 for the hero and 1
    // - 0 = 1 for the robber.
    EXPECT_NEAR(GV::heroLifeRedBar->fillAmount, 0.001f, 1e-6f);
    EXPECT_FLOAT_EQ(GV::EnemyLifeRedBar->fillAmount, 1.0f);
    EXPECT_FLOAT_EQ(GV::heroLifeBar->fillAmount, 1.0f);  // the green bars are not the HUD's
    EXPECT_EQ(GV::distanceBetweenTxt->text, "12.3 m");
    EXPECT_EQ(GV::coinCount->text, "17");
    // An angle of 90 puts the robber's face at the right end of the dial, a full radius of 22 from
    // the middle.
    EXPECT_NEAR(GV::EnemyFace->anchoredPosition.x, 22.0f, 1e-4f);
    EXPECT_EQ(GV::headingTxt->text, KRX_Constants::Score);
    EXPECT_EQ(GV::scoreTxt->text, "1,250");
}

TEST_F(HudRefresh, LowEnergyBlinksOnlyTheGroupThatRunsLow) {
    hero->nGameMode = GMT_EndlessRun;
    GV::bLowEnergy_Hero = true;
    // A quarter of a second into the warning falls in the hidden half; 0.75 s, set further down,
    // falls in the visible one.
    GV::fLowEnergy_Hero_StrtTime = now() - 0.25f;
    GV::draw_GameScreen();
    // The hero's group is his percent, both his bars and his name. The casts give texts and images
    // a common type for the list.
    for (eng::Graphic* g : {(eng::Graphic*)GV::lifebarHeroTxt.get(), (eng::Graphic*)GV::heroLifeRedBar.get(),
                            (eng::Graphic*)GV::heroLifeBar.get(), (eng::Graphic*)GV::nickNameTxt.get()})
        EXPECT_FALSE(g->enabled);
    // The robber's group is checked in the same frame, because a blink that shared its state would
    // hide both.
    EXPECT_TRUE(GV::robberNameTxt->enabled);
    EXPECT_TRUE(GV::EnemyLifeBar->enabled);

    GV::fLowEnergy_Hero_StrtTime = now() - 0.75f;
    GV::draw_GameScreen();
    EXPECT_TRUE(GV::lifebarHeroTxt->enabled);
    EXPECT_TRUE(GV::nickNameTxt->enabled);
}

// A robber's name left hidden (by a blink cut short, say) comes back with the rest of his group, though his
// percent already shows.
TEST_F(HudRefresh, TheRobbersGroupIsShownAgainWheneverHisNameIsHidden) {
    hero->nGameMode = GMT_EndlessRun;
    // The percent text is left visible, so a refresh that looked only at the percent would find
    // nothing to do and leave the name hidden.
    GV::robberNameTxt->enabled = false;
    GV::draw_GameScreen();
    EXPECT_TRUE(GV::robberNameTxt->enabled);
    EXPECT_TRUE(GV::lifebarRobberTxt->enabled);
}

TEST_F(HudRefresh, ACatchAgainstTimeCountsDownToZeroAndHoldsItsFigureInTheLastStretch) {
    asMission(2);
    mission().nCatchingInnerItemType = 0;
    mission().nTargetCount = 60;
    struct Case {
        double elapsed;
        const char* shown;
    } cases[] = {{0.5, "0:59"}, {59.3, "0:00"}, {61, "0:00"}, {0, "1:00"}};
    // The time left is the target less the time elapsed, cut to whole seconds: 60 - 0.5 = 59.5
    // reads 0:59, 60 - 59.3 = 0.7 reads 0:00, and 60 - 61 is held at 0:00.
    for (const Case& c : cases) {
        hero->dMissionStrtTime = eng::Time::time() - c.elapsed;
        GV::draw_GameScreen();
        EXPECT_EQ(GV::scoreTxt->text, c.shown) << c.elapsed;
    }
    EXPECT_EQ(GV::headingTxt->text, KRX_Constants::Time);

    GV::bCatchMode_End = true;
    // This marker is no valid time, so finding it unchanged proves that the refresh did not write
    // the figure.
    GV::scoreTxt->text = "held";
    hero->dMissionStrtTime = eng::Time::time() - 58;
    // In the last stretch the figure is written only in the visible half of the blink: at 0.25 s
    // it is left alone, at 0.75 s it becomes 60 - 58 = 2 seconds.
    GV::fCatchMode_StartTime = now() - 0.25f;
    GV::draw_GameScreen();
    EXPECT_EQ(GV::scoreTxt->text, "held");
    GV::fCatchMode_StartTime = now() - 0.75f;
    GV::draw_GameScreen();
    EXPECT_EQ(GV::scoreTxt->text, "0:02");
}

TEST_F(HudRefresh, ACatchOverADistanceCountsMetresRunAgainstTheTarget) {
    asMission(2);
    mission().nCatchingInnerItemType = 1;
    mission().nTargetCount = 500;
    // The display converts the hero's distance before showing it: 100 travelled reads as 220
    // metres. The target is shown as it is given.
    hero->PlayerObj->fTotDistTraveled = 100;
    GV::draw_GameScreen();
    EXPECT_EQ(GV::headingTxt->text, KRX_Constants::Distance);
    EXPECT_EQ(GV::scoreTxt->text, "220 / 500");
}

TEST_F(HudRefresh, CountersUseTheirOwnCanvasesSeparators) {
    hero->nCollectedItemCount = 3;
    mission().nTargetCount = 10;
    KRX_Constants::nNoOfCollectedCoins = 40;
    text(GV::Single_CountVsTarget, "SC1_txt");
    text(GV::ChallengeMsnCount, "ChallengeCount");
    text(GV::ChallengeCoinCount, "CoinCount");

    // The single-item canvas writes its count without spaces, while the chase canvas, checked
    // next, puts spaces around the slash.
    asMission(0);
    GV::draw_GameScreen();
    EXPECT_EQ(GV::Single_CountVsTarget->text, "3/10");

    asMission(1);
    mission().nChallengesInnerItemType = 0;  // a kick shows on the chase canvas
    GV::draw_GameScreen();
    EXPECT_EQ(GV::ChallengeCountTxt->text, "3 / 10");
    // The challenge's own counter must stay empty while the count is shown on the chase canvas, so
    // each kind writes to one canvas only.
    EXPECT_EQ(GV::ChallengeMsnCount->text, "");

    mission().nChallengesInnerItemType = 2;  // a jump has its own canvas
    GV::draw_GameScreen();
    EXPECT_EQ(GV::ChallengeMsnCount->text, "3/10");
    EXPECT_EQ(GV::ChallengeCoinCount->text, "40");
}

TEST_F(HudRefresh, MultipleCollectionsTickEachKindThatReachedItsTarget) {
    asMission(5);
    mission().nNumOfMultipleCollection = 3;
    // The last number of each entry is its target, so the counts of 5, 1 and 3 are held against 5,
    // 4 and 2.
    mission().nMultipleCollectionDatas = {{1, 0, 5}, {2, 0, 4}, {3, 0, 2}};
    hero->nCollectedMultipleItemCount = {5, 1, 3};
    text(GV::Triple_CountVsTarget1, "TC1_txt");
    text(GV::Triple_CountVsTarget2, "TC2_txt");
    text(GV::Triple_CountVsTarget3, "TC3_txt");
    image(GV::Triple_Tick1, "TC1_Tick")->enabled = false;
    // This tick starts shown and the other two hidden, so the refresh has to switch ticks off as
    // well as on.
    image(GV::Triple_Tick2, "TC2_Tick")->enabled = true;
    image(GV::Triple_Tick3, "TC3_Tick")->enabled = false;
    GV::draw_GameScreen();
    EXPECT_EQ(GV::Triple_CountVsTarget1->text, "5/5");
    EXPECT_EQ(GV::Triple_CountVsTarget2->text, "1/4");
    // A count beyond its target is shown in full, not capped, and still earns its tick.
    EXPECT_EQ(GV::Triple_CountVsTarget3->text, "3/2");
    EXPECT_TRUE(GV::Triple_Tick1->enabled);
    EXPECT_FALSE(GV::Triple_Tick2->enabled);
    EXPECT_TRUE(GV::Triple_Tick3->enabled);
}

TEST_F(HudRefresh, AWordMissionLightsOnlyTheCollectedLetters) {
    asMission(3);
    // All the letter widgets are made, although the word below has only four letters.
    for (size_t i = 0; i < GV::YellowTextAry.size(); ++i) text(GV::YellowTextAry[i], "Word" + std::to_string(i + 1));
    text(GV::WF_TimeCount, "WF_TimeCount");
    hero->pCharArray.assign(4, KRX_CharArray{});
    // The second and fourth letters count as collected, so lit and unlit ones alternate.
    hero->pCharArray[1].isEnable = hero->pCharArray[3].isEnable = true;
    hero->nTimeLeft_in_WordFindingMode = 75;
    GV::draw_GameScreen();
    EXPECT_EQ(GV::WF_TimeCount->text, "1:15");
    const eng::Color grey{0.5f, 0.5f, 0.5f, 1};
    for (int i = 0; i < 4; ++i) {
        const bool lit = i == 1 || i == 3;
        // Only the uncollected letters have to be exactly this grey; a collected one may have any
        // other colour.
        EXPECT_EQ(GV::YellowTextAry[i]->color == grey, !lit) << i;
    }
}

TEST_F(HudRefresh, EveryActivePowerBeyondTheThirdLeavesTheFirstThreeCountingDown) {
    std::vector<KRX_DisplayProperties> powers;
    // Each power started 2.5 s ago with 10, 11, 12 or 13 s to run. That leaves 7.5, 8.5 and 9.5 s
    // for the first three, shown cut to 7, 8 and 9, and the fourth has no text of its own.
    for (int i = 0; i < 4; ++i) powers.emplace_back(900 + i, eng::Rect{}, nullptr, now() - 2.5f, 10.0f + i);
    GV::pKrxDispProp = &powers;
    text(GV::SplPowerTimeText1, "T1");
    text(GV::SplPowerTimeText2, "T2");
    text(GV::SplPowerTimeText3, "T3");
    GV::drawPowerTimers();
    EXPECT_EQ(GV::SplPowerTimeText1->text, "7");
    EXPECT_EQ(GV::SplPowerTimeText2->text, "8");
    EXPECT_EQ(GV::SplPowerTimeText3->text, "9");
    // The static pointer leads to the local list, so it is cleared before that list is gone.
    GV::pKrxDispProp = nullptr;
}

TEST_F(HudRefresh, NothingIsWrittenBeforeAnyRunExists) {
    // Without mission data there is no run to show. The refresh must notice this before reading
    // the mission, even though the game screen is set below.
    hero->pMissionData.reset();
    GV::scoreTxt->text = "boot";
    GV::nScreenMode = Screen_GameScreen;
    GV::draw_GameScreen();
    EXPECT_EQ(GV::scoreTxt->text, "boot");
    GV::nScreenMode = 0;
}

namespace {

// Adds the widgets of the bring-back mission: the talking cloud, the demonstration and the dial's
// two markers.
class BringBackHud : public HudRefresh {
protected:
    void SetUp() override {
        HudRefresh::SetUp();
        asMission(4);
        // This mission is the one whose cloud leads into the demonstration; a test below uses
        // another number to see the cloud alone.
        hero->nMissionID = 13;
        GV::bDailyChallenge = false;
        GV::bBringBackDemoTapToContinueAlert = false;
        image(GV::TalkCloud, "TalkCloud");
        text(GV::TalkingTxt, "TalkTxt");
        image(GV::GreyLayForDemo, "GreyLay");
        image(GV::BringBackDemoBlue, "BringBackDemo");
        image(GV::ArrowPicForDemo, "ArrowPic");
        text(GV::SeeMaptxt, "SeeMap");
        text(GV::BBDemo_TapToContinueTxt, "TapToContinue");
        image(GV::BB_MapCollection, "BB_CollectionItem");
        image(GV::BB_HeroineFace, "BB_HeroineFace");
        // The dial moves the markers through their rectangles, so these must belong to the same
        // objects as the images made above.
        GV::BB_ItemRect = GV::BB_MapCollection->object().get<eng::RectTransform>();
        GV::BB_heroineFaceRect = GV::BB_HeroineFace->object().get<eng::RectTransform>();
        GV::fBringBack_Alert_TotTime = 1.5f;
    }
    // Opens the cloud in its speaking phase: the fade flag is down and both clocks start now. The
    // speaking time itself is the 1.5 s from SetUp.
    void openCloud(const char* text) {
        GV::bBringBackAlert = true;
        GV::bBringBackAlert_Alpha = false;
        GV::fBringBack_Alert_StrtTime = GV::fBringBack_Alert_Alpha_StartTime = now();
        GV::sBringBackAlertText = text;
    }
    // Moves time on in steps of 0.05 s and refreshes after each one, so that the speaking, the
    // fading and what follows are each met in turn and not jumped over.
    void runFor(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) {
            eng::App::stepFrame(0.05);
            GV::draw_GameScreen();
        }
    }
};

}  // namespace

TEST_F(BringBackHud, TheCloudSpeaksForItsTimeThenFadesAndTheDemonstrationFreezesTheRun) {
    KRX_Hero::bPauseButton = false;
    openCloud("Go for it!");
    GV::draw_GameScreen();
    EXPECT_TRUE(GV::TalkCloud->enabled);
    EXPECT_EQ(GV::TalkingTxt->text, "Go for it!");
    runFor(1.9);
    EXPECT_TRUE(GV::bBringBackAlert);  // 1.5 s up, then half a second of fading
    // That makes 2.1 s in all, just past the 1.5 s of speaking and 0.5 s of fading.
    runFor(0.2);
    EXPECT_FALSE(GV::bBringBackAlert);
    EXPECT_FALSE(GV::TalkCloud->enabled);
    EXPECT_FALSE(GV::TalkingTxt->enabled);
    EXPECT_TRUE(GV::bBringBackDemoTapToContinueAlert);
    // The end of the fade starts the demonstration, which holds the run by the same flag as a
    // pause.
    EXPECT_TRUE(KRX_Hero::bPauseButton);
    EXPECT_TRUE(GV::GreyLayForDemo->enabled);
    EXPECT_FALSE(GV::BBDemo_TapToContinueTxt->enabled);  // a tap counts only after 3 s

    // Setting the start 3.1 s back passes the 3 s wait without stepping frames.
    GV::fBringBack_Demo__TaptoContinue_StartTime = now() - 3.1f;
    GV::draw_GameScreen();
    EXPECT_TRUE(GV::BBDemo_TapToContinueTxt->enabled);
    EXPECT_EQ(GV::BBDemo_TapToContinueTxt->text, KRX_Constants::Tap + "...");
    // The demonstration is still open and holds the run, so the static pause flag is released by
    // hand for later tests.
    KRX_Hero::bPauseButton = false;
}

TEST_F(BringBackHud, OutsideTheTutorialMissionTheCloudFadesWithoutADemonstration) {
    hero->nMissionID = 20;
    KRX_Hero::bPauseButton = false;
    openCloud("Go");
    // The same 2.1 s as in the tutorial mission, so only the mission number can make the
    // difference.
    runFor(2.1);
    EXPECT_FALSE(GV::bBringBackAlert);
    EXPECT_FALSE(GV::bBringBackDemoTapToContinueAlert);
    EXPECT_FALSE(KRX_Hero::bPauseButton);
    EXPECT_FALSE(GV::GreyLayForDemo->enabled);
}

TEST_F(BringBackHud, TheDialShowsTheItemUntilItIsPickedThenTheHeroine) {
    // One angle serves both markers: 90 puts the item at x = 22, and 0 below puts the heroine at y
    // = 22, the top of the dial.
    GV::BB_mapItem = 90;
    hero->bHasPicked_BBitem = false;
    GV::draw_GameScreen();
    EXPECT_TRUE(GV::BB_MapCollection->enabled);
    EXPECT_FALSE(GV::BB_HeroineFace->enabled);
    EXPECT_NEAR(GV::BB_ItemRect->anchoredPosition.x, 22.0f, 1e-4f);

    hero->bHasPicked_BBitem = true;
    GV::BB_mapItem = 0;
    GV::draw_GameScreen();
    EXPECT_FALSE(GV::BB_MapCollection->enabled);
    EXPECT_TRUE(GV::BB_HeroineFace->enabled);
    EXPECT_NEAR(GV::BB_heroineFaceRect->anchoredPosition.y, 22.0f, 1e-4f);
}

TEST_F(HudRefresh, TheTutorialShowsTheHandOfTheAskedGestureUntilTheRobberIsBeingCaught) {
    eng::Object* canvas = hiddenTutorialHints();

    GV::nArrowAnimType = 0;  // the run asks for a jump
    GV::drawTutorialHud();
    EXPECT_TRUE(canvas->activeSelf());
    EXPECT_TRUE(TutorialHandTapScript::JumpObj->activeSelf());
    EXPECT_FALSE(TutorialHandTapScript::LeftObj->activeSelf());

    // The asked gesture is still a jump here, so it is the robber's state alone that hides the
    // canvas.
    hero->nAIPlayerActionState = 1;  // the robber is being caught
    GV::drawTutorialHud();
    EXPECT_FALSE(canvas->activeSelf());

    // The canvas has to come back with the new gesture's hand, not the jump shown before it was
    // hidden.
    GV::nArrowAnimType = 2;
    hero->nAIPlayerActionState = 0;
    GV::drawTutorialHud();
    EXPECT_TRUE(canvas->activeSelf());
    EXPECT_TRUE(TutorialHandTapScript::LeftObj->activeSelf());
    // A gesture of -1 asks for nothing and hides the canvas, this time with the robber not being
    // caught.
    GV::nArrowAnimType = -1;
    GV::drawTutorialHud();
    EXPECT_FALSE(canvas->activeSelf());
    dropTutorialHints();
}

// In the first tutorial the tap that throws a carried bottle can be followed at once by the way to the next
// bottle, with no frame between that asks for nothing: the hand must change with it.
TEST_F(HudRefresh, AHintThatTurnsStraightIntoAnotherChangesTheHand) {
    eng::Object* canvas = hiddenTutorialHints();
    // The next bottle lies 12 along the street in the right lane; the hero runs in the middle, 8 along.
    KRX_Objects store;
    store.ObjListInCurPathOfHero = {KRX_ObjInfo(1, 11, 12, 0.4f, eng::Vec3(0), eng::Vec3(0), 700, Collision_Type_Throw,
                                                "700", 0.1f, 0.1f, 0.2f, 0, false, 0, 5, 3, false)};
    // Plays one frame of the run in its order: the collision check chooses the gesture, a carried
    // bottle replaces it with the tap, and the display follows. Setting the tap before the check
    // would let the check overwrite it.
    const auto frame = [&](bool holding) {
        store.CheckCollisions_Tutorial(8, eng::Vec3(0), 0, false, 30, 2.5f, 11, holding, 0);
        if (holding) GV::nArrowAnimType = 4;  // the carried bottle's tap, near the robber
        GV::drawTutorialHud();
    };

    frame(true);
    EXPECT_TRUE(TutorialHandTapScript::TapObj->activeSelf());
    frame(false);  // thrown: the next frame shows the way to the next bottle
    // The collision check itself chose 3, the move to the right, as the bottle lies one lane to
    // the right of the hero.
    EXPECT_EQ(GV::nArrowAnimType, 3);
    EXPECT_TRUE(canvas->activeSelf());
    EXPECT_TRUE(TutorialHandTapScript::RightObj->activeSelf());
    // The canvas stayed visible between the two frames, so hands switched only when the canvas
    // appears would leave the tap showing here.
    EXPECT_FALSE(TutorialHandTapScript::TapObj->activeSelf());
    dropTutorialHints();
    // The gesture is static too, so it goes back to asking for nothing.
    GV::nArrowAnimType = -1;
}
