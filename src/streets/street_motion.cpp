// One motion step of the hero: along the curve through his street's waypoints, or on the junction curve
// onto the next street. His centre-line point rides the curve; his position is that point moved sideways
// by his lane offset. At a street's end the next street is chosen (see junction_rules.cpp).

#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "core/sound_ids.h"
#include "robbers/ai_player.h"
#include "streets/hero_motion_steps.h"
#include "streets/path_info.h"
#include "streets/street_math.h"
#include "ui/game_view.h"

namespace {

constexpr float kLookAheadShare = 1.5f;  // the hero looks this many times his distance along the segment
constexpr float kSpeedBandLow = 0.98f;   // the step is corrected outside this share of the wanted speed
constexpr float kSpeedBandHigh = 1.02f;
constexpr float kRobberEnergyForPlacement = 0.1f;
constexpr int kFirstMissionWithPlacement = 4;
constexpr float kGateCloseLead = 3.5f;  // world units before the gate's distance

}  // namespace

void KRX_Hero::Movement() {
    KRX_PathInfo& mover = *PlayerObj;
    if (mover.bMovingFinishdInPath) {
        if (!bSelectDataFrMovingBWPath) hero_motion::takeJunctionCurvePoints(*this);
        MovingInBetweenPath(mover._curPos, mover._nextPos, mover._prevPos, mover._nextToTarPos);
        if (!mover.bMovingFinishdInPath)
            hero_motion::enterStreet(*this);
        else if (!bHeroPathSelctionUptoReachAnotherPathEndFinishd)
            pathSelctionUptoReachAnotherPathEnd();
        return;
    }

    PlayerMovement();
    if (hero_motion::stagedPlacementDue(*this)) {
        PartialObjPlacementTechnique();
    } else if (bMissionManualEnding) {
        hero_motion::closeEndGateWhenNear(*this);
    }
}

// The junction curve runs from the old street's last two waypoints to the new street's first two; the new
// street is already the current one.
void hero_motion::takeJunctionCurvePoints(KRX_Hero& hero) {
    KRX_PathInfo& mover = *hero.PlayerObj;
    const auto& points = mover.pointPos[mover.currentPathIndex];
    const int k = mover.currentPoint;
    const int step = mover.bTraverseReverse ? -1 : 1;
    const int entry = mover.bTraverseReverse ? k - 1 : k;
    mover._nextPos = points[entry];
    mover._nextToTarPos = points[entry + step];
    hero.pathIDFrFindingPosBasedGivenDist = mover.currentPathIndex;
    hero.StrtPosIDFrFindingPosBasedGivenDist = entry;
    const auto& before = mover.prevPathID_BeforeLastPointID[0];
    const auto& last = mover.prevPathID_LastPointID[0];
    mover._prevPos = mover.pointPos[before[0]][before[1]];
    mover._curPos = mover.pointPos[last[0]][last[1]];
    hero.bSelectDataFrMovingBWPath = true;
}

bool hero_motion::stagedPlacementDue(const KRX_Hero& hero) {
    if (hero.nAIPlayerActionState != 0 || hero.bMissionManualEnding) return false;
    if (hero.PartialObjPlacement_curStep >= KRX_Constants::PartialObjPlacement_MaxStep) return false;
    const bool chase = hero.nGameMode == GMT_EndlessRun && KRX_AIPlayer::AI_PlayerObj &&
                       KRX_AIPlayer::AI_PlayerObj->nEnergyMeter > kRobberEnergyForPlacement;
    // The bring-back demo's street is laid out by hand.
    const bool mission = hero.nGameMode == GMT_Missions && hero.nMissionID >= kFirstMissionWithPlacement &&
                         hero.nMissionID != KRX_Constants::nBB_Demo_LevelID;
    return chase || mission || KRX_GameView::bDailyChallenge;
}

void hero_motion::closeEndGateWhenNear(KRX_Hero& hero) {
    if (!hero.missionEndWall) hero.createEndingWall();
    if (!hero.missionEndWall) return;
    if (hero.PlayerObj->fDistFrmStrtPnt <= KRX_Constants::nDistBtwHero_MissionEndGate - kGateCloseLead) return;
    // The gate's clip is authored not to play by itself; switching that on marks it as started.
    auto* gate = hero.missionEndWall->getInChildren<eng::ClipAnimation>(true);
    if (!gate || gate->playAutomatically) return;
    gate->playAutomatically = true;
    gate->play();
    hero.playSound(Sound_GateClose, 1.0f);
}

