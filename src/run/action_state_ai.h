#pragma once
// The catch state of the current robber, kept as an int in KRX_Hero::nAIPlayerActionState.

enum ActionState_AI {
    ActionState_None = 0,          // no catch under way: input, energy drain and speed rules run
    ActionState_WaitingToDie = 1,  // the hero is inside the outer catch radius on the robber's street
    ActionState_Died = 2,          // the catching hit has started; the input queue is no longer read
};
