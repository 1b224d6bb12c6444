// Filled by the social code: the mail box's rows. Here only so that the screen shell links; remove this
// file when the mail box lands.

#include "ui/game_view.h"

void KRX_GameView::processAppReqDataHandling(bool) {}
