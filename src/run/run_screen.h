#pragma once
// Whether the game view shows a run being played: the game screen or the tutorial's.

#include "ui/game_view.h"
#include "ui/screen_modes.h"

namespace run_screen {

inline bool shown() {
    return KRX_GameView::nScreenMode == Screen_GameScreen || KRX_GameView::nScreenMode == Screen_Tutorial;
}

}  // namespace run_screen
