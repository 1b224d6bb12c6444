#pragma once
// One playable hero's tuning row from the game data file (hero section): speeds, acceleration and the
// energy the hero loses per second and gains from energy items.

#include <string>

class KRX_HeroData {
public:
    int nIndex = 0;
    std::string Name;
    float BaseSpeed = 0;
    float MinSpeed = 0;
    float MaxSpeed = 0;
    float SpdAccelerationFactor = 0;
    float EnergyDeAccelerationFactorPerSecond = 0;  // energy lost per second of running
    float EnergyIncreasingMinValue = 0;
    float EnergyIncreasingMaxVal = 0;
    float prevSpdProPortion = 0;

    KRX_HeroData() = default;
    KRX_HeroData(int index, std::string name, float baseSpeed, float minSpeed, float maxSpeed,
                 float spdAccelerationFactor, float energyDeAccelerationFactorPerSecond, float energyIncreasingMinValue,
                 float energyIncreasingMaxVal, float prevSpdProportion)
        : nIndex(index),
          Name(std::move(name)),
          BaseSpeed(baseSpeed),
          MinSpeed(minSpeed),
          MaxSpeed(maxSpeed),
          SpdAccelerationFactor(spdAccelerationFactor),
          EnergyDeAccelerationFactorPerSecond(energyDeAccelerationFactorPerSecond),
          EnergyIncreasingMinValue(energyIncreasingMinValue),
          EnergyIncreasingMaxVal(energyIncreasingMaxVal),
          prevSpdProPortion(prevSpdProportion) {}
};
