#pragma once
// The course-content state of a path mover (used on the hero's only): the placed-object store, the
// pattern table, the exits that the staged placement targets, the recorded patterns and the per-street
// mission-item timers.

#include <array>
#include <memory>
#include <vector>

#include "content/objects.h"
#include "content/pattern_data_loading.h"

// One recorded pattern: street, pattern id, length, start distance, end distance; -1 in unused rows.
using KRX_PatternPlacement = std::array<int, 5>;

struct PathPlacementState {
    std::shared_ptr<KRX_Objects> pObj = std::make_shared<KRX_Objects>();
    // Read once for the whole game; set on first use.
    std::shared_ptr<const KRX_PatternDataLoading> pKRX_PatternDataLoading;
    std::vector<int> nAdjPIDs;  // exits of the current street: straight, left, right, missing ones left out
    std::vector<KRX_PatternPlacement> nPatternPlacementDetails =
        std::vector<KRX_PatternPlacement>(5, KRX_PatternPlacement{-1, -1, -1, -1, -1});
    int nPatternPlacedCount = 0;
    std::vector<float> collItemPlacdTimeInPath;  // engine time of the last mission-item placement per street
    std::array<int, 5> EnergyLevelsArr{};
    std::array<int, 5> EnergyPickingProbArr{};
};
