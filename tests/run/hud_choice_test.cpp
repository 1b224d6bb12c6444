/*
 * Checks which canvases a screen change shows, hides or fills. chooseRunHud turns a set of facts
 * into a list of actions and draws nothing itself, so a test only has to look for an action in the
 * plan. A canvas the plan does not mention stays as it is, which is why several checks insist that
 * a Disable is absent as well as an Enable.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "missions/missions.h"
#include "run/hud_choice.h"
#include "ui/screen_modes.h"

using namespace hud;

namespace {
// Looks for one exact action, step and canvas together; its place in the plan is not checked.
bool has(const std::vector<Action>& plan, Action a) {
    return std::find(plan.begin(), plan.end(), a) != plan.end();
}

// Level 20 is neither a tutorial level nor the bring-back demo, so the mission type alone picks
// the canvas.
HudFacts missionRunning(int type, int challengeKind = 0) {
    HudFacts f;
    f.screen = Screen_GameScreen;
    f.missionMode = true;
    f.missionType = type;
    f.challengeKind = challengeKind;
    f.missionId = 20;
    return f;
}
}  // namespace

TEST(RunHud, AChaseShowsItsCanvasOnceAndTheSecondEntryRefillsNothing) {
    HudFacts f;
    f.screen = Screen_GameScreen;
    auto plan = chooseRunHud(f);
    EXPECT_TRUE(has(plan, {Step::FillChaseWidgets}));
    EXPECT_TRUE(has(plan, {Step::Enable, PauseButtonCanvas}));
    // The canvas is now up, so entering again must neither refill its widgets nor hide everything
    // first, which would undo what is on show.
    f.chaseCanvasEnabled = true;
    plan = chooseRunHud(f);
    EXPECT_FALSE(has(plan, {Step::FillChaseWidgets}));
    EXPECT_FALSE(has(plan, {Step::DisableAll}));
}

TEST(RunHud, ChallengesShowTheChaseCanvasForKicksAndThrowsAndTheirOwnForHurdles) {
    EXPECT_TRUE(has(chooseRunHud(missionRunning(MT_Challenges, 1)), {Step::FillChaseWidgets}));
    // Kind 2 gets the challenge canvas, while kind 1 above shares the chase canvas and its widget
    // filling.
    const auto hurdles = chooseRunHud(missionRunning(MT_Challenges, 2));
    EXPECT_TRUE(has(hurdles, {Step::Enable, ChallengeMissionCanvas}));
    EXPECT_FALSE(has(hurdles, {Step::FillChaseWidgets}));
}

TEST(RunHud, EachMissionKindHasItsCanvas) {
    struct Case {
        int type, collections;
        Action main;
    };
    const Case cases[] = {
        {MT_Collection, 0, {Step::Enable, SingleCollectionMissionCanvas}},
        {MT_Catching, 0, {Step::FillChaseWidgets}},
        {MT_WordFinding, 0, {Step::Enable, WordFindingCanvas}},
        {MT_BringBackHere, 0, {Step::Enable, BringBackItemMissionCanvas}},
        {MT_MultipleCollection, 3, {Step::Enable, TripleCollectionMissionCanvas}},
        {MT_MultipleCollection, 2, {Step::Enable, DoubleCollectionMissionCanvas}},
    };
    // For multiple collections the number of items chooses between the triple and the double
    // canvas; the other types ignore it.
    for (const Case& c : cases) {
        HudFacts f = missionRunning(c.type);
        f.multipleCollections = c.collections;
        EXPECT_TRUE(has(chooseRunHud(f), c.main)) << c.type;
    }
}

TEST(RunHud, TheLastTutorialLevelShowsNoMainCanvas) {
    HudFacts f;
    f.screen = Screen_Tutorial;
    f.missionMode = true;
    // Level 4 hides the tutorial widgets and gets no main canvas, while level 1 below still gets
    // the collection canvas.
    f.missionId = 4;
    const auto plan = chooseRunHud(f);
    EXPECT_TRUE(has(plan, {Step::HideTutorialWidgets}));
    for (int canvas : {ChaseGameCanvas, SingleCollectionMissionCanvas}) EXPECT_FALSE(has(plan, {Step::Enable, canvas}));
    f.missionId = 1;
    EXPECT_TRUE(has(chooseRunHud(f), {Step::Enable, SingleCollectionMissionCanvas}));
}

TEST(RunHud, TheTransitionHidesTheRunCanvasesOnlyDuringAnEarlyCatch) {
    HudFacts f;
    f.screen = Screen_None;
    // With no screen up, this flag is what clears the run canvases; without it the same facts
    // leave them alone.
    f.levelUp = true;
    f.missionId = 0;
    EXPECT_TRUE(has(chooseRunHud(f), {Step::DisableAll}));
    f.levelUp = false;
    EXPECT_FALSE(has(chooseRunHud(f), {Step::DisableAll}));
    f.screen = Screen_HomeScreen;
    const auto home = chooseRunHud(f);
    EXPECT_TRUE(has(home, {Step::DisableAll}));
    // The home screen takes the pause button away with an action of its own, besides the general
    // hiding.
    EXPECT_TRUE(has(home, {Step::Disable, PauseButtonCanvas}));
}

TEST(RunHud, PowersCanvasFollowsThePowersWhileRunningAndStaysUpElsewhere) {
    HudFacts f;
    f.screen = Screen_GameScreen;
    f.powersActive = true;
    EXPECT_TRUE(has(chooseRunHud(f), {Step::Enable, SpecialPowerShowingCanvas}));
    // Pausing must not take the powers canvas down, so the plan holds only the pause screen and no
    // Disable for it.
    f.screen = Screen_PauseScreen;
    const auto paused = chooseRunHud(f);
    EXPECT_FALSE(has(paused, {Step::Disable, SpecialPowerShowingCanvas}));
    EXPECT_TRUE(has(paused, {Step::ShowFullScreen, Screen_PauseScreen}));
}

TEST(RunHud, TheBringBackDemoHidesThePauseButtonWhileItsAlertIsUp) {
    HudFacts f = missionRunning(MT_BringBackHere);
    f.missionId = 13;
    f.bringBackDemoAlertUp = true;
    EXPECT_FALSE(has(chooseRunHud(f), {Step::Enable, PauseButtonCanvas}));
    // A daily challenge on level 13 is not the demo, so the alert no longer holds the pause button
    // back.
    f.dailyChallenge = true;
    EXPECT_TRUE(has(chooseRunHud(f), {Step::Enable, PauseButtonCanvas}));
}

TEST(RunHud, TheMapShowsTheHandTapUntilASecondLevelIsOpen) {
    HudFacts f;
    f.screen = Screen_MapScreen;
    f.unlockedMapLevels = 1;
    EXPECT_TRUE(has(chooseRunHud(f), {Step::Enable, HandTapCanvas}));
    f.unlockedMapLevels = 2;
    const auto plan = chooseRunHud(f);
    EXPECT_FALSE(has(plan, {Step::Enable, HandTapCanvas}));
    // With two levels open the hand tap is neither shown nor hidden: the plan simply leaves it
    // alone.
    EXPECT_FALSE(has(plan, {Step::Disable, HandTapCanvas}));
}
