// The widgets' own rules: copying, clicks, toggles and their groups, the input field's editing, and the
// sizes that layouts ask of images and texts.

#include <algorithm>

#include "engine/render/render.h"

#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/font_face.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_system.h"

namespace eng {

namespace {

std::vector<Canvas*>& canvases() {
    static std::vector<Canvas*> all;
    return all;
}

std::vector<Toggle*>& toggles() {
    static std::vector<Toggle*> all;
    return all;
}

uint64_t gNextCanvasOrder = 1;
uint64_t gCanvasesMade = 0;  // moves on whenever a canvas is made or destroyed

void fire(const std::vector<WidgetCall>& calls, const Arg& replacement) {
    // A copy: a handler may rebuild the list it was called from.
    const std::vector<WidgetCall> now = calls;
    for (const WidgetCall& call : now) {
        Object* target = call.target.get();
        if (!target) continue;
        target->sendMessage(call.method, call.arg.empty() ? replacement : call.arg);
    }
}

template <class T>
void remapRef(Ref<T>& r, const CloneMap& map) {
    if (T* p = r.get()) {
        if (T* mapped = map.mapAs(p)) r = mapped;
    }
}

void remapCalls(std::vector<WidgetCall>& calls, const CloneMap& map) {
    for (WidgetCall& c : calls) remapRef(c.target, map);
}

}  // namespace

// --- Canvas --------------------------------------------------------------------------------------------

Canvas::Canvas() : creationOrder_(gNextCanvasOrder++) {
    canvases().push_back(this);
    ++gCanvasesMade;
}

Canvas::Canvas(const Canvas& o)
    : Component(o),
      enabled(o.enabled),
      sortingOrder(o.sortingOrder),
      mode(o.mode),
      camera(o.camera),
      planeDistance(o.planeDistance),
      creationOrder_(gNextCanvasOrder++) {
    canvases().push_back(this);
    ++gCanvasesMade;
}

Canvas::~Canvas() {
    std::erase(canvases(), this);
    ++gCanvasesMade;
}

std::unique_ptr<Component> Canvas::clone() const {
    return std::make_unique<Canvas>(*this);
}

void Canvas::remap(const CloneMap& map) {
    remapRef(camera, map);
}

std::unique_ptr<Component> CanvasScaler::clone() const {
    return std::make_unique<CanvasScaler>(*this);
}

namespace ui {

bool isNested(const Canvas& c) {
    return c.object().parent() && rootCanvas(*c.object().parent());
}

namespace {

// Where an object lies in its tree, as sibling indices from the root down, for hierarchy order.
std::vector<int> treePath(const Object& o) {
    std::vector<int> path;
    for (const Object* p = &o; p->parent(); p = p->parent()) path.push_back(p->transform().siblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

std::vector<Canvas*> sortCanvases() {
    std::vector<Canvas*> roots;
    std::vector<std::pair<std::vector<int>, Canvas*>> nested;
    for (Canvas* c : canvases()) {
        if (c->object().isTemplate()) continue;
        if (isNested(*c))
            nested.emplace_back(treePath(c->object()), c);
        else
            roots.push_back(c);
    }
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->creationOrder() < b->creationOrder();
    });
    if (nested.empty()) return roots;
    // Each canvas inside another follows its root canvas in hierarchy order; then all of them take their
    // places by their own sorting order, ties keeping that order (so a nested canvas of the same order
    // draws over its parent).
    std::sort(nested.begin(), nested.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Canvas*> out;
    for (Canvas* root : roots) {
        out.push_back(root);
        for (auto& [path, c] : nested)
            if (rootCanvas(c->object()) == root) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

// The order is asked several times a frame (layout, fields, scroll views, clicks, drawing) and changes only
// when a canvas comes or goes, the tree moves (nesting, sibling order, templates) or a sorting order is set.
struct KeptOrder {
    bool sorted = false;
    uint64_t shape = 0;
    uint64_t canvasesMade = 0;
    std::vector<Canvas*> order;
    std::vector<int> sortingOrders;  // each one's when it was sorted
};

bool stillSorted(const KeptOrder& k) {
    if (!k.sorted || k.shape != World::shapeVersion() || k.canvasesMade != gCanvasesMade) return false;
    for (size_t i = 0; i < k.order.size(); ++i)
        if (k.order[i]->sortingOrder != k.sortingOrders[i]) return false;
    return true;
}

}  // namespace

std::vector<Canvas*> canvasesInOrder() {
    static KeptOrder kept;
    if (!stillSorted(kept)) {
        kept.order = sortCanvases();
        kept.sortingOrders.clear();
        for (Canvas* c : kept.order) kept.sortingOrders.push_back(c->sortingOrder);
        kept.shape = World::shapeVersion();
        kept.canvasesMade = gCanvasesMade;
        kept.sorted = true;
    }
    return kept.order;
}

}  // namespace ui

// --- Graphics ------------------------------------------------------------------------------------------

void Graphic::crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    UiSystem::startFade(*this, alpha, duration, ignoreTimeScale);
}

std::unique_ptr<Component> Image::clone() const {
    return std::make_unique<Image>(*this);
}

void Image::setNativeSize() {
    if (!sprite) return;
    auto* rt = object().get<RectTransform>();
    if (!rt) return;
    // Sprite pixels at 100 per unit are design units.
    const float unitsPerPixel = 100.0f / (sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.0f);
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = Vec2(sprite->rect.width, sprite->rect.height) * unitsPerPixel;
}

std::unique_ptr<Component> RawImage::clone() const {
    return std::make_unique<RawImage>(*this);
}

std::unique_ptr<Component> Text::clone() const {
    return std::make_unique<Text>(*this);
}

Vec2 Text::preferredSize() const {
    if (!font) return Vec2(0);
    ui::FontFace& face = ui::faceOf(*font);
    ui::TextSettings s;
    s.pixelSize = std::max(fontSize, 1);
    s.richText = richText;
    s.wrap = false;
    s.lineSpacing = lineSpacing;
    s.box = Vec2(1e9f);
    // Measured only: the glyphs at this size are never drawn, and would take the atlas's room.
    const float width = ui::measureText(face, text, s).extent.x;
    // The height follows the width the text has now when it wraps.
    if (wrap) {
        if (auto* rt = object().get<RectTransform>()) s.box = Vec2(rt->size().x, 1e9f);
        s.wrap = true;
    }
    return Vec2(width, ui::measureText(face, text, s).extent.y);
}

// --- Buttons and toggles -------------------------------------------------------------------------------

void Button::click() {
    EventSystem::setSelected(&object());
    fire(onClick, Arg());
    const auto now = listeners;
    for (const auto& f : now) f();
}

std::unique_ptr<Component> Button::clone() const {
    auto copy = std::make_unique<Button>(*this);
    copy->pressed_ = false;
    return copy;
}

void Button::remap(const CloneMap& map) {
    remapRef(targetGraphic, map);
    remapCalls(onClick, map);
}

Toggle::Toggle() {
    toggles().push_back(this);
}

Toggle::Toggle(const Toggle& o)
    : Selectable(o),
      isOn(o.isOn),
      group(o.group),
      checkmark(o.checkmark),
      onValueChanged(o.onValueChanged),
      listeners(o.listeners) {
    pressed_ = false;
    toggles().push_back(this);
}

Toggle::~Toggle() {
    std::erase(toggles(), this);
}

std::vector<Toggle*> Toggle::inGroup(const ToggleGroup* g) {
    std::vector<Toggle*> out;
    if (!g) return out;
    for (Toggle* t : toggles())
        if (t->group.get() == g && !t->object().isTemplate()) out.push_back(t);
    return out;
}

void Toggle::setIsOn(bool on, bool notify) {
    if (Graphic* mark = checkmark.get()) mark->enabled = on;
    if (on == isOn) return;
    isOn = on;
    if (on) {
        // One on in a group: the others switch off.
        for (Toggle* other : inGroup(group.get()))
            if (other != this && other->isOn) other->setIsOn(false, notify);
    }
    if (!notify) return;
    fire(onValueChanged, Arg(on ? 1 : 0));
    const auto now = listeners;
    for (const auto& f : now) f(on);
}

std::unique_ptr<Component> Toggle::clone() const {
    return std::make_unique<Toggle>(*this);
}

void Toggle::remap(const CloneMap& map) {
    remapRef(targetGraphic, map);
    remapRef(group, map);
    remapRef(checkmark, map);
    remapCalls(onValueChanged, map);
}

std::unique_ptr<Component> ToggleGroup::clone() const {
    return std::make_unique<ToggleGroup>(*this);
}

// --- Containers ----------------------------------------------------------------------------------------

std::unique_ptr<Component> ScrollRect::clone() const {
    auto copy = std::make_unique<ScrollRect>(*this);
    copy->dragging_ = false;
    copy->velocity = Vec2(0);
    return copy;
}

void ScrollRect::remap(const CloneMap& map) {
    remapRef(content, map);
    remapRef(viewport, map);
}

std::unique_ptr<Component> Mask::clone() const {
    return std::make_unique<Mask>(*this);
}

std::unique_ptr<Component> VerticalLayout::clone() const {
    return std::make_unique<VerticalLayout>(*this);
}

std::unique_ptr<Component> SizeFitter::clone() const {
    return std::make_unique<SizeFitter>(*this);
}

std::unique_ptr<Component> CanvasGroup::clone() const {
    return std::make_unique<CanvasGroup>(*this);
}

// --- Input field ---------------------------------------------------------------------------------------

void InputField::activate() {
    UiSystem::focus(this);
}

void InputField::deactivate() {
    if (!focused_) return;
    UiSystem::focus(nullptr);
}

std::unique_ptr<Component> InputField::clone() const {
    auto copy = std::make_unique<InputField>(*this);
    copy->focused_ = false;
    copy->pressed_ = false;
    return copy;
}

void InputField::remap(const CloneMap& map) {
    remapRef(targetGraphic, map);
    remapRef(textComponent, map);
    remapRef(placeholder, map);
    remapCalls(onEndEdit, map);
}

namespace ui {

void endEdit(InputField& field) {
    fire(field.onEndEdit, Arg(field.text));
    const auto now = field.endEditListeners;
    for (const auto& f : now) f(field.text);
}

}  // namespace ui

}  // namespace eng
