#pragma once
// Which pool or template shows which object id, shared by the loading and the showing of street objects.

#include <vector>

#include "content/obj_placing.h"

// The layer of everything the hero's body boxes test against (named "CollsionCheck" in the constants).
inline constexpr int kKrxCollisionLayer = 8;

struct KRX_PoolKind {
    int objId;
    std::vector<eng::Ref<eng::Object>>* pool;
    const char* resource;
};

// Obstacles, in the order their pools are filled.
inline const KRX_PoolKind kKrxObstaclePools[KRX_ObjPlacing::kObsKinds] = {
    {100, &KRX_ObjPlacing::_Three_laneBlock_Orange, "Objects/3_laneBlock_O"},
    {101, &KRX_ObjPlacing::_Three_laneBlock_Red, "Objects/3_laneBlock_R"},
    {102, &KRX_ObjPlacing::_Single_LaneJump_Red, "Objects/1_LaneJump_R"},
    {103, &KRX_ObjPlacing::_Single_LaneJump_Orange, "Objects/1_LaneJump_O"},
    {200, &KRX_ObjPlacing::_Three_laneSlide_Red, "Objects/3_laneSlide_R"},
    {201, &KRX_ObjPlacing::_Three_laneSlide_Orange, "Objects/3_laneSlide_O"},
    {202, &KRX_ObjPlacing::_Three_laneSlide1_Red, "Objects/3_laneSlide1_R"},
    {203, &KRX_ObjPlacing::_Three_laneSlide1_Orange, "Objects/3_laneSlide1_O"},
    {204, &KRX_ObjPlacing::_Single_LaneSlide_Red, "Objects/1_LaneSlide_R"},
    {205, &KRX_ObjPlacing::_Single_LaneSlide_Orange, "Objects/1_LaneSlide_O"},
    {206, &KRX_ObjPlacing::_Two_LaneSlide, "Objects/2_LaneSlide"},
    {605, &KRX_ObjPlacing::_Single_LaneBlock_Barrel_B, "Objects/1_LaneBlock_Barrel_B"},
    {606, &KRX_ObjPlacing::_Single_LaneBlock_Barrel_R, "Objects/1_LaneBlock_Barrel_R"},
    {607, &KRX_ObjPlacing::_Single_LaneBlock_R, "Objects/1_LaneBlock_R"},
    {608, &KRX_ObjPlacing::_Single_LaneBlock_O, "Objects/1_LaneBlock_O"},
};

struct KRX_VehicleKind {
    int objId;
    std::vector<eng::Ref<eng::Object>>* pool;
    const char* resource;
    const char* engineSound;
    float volume;
};

// Loaded in this order: taxi, police car, ice-cream van, food van.
inline const KRX_VehicleKind kKrxVehiclePools[KRX_ObjPlacing::kVehicleKinds] = {
    {402, &KRX_ObjPlacing::_Car_Taxi, "Objects/Car_Taxi", "car", 0.6f},
    {400, &KRX_ObjPlacing::_Car_Cop, "Objects/Car_Cop", "policevehicle", 0.2f},
    {403, &KRX_ObjPlacing::_Car_IceVan, "Objects/Car_IceVan", "icecreamtruck", 0.6f},
    {401, &KRX_ObjPlacing::_Car_FoodVan, "Objects/Car_FoodVan", "car", 0.6f},
};
