// Reading the scene's waypoint-path registry into a runner's network, keeping each street's registry
// entry and live waypoints for the runner's cursor.

#include "streets/path_info.h"

namespace {

std::vector<eng::Ref<eng::Object>> waypointObjects(const eng::WaypointPath& path) {
    std::vector<eng::Ref<eng::Object>> objects;
    for (eng::Transform* waypoint : path.waypoints()) objects.emplace_back(&waypoint->object());
    return objects;
}

}  // namespace

KRX_PathInfo::KRX_PathInfo() {
    // One walk of the scene for all streets: a set-up during a run must not stall a frame.
    const std::vector<eng::WaypointPath*> paths = eng::PathRegistry::all();
    std::vector<StreetPath> streets;
    for (const eng::WaypointPath* path : paths) {
        StreetPath street{path->object().name, {}};
        for (eng::Transform* waypoint : path->waypoints()) street.points.push_back(waypoint->position());
        streets.push_back(std::move(street));
    }
    buildNetwork(streets);
    for (int i = 0; i < pathCount(); ++i) {
        eng::WaypointPath* path = paths[size_t(i)];
        registryPaths[i] = path;
        registryWaypoints[i] = waypointObjects(*path);
    }
}

void KRX_PathInfo::SetPath(eng::WaypointPath* path) {
    pathContainer = path;
    waypoints = path ? waypointObjects(*path) : std::vector<eng::Ref<eng::Object>>{};
}
