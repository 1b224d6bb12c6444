#pragma once
// A handful of reference points and the Lagrange polynomial through them, evaluated in single precision
// (outside the points it extrapolates). The hero controller turns the hero's speed ratio into the playback
// speed of his running animation with one.

#include <vector>

class KRX_LagrangeInterPolation {
public:
    struct Point {
        float x = 0, y = 0;
    };
    std::vector<Point> p;

    // Point i = (xy[2i], xy[2i + 1]); an odd last value is ignored.
    void addReferenceValues(const std::vector<float>& xy);
    float getResultValue(float x) const;
};
