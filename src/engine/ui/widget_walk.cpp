#include "engine/ui/widget_walk.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/platform/input.h"

namespace eng::ui {

namespace {

// A pressed button sinks by its lip and darkens, children and all.
constexpr float kPressedShade = 0.82f;

struct WalkState {
    ClipArea clip = ClipArea::whole();
    float alpha = 1;
    float shade = 1;
    float sunk = 0;  // screen pixels down, by the pressed buttons above; a canvas inside one moves with it
    bool blocksRaycasts = true;
    float scaleFactor = 1;
};

// The widget's rectangle on the screen: bottom-left, top-left, top-right, bottom-right.
void screenCorners(const Placement& p, Vec2 (&out)[4]) {
    const Rect& r = p.rect;
    const Vec2 local[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    for (int i = 0; i < 4; ++i) out[i] = Vec2(p.toScreen * Vec4(local[i], 0, 1));
}

bool ownCanvas(const Object& o) {
    return o.get<Canvas>() != nullptr;
}

// What an object hands down to the widgets below it: its group's fade, a pressed button's sinking and
// darkening, and its mask.
void enter(const Object& o, Placement& placement, WalkState& state) {
    if (auto* group = o.get<CanvasGroup>()) {
        state.alpha *= group->alpha;
        if (!group->blocksRaycasts) state.blocksRaycasts = false;
    }
    for (auto* s : o.getAll<Selectable>()) {
        if (!s->isPressed()) continue;
        const float by = s->sinkBy * state.scaleFactor;
        placement.toScreen = glm::translate(Mat4(1), Vec3(0, -by, 0)) * placement.toScreen;
        state.sunk += by;
        state.shade *= kPressedShade;
    }
}

void clipByMask(const Object& o, const Placement& placement, WalkState& state) {
    if (Mask* mask = o.get<Mask>(); mask && mask->enabled) {
        Vec2 corners[4];
        screenCorners(placement, corners);
        state.clip = state.clip.within(corners);
    }
}

void walk(Object& o, const Placement& placementIn, WalkState state,
          const std::function<void(const WidgetVisit&)>& visit) {
    Placement placement = placementIn;
    enter(o, placement, state);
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
    clipByMask(o, placement, state);
    for (Object* child : o.children()) {
        if (!child->activeSelf() || ownCanvas(*child)) continue;
        auto* rt = child->get<RectTransform>();
        if (!rt) continue;
        walk(*child, childPlacement(*rt, placement), state, visit);
    }
}

// What the objects above a canvas inside another hand down to it, from the outermost down.
WalkState inherited(const Object& canvasObject, float scaleFactor) {
    std::vector<const Object*> above;
    for (const Object* p = canvasObject.parent(); p; p = p->parent()) above.push_back(p);
    WalkState state;
    state.scaleFactor = scaleFactor;
    for (auto it = above.rbegin(); it != above.rend(); ++it) {
        auto* rt = (*it)->get<RectTransform>();
        if (!rt) continue;
        Placement placement = placementOf(*rt);
        enter(**it, placement, state);
        clipByMask(**it, placement, state);
    }
    return state;
}

}  // namespace

void walkWidgets(Canvas& canvas, const std::function<void(const WidgetVisit&)>& visit) {
    Object& root = canvas.object();
    auto* rt = root.get<RectTransform>();
    if (!rt || !root.activeInHierarchy()) return;
    const float scaleFactor = scaleFactorOf(root);
    WalkState state = root.parent() ? inherited(root, scaleFactor) : WalkState{};
    state.scaleFactor = scaleFactor;
    Placement placement = placementOf(*rt);
    placement.toScreen = glm::translate(Mat4(1), Vec3(0, -state.sunk, 0)) * placement.toScreen;
    walk(root, placement, state, visit);
}

bool groupInteractable(const Object& o) {
    for (const Object* p = &o; p; p = p->parent())
        if (auto* g = p->get<CanvasGroup>(); g && !g->interactable) return false;
    return true;
}

}  // namespace eng::ui
