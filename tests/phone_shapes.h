#pragma once
// The portrait phone shapes the game is laid out and framed for: 2:3, the tall ones, and 3:4.

#include <ostream>
#include <string>

struct PhoneShape {
    int w, h;
    bool tall() const { return h * 2 > w * 3; }  // narrower than 2:3
    std::string name() const { return std::to_string(w) + "x" + std::to_string(h); }
};

inline constexpr PhoneShape kPhoneShapes[] = {{320, 480},  {640, 960},   {720, 1280}, {1080, 1920},
                                              {720, 1600}, {1080, 2400}, {768, 1024}};

// Test names and messages show a shape as "720x1600".
inline void PrintTo(const PhoneShape& s, std::ostream* out) {
    *out << s.name();
}
