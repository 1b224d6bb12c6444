// The run HUD's canvases on the hero controller's side: after every screen change the choice of canvases
// is carried out on the canvas registry and the game view's full-screen canvases.

#include "core/game_mode.h"
#include "core/hero.h"
#include "missions/map_api.h"
#include "missions/missions.h"
#include "run/hud_choice.h"
#include "ui/canvas_manager.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

namespace {

void activate(const eng::Ref<eng::Object>& o) {
    if (o && !o->activeSelf()) o->setActive(true);
}

// The full-screen canvas a screen mode shows.
const eng::Ref<eng::Object>* fullScreenCanvas(int screen) {
    switch (screen) {
        case Screen_MissionInfoScreen:
            return &KRX_GameView::MissionInfoCanvas;
        case Screen_MapScreen:
            return &KRX_GameView::MapScreenCanvas;
        case Screen_Menu:
            return &KRX_GameView::MenuScreenCanvas;
        case Screen_PurchaseScreen:
            return &KRX_GameView::ShopScreenCanvas;
        case Screen_PauseScreen:
            return &KRX_GameView::PauseButtonCanvas;
        default:
            return nullptr;
    }
}

}  // namespace

void KRX_Hero::disableAllCanvas() {
    for (CanvasName canvas : hud::kRunCanvases) CanvasManager::enableCanvas(canvas, false);
}

void KRX_Hero::HandlingCanvasManager() {
    const KRX_Missions* record = pMissionData.get();
    hud::HudFacts f;
    f.screen = KRX_GameView::nScreenMode;
    f.missionMode = nGameMode == GMT_Missions;
    f.missionType = record ? record->nMissionType : 0;
    f.challengeKind = record ? record->nChallengesInnerItemType : 0;
    f.missionId = nMissionID;
    f.tutorialLevelCount = nTutorialLevelCount;
    f.dailyChallenge = KRX_GameView::bDailyChallenge;
    f.bringBackDemoAlertUp = KRX_GameView::bBringBackDemoTapToContinueAlert;
    f.unlockedMapLevels = KRX_GameView::pMapObj ? KRX_GameView::pMapObj->getUnlockedLevel() : 0;
    f.powersActive = bSplPowersActivated;
    f.levelUp = bLevelUp;
    f.multipleCollections = record ? record->nNumOfMultipleCollection : 0;
    f.chaseCanvasEnabled = CanvasManager::isCanvasEnabled(ChaseGameCanvas);

    for (const hud::Action& a : hud::chooseRunHud(f)) {
        switch (a.step) {
            case hud::Step::Enable:
                CanvasManager::enableCanvas(a.arg, true);
                break;
            case hud::Step::Disable:
                CanvasManager::enableCanvas(a.arg, false);
                break;
            case hud::Step::DisableAll:
                disableAllCanvas();
                break;
            case hud::Step::HideHandTapObject:
                if (KRX_GameView::TutorialHandTapCanvas && KRX_GameView::TutorialHandTapCanvas->activeSelf()) {
                    KRX_GameView::TutorialHandTapCanvas->setActive(false);
                }
                break;
            case hud::Step::ShowFullScreen:
                if (const eng::Ref<eng::Object>* canvas = fullScreenCanvas(a.arg)) activate(*canvas);
                break;
            case hud::Step::FillChaseWidgets:
                CanvasManager::enableCanvas(ChaseGameCanvas, true);
                break;
            case hud::Step::FillWordWidgets:
            case hud::Step::HideTutorialWidgets:
            case hud::Step::HideTripleTicks:
            case hud::Step::HideDoubleTicks:
                // The widgets belong to the HUD's canvases; their texts and ticks are set by the HUD.
                break;
        }
    }
}
