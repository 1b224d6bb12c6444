#pragma once
// Inside the canvases: one walk over a canvas's widgets in drawing order (parents before children, siblings
// in order), shared by drawing and by clicks so that what takes a click is exactly what is drawn on top.
// A canvas inside another is walked on its own, in its own place in the drawing order, with the groups
// and masks above it still applying.

#include <functional>

#include "engine/ui/clip_area.h"
#include "engine/ui/ui_system.h"

namespace eng::ui {

struct WidgetVisit {
    Graphic* graphic = nullptr;
    Placement placement;
    ClipArea clip;        // the masks this graphic lies in
    float alpha = 1;      // canvas groups multiplied
    float shade = 1;      // a pressed button's darkening
    bool visible = true;  // false: a mask's hidden graphic (it still clips, and takes clicks)
    bool blocksRaycasts = true;
};

// Visits every enabled graphic on an active object below the canvas.
void walkWidgets(Canvas& canvas, const std::function<void(const WidgetVisit&)>& visit);

}  // namespace eng::ui
