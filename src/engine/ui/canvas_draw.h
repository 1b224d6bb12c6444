#pragma once
// Inside the engine: how the renderer draws the canvases into the frame. After a camera has drawn its
// scene (its depth buffer still there) the renderer calls drawCameraCanvases() for it, so canvases placed
// in that camera's space are depth-tested against its models. After the last camera it calls
// drawOverlays(): screen canvases in sorting order, camera canvases whose camera did not draw, then the
// repaint pass's drawing. Should the renderer not call it in a frame, the canvases' own draw hook does.

#include "engine/app.h"

namespace eng {
class Camera;
}

namespace eng::ui {

void drawCameraCanvases(const Camera& camera, FrameStats& stats);
void drawOverlays(FrameStats& stats);

// Whether drawOverlays() ran since the last ask, so the canvases' own draw hook can tell whether the
// renderer drew them in this pass.
bool takeOverlaysDrawn();

// The frame loop marks the repaint pass, so Gui::inRepaint() can tell.
void beginRepaintPass();
void endRepaintPass();

}  // namespace eng::ui
