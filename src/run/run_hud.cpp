// The run HUD's canvases on the hero controller's side.

#include "core/hero.h"
#include "run/hud_choice.h"
#include "ui/canvas_manager.h"

void KRX_Hero::disableAllCanvas() {
    for (CanvasName canvas : hud::kRunCanvases) CanvasManager::enableCanvas(canvas, false);
}
