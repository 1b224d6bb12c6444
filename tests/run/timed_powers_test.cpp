/*
 * Checks the powers that run for a limited time, their entries in the on-screen list, and the
 * moving of clocks after a pause or revive. Which powers are on sits in a HeroPowersState, but
 * start times and durations are globals, so tests that let powers expire first set each duration
 * to 10 seconds. The running speed is passed by reference, and starting or ending a speed power
 * changes it in place.
 */
#include <gtest/gtest.h>

#include "core/constants.h"
#include "run/resume_clock.h"
#include "run/timed_powers.h"

using namespace powers;

namespace {
constexpr float kTen = 10;

void allTotalsTen() {
    // totalTimeOf gives a pointer to the global duration, so this writes the value that
    // endExpiredPowers later reads, and it stays set for the tests that follow.
    for (int id : kTimedPowers) *totalTimeOf(id) = kTen;
}
}  // namespace

TEST(TimedPowers, TheMagnetEndsAtItsTotalTheOthersOneFrameLater) {
    EXPECT_FALSE(stillRuns(Magnet, 10, 10));
    EXPECT_TRUE(stillRuns(Shield, 10, 10));
    EXPECT_FALSE(stillRuns(Shield, 10.01f, 10));
    EXPECT_TRUE(refusedWhenProtected(SpeedDown));
    EXPECT_FALSE(refusedWhenProtected(Shield));
}

TEST(TimedPowers, TheCoinMultipliersExcludeEachOther) {
    HeroPowersState p;
    float speed = 3;
    EXPECT_EQ(startTimedPower(p, Coins3x, 1, speed), 0);
    // The return value is the ID of the power that had to give way, 0 if there was none.
    EXPECT_EQ(startTimedPower(p, Coins2x, 2, speed), Coins3x);
    EXPECT_TRUE(p.bCoin_2x);
    EXPECT_FALSE(p.bCoin_3x);
    EXPECT_EQ(KRX_Constants::fCoin_2x_StartTime, 2.0f);
}

TEST(TimedPowers, TheLastPowerEndingClearsTheActiveFlag) {
    allTotalsTen();
    HeroPowersState p;
    float speed = 3;
    startTimedPower(p, Magnet, 0, speed);
    startTimedPower(p, Shield, 5, speed);
    // At 10 the magnet has run its full 10 seconds and the shield only 5; at 15.5 the shield is at
    // 10.5 and ends too, and only then does the common flag fall.
    EXPECT_EQ(endExpiredPowers(p, 10, speed), std::vector<int>{Magnet});
    EXPECT_TRUE(p.bSplPowersActivated);
    EXPECT_EQ(endExpiredPowers(p, 15.5f, speed), std::vector<int>{Shield});
    EXPECT_FALSE(p.bSplPowersActivated);
}

TEST(SpeedPowers, OverlappingSpeedPowersEndAtTheSpeedFromBeforeEither) {
    allTotalsTen();
    struct Case {
        int first, second;
        float firstEnds, secondEnds;  // when each one's time is up
    };
    // Each order of starting, and each order of ending.
    const Case cases[] = {
        {SpeedUp, SpeedDown, 0, 2}, {SpeedDown, SpeedUp, 0, 2}, {SpeedUp, SpeedDown, 2, 0}, {SpeedDown, SpeedUp, 2, 0}};
    for (const Case& c : cases) {
        HeroPowersState p;
        float speed = 4;
        // Since each power lasts 10 seconds, the end offset also serves as the start time: 0 ends
        // at 10 and 2 ends at 12. At 10.5 only the one started at 0 is over.
        startTimedPower(p, c.first, c.firstEnds, speed);
        startTimedPower(p, c.second, c.secondEnds, speed);
        EXPECT_FLOAT_EQ(speed, 4 * 0.6f * 1.25f);
        endExpiredPowers(p, 10.5f, speed);  // the one started earlier ends
        const int endedFirst = c.firstEnds < c.secondEnds ? c.first : c.second;
        const float stillOn = endedFirst == SpeedUp ? kSpeedDownFactor : kSpeedUpFactor;
        EXPECT_FLOAT_EQ(speed, 4 * stillOn);
        endExpiredPowers(p, 12.5f, speed);
        // Compared exactly: the speed must come from the value kept from before either power, as
        // dividing the factors out again could leave a rounding error.
        EXPECT_EQ(speed, 4.0f) << c.first << " then " << c.second;
        EXPECT_FALSE(p.bSplPowersActivated);
    }
}

