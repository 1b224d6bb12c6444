#pragma once
// What the autopilot wants in a mission, as a player reads it off the briefing and the HUD: which items
// on the street are worth a lane change, which hurdles are to be leapt rather than dodged, and which
// street the run is heading for (the robber's, the bring-back item's, then back to the start street).

#include <functional>
#include <set>

#include "content/obj_info.h"
#include "core/hero.h"

namespace drive {

// How much an object on the street is worth going for, 0 when nothing; type and id as the object's record.
float wantOf(const KRX_Hero& hero, int type, int id);
// A hurdle the mission asks the hero to jump or slide over rather than steer round.
bool leapIsTheTask(const KRX_Hero& hero, int type);
// Whether a kick or throw now counts towards the run: the robber runs ahead within reach.
bool worthAShot(const KRX_Hero& hero, float within);
// What the street taken at a junction offers the mission: its wanted items, each the more the sooner it
// comes after the junction (entered in reverse or not). With counted, only the items it accepts count.
float exitWorth(KRX_Hero& hero, int street, bool reverse,
                const std::function<bool(const KRX_ObjInfo&)>& counted = nullptr);
// The streets the run is heading for; empty when any street will do.
std::set<int> targetStreets(KRX_Hero& hero);
// The side (Side_Straight, Side_Left, Side_Right) of the shortest way on to one of the target streets
// from the end of the hero's street, or -1 when none leads there.
int sideTowards(KRX_Hero& hero, const std::set<int>& targets);

}  // namespace drive
