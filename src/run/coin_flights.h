#pragma once
// Coin flights into the hero's left hand: each frame every flight moves along its curve towards where
// the hand is now, shrinks, and advances a sixth of a second's worth; arrived flights are retired in the
// same frame. The flights and their scene objects are two parallel lists.

#include <functional>
#include <vector>

#include "core/shared_records.h"
#include "engine/engine.h"

namespace coinflight {

constexpr float kFlightRate = 6.0f;     // of the curve per second
constexpr float kShrinkRate = 2.5f;     // of the way to the smallest scale per second
constexpr float kSmallestScale = 0.1f;  // HeroMinimumScale

// The position of a flight at its time, ending at the hand.
eng::Vec3 flightPoint(const KRX_CoinAnimation& a, eng::Vec3 hand);
// The next time of a flight, capped at 1.
float advance(float t, float frameTime);
// One frame of shrinking towards the smallest scale.
eng::Vec3 shrink(eng::Vec3 scale, float frameTime);

// Removes every arrived flight (time 1) with its object from both lists, in order, calling retired with
// the object before it is dropped. The lists are walked by index and never held across the calls.
template <class Obj>
int retireArrived(std::vector<KRX_CoinAnimation>& flights, std::vector<Obj>& objects,
                  const std::function<void(Obj&)>& retired) {
    int count = 0;
    for (size_t i = 0; i < flights.size();) {
        if (flights[i].fTime < 1) {
            ++i;
            continue;
        }
        if (i < objects.size()) {
            Obj obj = objects[i];
            objects.erase(objects.begin() + static_cast<long>(i));
            retired(obj);
        }
        flights.erase(flights.begin() + static_cast<long>(i));
        ++count;
    }
    return count;
}

}  // namespace coinflight
