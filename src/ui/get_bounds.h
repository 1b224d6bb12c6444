#pragma once
// GetBounds keeps the size of its object's mesh as drawn, measured after every other step of the frame, for
// code that places things by an object's extent.

#include "engine/engine.h"

class GetBounds : public eng::Behaviour {
    ENG_BEHAVIOUR(GetBounds)
public:
    static void describe(eng::Describer<GetBounds>& d);
    // World units: the mesh's drawn extent along x, y and z, and its middle.
    float height = 0, width = 0, length = 0;
    eng::Vec3 center{0};
    void lateStep() override;
};
