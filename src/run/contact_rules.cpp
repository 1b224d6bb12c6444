/*
 * Turns what the hero touched into a crash effect, an animation code with up to two sounds, and
 * answers two questions about the guard flags. Obstacle names are matched first against two named
 * walls, then as numbers against a table of id ranges. Nothing is remembered between calls, so
 * they can come in any order.
 */
#include "run/contact_rules.h"

#include <charconv>

#include "core/sound_ids.h"

namespace contact {

namespace {
struct IdRange {
    // Both ends belong to the range. The ranges do not overlap, so their order in the table has no
    // effect.
    int first, last;
    CrashEffect effect;
};

// Obstacles by id; every crash into an obstacle ends with the roll.
const IdRange kObstacleCrashes[] = {
    {100, 101, {kCrash, Sound_Collision_Wood3, Sound_HumanRoll}},
    {102, 103, {kCrash, Sound_Collision_Wood1, Sound_HumanRoll}},
    {200, 201, {kRunToStop, Sound_Collision_Wood1, Sound_HumanRoll}},
    {202, 203, {kRunToStop, Sound_BarrelHit, Sound_HumanRoll}},
    {204, 206, {kRunToStop, Sound_Collision_Wood1, Sound_HumanRoll}},
    {400, 403, {kRunToStop, Sound_CarHit, Sound_HumanRoll}},
    {605, 606, {kRunToStop, Sound_BarrelHit, Sound_HumanRoll}},
    {607, 608, {kRunToStop, Sound_Collision_Wood1, Sound_HumanRoll}},
};
}  // namespace

CrashEffect obstacleCrash(const std::string& name) {
    if (name == "Brick29" || name == "BrokenWall29") return {kFallBack, kNoSound, Sound_HumanRoll};
    int id = 0;
    const auto [end, err] = std::from_chars(name.data(), name.data() + name.size(), id);
    // The whole name must be a number: "605" gives the barrel sound, while "605a" or an empty name
    // drops to the plain crash below.
    if (err == std::errc() && end == name.data() + name.size()) {
        for (const IdRange& r : kObstacleCrashes) {
            if (id >= r.first && id <= r.last) return r.effect;
        }
    }
    return {kCrash, kNoSound, Sound_HumanRoll};
}

CrashEffect bystanderCrash(int playerAction) {
    switch (playerAction) {
        case 0:
            return {kSpinDeath, Sound_AIHit, kNoSound};
        case 1:
            return {kFallBack, Sound_AIHit, kNoSound};
        default:
            return {kCrash, Sound_AIHit, kNoSound};
    }
}

bool collectsOnlyCoins(const ContactGuard& g) {
    return g.gameOver && !g.missionCompleted;
}

bool mayStopRun(const ContactGuard& g, bool subjectToProtection) {
    // Tested first, so the hand-over also blocks touches that protection does not cover.
    if (g.nextRobberPicking) return false;
    return !(subjectToProtection && g.protectedHero);
}

}  // namespace contact
