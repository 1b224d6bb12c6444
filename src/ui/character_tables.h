#pragma once
// The playable characters' tables: their prices and the first owned list, by hero id, and the angle rule of
// the carousel's ring. The order the carousel and the menu show them in is the hero display order of the data
// tables.

#include <array>

#include "core/data_tables.h"

namespace characters {

inline constexpr int kCharacters = KRX_DataTables::kHeroCount;
// Coins by hero id; in display order they rise from free to two million.
inline constexpr std::array<int, kCharacters> kBuyCoins = {0,      50000,  100000, 1000000, 2000000, 75000, 20000,
                                                           100000, 250000, 500000, 150000,  30000,   200000};
// The stored owned list of a first start: hero 0 only, by hero id.
inline constexpr const char* kFirstOwnedList = "1~0~0~0~0~0~0~0~0~0~0~0~0";

// The carousel's ring, in degrees: the step between two places, and the camera angle facing place 0.
inline constexpr float kRingStep = 20, kRingStart = 270;
// The carousel camera's orthographic half height on the 2:3 screen, world units.
inline constexpr float kCarouselViewSize = 1;
// The sky and floor behind the ring, a child of the carousel camera at this distance in front of it.
inline constexpr const char* kCarouselBackdrop = "CarouselBackdrop";
inline constexpr float kCarouselBackdropDepth = 2.19f;
// The menu canvas's child that tells where the carousel's view lies on the screen.
inline constexpr const char* kCarouselFrame = "CarouselFrame";
// The result screens' hero camera's, likewise.
inline constexpr float kResultViewSize = 0.5f;

// A place on the carousel's ring, in degrees, as the angle its sine and cosine take: times pi, then over 180.
inline float ringRadians(float degrees) {
    return degrees * 3.14159265358979f / 180.0f;
}

}  // namespace characters
