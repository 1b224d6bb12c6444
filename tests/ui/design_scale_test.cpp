// Design units to screen pixels on a 640 x 960 screen and on one of another shape.

#include <gtest/gtest.h>

#include <filesystem>

#include "../shipped_engine.h"
#include "ui/ui_common_func.h"

TEST(DesignScale, TheDesignScreenMapsOntoTheWholeScreenWhateverItsShape) {
    struct Case {
        int width, height;
    };
    for (Case c : {Case{640, 960}, Case{720, 1280}}) {
        // Each case starts its own engine because the screen size comes from the configuration.
        const std::filesystem::path profile = shipped::freshProfile("scale");
        ASSERT_TRUE(eng::App::init(shipped::config(profile, c.width, c.height)));
        EXPECT_EQ(KRX_UIcommonFunc::ScaleX(320), float(c.width));
        EXPECT_EQ(KRX_UIcommonFunc::ScaleY(480), float(c.height));
        EXPECT_EQ(KRX_UIcommonFunc::ScaleX(0), 0.0f);
        // The comparison is exact, so the expected value divides before it multiplies; another
        // order could round differently. At 720 pixels wide, 112 units give 252, since each axis
        // has its own factor: 2.25 across and 2.67 down.
        EXPECT_EQ(KRX_UIcommonFunc::ScaleX(112), 112.0f / 320 * float(c.width));
        EXPECT_EQ(KRX_UIcommonFunc::ScaleY(13), 13.0f / 480 * float(c.height));
        eng::App::shutdown();
        std::filesystem::remove_all(profile);
    }
}
