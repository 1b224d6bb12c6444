// Filled by the run code: the HUD choice per screen mode, the quality check at a result screen and the
// count-down's end. Here only so that the screen shell links; remove this file when the run loop lands.

#include "core/hero.h"

void KRX_Hero::HandlingCanvasManager() {}
void KRX_Hero::FpsBased3dModelUsage_Calc() {}
void KRX_Hero::ChasingMode_AIPlayerInfoSel(int, int, int) {}
void KRX_Hero::countDownChange() {}
