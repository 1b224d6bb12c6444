// Filled by the missions code: the level set-up, the robbery scene's reset and the map glue. Here only so
// that the screen shell links; remove this file when the level set-up and the map land.

#include "core/hero.h"
#include "missions/map_api.h"
#include "ui/game_view.h"

void KRX_Hero::setLevelData(int) {}
void KRX_Hero::Chase_RobbScene_DataSel() {}
void KRX_GameView::loadMapButtons() {}
void KRX_GameView::ButtonTouchChecking() {}
