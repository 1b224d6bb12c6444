#pragma once
// Two small enumerations the run rules own: the model quality picked from the frame rate, and the
// robber's energy bands. (The catch state is in action_state_ai.h.)

// Held as an int in KRX_Hero::n3dModelUsageMode.
enum Game3dModelUsageMode { High = 0, Medium = 1, Low = 2 };

// Index of the robber's energy bands (percent limits 90, 70, 50, 25, 0) and of their chances.
enum AIPlayerEnergyLevel {
    EnergyLevel_GT_90 = 0,
    EnergyLevel_GT_70 = 1,
    EnergyLevel_GT_50 = 2,
    EnergyLevel_GT_25 = 3,
    EnergyLevel_GT_0 = 4,
};
