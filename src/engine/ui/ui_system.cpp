/*
 * Runs the canvases' input and motion once a frame. frameStart() lays out the canvases, then
 * routes touches, the wheel and typing, and lastly moves scroll views and fades. A touch is
 * followed through a Press kept per finger: it starts on the widget that EventSystem::hit() finds,
 * may turn into a scroll drag, and otherwise ends in release(), which clicks, toggles or focuses.
 * Presses, running fades, the selected object and the focused field are file-wide state shared by
 * all canvases.
 */
#include "engine/ui/ui_system.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/platform/input.h"
#include "engine/platform/time.h"
#include "engine/ui/font_face.h"
#include "engine/ui/widget_walk.h"

namespace eng {

namespace ui {
void endEdit(InputField& field);
}

namespace {

// A finger must travel this far (design units) before a press on a scroll view becomes a drag.
constexpr float kDragThreshold = 6;
// How much of an over-stretch a dragged elastic view gives way to.
constexpr float kRubberBand = 0.55f;
// Speeds below this (design units a second) count as stopped.
constexpr float kRestingSpeed = 1;
// While dragging, the measured speed follows the finger at this rate (per second).
constexpr float kSpeedFollowRate = 10;

// What one finger is doing, from touch down to touch up. It spans frames, so it holds references
// that are looked up anew at each use, not bare pointers.
struct Press {
    Ref<Object> hitObject;
    Ref<Selectable> selectable;
    Ref<ScrollRect> scroll;
    Vec2 start{0};
    bool dragging = false;
};

std::map<int, Press> gPresses;  // by finger
std::vector<Ref<Graphic>> gFading;
Ref<Object> gSelected;
Ref<InputField> gFocused;

// Finds the nearest component of the type, starting with the object itself, so a label inside a
// button leads to the button.
template <class T>
T* inParents(Object* o) {
    for (; o; o = o->parent())
        if (auto* c = o->get<T>()) return c;
    return nullptr;
}

bool isWithin(const Object* o, const Object* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// Asked at touch down and again on release, because a widget may be disabled or hidden while the
// finger rests on it.
bool canPress(const Selectable& s) {
    return s.interactable && s.object().activeInHierarchy() && ui::groupInteractable(s.object());
}

// The scroll view's content and viewport bounds, in viewport units.
struct ScrollBounds {
    Vec2 viewMin, viewMax, contentMin, contentMax;
};

RectTransform* viewportOf(ScrollRect& s) {
    if (RectTransform* v = s.viewport.get()) return v;
    return s.object().get<RectTransform>();
}

bool boundsOf(ScrollRect& s, ScrollBounds& b) {
    RectTransform* content = s.content.get();
    RectTransform* view = viewportOf(s);
    if (!content || !view) return false;
    const ui::Placement vp = ui::placementOf(*view), cp = ui::placementOf(*content);
    // Goes from content space to screen and back into viewport space, so that both boxes can be
    // compared in the same units.
    const Mat4 toView = glm::inverse(vp.toScreen) * cp.toScreen;
    const Rect& c = cp.rect;
    b.contentMin = Vec2(1e30f);
    b.contentMax = Vec2(-1e30f);
    // All four corners are taken, since a rotated or mirrored content has its extremes at other
    // corners than the first two.
    for (Vec2 corner :
         {Vec2(c.x, c.y), Vec2(c.x + c.width, c.y + c.height), Vec2(c.x, c.y + c.height), Vec2(c.x + c.width, c.y)}) {
        const Vec2 p = Vec2(toView * Vec4(corner, 0, 1));
        b.contentMin = glm::min(b.contentMin, p);
        b.contentMax = glm::max(b.contentMax, p);
    }
    b.viewMin = Vec2(vp.rect.x, vp.rect.y);
    b.viewMax = b.viewMin + Vec2(vp.rect.width, vp.rect.height);
    return true;
}

// How far the content must move (with delta applied) to sit within the view again. Content smaller
// than the view rests against its top (vertical) or its left (horizontal).
Vec2 outOfBounds(ScrollRect& s, Vec2 delta) {
    ScrollBounds b;
    if (!boundsOf(s, b)) return Vec2(0);
    Vec2 offset{0};
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !s.horizontal : !s.vertical) continue;
        const float cMin = b.contentMin[axis] + delta[axis], cMax = b.contentMax[axis] + delta[axis];
        // Content that fits has one resting place. Otherwise an edge pulled inside the view is
        // pushed back: a view from 0 to 400 with content from -300 to 380 gives an offset of 20.
        if (cMax - cMin <= b.viewMax[axis] - b.viewMin[axis]) {
            offset[axis] = axis == 1 ? b.viewMax[axis] - cMax : b.viewMin[axis] - cMin;
        } else if (cMin > b.viewMin[axis]) {
            offset[axis] = b.viewMin[axis] - cMin;
        } else if (cMax < b.viewMax[axis]) {
            offset[axis] = b.viewMax[axis] - cMax;
        }
    }
    return offset;
}

// Returns how much of an over-stretch to allow, growing ever more slowly and staying below the
// view size. In a view of 400, pulling 100 too far gives (1 - 1 / 1.1375) * 400, about 48.
float rubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretch) * kRubberBand / viewSize + 1)) * viewSize *
           (overStretch < 0 ? -1.0f : 1.0f);
}

