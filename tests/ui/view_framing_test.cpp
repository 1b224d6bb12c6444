// The 3D views on every phone shape: what a 2:3 screen showed at its sides stays on the screen, and a tall
// screen shows as much across as 2:3 did, perspective and orthographic alike.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "../phone_shapes.h"
#include "../shipped_engine.h"
#include "ui/view_framing.h"

namespace {

// Where a point at the right edge of the 2:3 view lands on this screen, as a share of its width from the left.
float edgeAcross(eng::Camera& cam, eng::Vec3 edge) {
    return cam.worldToScreenPoint(edge).x / float(eng::Screen::width());
}

}  // namespace

TEST(ViewFraming, WhatTheDesignScreenSawAcrossStaysOnEveryShape) {
    for (const PhoneShape& s : kPhoneShapes) {
        SCOPED_TRACE(s.name());
        const std::filesystem::path profile = shipped::freshProfile("framing");
        ASSERT_TRUE(eng::App::init(shipped::config(profile, s.w, s.h)));
        eng::Object* o = eng::Object::create("Lens");
        auto* cam = o->add<eng::Camera>();
        const float tall = view_framing::tallness();
        EXPECT_EQ(tall > 1.001f, s.tall());

        // The run's camera: 60 degrees up and down on 2:3, one unit from what it frames.
        cam->fieldOfView = view_framing::fieldOfView(60, tall);
        const float designHalfWidth = std::tan(30 * eng::math::kDegToRad) * 2 / 3;
        const float perspective = edgeAcross(*cam, {designHalfWidth, 0, 1});
        // The carousel's: orthographic, one unit up and down on 2:3.
        cam->orthographic = true;
        cam->orthographicSize = view_framing::orthographicSize(1, tall);
        const float orthographic = edgeAcross(*cam, {2.0f / 3, 0, 1});
        for (float across : {perspective, orthographic}) {
            EXPECT_LE(across, 1.001f) << "the 2:3 view's edge is off this screen";
            if (s.tall()) {
                EXPECT_NEAR(across, 1, 0.002f) << "a tall screen shows more across than 2:3";
            }
        }
        // Wider screens keep the 2:3 vertical view.
        if (!s.tall()) {
            EXPECT_FLOAT_EQ(view_framing::fieldOfView(60, tall), 60);
        }
        // A camera with a set angle stands back until it sees as much across.
        const float back = view_framing::distanceFor(3.2f, 60, 68, tall);
        cam->orthographic = false;
        cam->fieldOfView = 68;
        EXPECT_LE(edgeAcross(*cam, {3.2f * designHalfWidth, 0, back}), 1.001f);
        eng::App::shutdown();
        std::filesystem::remove_all(profile);
    }
}
