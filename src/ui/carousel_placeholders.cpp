// Filled by the carousel code: the drag of the menu's characters. Here only so that the screen shell links;
// remove this file when the carousel lands.

#include "ui/game_view.h"

int KRX_GameView::character_Selection_movement(float, float, eng::TouchPhase) {
    return playing_character;
}