Vec2 toViewportUnits(ScrollRect& s, Vec2 pixel) {
    RectTransform* view = viewportOf(s);
    if (!view) return pixel;
    return Vec2(glm::inverse(ui::placementOf(*view).toScreen) * Vec4(pixel, 0, 1));
}

void setContentPosition(ScrollRect& s, Vec2 p) {
    RectTransform* content = s.content.get();
    if (!content) return;
    // A direction the view does not scroll in keeps its present position, whatever the caller
    // computed.
    if (!s.horizontal) p.x = content->anchoredPosition.x;
    if (!s.vertical) p.y = content->anchoredPosition.y;
    content->anchoredPosition = p;
}

void keepWithinLimit(InputField& f) {
    if (f.characterLimit <= 0) return;
    // Decoded first so that the limit counts code points and the cut cannot fall inside a
    // multi-byte character.
    std::u32string text = ui::decodeUtf8(f.text);
    if (text.size() <= size_t(f.characterLimit)) return;
    text.resize(size_t(f.characterLimit));
    f.text = ui::encodeUtf8(text);
}

// The caret blinks at this many times a second while the field is being typed into.
constexpr double kCaretBlinksPerSecond = 2;

void showFieldText(InputField& f) {
    keepWithinLimit(f);
    if (Text* t = f.textComponent.get()) {
        t->richText = false;  // what a player types is shown as typed, never read as markup
        // At 0.25 s the remainder is 0.5 and the caret shows; at 0.75 s it is 1.5 and the caret is
        // hidden. The bar is added to the shown text alone, not to the field's own.
        const bool caret = f.isFocused() && std::fmod(Time::realtimeSinceStartup() * kCaretBlinksPerSecond, 2.0) < 1.0;
        t->text = caret ? f.text + "|" : f.text;
    }
    if (Text* p = f.placeholder.get()) p->enabled = f.text.empty();
}

}  // namespace

// --- Routing -------------------------------------------------------------------------------------------

void UiSystem::frameStart(float unscaledDt) {
    // Layout comes first so that the hit tests and scroll bounds below work on this frame's
    // arrangement.
    for (Canvas* c : ui::canvasesInOrder())
        if (c->object().activeInHierarchy()) ui::layoutCanvas(*c);
    routeTouches();
    routeWheel();
    typeIntoFocusedField();
    // Fields show what their text holds now, also when the game wrote it.
    for (Canvas* c : ui::canvasesInOrder()) {
        if (!c->object().activeInHierarchy()) continue;
        const ui::WidgetIndex& index = c->widgetIndex();
        if (index.nested) continue;  // its root's walk has it
        // The focused field is left out because typeIntoFocusedField() has just shown it.
        for (InputField* f : index.fields)
            if (f->object().activeInHierarchy() && !f->isFocused()) showFieldText(*f);
    }
    moveScrollViews(unscaledDt);
    runFades(Time::deltaTime(), unscaledDt);
}

void UiSystem::startFade(Graphic& g, float alpha, float duration, bool unscaled) {
    // Starts from the present alpha, so a fade that interrupts another at 0.4 carries on from 0.4
    // without a jump.
    g.fadeFrom_ = g.fadeAlpha_;
    g.fadeTo_ = math::clamp01(alpha);
    g.fadeElapsed_ = 0;
    g.fadeDuration_ = duration;
    g.fadeUnscaled_ = unscaled;
    if (!(duration > 0)) {
        g.fadeAlpha_ = g.fadeTo_;
        return;
    }
    // A graphic is listed once at most; a second entry would advance its fade twice a frame.
    if (std::find(gFading.begin(), gFading.end(), Ref<Graphic>(&g)) == gFading.end()) gFading.push_back(&g);
}