TEST(SpeedPowers, PickingTheSameSpeedPowerAgainStillEndsAtTheOriginalSpeed) {
    allTotalsTen();
    HeroPowersState p;
    float speed = 3;
    startTimedPower(p, SpeedUp, 0, speed);
    // The speed is already 3 x 1.25 = 3.75 here. Keeping that as the original would leave the hero
    // too fast for good.
    startTimedPower(p, SpeedUp, 4, speed);
    endExpiredPowers(p, 14.5f, speed);
    EXPECT_EQ(speed, 3.0f);
}

TEST(SpeedPowers, EndingAllPowersRestoresTheSpeedFromBeforeBoth) {
    HeroPowersState p;
    float speed = 4;
    startTimedPower(p, SpeedDown, 0, speed);
    startTimedPower(p, SpeedUp, 1, speed);
    startTimedPower(p, Magnet, 1, speed);
    EXPECT_FALSE(endAllPowers(p, speed));  // the slow-down was not alone
    EXPECT_EQ(speed, 4.0f);
    EXPECT_FALSE(p.bSplPowersActivated || p.bMagnet || p.bSpdInc || p.bSpdDec);

    startTimedPower(p, SpeedDown, 2, speed);
    // True is returned when the slow-down was the only power on, unlike above, where a speed-up
    // and the magnet ran with it.
    EXPECT_TRUE(endAllPowers(p, speed));
    EXPECT_EQ(speed, 4.0f);
}

TEST(PowerHud, OneEntryPerPowerAndAPickRestartsIt) {
    std::vector<KRX_DisplayProperties> hud;
    replaceHudEntry(hud, Magnet, nullptr, 1, 10);
    replaceHudEntry(hud, Shield, nullptr, 2, 10);
    replaceHudEntry(hud, Magnet, nullptr, 3, 10);
    ASSERT_EQ(hud.size(), 2u);
    // The old magnet entry is removed and the new one goes to the end, so the shield has moved up
    // to the front.
    EXPECT_EQ(hud[1].ID, Magnet);
    EXPECT_EQ(hud[1].fStrtTime, 3.0f);
    EXPECT_TRUE(removeHudEntry(hud, Shield));
    EXPECT_FALSE(removeHudEntry(hud, Shield));
}

TEST(PauseResume, APauseCostsNoPowerTimeAndTheHudShowsTheSame) {
    using namespace KRX_Constants;
    allTotalsTen();
    HeroPowersState p;
    HeroRunState run;
    std::vector<KRX_DisplayProperties> hud;
    float speed = 3;
    startTimedPower(p, Magnet, 100, speed);
    replaceHudEntry(hud, Magnet, nullptr, 100, 10);
    run.dChaseModeStrtTime = 50;
    splPowers_Chase_LastPlacedTime = 90;
    // 4 s left at 106; paused 20 s, then the 3-second count-down.
    resume::shiftClocksAfterPause(run, p, 0, 23, &hud);
    EXPECT_EQ(fMagnetPowerStartTime, 123.0f);
    EXPECT_EQ(hud[0].fStrtTime, 123.0f);
    EXPECT_EQ(run.dChaseModeStrtTime, 73.0);
    EXPECT_EQ(splPowers_Chase_LastPlacedTime, 113.0f);
    // Play resumes at 106 + 23 = 129 and the magnet now ends at 123 + 10 = 133, so the 4 seconds
    // are still there.
    EXPECT_TRUE(endExpiredPowers(p, 129 + 3.9f, speed).empty());
    EXPECT_EQ(endExpiredPowers(p, 129 + 4.1f, speed), std::vector<int>{Magnet});
}

TEST(PauseResume, AReviveMovesTheMissionClockByTheOfferAndTheCountDownOnceMore) {
    HeroRunState run;
    run.dMissionStrtTime = 10;
    KRX_Constants::fWF_OriginalCharPlacedTime = 20;
    resume::shiftClocksAfterRevive(run, 1, 4 + 3, 3);
    // The clock moves by 4 + 3 for the offer and the count-down, and by 3 again: 10 + 10 = 20.
    EXPECT_EQ(run.dMissionStrtTime, 20.0);
    EXPECT_EQ(KRX_Constants::fWF_OriginalCharPlacedTime, 30.0f);
}
