// Design units to screen pixels on a 640 x 960 screen and on one of another shape.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/engine.h"
#include "ui/ui_common_func.h"

TEST(DesignScale, TheDesignScreenMapsOntoTheWholeScreenWhateverItsShape) {
    struct Case {
        int width, height;
    };
    for (Case c : {Case{640, 960}, Case{720, 1280}}) {
        char folder[] = "/tmp/rookrun-scale-XXXXXX";
        ASSERT_TRUE(mkdtemp(folder));
        eng::AppConfig config;
        config.assetDir = ROOKRUN_TEST_ASSETS;
        config.profileDir = folder;
        config.window = config.draw = config.sound = false;
        config.simulatedClock = true;
        config.width = c.width;
        config.height = c.height;
        ASSERT_TRUE(eng::App::init(config));
        EXPECT_EQ(KRX_UIcommonFunc::ScaleX(320), float(c.width));
        EXPECT_EQ(KRX_UIcommonFunc::ScaleY(480), float(c.height));
        EXPECT_EQ(KRX_UIcommonFunc::ScaleX(0), 0.0f);
        EXPECT_EQ(KRX_UIcommonFunc::ScaleX(112), 112.0f / 320 * float(c.width));
        EXPECT_EQ(KRX_UIcommonFunc::ScaleY(13), 13.0f / 480 * float(c.height));
        eng::App::shutdown();
    }
}
