/*
 * Runs the hero's energy meter frame by frame. A meter either drains at a steady rate or follows
 * an eased change, which takes the place of the drain until it ends. Revive energy and the
 * low-energy alarm build on the resulting value, and the alarm's state is passed in and handed
 * back by the caller.
 */
#include <gtest/gtest.h>

#include "run/energy_meter.h"

namespace {

// The energy fields of a path mover, nothing else.
struct Meter {
    // The energy functions work on whatever type has fields of these names, so renaming one here
    // breaks the build.
    float nEnergyMeter = 1;
    float nEnergyMeterPrev = 1;
    float nEnergyMeterNext = 1;
    bool bEnergyMeterChangesinBezier = false;
    float fTimeForEnergyMeterChanges = 0;
};

constexpr float kFrame = 1.0f / 60;
// Drain per second: 60 frames of 1/60 take 0.01 from a full meter of 1.
constexpr float kDrain = 0.01f;

void run(Meter& m, int frames, bool lostRobber = false, bool noCatch = true) {
    for (int i = 0; i < frames; ++i) energy::stepHeroEnergy(m, kDrain, kFrame, lostRobber, noCatch);
}

}  // namespace

TEST(HeroEnergy, DrainsTwiceAsFastOnceTheRobberIsLostWhateverTheCatchState) {
    Meter near, lost, lostDuringCatch, waitingToDie;
    run(near, 60);
    run(lost, 60, true);
    run(lostDuringCatch, 60, true, false);
    // With noCatch false and the robber not lost, nothing drains, so the meter is exactly 1.
    run(waitingToDie, 60, false, false);
    EXPECT_NEAR(1 - near.nEnergyMeter, kDrain, 1e-5);
    EXPECT_NEAR(1 - lost.nEnergyMeter, 2 * kDrain, 1e-5);
    EXPECT_EQ(lostDuringCatch.nEnergyMeter, lost.nEnergyMeter);
    EXPECT_EQ(waitingToDie.nEnergyMeter, 1.0f);
}

TEST(HeroEnergy, AnEasedChangeTakesTwoSecondsAndReplacesTheDrain) {
    Meter m;
    m.nEnergyMeter = 0.5f;
    // The change covers 0.4 in two seconds, so the half-way value is 0.5 + 0.2 = 0.7.
    energy::easeEnergyTo(m, 0.9f);
    run(m, 60);
    EXPECT_NEAR(m.nEnergyMeter, 0.7f, 0.01f);  // half way after one second, nothing drained
    run(m, 61);
    EXPECT_FALSE(m.bEnergyMeterChangesinBezier);
    // The tolerance is smaller than one frame's drain of about 0.00017, so a single drained frame
    // would show.
    EXPECT_NEAR(m.nEnergyMeter, 0.9f, 1e-4);
}

TEST(HeroEnergy, ABottleHitBelowZeroClampsAndEmptiesTheMeter) {
    Meter m;
    m.nEnergyMeter = 0.1f;
    energy::easeEnergyTo(m, -0.3f);
    // Half way from 0.1 to -0.3 is -0.1, which the meter must hold as 0.
    run(m, 60);
    EXPECT_EQ(m.nEnergyMeter, 0.0f);
    EXPECT_TRUE(energy::lowEnergyAlarm(m.nEnergyMeter, false, 0, 0).outOfEnergy);
}

TEST(HeroEnergy, ReviveAfterABottleEmptiedTheMeterKeepsTheTwoTenths) {
    Meter m;
    m.nEnergyMeter = 0.1f;
    energy::easeEnergyTo(m, -0.3f);
    run(m, 40);  // empty, and the eased change still under way
    ASSERT_EQ(m.nEnergyMeter, 0.0f);
    ASSERT_TRUE(m.bEnergyMeterChangesinBezier);

    // The revive has to cancel the change still running, or the next step would pull the meter
    // back to empty.
    energy::giveReviveEnergy(m);
    run(m, 1);
    // One frame of ordinary drain is missing from 0.2, which shows that the normal drain has taken
    // over again.
    EXPECT_NEAR(m.nEnergyMeter, 0.2f - kDrain * kFrame, 1e-6);
    EXPECT_FALSE(energy::lowEnergyAlarm(m.nEnergyMeter, false, 0, 0).outOfEnergy);
}

TEST(HeroEnergy, ReviveLeavesEnergyThatIsNotEmpty) {
    Meter m;
    m.nEnergyMeter = 0.1f;
    // The gift is for an empty meter only; 0.1 is not topped up, although it is below 0.2.
    energy::giveReviveEnergy(m);
    EXPECT_EQ(m.nEnergyMeter, 0.1f);
}

TEST(LowEnergyAlarm, SwitchesOffOnlyAboveTheLimitAndTwoSecondsAfterItCameOn) {
    // The arguments are the energy, whether the alarm is on, when it came on and the time now.
    auto low = energy::lowEnergyAlarm(0.049f, false, 0, 10);
    EXPECT_TRUE(low.wantHeartbeat);
    EXPECT_TRUE(low.alarmStarted);
    EXPECT_FALSE(low.outOfEnergy);

    EXPECT_TRUE(energy::lowEnergyAlarm(0.3f, true, 10, 11.5f).alarmOn);  // too soon
    EXPECT_TRUE(energy::lowEnergyAlarm(0.05f, true, 10, 13).alarmOn);    // not above the limit
    // 2.5 seconds have passed and 0.3 is above 0.05, so both conditions for switching off hold.
    EXPECT_FALSE(energy::lowEnergyAlarm(0.3f, true, 10, 12.5f).alarmOn);
    EXPECT_FALSE(energy::lowEnergyAlarm(0.3f, true, 10, 12.5f).wantHeartbeat);
}
