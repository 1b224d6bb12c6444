// Filled by the missions code: the map glue. Here only so
// that the screen shell links; remove this file when the map glue lands.

#include "ui/game_view.h"

void KRX_GameView::loadMapButtons() {}
void KRX_GameView::ButtonTouchChecking() {}
