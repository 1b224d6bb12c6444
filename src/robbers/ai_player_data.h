#pragma once
// One robber's tuning row from the game data file (robber section): speeds, energy, the chase distance
// and time, and the placement chances that a chase against this robber uses.

#include <string>

class KRX_AIPlayerData {
public:
    std::string Name;
    int nIntelligence = 0;  // 0-100
    int nIndex = 0;
    float BaseSpeed = 0;
    float MinSpeed = 0;
    float MaxSpeed = 0;
    float prevSpdProPortion = 0;
    float SpdAccelerationFactor = 0;
    float SpdDeAccelerationFactorPerSecond = 0;  // energy change per second
    float EnergyDecMinValue = 0;
    float EnergyDecMaxVal = 0;
    float EnergyIncValWhileNotInVisible = 0;
    std::string EnergyPickingProbString = "0-0-0-0-0";  // not in the row
    float fChasingTime = 0;                             // seconds
    float fChasingRadius = 0;                           // starting distance to the hero, world units
    int nStaticObjEnableDisableinPathVal = 0;           // per cent
    std::string StaticObjPlacingArrStrting;             // three chances separated by "-"
    int DynamicObj_Placing_Prob = 0;
    float DynamicObj_Kick_Throw_AdjFactor = 0;
    int nVehicle_Sel_Prob = 0;
    int nSurpriseAi_Sel_Prob = 0;
    int nSplpowers_Placing_Prob = 0;
    int nSplpowers_Positive_AdjFactor = 0;
    int nSplpowers_Negative_AdjFactor = 0;
};
