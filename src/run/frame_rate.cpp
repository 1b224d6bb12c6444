// The frame-rate meter of the run loop's tail.

#include "core/hero.h"
#include "run/frame_quality.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

void KRX_Hero::calcFPS() {
    const int screen = KRX_GameView::nScreenMode;
    quality::countFrame(*this, startFrame, fLastFPSTick, screen == Screen_GameScreen || screen == Screen_Tutorial);
}