void UiSystem::runFades(float dt, float unscaledDt) {
    // Advances each fade and drops those that are done or whose graphic is gone. Fading from 1 to
    // 0 over 0.5 s, t is 0.2 after 0.1 s and the alpha 0.8.
    std::erase_if(gFading, [&](const Ref<Graphic>& ref) {
        Graphic* g = ref.get();
        if (!g) return true;
        g->fadeElapsed_ += g->fadeUnscaled_ ? unscaledDt : dt;
        const float t = math::clamp01(g->fadeElapsed_ / g->fadeDuration_);
        g->fadeAlpha_ = g->fadeFrom_ + (g->fadeTo_ - g->fadeFrom_) * t;
        return t >= 1;
    });
}

void UiSystem::press(Selectable& s, bool down) {
    s.pressed_ = down;
}

void UiSystem::focus(InputField* field) {
    InputField* old = gFocused.get();
    // Also covers clearing the focus when no field has it, so endEdit() is not called again for
    // the same edit.
    if (old == field) return;
    gFocused = field;
    if (field) {
        field->focused_ = true;
        EventSystem::setSelected(&field->object());
    }
    if (old) {
        // Cleared before the text is shown again, which removes the caret; endEdit() comes last
        // and finds the new focus already in place.
        old->focused_ = false;
        showFieldText(*old);
        ui::endEdit(*old);
    }
}

void UiSystem::release(Object& target, Vec2 pixel) {
    // Tests the spot where the finger left the screen, so sliding off a button before letting go
    // cancels the click.
    Object* under = EventSystem::hit(pixel);
    if (!under || !isWithin(under, &target)) return;
    if (auto* b = target.get<Button>(); b && canPress(*b)) {
        b->click();
    } else if (auto* t = target.get<Toggle>(); t && canPress(*t)) {
        EventSystem::setSelected(&target);
        ToggleGroup* g = t->group.get();
        // In a group that must keep one on, clicking the one that is on leaves it on.
        if (t->isOn && g && !g->allowSwitchOff) return;
        t->setIsOn(!t->isOn);
    } else if (auto* f = target.get<InputField>(); f && canPress(*f)) {
        focus(f);
    }
}

void UiSystem::routeTouches() {
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch t = Input::touch(i);
        switch (t.phase) {
            case TouchPhase::Began:
                touchBegan(t);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                touchMoved(t);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                touchEnded(t);
                break;
        }
    }
}

// A finger down presses the button under it and takes the scroll view it lies in; a touch outside the
// focused field lets it go.
void UiSystem::touchBegan(const Touch& t) {
    Press& p = gPresses[t.fingerId];
    // Clears whatever an earlier touch with the same finger id may have left.
    p = Press{};
    p.start = t.position;
    Object* hit = EventSystem::hit(t.position);
    p.hitObject = hit;
    if (gFocused && !(hit && isWithin(hit, &gFocused->object()))) focus(nullptr);
    if (!hit) return;
    if (Selectable* s = inParents<Selectable>(hit); s && canPress(*s)) {
        p.selectable = s;
        press(*s, true);
    }
    // Looked up apart from the selectable: a button inside a list is pressed and its list is ready
    // to scroll, until the travel decides between them.
    if (ScrollRect* s = inParents<ScrollRect>(hit)) p.scroll = s;
}

void UiSystem::touchMoved(const Touch& t) {
    Press& p = gPresses[t.fingerId];
    ScrollRect* s = p.scroll.get();
    if (!s) return;
    if (!p.dragging) {
        // Divided by the canvas scale to get design units: at a scale of 2, a finger must cover 12
        // pixels to reach the threshold of 6.
        const float travel = glm::length(t.position - p.start) / ui::scaleFactorOf(s->object());
        if (travel < kDragThreshold) return;
        // The finger is dragging the list, not pressing what it started on.
        p.dragging = true;
        if (Selectable* sel = p.selectable.get()) press(*sel, false);
        p.selectable.reset();
        // Measured from the touch down, not from here, so the content also makes up the distance
        // travelled before the drag began.
        s->dragStartPointer_ = toViewportUnits(*s, p.start);
        startDrag(*s);
    }
    dragScroll(*s, t.position, 0);
}

