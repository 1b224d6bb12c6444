#pragma once
// The scene layers by name. Templates and scenes store layer numbers; the game names them, so the table
// lives here once: the characters, the body-box test layer, the 3D interface and the menu's carousel.

#include <array>
#include <string_view>

namespace KRX_Layers {

struct Named {
    std::string_view name;
    int number;
};

inline constexpr std::array<Named, 6> kLayers = {{
    {"Default", 0},
    {"UI", 5},
    {"CollsionCheck", 8},
    {"Characters", 9},
    {"3DUI", 10},
    {"selection", 11},
}};

// The layer's number, or 0 (the default layer) for a name the game does not use.
constexpr int named(std::string_view name) {
    for (const Named& l : kLayers)
        if (l.name == name) return l.number;
    return 0;
}

}  // namespace KRX_Layers
