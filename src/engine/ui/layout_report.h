#pragma once
// Inside the canvases: what the last drawn frame put on the screen, widget by widget, for the scripted
// player's layout report. It reads what drawing recorded of each text (`drawnText`, canvas_draw.h) beside a
// walk of the shown canvases. Nothing here changes a widget, a layout or the glyph atlas.

#include <string>
#include <vector>

#include "engine/ui/ui.h"

namespace eng::ui {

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
// drawn in the last drawn frame (draws 0) are reported as well.
std::vector<CanvasReport> reportLayout();

}  // namespace eng::ui
