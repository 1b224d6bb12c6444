// Filled by the map's screen glue. Here only so that the screen shell links; remove this file when it lands.

#include "ui/game_view.h"

void KRX_GameView::loadMapButtons() {}
void KRX_GameView::ButtonTouchChecking() {}
