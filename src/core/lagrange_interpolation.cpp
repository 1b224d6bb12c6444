/*
 * Stores value pairs as points and sums one weighted y per point to evaluate the curve through
 * them.
 */
#include "core/lagrange_interpolation.h"

#include <cstddef>

void KRX_LagrangeInterPolation::addReferenceValues(const std::vector<float>& xy) {
    p.clear();
    for (size_t i = 0; 2 * i + 1 < xy.size(); ++i) p.push_back({xy[2 * i], xy[2 * i + 1]});
}

float KRX_LagrangeInterPolation::getResultValue(float x) const {
    float sum = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        float product = 1;
        for (size_t j = 0; j < p.size(); ++j) {
            if (j == i) continue;
            product = product * (x - p[j].x);
            // The x values must differ: two points sharing one would divide by zero here.
            product = product / (p[i].x - p[j].x);
        }
        sum = sum + product * p[i].y;
    }
    return sum;
}
