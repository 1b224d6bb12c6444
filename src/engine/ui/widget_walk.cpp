#include "engine/ui/widget_walk.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/platform/input.h"

namespace eng::ui {

namespace {

// A pressed button sinks by its lip and darkens, children and all.
constexpr float kPressedShade = 0.82f;

struct WalkState {
    Rect clip;
    float alpha = 1;
    float shade = 1;
    bool blocksRaycasts = true;
    float scaleFactor = 1;
};

Rect intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return Rect{x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

Rect screenBounds(const Placement& p) {
    const Rect& r = p.rect;
    Vec2 lo(1e30f), hi(-1e30f);
    for (Vec2 c :
         {Vec2(r.x, r.y), Vec2(r.x + r.width, r.y), Vec2(r.x, r.y + r.height), Vec2(r.x + r.width, r.y + r.height)}) {
        const Vec2 s = Vec2(p.toScreen * Vec4(c, 0, 1));
        lo = glm::min(lo, s);
        hi = glm::max(hi, s);
    }
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void walk(Object& o, const Placement& placementIn, WalkState state,
          const std::function<void(const WidgetVisit&)>& visit) {
    Placement placement = placementIn;
    if (auto* group = o.get<CanvasGroup>()) {
        state.alpha *= group->alpha;
        if (!group->blocksRaycasts) state.blocksRaycasts = false;
    }
    for (auto* s : o.getAll<Selectable>()) {
        if (!s->isPressed()) continue;
        placement.toScreen = glm::translate(Mat4(1), Vec3(0, -s->sinkBy * state.scaleFactor, 0)) * placement.toScreen;
        state.shade *= kPressedShade;
    }
    Mask* mask = o.get<Mask>();
    const bool masking = mask && mask->enabled;
    for (auto* g : o.getAll<Graphic>()) {
        if (!g->enabled) continue;
        WidgetVisit v;
        v.graphic = g;
        v.placement = placement;
        v.clip = state.clip;
        v.alpha = state.alpha * g->drawnAlpha();
        v.shade = state.shade;
        v.visible = !(masking && !mask->showGraphic);
        v.blocksRaycasts = state.blocksRaycasts;
        visit(v);
    }
    if (masking) state.clip = intersect(state.clip, screenBounds(placement));
    for (Object* child : o.children()) {
        if (!child->activeSelf()) continue;
        auto* rt = child->get<RectTransform>();
        if (!rt) continue;
        walk(*child, childPlacement(*rt, placement), state, visit);
    }
}

}  // namespace

void walkWidgets(Canvas& canvas, const std::function<void(const WidgetVisit&)>& visit) {
    Object& root = canvas.object();
    auto* rt = root.get<RectTransform>();
    if (!rt || !root.activeInHierarchy()) return;
    WalkState state;
    state.clip = Rect{0, 0, float(Screen::width()), float(Screen::height())};
    state.scaleFactor = scaleFactorOf(root);
    walk(root, placementOf(*rt), state, visit);
}

bool groupInteractable(const Object& o) {
    for (const Object* p = &o; p; p = p->parent())
        if (auto* g = p->get<CanvasGroup>(); g && !g->interactable) return false;
    return true;
}

}  // namespace eng::ui
