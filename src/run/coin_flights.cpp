/*
 * Works out one frame of a coin's flight: place, time and size.
 */
#include "run/coin_flights.h"

#include "run/bag_hand_over.h"

namespace coinflight {

eng::Vec3 flightPoint(const KRX_CoinAnimation& a, eng::Vec3 hand) {
    return handover::curvePoint(a.StrtPos, a.IntermediatePos, hand, a.fTime);
}

float advance(float t, float frameTime) {
    const float next = t + frameTime * kFlightRate;
    // Exactly 1 is the arrival mark: retireArrived removes flights whose time is no longer below
    // 1.
    return next > 1 ? 1 : next;
}

eng::Vec3 shrink(eng::Vec3 scale, float frameTime) {
    const eng::Vec3 target(kSmallestScale);
    return scale + (target - scale) * (frameTime * kShrinkRate);
}

}  // namespace coinflight
