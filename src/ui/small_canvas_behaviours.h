#pragma once
// The power icons play their own clip once whenever they appear; ButtonEventsCanvas marks a canvas and
// does nothing.

#include "engine/engine.h"

class PowerUpAnimHandler : public eng::Behaviour {
    ENG_BEHAVIOUR(PowerUpAnimHandler)
public:
    static void describe(eng::Describer<PowerUpAnimHandler>& d);
    eng::Ref<eng::ClipAnimation> currAnimation;
    void shown() override;
};

class ButtonEventsCanvas : public eng::Behaviour {
    ENG_BEHAVIOUR(ButtonEventsCanvas)
public:
    static void describe(eng::Describer<ButtonEventsCanvas>& d);
};
