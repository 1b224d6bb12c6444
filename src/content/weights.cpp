/*
 * Picks a row by running weight and rescales single weights.
 */
#include "content/weights.h"

#include <algorithm>

int krxRouletteWalk(const KRX_WeightTable& table, int rows, int r) {
    int sum = 0;
    rows = std::min(rows, static_cast<int>(table.size()));
    for (int i = 0; i < rows; ++i) {
        sum += table[i][3];
        // With weights 2, 0 and 3, r = 2 takes the first row and r = 3 the third.
        if (sum >= r) return table[i][0];
    }
    return -1;
}

int krxBallBottleWeight(int weight, float factor, float multiplier) {
    float scaled = factor * static_cast<float>(weight);
    scaled = scaled * multiplier;
    return static_cast<int>(scaled);
}

int krxMissionBallBottleWeight(int weight, float speedFactor) {
    // Capping the divisor at 1 keeps faster missions from shrinking the weight.
    float divided = static_cast<float>(weight) / std::min(speedFactor, 1.0f);
    return static_cast<int>(divided);
}
