#pragma once
// Inside the canvases: what the last drawn frame put on the screen, widget by widget, for the scripted
// player's layout report. Drawing tells this file of each text it lays out and draws while watching is on
// (off by default, so the game pays nothing); the report reads that back beside a walk of the shown
// canvases. Nothing here changes a widget, a layout or the glyph atlas.

#include <string>
#include <vector>

#include "engine/ui/text_layout.h"
#include "engine/ui/ui.h"

namespace eng::ui {

// Starts (or stops) noting what drawing does with texts; notes from before are dropped.
void watchTextDrawing(bool on);
bool watchingTextDrawing();

// Called by canvas drawing: a text laid out anew (not taken from its cache), and a text drawn with the
// layout it drew, the rectangle it was drawn in (design units, at its pivot), the layout's pixels per
// design unit and the widget's placement on the screen. A frame filled once more after a font atlas started
// over lays out and draws its texts again: that pass keeps what it drew but does not count.
void noteTextLaidOut(const Text& t);
void noteTextDrawn(const Text& t, const TextLayout& laid, const Rect& box, Vec2 layoutScale, Vec2 widgetScale,
                   const Mat4& toScreen, bool counts);
// Called once a frame's canvases are all drawn: that frame's notes become the ones reported.
void noteCanvasFrameDrawn();

// A rectangle on the screen: pixels from the top left, y down.
struct ScreenBox {
    float x = 0, y = 0, w = 0, h = 0;
};

// One line of a drawn text, as the glyphs lie: its characters, and whether the words have a space or a line
// end before it (false: it was broken off the line above between two characters, inside a Latin word or
// between two Japanese characters).
struct DrawnLine {
    std::string text;  // UTF-8, the characters drawn on the line
    bool afterSpace = true;
};

struct WidgetReport {
    enum class Kind { Text, Image, RawImage, Button };
    Kind kind = Kind::Image;
    std::string path;      // Canvas/child/path
    ScreenBox rect;        // the widget's rectangle (the box around it when turned)
    ScreenBox shown;       // the part of rect that its masks leave; w or h 0 when all of it is masked away
    bool clipped = false;  // masks cut part of it
    ScreenBox clip;        // the box around what its masks leave of the screen; the whole screen without masks
    // Texts only.
    std::string text;            // without markup
    ScreenBox ink;               // the box around the glyphs as drawn
    float size = 0;              // drawn size in design units of its canvas (the font size the screen shows)
    int pixelSize = 0;           // the size it was laid out at
    int draws = 0, layouts = 0;  // in the last drawn frame
    bool overflows = false;      // the layout does not fit its box
    std::vector<DrawnLine> lines;
    bool linesKnown = false;  // every glyph matched a character, so the lines can be trusted
};

struct CanvasReport {
    std::string name;
    int sortingOrder = 0;
    bool camera = false;  // laid in a camera's space
    float scaleFactor = 1;
    std::vector<WidgetReport> widgets;
};

// Every drawable canvas, in drawing order, with its visible texts, images and buttons. Texts that were not
// drawn in the last drawn frame while watching (draws 0) are reported as well.
std::vector<CanvasReport> reportLayout();

}  // namespace eng::ui
