#pragma once
// What a player sees of the running game: a thing is in view when it stands inside the main camera's
// picture, no further than the camera draws, and the line from the camera to it crosses no house. Houses
// stand everywhere off the roads: a point of that line that is neither over a street nor over a junction,
// and lower than the lowest roof, is inside a house. A thing counts as noticed once it has been in view
// for the reaction time.

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

#include "engine/engine.h"

class KRX_PathInfo;

namespace drive {

// The ground plan of the streets and junctions of one street network, as a grid of cells that are open.
class RoadPlan {
public:
    explicit RoadPlan(const KRX_PathInfo& network);
    // True when the ground at this point is a road, a pavement or a junction, not a house.
    bool open(float x, float z) const;

private:
    void openAround(eng::Vec2 a, eng::Vec2 b, float reach);
    float minX = 0, minZ = 0;
    int columns = 0, rows = 0;
    std::vector<uint8_t> cells;
};

// The exit of the junction at the end of a street, run in its direction, that the run HUD's direction dial
// points to: the dial's degrees turn clockwise from straight ahead (90 on the right, 180 behind), and the
// exit chosen is the one on the side nearest to them (straight on, left or right). Side_Straight, Side_Left
// or Side_Right; -1 where the street ends in no junction, or where the dial points back (more than 135
// degrees off straight ahead: the robber is behind, and no exit ahead leads to him).
int sideOfDial(KRX_PathInfo& network, int street, bool reverse, float dialDegrees);

class Sight {
public:
    explicit Sight(double reactSeconds) : react(reactSeconds) {}
    // True when the point can be seen from the main camera now.
    bool inView(const KRX_PathInfo& network, eng::Vec3 point);
    // True once the thing known by key has been seen for the reaction time: from the first look in which
    // any of its points was in view. A thing once seen stays known when it goes out of view again, as long as
    // it is looked for: one not looked for a while has gone (a bystander back on his pavement) and is a new
    // sight when it comes again.
    bool noticed(const KRX_PathInfo& network, uint64_t key, std::initializer_list<eng::Vec3> points);

private:
    struct Known {
        double firstSeen, lastLooked;
    };
    double react;
    std::map<uint64_t, Known> known;
    std::unique_ptr<RoadPlan> plan;
    const KRX_PathInfo* planOf = nullptr;
};

}  // namespace drive
