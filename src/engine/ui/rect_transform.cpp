/*
 * Turns anchors, pivots and size deltas into rectangles and matrices that map a widget's own space
 * to screen pixels, y up. Placement starts at the canvas root, which covers the screen in design
 * units, and multiplies in one local matrix per level down to the widget. On the way each child's
 * anchored position is reconciled with its Transform, so asking for a placement or a hit test can
 * write to both, even through a const reference. Sizes climb the same parent chain but write
 * nothing.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/input.h"
#include "engine/ui/ui_system.h"

namespace eng {

// Brings a widget's anchored position and its object's local position together (see RectTransform).
struct RectSync {
    static void apply(const RectTransform& rt, Vec2 anchorReference) {
        Transform& t = rt.transform();
        const Vec2 local{t.localPosition().x, t.localPosition().y};
        auto& self = const_cast<RectTransform&>(rt);
        // A Transform moved directly since the last sync, with the anchored position untouched, is
        // taken as the new anchored position. In every other case the anchored position wins and
        // the local one is overwritten below.
        if (rt.anchoredPosition == rt.syncedAnchored_ && local != rt.syncedLocal_)
            self.anchoredPosition = local - anchorReference;
        const Vec2 placed = anchorReference + rt.anchoredPosition;
        t.setLocalPosition(Vec3(placed, t.localPosition().z));
        rt.syncedAnchored_ = rt.anchoredPosition;
        rt.syncedLocal_ = placed;
    }
};

namespace {

const RectTransform* parentRect(const RectTransform& rt) {
    // A canvas is a root unless its parent has a RectTransform; a canvas nested under one is laid
    // out like any other child.
    if (rt.object().get<Canvas>() && !(rt.object().parent() && rt.object().parent()->get<RectTransform>()))
        return nullptr;
    const Object* p = rt.object().parent();
    return p ? p->get<RectTransform>() : nullptr;
}

Vec2 screenSize() {
    return Vec2(float(Screen::width()), float(Screen::height()));
}

// The root of a canvas fills the screen, in design units.
Vec2 rootSize(const RectTransform& rt) {
    return screenSize() / ui::scaleFactorOf(rt.object());
}

Mat4 localMatrix(const Transform& t) {
    // Depth is dropped. The origin is the pivot, so rotation and scale turn and grow the widget
    // about it.
    Mat4 m = glm::translate(Mat4(1), Vec3(t.localPosition().x, t.localPosition().y, 0));
    m = m * glm::mat4_cast(t.localRotation());
    return glm::scale(m, t.localScale());
}

}  // namespace

Vec2 RectTransform::size() const {
    const RectTransform* parent = parentRect(*this);
    if (!parent) return rootSize(*this);
    // With a parent 400 wide, anchors 0.25 to 0.75 and a delta of 20, the width is 400 * 0.5 + 20
    // = 220.
    return parent->size() * (anchorMax - anchorMin) + sizeDelta;
}

Rect RectTransform::rect() const {
    const Vec2 s = size();
    return Rect{-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

std::array<Vec2, 4> RectTransform::screenCorners() const {
    const ui::Placement p = ui::placementOf(*this);
    const Rect& r = p.rect;
    const Vec2 local[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    std::array<Vec2, 4> out;
    for (int i = 0; i < 4; ++i) out[size_t(i)] = Vec2(p.toScreen * Vec4(local[i], 0, 1));
    return out;
}

bool RectTransform::containsScreenPoint(Vec2 pixel) const {
    const ui::Placement p = ui::placementOf(*this);
    // Taking the point back into the widget's space keeps the test exact for turned widgets; the
    // edges count as inside.
    const Vec4 local = glm::inverse(p.toScreen) * Vec4(pixel, 0, 1);
    const Rect& r = p.rect;
    return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

void RectTransform::setSizeWithCurrentAnchors(int axis, float wanted) {
    const RectTransform* parent = parentRect(*this);
    const Vec2 parentSize = parent ? parent->size() : Vec2(0);
    const int a = axis == 0 ? 0 : 1;
    // Solves size() for the delta: 300 wanted in a parent 400 wide with anchors 0.25 to 0.75 gives
    // 300 - 200 = 100.
    sizeDelta[a] = wanted - parentSize[a] * (anchorMax[a] - anchorMin[a]);
}

std::unique_ptr<Component> RectTransform::clone() const {
    auto copy = std::make_unique<RectTransform>(*this);
    // NaN equals nothing, so the copy's first sync places it by its anchored position, whatever
    // its Transform holds.
    copy->syncedAnchored_ = Vec2(NAN);
    copy->syncedLocal_ = Vec2(NAN);
    return copy;
}

float CanvasScaler::scaleFactor() const {
    const Vec2 screen = screenSize();
    // Falling back to 1 keeps the logarithms below and the division in rootSize finite.
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // The smaller ratio lets the whole reference area fit on the screen.
    if (expand) return std::min(screen.x / reference.x, screen.y / reference.y);
    // Width and height matched on a log scale, so a screen twice as tall as wide counts evenly.
    const float logW = std::log2(screen.x / reference.x), logH = std::log2(screen.y / reference.y);
    return std::exp2(logW + (logH - logW) * math::clamp01(match));
}

namespace ui {

Canvas* rootCanvas(const Object& o) {
    Canvas* found = nullptr;
    // The walk goes on past the first canvas, so the outermost one wins and a nested canvas's
    // scaler has no say.
    for (const Object* p = &o; p; p = p->parent())
        if (auto* c = p->get<Canvas>()) found = c;
    return found;
}

float scaleFactorOf(const Object& o) {
    Canvas* c = rootCanvas(o);
    if (!c) return 1;
    auto* scaler = c->object().get<CanvasScaler>();
    return scaler ? scaler->scaleFactor() : 1.0f;
}

Placement placementOf(const RectTransform& rt) {
    const RectTransform* parent = parentRect(rt);
    Placement p;
    if (!parent) {
        const Vec2 screen = screenSize();
        const float sf = scaleFactorOf(rt.object());
        // A canvas root covers the screen; its pivot sits where it would on a rectangle of screen size.
        const Vec2 s = rootSize(rt);
        // On a screen 1920 wide at factor 2 with pivot 0.5, the origin is pixel 960 and the
        // rectangle starts at -480, so its left edge lands on 960 - 480 * 2 = 0.
        p.toScreen = glm::translate(Mat4(1), Vec3(rt.pivot * screen, 0)) * glm::scale(Mat4(1), Vec3(sf, sf, 1));
        p.rect = Rect{-rt.pivot.x * s.x, -rt.pivot.y * s.y, s.x, s.y};
        return p;
    }
    return childPlacement(rt, placementOf(*parent));
}

Placement childPlacement(const RectTransform& rt, const Placement& parent) {
    Placement p;
    const Vec2 psize{parent.rect.width, parent.rect.height};
    // The point between the anchors that the pivot picks, in the parent's pivot-based space;
    // anchoredPosition is measured from here.
    const Vec2 reference =
        Vec2(parent.rect.x, parent.rect.y) + psize * (rt.anchorMin + (rt.anchorMax - rt.anchorMin) * rt.pivot);
    // Must come before localMatrix, which reads the local position this writes.
    RectSync::apply(rt, reference);
    p.toScreen = parent.toScreen * localMatrix(rt.transform());
    const Vec2 s = psize * (rt.anchorMax - rt.anchorMin) + rt.sizeDelta;
    p.rect = Rect{-rt.pivot.x * s.x, -rt.pivot.y * s.y, s.x, s.y};
    return p;
}

}  // namespace ui

}  // namespace eng
