#pragma once
// WheelAmount keeps a painted amount or prize icon on the lucky wheel readable however far the wheel has
// turned. An amount reads along the wheel's radius and is turned half round about its own middle whenever
// its line would read right to left in the picture of the camera that sees the wheel; an upright one (a
// prize's icon) always stands as the wheel's stand does.

#include "engine/engine.h"

class WheelAmount : public eng::Behaviour {
    ENG_BEHAVIOUR(WheelAmount)
public:
    static void describe(eng::Describer<WheelAmount>& d);
    bool upright = false;
    void lateStep() override;

    // A line reads backwards when it runs to the left of the picture. One that stands upright reads from
    // the top down, like the spine of a book: the dividing line is tilted a little towards that way (about
    // 20 degrees), so an amount that stops nearly upright reads as a book's spine does.
    static constexpr float kDownward = 0.36f;
    static bool readsBackwards(eng::Vec3 line, eng::Vec3 cameraRight, eng::Vec3 cameraUp);
};
