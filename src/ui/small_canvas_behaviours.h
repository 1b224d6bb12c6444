#pragma once
// The power icons play their own clip once whenever they appear; ButtonEventsCanvas marks a canvas and
// does nothing; GetBounds keeps the size of its object's mesh as drawn.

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

class GetBounds : public eng::Behaviour {
    ENG_BEHAVIOUR(GetBounds)
public:
    static void describe(eng::Describer<GetBounds>& d);
    // World units: the mesh's drawn extent along x, y and z, and its middle.
    float height = 0, width = 0, length = 0;
    eng::Vec3 center{0};
    void lateStep() override;
};
