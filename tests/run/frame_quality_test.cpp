/*
 * Checks how measured frame rates choose between High, Medium and Low quality. countFrame gathers
 * totals while the hero runs, and reevaluateAtResult turns them into an average and applies the
 * decision. Separately, stepFirstDecision judges the first second on the home screen and does so
 * once.
 */
#include <gtest/gtest.h>

#include "run/frame_quality.h"
#include "run/run_states.h"

using namespace quality;

TEST(FrameQuality, ReevaluationDowngradesAtOnceAndUpgradesAfterTenMinutes) {
    // The last two arguments are the seconds spent in Low and in Medium, and each counts only for
    // an upgrade out of that mode.
    EXPECT_EQ(reevaluate(High, 58, 0, 0), Medium);
    EXPECT_EQ(reevaluate(High, 58.6f, 0, 0), High);
    EXPECT_EQ(reevaluate(High, 44, 0, 0), Low);
    EXPECT_EQ(reevaluate(Medium, 60, 0, 599), std::nullopt);
    EXPECT_EQ(reevaluate(Medium, 60, 0, 601), High);
    EXPECT_EQ(reevaluate(Medium, 52, 0, 0), Low);
    // An upgrade climbs one level at a time: 60 frames a second in Low leads to Medium, not High.
    EXPECT_EQ(reevaluate(Low, 60, 601, 0), Medium);
    EXPECT_EQ(reevaluate(Low, 60, 599, 0), std::nullopt);
}

TEST(FrameQuality, TheMeterSumsOnlyTheSecondsSpentRunning) {
    HeroQualityState q;
    double lastTick = 0;
    // The first one-second tick falls before frame 71, while the hero is not running, so only the
    // second tick adds to the totals.
    for (int frame = 1; frame <= 130; ++frame) countFrame(q, frame / 60.0, lastTick, frame > 70);
    EXPECT_NEAR(q.fDispFPS, 60, 0.01);
    EXPECT_EQ(q.nTotSec, 1.0f);  // the first second passed on another screen
    EXPECT_EQ(measuredFps(100, 1.7), 58.82);
}

TEST(FrameQuality, ASlowFirstHomeScreenSecondStartsInLowAndForcesIt) {
    HeroQualityState q;
    q.bFpsBased3dModelUsage_FirstTime = true;
    q.fTimeForFpsBased3dModelUsage = 10;
    bool forcedLow = false;
    std::optional<int> decided;
    // Nineteen frames reach 10.9, still inside the first second, so nothing is decided yet.
    for (int frame = 0; frame < 19; ++frame) decided = stepFirstDecision(q, 10 + frame * 0.05f, forcedLow);
    EXPECT_EQ(decided, std::nullopt);
    // The twentieth frame closes the second at about 20 frames a second, slow enough for Low.
    decided = stepFirstDecision(q, 11.01f, forcedLow);
    EXPECT_EQ(decided, Low);
    EXPECT_TRUE(forcedLow);
    EXPECT_EQ(q.nTargetFrameRate, 30);
    EXPECT_FALSE(q.bFpsBased3dModelUsage_FirstTime);
    EXPECT_EQ(stepFirstDecision(q, 20, forcedLow), std::nullopt);  // taken once
}

TEST(FrameQuality, AFastFirstSecondKeepsHigh) {
    HeroQualityState q;
    q.bFpsBased3dModelUsage_FirstTime = true;
    q.nDispFrames_3dModelUsage = 55;
    // Starts true so that the test can see a fast second clear it.
    bool forcedLow = true;
    EXPECT_EQ(stepFirstDecision(q, 2, forcedLow), std::nullopt);
    EXPECT_FALSE(forcedLow);
    EXPECT_EQ(q.n3dModelUsageMode, High);
}

TEST(FrameQuality, AShortRunLeavesTheQualityAndDiscardsItsSeconds) {
    HeroQualityState q;
    q.nTotFps = 44 * 20;
    q.nTotSec = 20;
    q.b30FpsMode = true;
    // An average of 44 would mean Low, but a run of 9.5 is too short to judge; the totals are
    // dropped all the same.
    EXPECT_EQ(reevaluateAtResult(q, 100, 9.5), std::nullopt);
    EXPECT_EQ(q.nTotSec, 0.0f);
    q.nTotFps = 44 * 20;
    q.nTotSec = 20;
    EXPECT_EQ(reevaluateAtResult(q, 100, 20), Low);
    EXPECT_EQ(q.n3dModelUsageMode, Low);
    EXPECT_EQ(q.fLowFpsMode_StrtTime, 100.0f);
    EXPECT_FALSE(q.b30FpsMode);
}

TEST(FrameQuality, DistancesShowOneDecimalWithHalvesToEven) {
    // 3.25 and 3.75 are exact in binary, so both are true ties; rounding halves up would give 3.3
    // for the first.
    EXPECT_EQ(roundToTenth(3.25f), 3.2f);
    EXPECT_EQ(roundToTenth(3.75f), 3.8f);
    EXPECT_EQ(settingsFor(Medium).farClip, 21.0f);
    EXPECT_EQ(settingsFor(Low).scoreRefreshSeconds, 1.0f);
}
