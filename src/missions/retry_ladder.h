#pragma once
// How a level eases with the player's retries: the speed factor a new start takes from the retries of the
// two levels before it, the speed a retried level loses, the retries after which a timed catch makes
// kicks and throws count for more, and those after which the streets take easier obstacles.

#include <array>

namespace retry_ladder {

// A new start weighs the previous level's retries and the one before it.
constexpr float kPreviousLevelWeight = 0.7f;
constexpr float kLevelBeforeWeight = 0.3f;

// The speed factor's step for weighted retries below `below`; past the last row the factor drops most.
struct Rung {
    float below;
    float step;
};
constexpr std::array<Rung, 9> kNewStartRungs = {{
    {0.3f, 0.15f},
    {0.7f, 0.10f},
    {1.4f, 0.07f},
    {2.0f, 0.04f},
    {3.0f, 0.02f},
    {3.7f, -0.02f},
    {4.4f, -0.04f},
    {5.0f, -0.07f},
    {6.0f, -0.10f},
}};
constexpr float kManyRetriesStep = -0.15f;

// A retried level loses kRetrySlowdown of speed factor for each retry past the free ones, at most
// kMostSlowdown.
constexpr int kFreeRetries = 3;
constexpr float kRetrySlowdown = 0.05f;
constexpr float kMostSlowdown = 0.25f;

// From this many retries on, a timed catch multiplies what a kick or a throw takes from the robber.
constexpr int kRetriesForEasierKicks = 5;
constexpr float kEasierKickFactor = 3.0f;

// From this many retries on, a challenge or catch sets a single object after each obstacle pattern.
constexpr int kRetriesForSingleAfterPattern = 3;

// From kSomeRetries retries on, a street's obstacle pattern is drawn from a few easy ones; past
// kManyRetries from a few more.
constexpr int kSomeRetries = 6;
constexpr int kManyRetries = 10;

}  // namespace retry_ladder
