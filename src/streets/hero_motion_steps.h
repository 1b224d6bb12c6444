#pragma once
// The named steps of the hero's motion that the controller's methods share between their files. They act
// on the controller's public motion state; the run rules never call them.

#include <array>
#include <optional>

#include "core/hero.h"
#include "streets/path_info.h"

namespace hero_motion {

// Before, start, end and after of a curve segment.
using ControlPoints = std::array<eng::Vec3, 4>;

// Along a street (street_motion.cpp).
void takeSegmentPoints(KRX_Hero& hero);
void takeJunctionCurvePoints(KRX_Hero& hero);
// The walk `distance` past the segment's end, onto the pending input's side at a street's end.
KRX_WalkResult windowBeyondSegment(KRX_Hero& hero, float distance);
// The same walk straight on, for the windows that reach only into the street just entered.
KRX_WalkResult windowIntoEnteredStreet(KRX_Hero& hero, float distance);
// Places the centre-line point at q and the hero beside it in his lane: across his step, or across
// `laneSide` when it is given.
void placeCentrePoint(KRX_Hero& hero, eng::Vec3 q, const ControlPoints& cp,
                      std::optional<eng::Vec3> laneSide = std::nullopt);
// Moves the hero's model to q and counts the run's distance; returns how far the model moved.
float moveHeroTo(KRX_Hero& hero, eng::Vec3 q);
bool stagedPlacementDue(const KRX_Hero& hero);
void closeEndGateWhenNear(KRX_Hero& hero);

// At a street's end and on entering the next (street_end.cpp, junction_rules.cpp, street_entry.cpp).
void streetEndStep(KRX_Hero& hero);
void rememberStreetLeft(KRX_Hero& hero);
void enterStreet(KRX_Hero& hero);

}  // namespace hero_motion
