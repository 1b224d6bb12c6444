#include "ui/game_view.h"

// Filled by the ui code: the pause popup and its screen mode.
void KRX_GameView::pauseButtonEvents() {}
