#include "drive/sight.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "streets/path_info.h"
#include "streets/street_network_state.h"

namespace drive {

namespace {

constexpr float kCell = 0.1f;           // world units a side of a ground-plan cell
constexpr float kHouseFront = 1.1f;     // from a street's centre line to the fronts of its houses
constexpr float kOpenCountry = 3.0f;    // beside the forest's road and over the bridges: trees and water
constexpr float kArmReach = 1.75f;      // from a street's end waypoint on to its junction's centre
constexpr float kJunctionReach = 2.0f;  // the junction's open square, from its centre
constexpr float kLowestRoof = 0.95f;    // a sight line above this clears every house
constexpr float kSightStep = 0.1f;      // world units between the points of a sight line that are looked at
constexpr float kMargin = 4;            // around the streets, in the plan
// Seconds without a look after which a thing has gone. Longer than any action during which the autopilot
// does not look (a kick plays for 1.55 s).
constexpr double kGoneAfter = 3;
constexpr float kDialBehind = 135;  // degrees off straight ahead beyond which the dial points back

eng::Vec2 flat(eng::Vec3 v) {
    return {v.x, v.z};
}

}  // namespace

RoadPlan::RoadPlan(const KRX_PathInfo& network) {
    const int streets = std::min(network.pathCount(), krx_streets::kMaxPaths);
    float maxX = -INFINITY, maxZ = -INFINITY;
    minX = minZ = INFINITY;
    for (int s = 0; s < streets; ++s)
        for (int i = 0; i < network.pointCount[s]; ++i) {
            const eng::Vec3 p = network.pointPos[s][i];
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
        }
    if (!std::isfinite(minX)) return;
    minX -= kMargin, minZ -= kMargin;
    columns = static_cast<int>((maxX + kMargin - minX) / kCell) + 1;
    rows = static_cast<int>((maxZ + kMargin - minZ) / kCell) + 1;
    cells.assign(static_cast<size_t>(columns) * rows, 0);
    for (int s = 0; s < streets; ++s) {
        const int n = network.pointCount[s];
        if (s == krx_streets::kIntroPath || n < 2) continue;  // the camera's opening flight is no street
        const int place = network.pathLocation[s];
        const float reach = place == LT_Forest || place == LT_Bridge ? kOpenCountry : kHouseFront;
        for (int i = 1; i < n; ++i) openAround(flat(network.pointPos[s][i - 1]), flat(network.pointPos[s][i]), reach);
        // Each end runs on into its junction's square.
        for (const auto& [end, before] : {std::pair{0, 1}, std::pair{n - 1, n - 2}}) {
            const eng::Vec2 e = flat(network.pointPos[s][end]);
            const eng::Vec2 d = e - flat(network.pointPos[s][before]);
            const float length = glm::length(d);
            if (length < 1e-5f) continue;
            const eng::Vec2 centre = e + d / length * kArmReach;
            openAround(e, centre, reach);
            openAround(centre, centre, kJunctionReach);
        }
    }
}

void RoadPlan::openAround(eng::Vec2 a, eng::Vec2 b, float reach) {
    const int c0 = std::max(0, static_cast<int>((std::min(a.x, b.x) - reach - minX) / kCell));
    const int c1 = std::min(columns - 1, static_cast<int>((std::max(a.x, b.x) + reach - minX) / kCell) + 1);
    const int r0 = std::max(0, static_cast<int>((std::min(a.y, b.y) - reach - minZ) / kCell));
    const int r1 = std::min(rows - 1, static_cast<int>((std::max(a.y, b.y) + reach - minZ) / kCell) + 1);
    const eng::Vec2 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            const eng::Vec2 p{minX + (c + 0.5f) * kCell, minZ + (r + 0.5f) * kCell};
            const float t = length2 > 0 ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
            if (glm::length(p - (a + ab * t)) <= reach) cells[static_cast<size_t>(r) * columns + c] = 1;
        }
}

bool RoadPlan::open(float x, float z) const {
    const int c = static_cast<int>(std::floor((x - minX) / kCell));
    const int r = static_cast<int>(std::floor((z - minZ) / kCell));
    if (c < 0 || r < 0 || c >= columns || r >= rows) return false;
    return cells[static_cast<size_t>(r) * columns + c] != 0;
}

int sideOfDial(KRX_PathInfo& network, int street, bool reverse, float dialDegrees) {
    // Degrees from straight ahead, -180 to 180, positive to the right.
    const float turn = std::remainder(dialDegrees, 360.0f);
    // A robber behind the hero is still on his street or one he passed: no exit ahead leads to him.
    if (std::fabs(turn) > kDialBehind) return -1;
    int best = -1;
    float bestApart = INFINITY;
    constexpr std::array<std::pair<int, float>, 3> kSides = {{{Side_Straight, 0}, {Side_Right, 90}, {Side_Left, -90}}};
    for (const auto& [side, degrees] : kSides) {
        if (network.findPathBasedInput(street, reverse, side)[0] < 0) continue;
        const float apart = std::fabs(std::remainder(turn - degrees, 360.0f));
        if (apart < bestApart) best = side, bestApart = apart;
    }
    return best;
}

bool Sight::inView(const KRX_PathInfo& network, eng::Vec3 point) {
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) return false;
    const eng::Vec4 clip = camera->projectionMatrix() * camera->viewMatrix() * eng::Vec4(point, 1);
    if (clip.w <= 0) return false;  // behind the camera
    const eng::Vec3 ndc = eng::Vec3(clip) / clip.w;
    if (std::fabs(ndc.x) > 1 || std::fabs(ndc.y) > 1 || ndc.z > 1) return false;  // out of the picture
    if (planOf != &network) {
        plan = std::make_unique<RoadPlan>(network);
        planOf = &network;
    }
    const eng::Vec3 eye = camera->transform().position();
    const float length = glm::length(point - eye);
    for (float t = 0; t < length; t += kSightStep) {
        const eng::Vec3 p = eye + (point - eye) * (t / length);
        if (p.y < kLowestRoof && !plan->open(p.x, p.z)) return false;
    }
    return true;
}

bool Sight::noticed(const KRX_PathInfo& network, uint64_t key, std::initializer_list<eng::Vec3> points) {
    const double now = eng::Time::time();
    auto thing = known.find(key);
    if (thing != known.end() && now - thing->second.lastLooked > kGoneAfter) {
        known.erase(thing);
        thing = known.end();
    }
    if (thing == known.end()) {
        if (std::none_of(points.begin(), points.end(), [&](eng::Vec3 p) { return inView(network, p); })) return false;
        thing = known.emplace(key, Known{now, now}).first;
    }
    thing->second.lastLooked = now;
    return now - thing->second.firstSeen >= react;
}

}  // namespace drive
