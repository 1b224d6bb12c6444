// Filled by the missions code: Next on the mission-end screen. Here only so that the screen links; remove
// this file when the map's next-level step lands.

#include "ui/game_view.h"

void KRX_GameView::Msn_NextBtnEvent() {}
