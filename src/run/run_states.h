#pragma once
// The small enumerations the run rules own: how far a catch has got, the model quality picked from the
// frame rate, and the robber's energy bands.

// Held as an int in KRX_Hero::nAIPlayerActionState.
enum ActionState_AI {
    ActionState_None = 0,          // no catch under way: input, energy drain and speed rules run
    ActionState_WaitingToDie = 1,  // the hero is inside the outer catch radius on the robber's street
    ActionState_Died = 2,          // the catching hit has started; the input queue is no longer read
};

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
