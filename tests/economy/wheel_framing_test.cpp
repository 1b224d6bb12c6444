// The lucky wheel as the shipped scene draws it on every phone shape: the whole face lies where a drag turns
// it, round the turning point, with the pointer on its top and the stand clear of the spin bar.

#include <algorithm>
#include <ostream>

#include "../missions/missions_fixture.h"
#include "economy/lucky_wheel.h"
#include "engine/platform/input_feed.h"
#include "streets/game_intro.h"

namespace {

using V = KRX_GameView;

// A screen rectangle in pixels, origin bottom left.
struct Span {
    eng::Vec2 lo{1e9f}, hi{-1e9f};
    void take(eng::Vec2 p) { lo = glm::min(lo, p), hi = glm::max(hi, p); }
    eng::Vec2 middle() const { return (lo + hi) * 0.5f; }
};

std::ostream& operator<<(std::ostream& out, const Span& s) {
    return out << "[" << s.lo.x << ".." << s.hi.x << " x " << s.lo.y << ".." << s.hi.y << "]";
}

// Every vertex of the models drawn under an object, projected by the camera.
Span drawn(const eng::Camera& cam, const eng::Object& who) {
    Span s;
    for (const eng::MeshRenderer* r : who.getAllInChildren<eng::MeshRenderer>()) {
        const eng::Mat4 world = r->object().transform().localToWorld();
        for (const eng::Vec3& p : r->mesh->positions) {
            const eng::Vec3 at = cam.worldToScreenPoint(eng::Vec3(world * eng::Vec4(p, 1)));
            s.take({at.x, at.y});
        }
    }
    return s;
}

Span widget(const eng::Object& canvas, const char* path) {
    Span s;
    const eng::Transform* t = canvas.transform().find(path);
    if (t)
        for (eng::Vec2 p : t->object().get<eng::RectTransform>()->screenCorners()) s.take(p);
    return s;
}

class WheelFraming : public missionstest::GameScene {};

TEST_F(WheelFraming, TheWholeFaceLiesInTheTouchAreaRoundTheTurningPointOnEveryShape) {
    for (int i = 0; i < 60 * 20 && !GameIntro::bIntroOver; ++i) frames(1);
    ASSERT_TRUE(GameIntro::bIntroOver);
    ASSERT_TRUE(V::pLuckyWheel && h->_LuckywheelCam);
    KRX_LuckyWheel::setLuckyWheelActive(true);
    frames(1);
    ASSERT_TRUE(KRX_LuckyWheel::CanvasObj);
    eng::Object& wheel = V::pLuckyWheel->object();
    const eng::Object& canvas = *KRX_LuckyWheel::CanvasObj;
    const eng::Transform* stand = h->_LuckywheelCam->transform().find("Stand");
    EXPECT_TRUE(stand) << "the wheel's stand is an object of its own";
    for (const auto& [w, ht] :
         {std::pair{320, 480}, {640, 960}, {720, 1280}, {1080, 1920}, {720, 1600}, {1080, 2400}, {768, 1024}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << ht);
        eng::setGameAspect(w, ht);
        V::LuckyWheel_Setup(true);
        frames(1);
        eng::App::stepFrame(1.0 / 60, true);  // the 3D view takes the new screen from a drawn frame
        const eng::Camera* cam = h->_LuckywheelCam->getInChildren<eng::Camera>(true);
        ASSERT_TRUE(cam);
        const float W = float(eng::Screen::width()), H = float(eng::Screen::height());
        const float sx = W / 320, sy = H / 480, unit = std::min(sx, sy);
        // The touch area, x 30 and y 150 from the top, 275 x 235, in the design space stretched to the screen.
        const eng::Vec2 areaLo{30 * sx, H - 385 * sy}, areaHi{305 * sx, H - 150 * sy};
        const Span face = drawn(*cam, wheel);
        EXPECT_GE(face.lo.x, areaLo.x) << face;
        EXPECT_GE(face.lo.y, areaLo.y) << face;
        EXPECT_LE(face.hi.x, areaHi.x) << face;
        EXPECT_LE(face.hi.y, areaHi.y) << face;
        EXPECT_NEAR(face.middle().x, 160 * sx, unit) << face;
        EXPECT_NEAR(face.middle().y, H - 240 * sy, unit) << face;
        // As big as the area lets it be round the turning point, whose nearest edges are the top and the left.
        const float room = std::min(90 * sy, 130 * sx);
        EXPECT_GE(face.hi.y - face.lo.y, 2 * 0.94f * room) << "the wheel is small: " << face;

        // The pointer's tip (the bottom of its picture) lies on the face's top, over its middle.
        const Span pointer = widget(canvas, "ArrowPos");
        EXPECT_NEAR(pointer.middle().x, face.middle().x, unit);
        EXPECT_LT(pointer.lo.y, face.hi.y - 4 * unit) << pointer << " over " << face;
        EXPECT_GT(pointer.lo.y, face.hi.y - 16 * unit) << pointer << " over " << face;

        // The stand's foot shows above the spin bar, and the prize's tag and the warning above the pointer.
        if (stand) {
            const Span foot = drawn(*cam, stand->object()), bar = widget(canvas, "MoreSpinLW");
            EXPECT_GT(foot.lo.y, bar.hi.y + 4 * unit) << foot << " over the bar " << bar;
        }
        EXPECT_GT(widget(canvas, "WrongDirection").lo.y, pointer.hi.y);
        EXPECT_GT(widget(canvas, "RewardTag").lo.y, widget(canvas, "WrongDirection").hi.y);

        // The hint hand, shown until the first swipe, hides none of the amounts and badges at rest, and
        // stays on the screen above the spin bar.
        const Span hand = widget(canvas, "HandTapAnim"), bar = widget(canvas, "MoreSpinLW");
        for (const eng::Object* mark : wheel.children()) {
            const std::string& name = mark->name;
            if (name.rfind("Amount_", 0) && name.rfind("Upright_", 0) && name.rfind("Prize_", 0)) continue;
            const Span label = drawn(*cam, *mark);
            const bool apart =
                hand.lo.x > label.hi.x || hand.hi.x < label.lo.x || hand.lo.y > label.hi.y || hand.hi.y < label.lo.y;
            EXPECT_TRUE(apart) << "the hand " << hand << " covers " << name << " " << label;
        }
        EXPECT_GE(hand.lo.x, 0);
        EXPECT_LE(hand.hi.x, W);
        EXPECT_GT(hand.lo.y, bar.hi.y) << hand << " over the bar " << bar;
    }
}

}  // namespace
