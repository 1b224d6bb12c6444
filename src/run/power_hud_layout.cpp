#include "run/power_hud_layout.h"

namespace powerhud {

namespace {
constexpr float kIconSize = 40;
// Design x of each entry and the slots' anchored x, by the number of entries.
constexpr float kEntryX[3][3] = {{144, 0, 0}, {120, 170, 0}, {120, 144, 170}};
constexpr float kAnchorX[3][3] = {{0, 0, 0}, {-18, 18, 0}, {-36, 0, 36}};
}  // namespace

Layout layOut(std::vector<KRX_DisplayProperties>& entries, float headerBottom,
              const std::function<float(float)>& scaleX, const std::function<float(float)>& scaleY) {
    Layout l;
    const size_t n = entries.size();
    if (n == 0 || n > 3) return l;
    l.relaid = true;
    const float size = scaleY(kIconSize);
    for (size_t i = 0; i < n; ++i) {
        entries[i].drawPos = eng::Rect{scaleX(kEntryX[n - 1][i]), headerBottom, size, size};
        l.iconAnchorX[i] = kAnchorX[n - 1][i];
        l.slotShown[i] = true;
    }
    return l;
}

}  // namespace powerhud
