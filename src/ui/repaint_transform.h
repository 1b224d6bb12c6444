#pragma once
// Turning drawings of the repaint pass about a pivot, shared by the kit's pictures, labels and buttons.
// Pixels with y growing downwards; angles in degrees.

#include "engine/engine.h"

// The point at fractions pivot of the rectangle's width and height from its top left.
inline eng::Vec2 pivotPoint(const eng::Rect& r, eng::Vec2 pivot) {
    return {r.x + pivot.x * r.width, r.y + pivot.y * r.height};
}

// Draws turned about a point and puts back the transform it found.
template <class F>
void drawTurned(float angle, eng::Vec2 about, F draw) {
    const eng::Mat4 found = eng::Gui::matrix();
    eng::Gui::rotateAroundPivot(angle, about);
    draw();
    eng::Gui::setMatrix(found);
}
