/*
 * Plain score and speed arithmetic without stored state; addFrameScore alone changes its
 * arguments, spending the pending coins as it adds them.
 */
#include "run/chase_score.h"

#include <cstdint>
#include <limits>

namespace chase {

namespace {
constexpr int kCoinBase = 250;
constexpr int kCoin2x = 500;
constexpr int kCoin3x = 750;
constexpr int kMillion = 1000000;
constexpr int kThousand = 1000;

int robberFactor(int robberIndex) {
    return (robberIndex + 1) * (robberIndex + 1);
}
}  // namespace

int distanceScore(float speed, float frameTime, int robberIndex) {
    // Truncated after all the factors: speed 4 for 1/64 s with robber 1 gives 6.25 x 4 = 25, where
    // truncating first would give 24.
    const float points = speed * frameTime * 100.0f * static_cast<float>(robberFactor(robberIndex));
    return static_cast<int>(points);
}

int coinScore(int robberIndex, bool coin2x, bool coin3x) {
    // Triple wins when both flags are set.
    const int perCoin = coin3x ? kCoin3x : (coin2x ? kCoin2x : kCoinBase);
    return robberFactor(robberIndex) * perCoin;
}

void addFrameScore(int& nScore_Current, int& nScore_Coin_Chase, int multiplierScore, int distancePoints) {
    nScore_Current += nScore_Coin_Chase + multiplierScore * distancePoints;
    nScore_Coin_Chase = 0;
    if (nScore_Current < 0) nScore_Current = 0;
}

int saturatingAdd(int a, int b) {
    // Widened before the addition, since overflow in int is undefined.
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

float stepGlobalSpeedMultiplier(float current, float min, float max, float intervalSeconds, float frameTime) {
    // intervalSeconds must not be zero. From 1 to 2 over 100 s, a 0.5 s frame adds 0.005.
    float next = current + (max - min) / intervalSeconds * frameTime;
    if (next < min) next = min;
    if (next > max) next = max;
    return next;
}

std::string highScorePostText(int score) {
    if (score >= kMillion) return std::to_string(score / kMillion) + " Million";
    return std::to_string(score / kThousand) + "K";
}

}  // namespace chase
