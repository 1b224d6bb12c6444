/*
 * Checks waits kept by the game view by moving the engine's clock or backdating a stored time, so
 * no test really waits. The view's state is static, and the tests set it directly or through
 * preferences. The countdown getters are called before their flags are checked.
 */
#include "core/preference.h"
#include "economy_fixture.h"

namespace {

using economytest::EconomyTest;
using V = KRX_GameView;

class Timers : public EconomyTest {};

TEST_F(Timers, TheConsentNoticeComesUntilAcceptedThenOneOfferEverySixHours) {
    // Asking repeatedly must not use the notice up; only the stored consent ends it.
    for (int start = 0; start < 3; ++start) {
        EXPECT_TRUE(V::CanShowStartUpAlerts());
        EXPECT_EQ(V::Select_startupAlertWinType(), 6);
    }
    KRX_Preference::getInstance()->_Set(KRX_Constants::GDPR_String, 1);
    EXPECT_FALSE(V::CanShowStartUpAlerts());
    // 361 minutes is one minute past the six hours.
    eng::App::moveClock(361 * 60);
    EXPECT_TRUE(V::CanShowStartUpAlerts());
    EXPECT_NE(V::Select_startupAlertWinType(), 6);
    EXPECT_FALSE(V::CanShowStartUpAlerts());
}

TEST_F(Timers, TheRewardedVideoWaitCountsDownItsMinutes) {
    V::dRewardedVideoLastShowTimeIntervelMin = 3;
    // 90 s of the 180 s wait have passed, leaving 01 : 30.
    V::dRewardedVideoLastShowIntervelSec = double(V::currentTimeSecs()) - 90;
    EXPECT_EQ(V::getRewardedVideoTimeIntervel(), "01 : 30");
    EXPECT_FALSE(V::bRewardedVideoTimeUp);
    V::dRewardedVideoLastShowIntervelSec -= 90;
    EXPECT_EQ(V::getRewardedVideoTimeIntervel(), "00:00");
    EXPECT_TRUE(V::bRewardedVideoTimeUp);
}

TEST_F(Timers, TheMoreGamesRewardWaitsADayAfterAVisit) {
    V::didClickMoreGames = 1;
    V::dMoregamesLastShownIntervalTimeSec = double(V::currentTimeSecs());
    EXPECT_EQ(V::getMoreGamesIntervalinFreeTab(), "24:00:00");
    eng::App::moveClock(1);
    EXPECT_EQ(V::getMoreGamesIntervalinFreeTab(), "23 : 59 : 59");
    EXPECT_FALSE(V::bMoreGameEnableInPurchaseWindow);
    eng::App::moveClock(86400);
    // Called for its effect on the flag, now 86401 s after the visit.
    V::getMoreGamesIntervalinFreeTab();
    EXPECT_TRUE(V::bMoreGameEnableInPurchaseWindow);
}

TEST_F(Timers, AdsWaitFiveMinutesAfterTheFirstStartOnly) {
    KRX_Preference& prefs = *KRX_Preference::getInstance();
    EXPECT_TRUE(V::CanIgnoreAdOnFirstInstall());  // no first start recorded
    prefs._Set(KRX_Constants::playerPref_AdsIgonreFirstInstall, 0);
    EXPECT_FALSE(V::CanIgnoreAdOnFirstInstall());  // nor its time: it starts now
    prefs._Set(KRX_Constants::playerPref_AdsIgonreFirstInstall_StrtTime, float(V::currentTimeSecs()));
    // The start time is a float of seconds since 2017, good to about half a minute.
    eng::App::moveClock(270);
    // 270 s and then 330 s stay 30 s either side of the 300 s limit, leaving room for the float's
    // rounding.
    EXPECT_FALSE(V::CanIgnoreAdOnFirstInstall());
    eng::App::moveClock(60);
    EXPECT_TRUE(V::CanIgnoreAdOnFirstInstall());
    // This puts the clock 670 s before the stored start, and the wait must not begin again.
    eng::App::moveClock(-1000);
    EXPECT_TRUE(V::CanIgnoreAdOnFirstInstall());
}

}  // namespace