void KRX_Hero::PlayerMovement() {
    KRX_PathInfo& mover = *PlayerObj;
    if (mover.bTotalTarReached) {
        hero_motion::streetEndStep(*this);
        return;
    }
    hero_motion::takeSegmentPoints(*this);
    MovingInPath(mover._curPos, mover._nextPos, mover._prevPos, mover._nextToTarPos);
    if (!mover.bTargetReached) return;
    ++mover.noOfTargetReached;
    mover.bTargetReached = false;
    const int step = mover.bTraverseReverse ? -1 : 1;
    mover.nStartPoint += step;
    mover.currentPoint += step;
    if (mover.noOfTargetReached == mover.pointCount[mover.currentPathIndex]) mover.bTotalTarReached = true;
}

// The four control points of the current segment from the stored waypoints. Beyond a street's end the
// curve bends towards the straight neighbour's entry, or runs on along the segment. In reverse the last
// two segments both use the point beyond waypoint 0.
void hero_motion::takeSegmentPoints(KRX_Hero& hero) {
    KRX_PathInfo& mover = *hero.PlayerObj;
    const int path = mover.currentPathIndex;
    const auto& points = mover.pointPos[path];
    const int count = mover.pointCount[path];
    const int k = mover.nStartPoint;
    const bool reverse = mover.bTraverseReverse;

    auto straightEntryOr = [&](bool atStart, eng::Vec3 fallback) {
        const auto found = mover.findPathBasedInput(path, atStart, Side_Straight);
        if (found[0] == -1) return fallback;
        return mover.pointPos[found[0]][found[1] == 0 ? 0 : found[1] - 1];
    };

    if (!reverse) {
        mover._curPos = points[k];
        mover._nextPos = points[k + 1];
        hero.StrtPosIDFrFindingPosBasedGivenDist = k + 1;
    } else {
        mover._curPos = points[k - 1];
        mover._nextPos = points[k - 2];
        hero.StrtPosIDFrFindingPosBasedGivenDist = k - 2;
    }
    hero.pathIDFrFindingPosBasedGivenDist = path;
    const eng::Vec3 along = mover._nextPos - mover._curPos;
    const eng::Vec3 beyond = mover._nextPos + street_math::unit(along) * glm::length(along);
    const eng::Vec3 behind = mover._curPos - street_math::unit(along) * glm::length(along);

    if (!reverse) {
        mover._prevPos = k > 0 ? points[k - 1] : straightEntryOr(true, behind);
        mover._nextToTarPos = k + 2 < count ? points[k + 2] : straightEntryOr(false, beyond);
    } else {
        mover._prevPos = k != count ? points[k] : straightEntryOr(false, behind);
        mover._nextToTarPos = k - 3 >= 1 ? points[k - 3] : straightEntryOr(true, beyond);
    }
}

namespace {

KRX_WalkResult walkFromSegmentEnd(KRX_Hero& hero, float distance, int side) {
    const auto w = hero.PlayerObj->PositionBasedGivenDistBw2Points(hero.pathIDFrFindingPosBasedGivenDist,
                                                                   hero.StrtPosIDFrFindingPosBasedGivenDist, distance,
                                                                   hero.PlayerObj->bTraverseReverse, side);
    hero.NeededPos.assign(w.begin(), w.end());
    return w;
}

}  // namespace

KRX_WalkResult hero_motion::windowBeyondSegment(KRX_Hero& hero, float distance) {
    return walkFromSegmentEnd(hero, distance, KRX_Hero::nUserInput);
}

// A swipe still waiting there is meant for the far end of the street. Asked of this walk, it would stand
// a side street of the junction just crossed in for the point behind the street's first waypoint: the
// segment's start would then take its side vector across the street, and the hero in an outer lane would
// be thrown sideways as he comes off the junction curve.
KRX_WalkResult hero_motion::windowIntoEnteredStreet(KRX_Hero& hero, float distance) {
    return walkFromSegmentEnd(hero, distance, Side_Straight);
}

