/*
 * Follows a collected coin from its flight to the hand until it is retired. Time runs from 0 to 1
 * in each flight, and a finished one is removed together with the coin at the same index.
 */
#include <gtest/gtest.h>

#include <string>

#include "run/coin_flights.h"

using namespace coinflight;

TEST(CoinFlights, AFlightFollowsTheHandAndArrivesInASixthOfASecond) {
    KRX_CoinAnimation a({0, 0, 0}, {1, 1, 0}, {0, 0, 0}, 0);
    int frames = 0;
    // Progress grows by 6 a second, about 0.1 a frame; summed float steps may need one frame more
    // or less.
    while (a.fTime < 1) {
        a.fTime = advance(a.fTime, 1.0f / 60);
        ++frames;
    }
    EXPECT_NEAR(frames, 10, 1);
    // At its end the coin is where the hand is now, not where it was when the flight began.
    const eng::Vec3 hand{2, 1, 5};
    EXPECT_EQ(flightPoint(a, hand), hand);
    const eng::Vec3 s = shrink(eng::Vec3(1), 0.1f);
    EXPECT_FLOAT_EQ(s.x, 1 - 0.9f * 0.25f);
}

TEST(CoinFlights, TwoCoinsArrivingTogetherAreBothRetiredAndTheListsStayParallel) {
    std::vector<KRX_CoinAnimation> flights(4);
    std::vector<std::string> coins = {"a", "b", "c", "d"};
    flights[0].fTime = 1;
    flights[1].fTime = 0.5f;
    flights[2].fTime = 1;
    flights[3].fTime = 1;
    std::vector<std::string> retired;
    // Entries 2 and 3 finish side by side, so a removal loop that steps on after erasing would
    // skip "d".
    const int n = retireArrived<std::string>(flights, coins, [&](std::string& c) { retired.push_back(c); });
    EXPECT_EQ(n, 3);
    EXPECT_EQ(retired, (std::vector<std::string>{"a", "c", "d"}));
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(coins, std::vector<std::string>{"b"});
    EXPECT_EQ(flights[0].fTime, 0.5f);
}
