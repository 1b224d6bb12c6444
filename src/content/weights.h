#pragma once
// The arithmetic of the placement weights, kept apart so its number types stay exactly as the game's:
// integer products, single-precision scaling truncated toward zero.

#include "content/objects.h"

// Column 0 of the first of the first `rows` rows whose running weight sum is at least r; -1 when none is.
// "At least" lets r = 0 take the first row even at weight 0.
int krxRouletteWalk(const KRX_WeightTable& table, int rows, int r);

// A ball's or bottle's weight scaled by the kick-and-throw factor and its boost multiplier, in floats.
int krxBallBottleWeight(int weight, float factor, float multiplier);

// A mission's ball and bottle weights grow as its speed factor falls below 1.
int krxMissionBallBottleWeight(int weight, float speedFactor);
