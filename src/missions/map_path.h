#pragma once
// The mission map's path asset: four lines a point (x, y, z, the button's yaw in degrees), 201 points, the
// last lying on the first. The map's buttons and its camera both walk it.

#include <string_view>
#include <vector>

#include "engine/engine.h"

struct MapPath {
    static constexpr int kPoints = 201;
    std::vector<eng::Vec3> points;
    std::vector<float> yaws;
    // Reads the asset; a missing or malformed one stops the start-up with one line naming it.
    static MapPath read(std::string_view asset);
};
