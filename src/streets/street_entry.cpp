// Entering a street when the junction curve ends: re-arm the staged placement, refresh what the collision
// test and the turn rules know about the street, start its ambient sound and show its models.

#include <algorithm>
#include <iterator>

#include "content/obj_placing.h"
#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "core/sound_ids.h"
#include "core/tutorial_levels.h"
#include "missions/missions.h"
#include "streets/hero_motion_steps.h"
#include "streets/path_info.h"
#include "ui/game_view.h"

namespace {

constexpr float kPlacementShareOfStreet = 0.4f;
constexpr int kEnvironmentPlay = 0;      // playEnvironmentSound action
constexpr float kAmbientHeardFrom = 8;   // world units
constexpr float kAmbientFadeMargin = 2;  // heard out to half the street's length less this
constexpr int kSpeedPowerType = 9;       // Collision_Based_Anim_Type of special objects
constexpr int kSpeedUpId = 908, kSpeedDownId = 909;
constexpr float kPickupGroundHeight = 0.1f;
constexpr float kSamePlace = 0.00001f;

// How loud each location's looping sound plays, of full volume.
constexpr float kBridgeVolume = 0.2f, kMarketVolume = 0.1f, kForestVolume = 1.0f;

struct Ambient {
    int sound;
    float volume;
};

// The bridge streets where the wind blows: no water lies below them.
bool isWindyBridge(int street) {
    constexpr int kWindyBridges[] = {16, 20, 24};
    return std::find(std::begin(kWindyBridges), std::end(kWindyBridges), street) != std::end(kWindyBridges);
}

// The looping sound of a street's location; bridges where the wind blows have no water below.
bool ambientFor(int street, int location, Ambient& out) {
    switch (location) {
        case LT_Bridge:
            out = {isWindyBridge(street) ? Sound_Wind : Sound_Water, kBridgeVolume};
            return true;
        case LT_Market:
            out = {Sound_Market, kMarketVolume};
            return true;
        case LT_Forest:
            out = {Sound_Forest, kForestVolume};
            return true;
        default:
            return false;
    }
}

eng::Vec3 onGround(eng::Vec3 p) {
    return {p.x, kPickupGroundHeight, p.z};
}

// On a reversed street a speed power's pick-up and its stored record turn round to face the hero.
void turnSpeedPowersRound(KRX_Hero& hero) {
    KRX_Objects& store = *hero.PlayerObj->pObj;
    for (const KRX_ObjInfo& record : store.ObjListInCurPathOfHero) {
        if (record.objType != kSpeedPowerType || (record.objID != kSpeedUpId && record.objID != kSpeedDownId)) continue;
        const eng::Vec3 at = onGround(record.ObjPos);
        for (const auto& pickup : KRX_ObjPlacing::splPowersInstanceList) {
            if (!pickup || !pickup->activeInHierarchy()) continue;
            if (glm::length(onGround(pickup->transform().position()) - at) >= kSamePlace) continue;
            eng::Vec3 angles = pickup->transform().eulerAngles();
            angles.y -= 180;
            pickup->transform().setEulerAngles(angles);
            for (KRX_ObjInfo& placed : store.splPowersObj_PlacedDetails)
                if (glm::length(onGround(placed.ObjPos) - at) < kSamePlace) {
                    placed.objRot.z = angles.y;
                    break;
                }
            break;
        }
    }
}

}  // namespace

void hero_motion::enterStreet(KRX_Hero& hero) {
    KRX_PathInfo& mover = *hero.PlayerObj;
    const int street = mover.currentPathIndex;

    hero.bSelectDataFrMovingBWPath = false;
    hero.bTurning = false;
    hero.bSplTurning = false;
    hero.nCoinSoundIdx = 0;
    hero.bHeroPathSelctionUptoReachAnotherPathEndFinishd = true;

    hero.PartialObjPlacement_curStep = 0;
    hero.PartialObjPlacement_MinDist =
        mover.pathLength[street] * kPlacementShareOfStreet / KRX_Constants::PartialObjPlacement_MaxStep;

    mover.pObj->ObjListInCurPathOfHero = mover.objDetInGivenPath(street);
    mover.pObj->nPathID = street;

    Ambient ambient;
    if (hero.soundOn() && ambientFor(street, mover.pathLocation[street], ambient)) {
        const eng::Vec3 middle = mover.pointPos[street][mover.pointCount[street] / 2];
        hero.playEnvironmentSound(ambient.sound, kEnvironmentPlay, middle, ambient.volume, true, true,
                                  kAmbientHeardFrom, mover.pathLength[street] * 0.5f - kAmbientFadeMargin);
    }

    const bool tutorialWithSideStreets = hero.nMissionID == TL_ThrowBottle || hero.nMissionID == TL_KickBall;
    if (hero.nGameMode == GMT_Missions && hero.nMissionID < hero.nTutorialLevelCount &&
        !KRX_GameView::bDailyChallenge && tutorialWithSideStreets)
        mover.tutorial_ObjPlacing_AdjPath(hero.nMissionID, street, mover.bTraverseReverse);

    const bool bringBack = hero.pMissionData && hero.pMissionData->nMissionType == MT_BringBackHere;
    if (hero.Heroine && hero.Heroine->activeSelf() && !bringBack) hero.Heroine->setActive(false);

    if (mover.bTraverseReverse) turnSpeedPowersRound(hero);

    hero.nHeroAdjPath.clear();
    for (int side = Side_Straight; side <= Side_Right; ++side)
        hero.nHeroAdjPath.push_back(mover.getAdjPathID(street, mover.bTraverseReverse, side));

    if (hero.nGameMode == GMT_EndlessRun &&
        eng::Time::time() - KRX_Constants::splPowers_Chase_LastPlacedTime > KRX_Constants::splPowers_Chase_Interval)
        mover.splPowersInfoSelection_Chase(street);

    mover.ShowGiven_Streets(street, mover.bTraverseReverse, true);
}
