#pragma once
// Where the power icons sit under the run HUD's header: one, two or three entries side by side, each
// ScaleY(40) square; more than three keep the last layout and the newest entry gets no slot.

#include <array>
#include <functional>
#include <vector>

#include "core/shared_records.h"

namespace powerhud {

struct Layout {
    bool relaid = false;                 // false with no entries or more than three
    std::array<float, 3> iconAnchorX{};  // the slot images' anchored x
    std::array<bool, 3> slotShown{};
};

// Lays out the entries' draw rectangles. headerBottom: the header's y plus its height; scaleX and scaleY
// turn design units of the 320 x 480 layout into pixels.
Layout layOut(std::vector<KRX_DisplayProperties>& entries, float headerBottom,
              const std::function<float(float)>& scaleX, const std::function<float(float)>& scaleY);

}  // namespace powerhud
