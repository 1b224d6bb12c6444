// The lucky wheel's amounts as the wheel turns: seen through the wheel's camera, none reads backwards at any
// angle, and an upright one stands level wherever the wheel stops.

#include <cmath>
#include <vector>

#include "../engine/engine_fixture.h"
#include "economy/wheel_amount.h"

namespace {

class WheelAmounts : public enginetest::EngineTest {
protected:
    void SetUp() override {
        start();
        // As the game's scene has it: the stand holds the camera, in front of the face and looking back at
        // it, and the wheel, which turns about its own z.
        stand = eng::Object::create("Stand");
        eng::Object* lens = eng::Object::create("Lens");
        lens->transform().setParent(&stand->transform(), false);
        lens->transform().setLocalPosition({0, 0, 3.2f});
        lens->transform().setLocalEulerAngles({0, 180, 0});
        camera = lens->add<eng::Camera>();
        wheel = eng::Object::create("Wheel");
        wheel->transform().setParent(&stand->transform(), false);
    }
    WheelAmount* amount(float turn, bool upright) {
        eng::Object* o = eng::Object::create("Amount");
        o->transform().setParent(&wheel->transform(), false);
        o->transform().setLocalPosition({0, 0.6f, 0});
        o->transform().setLocalEulerAngles({0, 0, turn});
        auto* a = o->add<WheelAmount>();
        a->upright = upright;
        return a;
    }
    // The direction on the picture, in degrees anticlockwise from the right, of a direction of the object's.
    float onPicture(const eng::Transform& t, eng::Vec3 local) {
        const eng::Vec3 from = camera->worldToScreenPoint(t.position());
        const eng::Vec3 to = camera->worldToScreenPoint(t.position() + 0.05f * t.transformDirection(local));
        return std::atan2(to.y - from.y, to.x - from.x) * eng::math::kRadToDeg;
    }
    eng::Object *stand = nullptr, *wheel = nullptr;
    eng::Camera* camera = nullptr;
};

}  // namespace

TEST_F(WheelAmounts, NoneReadsBackwardsAndAnUprightOneStandsLevelWhereverTheWheelStops) {
    // Amounts along the radius, at rest on the right half, at the top and on the left half; and one upright.
    std::vector<WheelAmount*> along = {amount(270 + 40, false), amount(270 + 5, false), amount(90 + 200, false),
                                       amount(90 + 300, false)};
    WheelAmount* level = amount(0, true);
    for (float angle = 0; angle < 360; angle += 7.5f) {
        SCOPED_TRACE(angle);
        wheel->transform().setLocalEulerAngles({0, 0, angle});
        for (WheelAmount* a : along) {
            a->lateStep();
            // The model's line runs along its -x. Within 20 degrees of upright it reads downwards.
            const float line = onPicture(a->transform(), {-1, 0, 0});
            EXPECT_GE(line, -110.5f);
            EXPECT_LE(line, 70.5f);
        }
        level->lateStep();
        EXPECT_NEAR(onPicture(level->transform(), {0, 1, 0}), 90, 0.5f);
    }
}
