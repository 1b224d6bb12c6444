// Vertical layouts stack their active children from the top; size fitters grow a widget to what its
// layout or text asks for. Run before clicks and before drawing, innermost widgets first, so a fitted
// list row has its height before the list stacks it.

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_system.h"

namespace eng::ui {

namespace {

std::vector<RectTransform*> laidOutChildren(const Object& o) {
    std::vector<RectTransform*> out;
    for (Object* c : o.children())
        if (c->activeSelf())
            if (auto* rt = c->get<RectTransform>()) out.push_back(rt);
    return out;
}

Vec2 preferredSizeOf(const RectTransform& rt);

Vec2 layoutPreferredSize(const VerticalLayout& v) {
    Vec2 size{v.padLeft + v.padRight, v.padTop + v.padBottom};
    const auto children = laidOutChildren(v.object());
    float widest = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        const Vec2 s =
            v.controlChildHeight || v.controlChildWidth ? preferredSizeOf(*children[i]) : children[i]->size();
        const Vec2 now = children[i]->size();
        size.y += v.controlChildHeight ? s.y : now.y;
        widest = std::max(widest, v.controlChildWidth ? s.x : now.x);
        if (i > 0) size.y += v.spacing;
    }
    size.x += widest;
    return size;
}

Vec2 preferredSizeOf(const RectTransform& rt) {
    const Object& o = rt.object();
    if (auto* v = o.get<VerticalLayout>(); v && v->enabled) return layoutPreferredSize(*v);
    if (auto* t = o.get<Text>()) return t->preferredSize();
    return rt.size();
}

void arrange(VerticalLayout& v) {
    auto* own = v.object().get<RectTransform>();
    if (!own) return;
    const Vec2 area = own->size();
    const float innerWidth = area.x - v.padLeft - v.padRight;
    float y = v.padTop;
    for (RectTransform* child : laidOutChildren(v.object())) {
        Vec2 size = child->size();
        const Vec2 preferred = v.controlChildHeight || v.controlChildWidth ? preferredSizeOf(*child) : size;
        if (v.controlChildWidth) size.x = v.expandWidth ? innerWidth : preferred.x;
        if (v.controlChildHeight) size.y = preferred.y;
        // Children hang from the top-left corner of the layout's rectangle.
        child->anchorMin = child->anchorMax = Vec2(0, 1);
        child->sizeDelta = size;
        const float x = v.padLeft + (innerWidth - size.x) * horizontalShare(v.childAlign);
        child->anchoredPosition = Vec2(x + child->pivot.x * size.x, -y - (1 - child->pivot.y) * size.y);
        y += size.y + v.spacing;
    }
}

void fit(SizeFitter& f) {
    auto* rt = f.object().get<RectTransform>();
    if (!rt) return;
    const Vec2 preferred = preferredSizeOf(*rt);
    if (f.fitWidth) rt->setSizeWithCurrentAnchors(0, preferred.x);
    if (f.fitHeight) rt->setSizeWithCurrentAnchors(1, preferred.y);
}

void layoutBelow(Object& o) {
    for (Object* c : o.children())
        if (c->activeSelf()) layoutBelow(*c);
    if (auto* f = o.get<SizeFitter>()) fit(*f);
    if (auto* v = o.get<VerticalLayout>(); v && v->enabled) arrange(*v);
}

void readBelow(Object& o, WidgetIndex& index, bool isRoot) {
    for (auto& c : o.components())
        if (auto* f = componentAs<InputField>(c.get())) index.fields.push_back(f);
    for (auto& c : o.components())
        if (auto* s = componentAs<ScrollRect>(c.get())) index.scrolls.push_back(s);
    if (!isRoot && o.isTemplate()) index.templateBelow = true;
    for (Object* c : o.children()) readBelow(*c, index, false);
    auto* fitter = o.get<SizeFitter>();
    auto* layout = o.get<VerticalLayout>();
    if (fitter || layout) index.laidOut.push_back({&o, fitter, layout});
}

}  // namespace

// Below an active canvas with no template parked in it, an object the layout walk reaches (every object
// between it and the canvas active itself) is exactly one active in the hierarchy; the list keeps the walk's
// order, so a fitted row still has its height before its list stacks it. Only widgets with a size fitter or
// a layout are visited, and a HUD canvas has a handful of them among a hundred objects.
void layoutCanvas(Canvas& canvas) {
    Object& root = canvas.object();
    const WidgetIndex& index = canvas.widgetIndex();
    if (index.templateBelow || !root.activeInHierarchy()) {
        layoutBelow(root);
        return;
    }
    for (const WidgetIndex::LaidOut& l : index.laidOut) {
        if (!l.object->activeInHierarchy()) continue;
        if (l.fitter) fit(*l.fitter);
        if (l.layout && l.layout->enabled) arrange(*l.layout);
    }
}

}  // namespace eng::ui

namespace eng {

const ui::WidgetIndex& Canvas::widgetIndex() const {
    if (!index_) index_ = std::make_unique<ui::WidgetIndex>();
    ui::WidgetIndex& index = *index_;
    if (index.read && index.shape == World::shapeVersion()) return index;
    index = ui::WidgetIndex{};
    ui::readBelow(object(), index, true);
    index.nested = ui::isNested(*this);
    index.shape = World::shapeVersion();
    index.read = true;
    return index;
}

}  // namespace eng
