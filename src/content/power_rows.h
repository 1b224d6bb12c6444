#pragma once
// The catalogue rows of the ten special powers, which hold the power ids in id order, and the three
// rotating groups of chase powers. The power choices name rows; showing, lanes and weights name ids.

#include "content/obj_catalogue.h"
#include "run/timed_powers.h"

constexpr int kFirstPowerId = powers::Magnet, kLastPowerId = powers::SpeedDown;

// The catalogue row of a power, from its id.
constexpr int powerRow(int id) {
    return KRX_ObjCatalogue::kFirstPowerRow + (id - kFirstPowerId);
}

enum PowerRow {
    PowerRow_Magnet = powerRow(powers::Magnet),  // 67
    PowerRow_SmallPotion = powerRow(powers::HealthBooster),
    PowerRow_BigPotion = powerRow(powers::MegaHealthBooster),
    PowerRow_Coin2x = powerRow(powers::Coins2x),
    PowerRow_Coin3x = powerRow(powers::Coins3x),
    PowerRow_Bomb = powerRow(powers::Bomb),
    PowerRow_Trap = powerRow(powers::Trap),
    PowerRow_Shield = powerRow(powers::Shield),
    PowerRow_SpeedUp = powerRow(powers::SpeedUp),
    PowerRow_SpeedDown = powerRow(powers::SpeedDown),  // 76
};
static_assert(PowerRow_SpeedDown == KRX_ObjCatalogue::kRows - 1, "the powers are the catalogue's last rows");

// The chase powers come in three rotating groups: rows of KRX_Constants::splPowers_Chase_placedObj,
// each a placed flag and the engine time of its last placement.
enum ChasePowerGroup { CPG_Magnet = 0, CPG_Coin = 1, CPG_Shield = 2, CPG_Count };
enum ChasePowerGroupColumn { CPG_Placed = 0, CPG_PlacedTime = 1 };
