// The main camera's choice of view after every other per-frame step: the map camera on the mission map,
// else the run view behind the hero or the intro view on the intro mover's object.

#include "streets/cam_control.h"

#include "core/constants.h"
#include "missions/map_level_cam_move.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

ENG_REGISTER(KRX_CamControl)

void KRX_CamControl::describe(eng::Describer<KRX_CamControl>& d) {
    d.method("_Start", &KRX_CamControl::_Start);
}

void KRX_CamControl::_Start() {
    pCamFollow = std::make_shared<CamFollow>(&object());
    pCamFollow->initCamFollow();
    pMapCamMove = std::make_shared<MapLevelCamMove>();
    bSetPos = false;
}

void KRX_CamControl::lateStep() {
    if (KRX_GameView::nScreenMode != Screen_MapScreen) {
        bSetPos = false;
        if (pCamFollow) pCamFollow->_LateUpdate();
        return;
    }
    // On the map the map camera moves, unless a lives popup is open over it.
    auto isOpen = [](const eng::Ref<eng::Object>& canvas) { return canvas && canvas->activeSelf(); };
    if (isOpen(KRX_GameView::NoMoreLivesCanvas) || isOpen(KRX_GameView::AskFriendsCanvas)) return;
    if (!pMapCamMove) return;
    if (!bSetPos) {
        pMapCamMove->setCameraStartPos();
        bSetPos = true;
    }
    pMapCamMove->checkLateUpdate();
}
