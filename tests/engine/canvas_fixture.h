#pragma once
// Canvases and fonts for the engine's drawing tests: the system's Latin face with the Japanese one behind it,
// and a canvas over the whole screen.

#include <string>
#include <vector>

#include "engine/engine.h"

namespace enginetest {

inline constexpr const char* kLatinFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
inline constexpr const char* kJapaneseFace = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

// Font files: the Latin face, or the Latin face with Japanese from the fallback.
inline std::vector<std::string> latinFace() {
    return {kLatinFace};
}
inline std::vector<std::string> latinAndJapaneseFaces() {
    return {kLatinFace, kJapaneseFace};
}

// A screen canvas, scaled by the design screen, drawn at its sorting order.
inline eng::Object* screenCanvas(int order = 0) {
    eng::Object* c = eng::Object::create("Canvas");
    c->add<eng::RectTransform>();
    c->add<eng::Canvas>()->sortingOrder = order;
    c->add<eng::CanvasScaler>();
    return c;
}

}  // namespace enginetest
