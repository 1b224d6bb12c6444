#pragma once
// Inside the canvases: the part of the screen that masks leave a widget, a convex polygon in screen pixels
// (origin bottom left). A turned or scaled mask clips to its own rectangle, not to the box around it, and
// masks inside masks clip to what they share.

#include <vector>

#include "engine/core.h"

namespace eng::ui {

class ClipArea {
public:
    // The whole screen: nothing is clipped.
    static ClipArea whole();
    // What is left after a mask with these screen corners (a parallelogram, either winding).
    ClipArea within(const Vec2 (&corners)[4]) const;
    bool isWhole() const { return whole_; }
    bool isEmpty() const { return !whole_ && corners_.size() < 3; }
    bool contains(Vec2 pixel) const;
    // Counter-clockwise corners; empty for the whole screen.
    const std::vector<Vec2>& corners() const { return corners_; }

private:
    bool whole_ = true;
    std::vector<Vec2> corners_;
};

// How far p lies on the inner side of the edge a -> b of a counter-clockwise polygon (negative: outside).
inline float insideOf(Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace eng::ui