// A finger up ends its drag, or releases what it pressed (a cancelled touch releases nothing).
void UiSystem::touchEnded(const Touch& t) {
    Press& p = gPresses[t.fingerId];
    if (ScrollRect* s = p.scroll.get(); s && p.dragging) endDrag(*s);
    if (Selectable* sel = p.selectable.get()) {
        press(*sel, false);
        if (t.phase == TouchPhase::Ended) release(sel->object(), t.position);
    }
    gPresses.erase(t.fingerId);
}

void UiSystem::routeWheel() {
    const Vec2 wheel = Input::mouseWheel();
    if (wheel == Vec2(0)) return;
    Object* hit = EventSystem::hit(Input::mousePosition());
    ScrollRect* s = hit ? inParents<ScrollRect>(hit) : nullptr;
    if (!s || !s->content) return;
    // Turning the wheel away from oneself shows what is above.
    const Vec2 delta = Vec2(wheel.x, -wheel.y) * s->wheelSensitivity;
    Vec2 position = s->content->anchoredPosition + delta;
    // Held to the bounds at once, so the wheel does not stretch even an elastic view.
    position += outOfBounds(*s, position - s->content->anchoredPosition);
    s->stopMovement();
    setContentPosition(*s, position);
}

void UiSystem::typeIntoFocusedField() {
    InputField* f = gFocused.get();
    if (!f) return;
    if (!f->object().activeInHierarchy()) {
        focus(nullptr);
        return;
    }
    std::u32string text = ui::decodeUtf8(f->text);
    if (Input::keyDown(Key::Backspace) && !text.empty()) text.pop_back();
    for (char32_t c : ui::decodeUtf8(Input::typedText())) {
        // Backspace and Return may arrive as typed characters as well; they are handled as keys,
        // so their codes are dropped here.
        if (c < 0x20 || c == 0x7F) continue;  // control characters never enter a name
        if (f->characterLimit > 0 && text.size() >= size_t(f->characterLimit)) break;
        text.push_back(c);
    }
    f->text = ui::encodeUtf8(text);
    showFieldText(*f);
    if (Input::keyUp(Key::Return)) focus(nullptr);
}

// --- Scroll views --------------------------------------------------------------------------------------

void UiSystem::startDrag(ScrollRect& s) {
    s.dragging_ = true;
    s.velocity = Vec2(0);
    if (s.content) s.dragStartContent_ = s.content->anchoredPosition;
}

void UiSystem::dragScroll(ScrollRect& s, Vec2 pixel, float) {
    if (!s.content) return;
    // Worked out from the drag's start each time, not from the last frame, so rounding and limits
    // do not add up and the content stays under the finger.
    const Vec2 moved = toViewportUnits(s, pixel) - s.dragStartPointer_;
    Vec2 position = s.dragStartContent_ + moved;
    const Vec2 offset = outOfBounds(s, position - s.content->anchoredPosition);
    // First brought fully back to the edge; an elastic view then gives back part of the
    // over-stretch.
    position += offset;
    if (s.elastic) {
        ScrollBounds b;
        boundsOf(s, b);
        const Vec2 view = b.viewMax - b.viewMin;
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= rubberDelta(offset[axis], view[axis]);
    }
    setContentPosition(s, position);
}

// The velocity is kept, and moveScrollViews() lets the content coast on with it.
void UiSystem::endDrag(ScrollRect& s) {
    s.dragging_ = false;
}

