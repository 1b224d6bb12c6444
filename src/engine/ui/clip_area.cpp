/*
 * Cuts one convex polygon by another to find the screen area nested masks share. within() returns
 * a new area and leaves its own object unchanged, and contains() tests a pixel against the result.
 * Both rely on the sign of insideOf(), so corners must run counter-clockwise.
 */
#include "engine/ui/clip_area.h"

namespace eng::ui {

namespace {

// Keeps the part of a convex polygon on the inner side of the edge a -> b.
std::vector<Vec2> cut(const std::vector<Vec2>& polygon, Vec2 a, Vec2 b) {
    std::vector<Vec2> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        const float dp = insideOf(a, b, p), dq = insideOf(a, b, q);
        if (dp >= 0) kept.push_back(p);
        // p and q lie on different sides, so the divisor cannot be zero: dp 3 and dq -1 put the
        // crossing 3/4 of the way to q.
        if ((dp >= 0) != (dq >= 0)) kept.push_back(p + (q - p) * (dp / (dp - dq)));
    }
    return kept;
}

}  // namespace

ClipArea ClipArea::whole() {
    return ClipArea{};
}

ClipArea ClipArea::within(const Vec2 (&corners)[4]) const {
    std::vector<Vec2> mask(corners, corners + 4);
    // Wound counter-clockwise, whichever way the mask's placement turned it.
    if (insideOf(mask[0], mask[1], mask[2]) < 0) std::swap(mask[1], mask[3]);
    ClipArea out;
    out.whole_ = false;
    if (whole_) {
        out.corners_ = mask;
    } else {
        out.corners_ = corners_;
        for (size_t i = 0; i < mask.size() && out.corners_.size() >= 3; ++i)
            out.corners_ = cut(out.corners_, mask[i], mask[(i + 1) % mask.size()]);
    }
    if (out.corners_.size() < 3) out.corners_.clear();
    return out;
}

bool ClipArea::contains(Vec2 pixel) const {
    if (whole_) return true;
    // No area left, so no pixel is inside.
    if (corners_.size() < 3) return false;
    for (size_t i = 0; i < corners_.size(); ++i)
        if (insideOf(corners_[i], corners_[(i + 1) % corners_.size()], pixel) < 0) return false;
    return true;
}

}  // namespace eng::ui
