#pragma once
// Small street networks built from plain positions, in the scene's name form, for the network tests.

#include <algorithm>
#include <string>
#include <vector>

#include "streets/path_info.h"

namespace fixtures {

inline std::string streetName(int index, int location = LT_City) {
    return "path_" + std::to_string(index) + "_1.2_" + std::to_string(location) + "_1";
}

inline StreetPath street(int index, std::vector<eng::Vec3> points) {
    return {streetName(index), std::move(points)};
}

// A street far from everything, to fill registry positions.
inline StreetPath farStreet(int index) {
    const float x = 1000.0f + 100.0f * index;
    return street(index, {{x, 0, 0}, {x, 0, 10}, {x, 0, 20}});
}

// A plus-shaped junction at the origin. Street 0 runs along +z and ends at the origin; street 1 goes on
// straight ahead; street 2 leaves to the right (+x) from its first waypoint; street 3 comes from the left
// and is entered at its last waypoint. Without sides, streets 2 and 3 lie far away. The far ends of
// streets 1, 2 and 3 and the start of street 0 are dead ends.
inline std::vector<StreetPath> plusJunction(bool withSides = true) {
    std::vector<StreetPath> streets;
    streets.push_back(street(0, {{0, 0, -20}, {0, 0, -10}, {0, 0, 0}}));
    streets.push_back(street(1, {{0, 0, 2}, {0, 0, 12}, {0, 0, 22}}));
    if (withSides) {
        streets.push_back(street(2, {{2, 0, 1}, {12, 0, 1}, {22, 0, 1}}));
        streets.push_back(street(3, {{-22, 0, 1}, {-12, 0, 1}, {-2, 0, 1}}));
    } else {
        streets.push_back(farStreet(2));
        streets.push_back(farStreet(3));
    }
    return streets;
}

// A straight street from one point to another with waypoints `spacing` apart, as the city lays them.
inline StreetPath straightStreet(int index, eng::Vec3 from, eng::Vec3 to, float spacing = 1) {
    const int segments = std::max(2, static_cast<int>(glm::length(to - from) / spacing + 0.5f));
    std::vector<eng::Vec3> points;
    for (int j = 0; j <= segments; ++j) points.push_back(from + (to - from) * (float(j) / segments));
    return street(index, points);
}

// The plus junction with waypoints a unit apart, for the movers: their junction curves take their
// tangents from the waypoints next to the junction.
inline std::vector<StreetPath> finePlusJunction() {
    return {straightStreet(0, {0, 0, -20}, {0, 0, 0}), straightStreet(1, {0, 0, 2}, {0, 0, 22}),
            straightStreet(2, {2, 0, 1}, {22, 0, 1}), straightStreet(3, {-22, 0, 1}, {-2, 0, 1})};
}

// A junction square as the city lays them: four streets end 1.75 from its middle, waypoints a unit apart.
// Street 0 runs along +z into it; street 1 leaves straight ahead, street 2 to the right (+x) from its first
// waypoint, street 3 to the left, entered at its last waypoint.
inline std::vector<StreetPath> junctionSquare() {
    return {straightStreet(0, {0, 0, -21.75f}, {0, 0, -1.75f}), straightStreet(1, {0, 0, 1.75f}, {0, 0, 21.75f}),
            straightStreet(2, {1.75f, 0, 0}, {21.75f, 0, 0}), straightStreet(3, {-21.75f, 0, 0}, {-1.75f, 0, 0})};
}

}  // namespace fixtures
