// Filled by the ui code: the screen modes' entry actions and the mission start. Here only the
// mode history, the run HUD's choice and the save-me decline, so that the camera, the intro mover and the run loop
// link; remove this file when the screen shell lands.

#include "core/hero.h"
#include "streets/anim_states_cntrler.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

void KRX_GameView::setScreenMode(int screenIDx) {
    nBeforePrevScreenMode = nPrevScreenMode;
    nPrevScreenMode = nScreenMode;
    nScreenMode = screenIDx;
    if (!pHero) return;
    if (screenIDx == Screen_GameOverScreen || screenIDx == Screen_MissionCompleted) pHero->FpsBased3dModelUsage_Calc();
    if (screenIDx == Screen_MapScreen) pHero->disableAllCanvas();
    pHero->HandlingCanvasManager();
}

void KRX_GameView::surviveCloseButEvents() {
    KRX_Hero::bLevelFailed = true;
    KRX_AnimStatesCntrler::nGameOverAnimFinshd = 0;
}

void KRX_GameView::mission_ButtonEvents(int) {}
