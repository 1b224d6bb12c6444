#pragma once
// The pickup fly-ins of a run: on the pickup canvas, moves each queued fly-in of the hero controller along
// its curve with a picture (or, in a word mission, a letter) lent from a small pool, and drops the entry
// when it arrives at its HUD counter. Nothing is created during a run.

#include <vector>

#include "engine/engine.h"

class KRX_BezierAnimation;

class PickupAnimScript : public eng::Behaviour {
    ENG_BEHAVIOUR(PickupAnimScript)
public:
    static void describe(eng::Describer<PickupAnimScript>& d);

    std::vector<eng::Ref<eng::Object>> pickupObj;  // the canvas's picture children "0", "1", ... in order
    static inline int objVal = 0;                  // the next pool slot, shared by pictures and letters

    void created() override;
    void shown() override;
    void step() override;

    // The curve's point at t for one coordinate: (1 - t)^2 a + 2 (1 - t) t b + t^2 c.
    static float bezier(float a, float b, float c, float t);

private:
    int poolSize() const;
    void takeFromPool(KRX_BezierAnimation& entry);
    void place(KRX_BezierAnimation& entry) const;
};
