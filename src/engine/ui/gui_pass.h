#pragma once
// Inside the canvases: what the repaint pass drew this frame, kept until the frame is drawn.

#include "engine/app.h"

namespace eng::ui {

void drawGuiPass(FrameStats& stats);
// A new frame: what the last repaint pass recorded is dropped (it was drawn, or drawing is off).
void resetGuiPass();

}  // namespace eng::ui
