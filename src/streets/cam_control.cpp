// The main camera's choice of view after every other per-frame step: the map camera on the mission map,
// else the run view behind the hero or the intro view on the intro mover's object.

#include "streets/cam_control.h"

#include <algorithm>

#include "core/constants.h"
#include "missions/map_api.h"
#include "missions/map_level_cam_move.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"
#include "ui/view_framing.h"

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

namespace {

constexpr float kHandBeside = 0.5f;  // of the sign's radius, right of its middle
constexpr float kHandBelow = 0.2f;   // and below it

// The map's hint hand for a new player points at the first sign, which stands at the map's second point. The
// map lies on the city's ground, so the sign is seen through the map camera as it glides in, each frame; this
// is the hand's only placement.
void keepMapHandOnItsPoint() {
    MapAPI* map = KRX_GameView::pMapObj;
    const eng::Ref<eng::Object>& canvas = KRX_GameView::HandTapCanvas;
    if (!map || map->listVectorPos.size() <= 1 || !canvas || !canvas->activeInHierarchy() ||
        !KRX_GameView::HandTapParent)
        return;
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    eng::Object* first = map->button(0);
    if (!first) return;
    // On the sign's face, where its tap box lies, beside the level's number: the hand reaches down and to
    // the right of its fingertip, so aimed at the middle it would hide the number. Without a face, its foot.
    const auto* face = first->get<eng::BoxCollider>();
    eng::Vec3 aim = first->transform().position();
    if (face) {
        const eng::Transform& t = first->transform();
        aim = t.transformPoint(face->center);
        float radius = 0;  // the face's widest half in the world
        for (int axis = 0; axis < 3; ++axis) {
            eng::Vec3 half(0);
            half[axis] = face->size[axis] / 2;
            radius = std::max(radius, glm::length(t.transformPoint(face->center + half) - aim));
        }
        aim += radius * (kHandBeside * cam->transform().right() - kHandBelow * cam->transform().up());
    }
    const eng::Vec3 pixel = cam->worldToScreenPoint(aim);
    const eng::Vec2 view(pixel.x / float(eng::Screen::width()), pixel.y / float(eng::Screen::height()));
    KRX_GameView::HandTapParent->anchorMin = view;
    KRX_GameView::HandTapParent->anchorMax = view;
}

}  // namespace

void KRX_CamControl::lateStep() {
    if (KRX_GameView::nScreenMode != Screen_MapScreen) {
        bSetPos = false;
        if (pCamFollow) pCamFollow->_LateUpdate();
        return;
    }
    if (pCamFollow) {
        pCamFollow->leaveHomeLook();
        if (auto* lens = pCamFollow->camera ? pCamFollow->camera->get<eng::Camera>() : nullptr)
            lens->fieldOfView = MapLevelCamMove::fieldOfView(pCamFollow->fBaseFieldOfView, view_framing::tallness());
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
    keepMapHandOnItsPoint();
}
