#pragma once
// The street network as every runner holds it: waypoint positions, lengths, widths and kinds per street,
// the neighbour table at both street ends, and the street and junction models of the scene.
// Index = street (path) index; built once by the path mover's constructor and never changed after.

#include <array>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace krx_streets {
constexpr int kMaxPaths = 50;
constexpr int kMaxWaypoints = 100;
constexpr int kIntroPath = 28;  // the route the camera flies at start; never a neighbour
constexpr int kChaseStartStreet = 25;
}  // namespace krx_streets

// The name of a scene path: prefix _ index _ width _ location _ shape.
enum LOCATIONS_TYPE { LT_City = 0, LT_Forest = 1, LT_Market = 2, LT_Bridge = 3 };
enum Path_Shape { PS_Curved = 0, PS_Straight = 1, PS_Ramp = 2 };

// Sides of a street end, as the neighbour table and the turn rules count them.
enum StreetSide { Side_Straight = 0, Side_Left = 1, Side_Right = 2 };

// One street as read from the scene: its name and its waypoint positions in order. The registry is read
// into this form, and tests build small networks from it without a scene.
struct StreetPath {
    std::string name;
    std::vector<eng::Vec3> points;
};

struct StreetNetworkState {
    // Waypoint j of street i; entries beyond a street's waypoint count stay zero.
    std::array<std::array<eng::Vec3, krx_streets::kMaxWaypoints>, krx_streets::kMaxPaths> pointPos{};
    std::array<int, krx_streets::kMaxPaths> pointCount{};
    std::array<float, krx_streets::kMaxPaths> pathLength{};  // polyline length, world units
    std::array<float, krx_streets::kMaxPaths> pathWidth{};
    std::array<int, krx_streets::kMaxPaths> pathLocation{};     // LOCATIONS_TYPE
    std::array<int, krx_streets::kMaxPaths> path_Shape_Type{};  // Path_Shape
    // Neighbour at the exit end by side (StreetSide); -1 for none. Frwd: at the last waypoint, run
    // forward; Rev: at waypoint 0, run in reverse.
    std::vector<std::array<int, 3>> nAdjPaths_Frwd;
    std::vector<std::array<int, 3>> nAdjPaths_Rev;
    std::vector<eng::Ref<eng::Object>> pStreets;
    std::vector<std::array<eng::Ref<eng::Object>, 2>> pStreetJoints;

    // The names and registry entries the network was read from, by registry position (no registry entry
    // when the network was built from plain positions).
    std::vector<std::string> pathNames;
    std::vector<eng::Ref<eng::WaypointPath>> registryPaths;
    std::vector<std::vector<eng::Ref<eng::Object>>> registryWaypoints;
};
