#pragma once
// The type of a catalogue object, and the result of the hero's per-frame collision classification
// (which only ever yields Pit, Kick, Throw or Escape).

enum Collision_Based_Anim_Type {
    Collision_Type_Jump = 0,
    Collision_Type_Slide = 1,
    Collision_Type_Pit = 2,
    Collision_Type_Vehicle = 3,
    Collision_Type_Kick = 4,
    Collision_Type_Blocked = 5,
    Collision_Type_Throw = 6,
    Collision_Type_Coins = 7,
    Collision_Type_EnergyItems = 8,
    Collision_Type_SpcialObj = 9,
    Collision_Type_Hit = 10,
    Collision_Type_Escape = 11,
};
