// Clearing all placed content, and the patterns laid ahead of the hero on the street a run starts on.

#include <cmath>

#include "content/content_kinds.h"
#include "content/obj_placing.h"
#include "core/hero.h"
#include "streets/path_info.h"
#include "ui/game_view.h"

namespace {

constexpr int kStartStreetTries = 50;

}  // namespace

void KRX_PathInfo::DestroyAllTypesofObjects(bool bDestroyOnlyObjstacles) {
    auto& store = *pObj;
    store.objFrDraw.clear();
    KRX_ObjPlacing::objDestruction();
    store.staticObj_PlacedDetails.clear();
    Enable_PlacedStaticObjects();
    store.movingObj.clear();
    KRX_MovingObjPlacing::MovObjDestruction();
    if (bDestroyOnlyObjstacles) return;
    store.pCoinDatas.clear();
    KRX_ObjPlacing::Coin_Destruction();
    store.missionObj_PlacedDetails.clear();
    KRX_ObjPlacing::collectionItemsDestruction();
    store.splPowersObj_PlacedDetails.clear();
    KRX_ObjPlacing::splPowersobjDestruction();
    store.patternBasedTrapItemsDetails.clear();
    KRX_ObjPlacing::glowObjDestruction();
    if (auto* hero = KRX_GameView::pHero) hero->destroyUnwantedGameobjects();
}

void KRX_PathInfo::placingObjAtStartPah(int pathID) {
    nPatternPlacedCount = 0;
    const float L = pathLength[pathID];
    const float s = fGameStrtDist;
    // The patterns lie ahead of the hero: from 5 past his start to 3 before the end he runs to.
    float a = bTraverseReverse ? 5.0f : std::ceil(s + 5);
    const float m = bTraverseReverse ? std::ceil(L - s + 6) : 3.0f;
    for (int tries = 0; tries < kStartStreetTries && L - m > a; ++tries) {
        const int id = patternIDselectionMethod(0, pathID);
        const auto& header = patterns().nPatternParams[id];
        const int M = header[PD_MaxDist], B = header[PD_MinDistBtwPatterns];
        a += static_cast<float>(B + 3);
        // The table's rows bound what one layout can record; a pattern without a row is not placed.
        if (L - m > a + M && nPatternPlacedCount < static_cast<int>(nPatternPlacementDetails.size())) {
            const int start = static_cast<int>(a);
            nPatternPlacementDetails[nPatternPlacedCount++] = {pathID, id, M, start, start + M};
        }
        a += static_cast<float>(M + B + 2);
    }
    pObj->objFrDraw.clear();
    KRX_ObjPlacing::objDestruction();
    patternBasedDynamicObjPlacement();
    KRX_ObjPlacing::objPlaceAtRuntime(pObj->objFrDraw);
    refreshRunnerStreetLists(pathID);
}
