#pragma once
// What the walks that lay mission items (collectibles, letters, the patterns' item cells) share: a street's
// pause between two fillings, the lane an item takes on an obstacle, and the draw of a multiple
// collection's item kind.

#include <algorithm>

#include "engine/engine.h"
#include "missions/missions.h"

// Whether a street may take items now, `pause` engine seconds or more after it last took them (a stamp of
// 0: never); a street that takes them starts its pause again.
inline bool krxStreetTakesItemsNow(float& stamp, float pause) {
    const float now = static_cast<float>(eng::Time::time());
    if (stamp != 0 && now - stamp < pause) return false;
    stamp = now;
    return true;
}

// An item laid on an obstacle takes the obstacle's lane: left or right when its offset is past the edge of
// the centre lane, else the centre; `lane` is the distance between two lanes.
inline float krxObstacleLane(float offset, float lane) {
    constexpr float kCentreLaneEdge = 0.2f;
    return offset < -kCentreLaneEdge ? -lane : (offset > kCentreLaneEdge ? lane : 0.0f);
}

// A multiple-collection mission draws the kind of each item it lays: a draw of 0..99 falls into a row of
// the record by the rows' chances and gives that row's kind, placing chance and gap; a draw above every
// row leaves the three as they were.
inline void krxDrawCollectionKind(const KRX_Missions& m, int& kind, int& chance, float& gap) {
    const int draw = eng::Random::range(0, 100);
    int sum = 0;
    const int rows = std::min<int>(m.nNumOfMultipleCollection, m.nMultipleCollectionDatas.size());
    for (int j = 0; j < rows; ++j) {
        const auto& row = m.nMultipleCollectionDatas[j];
        sum += row[MCD_ObjProb];
        if (sum >= draw) {
            kind = row[MCD_ObjType];
            chance = row[MCD_PlacingProb];
            gap = static_cast<float>(row[MCD_MinDist]);
            return;
        }
    }
}