bool KRX_Hero::MovingInPath(eng::Vec3 curpos, eng::Vec3 nextpos, eng::Vec3 prevpos, eng::Vec3 endpos) {
    KRX_PathInfo& mover = *PlayerObj;
    fDistBw2Points += mover.speed * eng::Time::deltaTime();
    playerbeforePrevPos = PlayerprevPos;
    PlayerprevPos = PlayerCurPos;
    const float segment = street_math::distance(curpos, nextpos);

    if (segment < fDistBw2Points) {
        // Past the segment's end in this frame: the point lies on the next segment (or the gap).
        const auto w = hero_motion::windowBeyondSegment(*this, fDistBw2Points - segment);
        fDistBw2Points = street_math::distance(w[0], w[2]);
        // Past the street's last waypoint the point runs into the junction, straight at the next street's
        // entry, which may lie well to the side. The hero keeps his lane beside the street he is leaving,
        // where the junction curve picks him up, instead of swinging it round with that step.
        const bool intoJunction = mover.noOfTargetReached + 1 == mover.pointCount[mover.currentPathIndex];
        hero_motion::placeCentrePoint(
            *this, KRX_PathInfo::CurvePoints(w[1], w[2], w[3], w[4], fDistBw2Points), {w[1], w[2], w[3], w[4]},
            intoJunction ? std::optional(street_math::side(street_math::unit(nextpos - curpos))) : std::nullopt);
        mover.bTargetReached = true;
        return false;
    }

    hero_motion::placeCentrePoint(*this, KRX_PathInfo::CurvePoints(prevpos, curpos, nextpos, endpos, fDistBw2Points),
                                  {prevpos, curpos, nextpos, endpos});
    const float ahead = kLookAheadShare * fDistBw2Points;
    eng::Vec3 lookAt;
    if (segment > ahead) {
        lookAt =
            KRX_PathInfo::CurvePoints(prevpos, curpos, nextpos, endpos, ahead) + crossProductVal * offset_Laneoffset;
    } else {
        const auto w = hero_motion::windowBeyondSegment(*this, ahead - segment);
        lookAt = KRX_PathInfo::CurvePoints(w[1], w[2], w[3], w[4], street_math::distance(w[0], w[2])) +
                 street_math::side(street_math::unit(w[0] - w[1])) * offset_Laneoffset;
    }
    if (player) player->transform().lookAt(lookAt);
    return false;
}

// Puts the centre-line point at q and the hero beside it in his lane, correcting the step when the curve
// made it too long or too short for his speed.
void hero_motion::placeCentrePoint(KRX_Hero& hero, eng::Vec3 q, const ControlPoints& cp,
                                   std::optional<eng::Vec3> laneSide) {
    KRX_PathInfo& mover = *hero.PlayerObj;
    const float dt = eng::Time::deltaTime();
    auto setPoint = [&](eng::Vec3 point) {
        hero.PlayerCurPos = hero.animPointVec_Spline = point;
        hero.movingDirOfPlayer = street_math::unit(hero.PlayerCurPos - hero.PlayerprevPos);
        hero.crossProductVal = laneSide.value_or(street_math::side(hero.movingDirOfPlayer));
        hero.nextExpectedPos = hero.PlayerCurPos + hero.crossProductVal * hero.offset_Laneoffset;
    };
    setPoint(q);
    hero.fCurVelocity = street_math::distance(hero.PlayerprevPos, hero.PlayerCurPos) / dt;
    if (hero.fCurVelocity <= kSpeedBandLow * mover.speed || hero.fCurVelocity >= kSpeedBandHigh * mover.speed)
        setPoint(KRX_Hero::VelocityOptimization(mover.speed, hero.PlayerprevPos, hero.PlayerCurPos, dt,
                                                hero.fDistBw2Points, cp[0], cp[1], cp[2], cp[3]));
    const float step = street_math::distance(hero.PlayerprevPos, hero.PlayerCurPos);
    mover.fDistFrmStrtPnt += step;
    moveHeroTo(hero, hero.nextExpectedPos);
    hero.fCurVelocity = step / dt;
}

float hero_motion::moveHeroTo(KRX_Hero& hero, eng::Vec3 q) {
    const eng::Vec3 from = hero.player ? hero.player->transform().position() : q;
    const float moved = street_math::distance(from, q);
    hero.PlayerObj->fTotDistTraveled += moved;
    if (hero.player) hero.player->transform().setPosition(q);
    return moved;
}

void KRX_Hero::PartialObjPlacementTechnique() {
    const int steps = KRX_Constants::PartialObjPlacement_MaxStep;
    const float apart = PartialObjPlacement_MinDist;
    const float covered = PlayerObj->fDistFrmStrtPnt;
    if (covered > apart * steps) {
        // Past 40 % of the street every remaining step runs at once; the last value places nothing.
        for (int step = PartialObjPlacement_curStep; step <= steps; ++step) {
            PartialObjPlacement_curStep = step;
            PlayerObj->objplaceInfo(step);
        }
    } else if (covered >= apart * PartialObjPlacement_curStep) {
        PlayerObj->objplaceInfo(PartialObjPlacement_curStep);
        ++PartialObjPlacement_curStep;
    }
}
