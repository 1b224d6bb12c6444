#pragma once
// A runner's speed and energy meter. The run rules, the robbers and the level set-up fill and use them;
// the values come from the runner's data row.

struct RunnerSpeedState {
    float speed = 3.5f;  // world units per second
    float setSpeed = 3.5f, PrevSpeed = 3.5f;
    float MaxSpeed = 3.5f, PrevMaxSpeed = 3.5f;
    float MinSpeed = 0, BaseSpeed = 0, prevBaseSpeed = 0;
    float SpeedAccelerationFactor = 0, prevSpeedProportion = 0;
    float EnergyDeAcceleratorFactorPerSecond = 0, EnergyDecMinVal = 0, EnergyDecMaxVal = 0;
    float nEnergyMeter = 1, nEnergyMeterPrev = 1, nEnergyMeterNext = 1;  // 0..1
    bool bEnergyMeterChangesinBezier = false;
    float fTimeForEnergyMeterChanges = 0;
    bool bIncraseSpeed_SplPower = false;
    double dIncreaseSpdTotTime = 0;
    float dEnergyIncreasingStrtTime = 0, dEnergyIncValWhenNotVisibleToHero = 0;
};
