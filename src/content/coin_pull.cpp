/*
 * Drops the first coin record that matches a shown position on every axis, and tells whether one
 * did.
 */
#include <cmath>

#include "content/objects.h"

bool KRX_Objects::removePulledCoin(eng::Vec3 shownAt) {
    constexpr float kSamePlace = 0.00001f;
    for (size_t i = 0; i < pCoinDatas.size(); ++i) {
        const auto& r = pCoinDatas[i];
        // ObjPos leaves out fHeight, so it is added before comparing.
        const eng::Vec3 d = r.ObjPos + eng::Vec3(0, r.fHeight, 0) - shownAt;
        if (std::abs(d.x) < kSamePlace && std::abs(d.y) < kSamePlace && std::abs(d.z) < kSamePlace) {
            pCoinDatas.erase(pCoinDatas.begin() + static_cast<long>(i));
            return true;
        }
    }
    return false;
}