void UiSystem::moveScrollViews(float dt) {
    // Besides saving work while time stands still, this keeps the division by dt below from a zero
    // step.
    if (!(dt > 0)) return;
    for (Canvas* c : ui::canvasesInOrder()) {
        if (!c->object().activeInHierarchy()) continue;
        const ui::WidgetIndex& index = c->widgetIndex();
        if (index.nested) continue;  // its root's walk has it
        for (ScrollRect* s : index.scrolls) {
            if (!s->object().activeInHierarchy()) continue;
            RectTransform* content = s->content.get();
            if (!content) continue;
            const Vec2 offset = outOfBounds(*s, Vec2(0));
            Vec2 position = content->anchoredPosition;
            if (!s->dragging_ && (offset != Vec2(0) || s->velocity != Vec2(0))) {
                for (int axis = 0; axis < 2; ++axis) {
                    // Decided per axis: an elastic view springs back from beyond its edge,
                    // otherwise inertia carries on, and without inertia the axis stops.
                    if (s->elastic && offset[axis] != 0) {
                        float speed = s->velocity[axis];
                        position[axis] =
                            math::smoothDamp(position[axis], position[axis] + offset[axis], speed, s->elasticity, dt);
                        if (std::fabs(speed) < kRestingSpeed) speed = 0;
                        s->velocity[axis] = speed;
                    } else if (s->inertia) {
                        // Raising the rate to dt makes the slowing independent of the frame rate.
                        // At a rate of 0.25 and dt of 0.5, a speed of 1000 becomes 500 and moves
                        // the content by 250.
                        s->velocity[axis] *= std::pow(s->decelerationRate, dt);
                        if (std::fabs(s->velocity[axis]) < kRestingSpeed) s->velocity[axis] = 0;
                        position[axis] += s->velocity[axis] * dt;
                    } else {
                        s->velocity[axis] = 0;
                    }
                }
                if (!s->elastic) position += outOfBounds(*s, position - content->anchoredPosition);
                setContentPosition(*s, position);
            }
            if (s->dragging_ && s->inertia) {
                // dragScroll() has already moved the content this frame, so the difference is the
                // finger's speed. It is blended in gradually, with a weight of 0.2 at dt = 0.02,
                // so one uneven frame does not set the throw.
                const Vec2 measured = (content->anchoredPosition - s->previousPosition_) / dt;
                s->velocity = glm::mix(s->velocity, measured, std::min(dt * kSpeedFollowRate, 1.0f));
            }
            // Stored on every pass, dragging or not, so the first measurement of a drag spans a
            // single step.
            s->previousPosition_ = content->anchoredPosition;
        }
    }
}

// Gives 0 at the left or bottom end and 1 at the right or top. With content 1000 high in a view of
// 400, spare is 600; content starting 150 below the view's bottom reads 0.25. Content that fits
// has no range, so it reads 0 or 1.
Vec2 ScrollRect::normalizedPosition() const {
    ScrollBounds b;
    auto& self = const_cast<ScrollRect&>(*this);
    if (!boundsOf(self, b)) return Vec2(0);
    Vec2 out{0};
    for (int axis = 0; axis < 2; ++axis) {
        const float spare = (b.contentMax[axis] - b.contentMin[axis]) - (b.viewMax[axis] - b.viewMin[axis]);
        out[axis] = spare <= 0 ? (b.viewMin[axis] > b.contentMin[axis] ? 1.0f : 0.0f)
                               : (b.viewMin[axis] - b.contentMin[axis]) / spare;
    }
    return out;
}

void ScrollRect::setNormalizedPosition(Vec2 p) {
    ScrollBounds b;
    if (!content || !boundsOf(*this, b)) return;
    Vec2 position = content->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
        const float spare = (b.contentMax[axis] - b.contentMin[axis]) - (b.viewMax[axis] - b.viewMin[axis]);
        if (spare <= 0) continue;
        // The reverse of normalizedPosition(): with a spare of 600, p = 1 puts the content's lower
        // edge 600 below the view's, so the tops meet.
        const float wantedMin = b.viewMin[axis] - math::clamp01(p[axis]) * spare;
        position[axis] += wantedMin - b.contentMin[axis];
    }
    setContentPosition(*this, position);
    velocity = Vec2(0);
}

// --- Event system --------------------------------------------------------------------------------------

Object* EventSystem::selected() {
    return gSelected.get();
}

void EventSystem::setSelected(Object* o) {
    gSelected = o;
}

bool EventSystem::isOverUi(Vec2 pixel) {
    return hit(pixel) != nullptr;
}

Object* EventSystem::hit(Vec2 pixel) {
    const std::vector<Canvas*> order = ui::canvasesInOrder();
    // Runs from the last canvas to the first, as later ones lie in front; the first with a hit
    // hides those behind it.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Canvas* c = *it;
        if (!c->enabled || !c->object().activeInHierarchy()) continue;
        Object* top = nullptr;
        ui::walkWidgets(*c, [&](const ui::WidgetVisit& v) {
            Graphic* g = v.graphic;
            if (!g || !g->raycastTarget || !v.blocksRaycasts) return;
            if (!v.clip.contains(pixel)) return;
            // Taking the pixel into the widget's own space keeps the rectangle test simple even
            // when the widget is rotated or scaled.
            const Vec4 local = glm::inverse(v.placement.toScreen) * Vec4(pixel, 0, 1);
            const Rect& r = v.placement.rect;
            if (local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height)
                top = &g->object();  // later in the walk is drawn on top
        });
        if (top) return top;
    }
    return nullptr;
}

}  // namespace eng
