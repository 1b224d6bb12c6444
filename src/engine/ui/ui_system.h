#pragma once
// Inside the canvases: the live canvases, layout, the 2D placement of every widget on the screen, touch
// routing and the per-frame work of scroll views. The renderer calls the drawing entry points in
// canvas_draw.h; game code sees none of this.

#include <vector>

#include "engine/ui/ui.h"

namespace eng::ui {

// A widget's placement: canvas design units to screen pixels (origin bottom left), 2D affine.
struct Placement {
    Mat4 toScreen{1};
    Rect rect;  // the widget's own rectangle, design units, origin at its pivot
};

// What the frame's layout, field and scroll passes work on below a canvas, read off one walk of its whole
// subtree (inactive parts too) and kept while the scene's tree stays the same. Whether each one is active
// is asked when it is used.
struct WidgetIndex {
    struct LaidOut {
        Object* object;
        SizeFitter* fitter;
        VerticalLayout* layout;
    };
    uint64_t shape = 0;  // the scene's shape it was read at
    bool read = false;
    bool nested = false;               // the canvas lies inside another
    bool templateBelow = false;        // a template is parked below the canvas
    std::vector<LaidOut> laidOut;      // the objects with a size fitter or a layout, children before parents
    std::vector<InputField*> fields;   // in tree order, parents first
    std::vector<ScrollRect*> scrolls;  // the same
};

// The canvas at the root of a widget's hierarchy, or nullptr.
Canvas* rootCanvas(const Object& o);
// Live canvases, in drawing order: lowest sorting order first, then the order they were made in. A canvas
// inside another is in the list on its own, by its own sorting order; ties draw it after its parent.
std::vector<Canvas*> canvasesInOrder();
// Whether the canvas lies inside another (its widgets are then walked from it, not from the outer one).
bool isNested(const Canvas& c);
// Where a widget is now.
Placement placementOf(const RectTransform& rt);
// Where a widget is, given where its parent is (walks down a hierarchy without climbing it again).
Placement childPlacement(const RectTransform& rt, const Placement& parent);
// Screen pixels per design unit of the canvas the object lies in (1 outside canvases).
float scaleFactorOf(const Object& o);
// Runs vertical layouts and size fitters below the canvas, children before parents where sizes flow up.
void layoutCanvas(Canvas& canvas);
// False when a canvas group at or above the object switches its widgets off.
bool groupInteractable(const Object& o);

}  // namespace eng::ui

namespace eng {

struct Touch;

// The per-frame work of the canvases, a friend of the widgets.
class UiSystem {
public:
    static void frameStart(float unscaledDt);
    static void routeTouches();
    static void touchBegan(const Touch& t);
    static void touchMoved(const Touch& t);
    static void touchEnded(const Touch& t);
    static void routeWheel();
    static void typeIntoFocusedField();
    static void moveScrollViews(float dt);
    static void runFades(float dt, float unscaledDt);
    static void startFade(Graphic& g, float alpha, float duration, bool unscaled);
    static void press(Selectable& s, bool down);
    static void release(Object& target, Vec2 pixel);
    static void dragScroll(ScrollRect& s, Vec2 pixel, float dt);
    static void endDrag(ScrollRect& s);
    static void startDrag(ScrollRect& s);
    static void focus(InputField* field);
};

}  // namespace eng
