#pragma once
// An animated object inside a canvas template (a power icon) plays its own clip once whenever it appears.

#include "engine/engine.h"

class PowerUpAnimHandler : public eng::Behaviour {
    ENG_BEHAVIOUR(PowerUpAnimHandler)
public:
    static void describe(eng::Describer<PowerUpAnimHandler>& d);
    eng::Ref<eng::ClipAnimation> currAnimation;
    void shown() override;
};
