// The staged placement of the exits of the hero's street: fifteen steps, one a frame, over the first 40%
// of the street. This file is the dispatch and the short steps; the long ones have files of their own.

#include "content/content_kinds.h"
#include "content/content_run.h"
#include "content/obj_placing.h"
#include "core/constants.h"
#include "core/hero.h"
#include "robbers/ai_player.h"
#include "run/hero_run_flags.h"
#include "streets/path_info.h"
#include "ui/game_view.h"

namespace {

constexpr double kDifficultyInterval = 20.0;  // engine seconds between two raises
constexpr int kDifficultyStep = 3;            // per cent added to the dynamic placing chance
constexpr int kDifficultyCeiling = 100;
constexpr int kThirdStaticChanceStep = 2;

bool collectsItems(int mType) {
    return mType == MT_Collection || mType == MT_MultipleCollection;
}

bool collectsCoins(int mType) {
    return mType == MT_Collection && KRX_ContentRun::mission().nCollectionInnerItemType == Coins;
}

// The exits' coins, then the mission's own items: a coin mission's coins, collectibles or letters.
void selectCoinsAndMissionItems(KRX_PathInfo& path, int mType) {
    const std::vector<int>& exits = path.nAdjPIDs;
    path.Coin_PlacingInfoSel(exits, false);
    const auto& m = KRX_ContentRun::mission();
    // Must be tested before collectsItems, which is also true for a coin mission and would send it
    // to the collectibles.
    if (collectsCoins(mType))
        path.Coin_PlacingInfoSel(exits, true);
    else if (collectsItems(mType))
        path.CollectionObjPlacementInObjstacles(exits);
    else if (mType == MT_WordFinding)
        path.WF_CharPlacementSel(exits, m.nWF_OringinalCharPlacingProb, m.nWF_NoOfCharPer_20Meters);
}

// The collectibles and the coins shown again from their records.
void showCoinsAndCollectibles(KRX_PathInfo& path, int mType) {
    if (collectsItems(mType)) {
        // Placing works from the whole record list, including items already shown, so the old
        // objects go first.
        KRX_ObjPlacing::collectionItemsDestruction();
        KRX_ObjPlacing::CollectionItemPlacing(path.pObj->missionObj_PlacedDetails);
        if (collectsCoins(mType)) KRX_ObjPlacing::Rotate_CollectionItems_Coins();
    }
    KRX_ObjPlacing::Coin_Destruction();
    KRX_ObjPlacing::Coin_Placing(path.pObj->pCoinDatas);
    KRX_ObjPlacing::Rotation_Coin();
}

}  // namespace

void KRX_PathInfo::objDiffcultySelection() {
    using namespace KRX_Constants;
    if (HeroRunFlags::startFrame - HeroRunFlags::fTimeFrObjDiffculty <= kDifficultyInterval) return;
    // Tested before the raise, so a chance of exactly 100 still goes up once, to 103, and stays
    // there.
    if (nDynamicObj_PlacingProb > kDifficultyCeiling) return;
    nDynamicObj_PlacingProb += kDifficultyStep;
    nValArrForEachStaticObjEnableProbability[2] += kThirdStaticChanceStep;
    CumulativeProbCalc();
    // The value shrinks towards the constant as the chance grows. With an initial value of 300 and
    // a constant of 5, a chance of 30 gives 15 and a chance of 60 gives 10.
    fRandValFrObjPlacing = fInitRandValfrObjPlacing / static_cast<float>(nDynamicObj_PlacingProb) +
                           static_cast<float>(nConsValFrRandValSelection);
    // Restarted only after a raise, so a long wait brings one raise at the next call, not several.
    HeroRunFlags::fTimeFrObjDiffculty = HeroRunFlags::startFrame;
}

// Runs one step and leaves its results in the mover and its store for the next, so the steps have
// to come in index order: old records are dropped, new ones chosen, then shown. The vehicle steps
// 4 to 6 have no case and pass without doing anything, like any other unlisted index.
void KRX_PathInfo::objplaceInfo(int Index) {
    const int mType = KRX_ContentRun::missionType();
    switch (Index) {
        case OPT_ObjDiffculty_AdjPathInfoSelection:
            objDiffcultySelection();
            pObj->nPathID = currentPathIndex;
            // The later steps read this list instead of finding the exits again; without this step
            // they would still work on the exits of the previous street.
            nAdjPIDs = findAdjPathFrObjPlacing(currentPathIndex, bTraverseReverse);
            break;
        case OPT_StaticObj_RemovingOldObjInfo:
            RemoveTimeExceeded_StaticObj();
            break;
        case OPT_StaticObj_InfoSel:
            StaticObjPlacingInfoselection(nAdjPIDs);
            break;
        case OPT_StaticObj_Draw:
            Enable_PlacedStaticObjects();
            break;
        case OPT_DynamicObj_RemovingOldObjInfo:
            RemoveTimeExceeded_DynamiObj(pObj->objFrDraw);
            // patternBasedDynamicObjPlacement only appends trap cells, so cells from the previous
            // round would be used again if they were not cleared before the next step.
            pObj->patternBasedTrapItemsDetails.clear();
            break;
        case OPT_DynamicObj_InfoSel:
            DynamicObjInfoSelection(nAdjPIDs);
            // Adds the patterns' obstacles to the same objFrDraw list that the next step draws
            // from.
            patternBasedDynamicObjPlacement();
            AdjustThrowObjOffset();
            break;
        case OPT_DynamicObj_DestructionOfOldObj_Draw:
            // The whole of objFrDraw is placed again, kept records as well as new ones, so the
            // objects shown before are removed first.
            KRX_ObjPlacing::objDestruction();
            KRX_ObjPlacing::objPlaceAtRuntime(pObj->objFrDraw);
            refreshRunnerStreetLists(pObj->nPathID);
            break;
        case OPT_EnergyObj_RemovingOldObjInfo:
            // Mission items are dropped only in missions that lay them, while the coins are
            // handled in every mode.
            if (collectsItems(mType) || mType == MT_WordFinding) removingTimeExceeded_missionItemDatas();
            RemoveTimeExceeded_DynamiObj(pObj->pCoinDatas);
            break;
        case OPT_EnergyObj_InfoSel:
            selectCoinsAndMissionItems(*this, mType);
            break;
        case OPT_EnergyObj_DestructionOfOldObj_Draw:
            showCoinsAndCollectibles(*this, mType);
            break;
        case OPT_SpecialPowerSel:
            // Falls after the exits are known, because powers are kept or dropped by street; those
            // kept remain in the list shown below.
            removingTimeExceeded_SplPowersDatas();
            splPowersInfoSelection(nAdjPIDs);
            KRX_ObjPlacing::splPowersPlacing(pObj->splPowersObj_PlacedDetails);
            break;
        case OPT_SurpriseAIplayerSelection:
            // Without a hero in the view the step is simply skipped.
            if (auto* hero = KRX_GameView::pHero) hero->SurpriseAIPlayerDataSelection();
            break;
        default:
            break;
    }
}
