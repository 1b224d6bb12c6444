#pragma once
// Where the figures of the 3D scene and the canvases' widgets lie on the screen, and a chase started on each
// phone shape, for the tests of how the scene's views are framed.

#include <algorithm>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "../phone_shapes.h"
#include "engine/engine.h"
#include "engine/platform/input_feed.h"
#include "missions_fixture.h"
#include "posed_vertices.h"
#include "streets/game_intro.h"
#include "ui/game_view.h"

namespace missionstest {

// The phone shapes the game is framed for, as a list of test cases.
using Shape = PhoneShape;
using ::kPhoneShapes;
inline std::string shapeName(const testing::TestParamInfo<Shape>& info) {
    return info.param.name();
}

// A box on the screen in pixels, origin bottom left.
struct Box {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    void add(eng::Vec2 p) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    bool valid() const { return x0 < x1 && y0 < y1; }
    Box operator|(const Box& o) const {
        Box b = *this;
        b.add({o.x0, o.y0});
        b.add({o.x1, o.y1});
        return b;
    }
    bool overlaps(const Box& o, float gap) const {
        return x0 < o.x1 + gap && o.x0 < x1 + gap && y0 < o.y1 + gap && o.y0 < y1 + gap;
    }
};

inline std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "[" << b.x0 << ".." << b.x1 << " x " << b.y0 << ".." << b.y1 << "]";
}

// Where the drawn models under an object lie on the screen: every vertex, posed as it is drawn, projected.
inline Box onScreen(const eng::Camera& cam, const eng::Object* who) {
    Box box;
    forEachPosedVertex(*who, [&](eng::Vec3 world) {
        const eng::Vec3 p = cam.worldToScreenPoint(world);
        box.add({p.x, p.y});
    });
    return box;
}

inline Box widget(const eng::RectTransform& rt) {
    Box box;
    for (eng::Vec2 p : rt.screenCorners()) box.add(p);
    return box;
}

// The game scene on each phone shape.
class ChaseOnAShape : public GameScene, public testing::WithParamInterface<Shape> {
protected:
    // Takes the shape, lets the intro flight end and presses Chase, as a player does on the home screen.
    void pressChase() {
        eng::setGameAspect(GetParam().w, GetParam().h);
        for (int i = 0; i < 60 * 20 && !GameIntro::bIntroOver; ++i) frames(1);
        ASSERT_TRUE(GameIntro::bIntroOver);
        KRX_GameView::Chase_ButtonEvents();
    }
};

}  // namespace missionstest
