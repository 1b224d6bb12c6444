#pragma once
// Inside the engine: how the renderer draws the canvases into the frame. After a camera has drawn its
// scene (its depth buffer still there) the renderer calls drawCameraCanvases() for it, so canvases placed
// in that camera's space are depth-tested against its models. After the last camera it calls
// drawOverlays(): screen canvases in sorting order, camera canvases whose camera did not draw, then the
// repaint pass's drawing. Should the renderer not call it in a frame, the canvases' own draw hook does.

#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/ui/text_layout.h"

namespace eng {
class Camera;
class Text;
}  // namespace eng

namespace eng::ui {

void drawCameraCanvases(const Camera& camera, FrameStats& stats);
void drawOverlays(FrameStats& stats);

// Whether drawOverlays() ran since the last ask, so the canvases' own draw hook can tell whether the
// renderer drew them in this pass.
bool takeOverlaysDrawn();

// The smallest font size a best-fit text is drawn at, in design units (the font's point size, at 320 x 480:
// 18 pixels at 640 x 960). A text that fits its box only below it takes a second line where its box has
// room, or is drawn at it and overflows.
constexpr float kTextFloor = 9;

// What a canvas text came to when it was last drawn, in design units, for layout reports and checks.
struct DrawnText {
    std::string shown;            // the words as shown, markup removed; the lines count its code points
    std::vector<TextLine> lines;  // widths in design units
    // The font size drawn, in design units: the pixel size laid out at over the widget's pixels per unit
    // (its best fit when it has one, else its font size).
    float size = 0;
    int pixelSize = 0;  // what that is in pixels
    Vec2 box{0};        // the text's rectangle, design units
    Vec2 extent{0};     // of the widest line and all lines, design units
    // Pixels of the layout per design unit: the widget's own scale, or more while that scale moves (a moving
    // text is laid out a little larger and drawn scaled down).
    Vec2 layoutScale{1};
    // Each drawn glyph's rectangle in design units from the rectangle's corner (x right, y up), in drawing
    // order; characters with no ink (spaces) have none.
    std::vector<Rect> glyphs;
    bool brokeInsideWord = false;
    bool overflows = false;  // passes its box even at the size drawn
    long frame = 0;          // the frame it was last drawn in (see drawnFrame)
    int drawsInFrame = 0;    // how often it was drawn in that frame: more than once is a text over itself
    int layoutsInFrame = 0;  // how often it was laid out anew in that frame (0: it came from its cache)
};
// nullptr for a text never drawn. Facts of a text hidden since are from its last draw: compare `frame`.
// Drawing keeps only what it needs to draw; the facts are made from that when asked for, so a game that
// never asks pays nothing for them, and a reader asks again after each frame it wants to know of.
const DrawnText* drawnText(const Text& t);
// The frames drawn so far, counted as their overlays finish: a text drawn in the last of them has
// `frame == drawnFrame()`.
long drawnFrame();

// The frame loop marks the repaint pass, so Gui::inRepaint() can tell.
void beginRepaintPass();
void endRepaintPass();

}  // namespace eng::ui
