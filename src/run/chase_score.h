#pragma once
// The chase score: points for the distance run near the robber, the pending coin score, the chase's global
// speed ramp, and the short text of a high score for the social post.

#include <string>

namespace chase {

constexpr float kScoringRadius = 30.0f;  // the hero scores only this close to the robber

// Distance points of one frame: speed (units per second) x frame time x 100 x (robber number + 1)^2,
// computed in float and truncated towards zero once.
int distanceScore(float speed, float frameTime, int robberIndex);

// A coin's pending chase score: (robber number + 1)^2 x 250, x 500 with double coins, x 750 with triple.
int coinScore(int robberIndex, bool coin2x, bool coin3x);

// The frame's addition to the run's score; the pending coin score is spent, a negative score becomes 0.
void addFrameScore(int& nScore_Current, int& nScore_Coin_Chase, int multiplierScore, int distancePoints);

// a + b held within int: the total over many long chases must not wrap.
int saturatingAdd(int a, int b);

// One frame of the speed ramp from min to max over interval seconds.
float stepGlobalSpeedMultiplier(float current, float min, float max, float intervalSeconds, float frameTime);

// "1 Million" from 1 000 000 on, else "654K" (whole thousands).
std::string highScorePostText(int score);

}  // namespace chase
