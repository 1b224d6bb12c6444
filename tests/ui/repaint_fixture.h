#pragma once
// For the repaint-pass kit and widgets: the engine on the game's assets at a chosen screen size, with no
// scene, a camera clearing to black, and a probe whose repaint() runs the drawing a test hands it. Frames
// are read back with pixels counted from the top left, as the pass counts them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

class RepaintProbe : public eng::Behaviour {
    ENG_BEHAVIOUR(RepaintProbe)
public:
    static void describe(eng::Describer<RepaintProbe>&) {}
    void repaint() override {
        if (paint) paint();
    }
    std::function<void()> paint;
};

struct DrawnFrame {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    const uint8_t* at(int x, int yFromTop) const { return &rgba[(size_t(yFromTop) * size_t(w) + size_t(x)) * 4]; }
    bool lit(int x, int y) const { return at(x, y)[0] > 128 || at(x, y)[1] > 128 || at(x, y)[2] > 128; }
    bool red(int x, int y) const { return at(x, y)[0] > 200 && at(x, y)[1] < 60 && at(x, y)[2] < 60; }
    bool green(int x, int y) const { return at(x, y)[1] > 200 && at(x, y)[0] < 60 && at(x, y)[2] < 60; }
};

class RepaintTest : public testing::Test {
protected:
    void boot(int width = 320, int height = 480) {
        eng::throwOnFail();
        std::string pattern = (std::filesystem::temp_directory_path() / "rookrun-repaint-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        profile = pattern;
        eng::AppConfig c;
        c.assetDir = ROOKRUN_TEST_ASSETS;
        c.profileDir = profile;
        c.window = c.draw = c.sound = false;
        c.simulatedClock = true;
        c.width = width;
        c.height = height;
        ASSERT_TRUE(eng::App::init(c));
        started = true;
        eng::Camera* camera = eng::Object::create("Camera")->add<eng::Camera>();
        camera->clear = eng::ClearMode::SolidColor;
        camera->background = eng::Color(0, 0, 0, 1);
        probe = eng::Object::create("Probe")->add<RepaintProbe>();
    }
    // One frame of 1/60 s with the given drawing in its repaint pass.
    DrawnFrame drawn(std::function<void()> paint) {
        probe->paint = std::move(paint);
        eng::App::stepFrame(1.0 / 60, true);
        DrawnFrame f;
        f.rgba = eng::App::readFrame(f.w, f.h);
        probe->paint = nullptr;
        // ROOKRUN_SHOT=folder keeps each test's last drawn frame as a picture, to look at.
        if (const char* folder = std::getenv("ROOKRUN_SHOT"))
            eng::App::savePng(std::string(folder) + "/" +
                              testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
        return f;
    }
    // Frames that run the drawing without reading them back.
    void frames(int n, const std::function<void()>& paint) {
        probe->paint = paint;
        for (int i = 0; i < n; ++i) eng::App::stepFrame(1.0 / 60);
        probe->paint = nullptr;
    }
    static std::unique_ptr<eng::Texture> plain(eng::Color c, int w = 1, int h = 1) {
        std::vector<uint8_t> px;
        for (int i = 0; i < w * h; ++i)
            px.insert(px.end(), {uint8_t(c.r * 255), uint8_t(c.g * 255), uint8_t(c.b * 255), uint8_t(c.a * 255)});
        return eng::Texture::fromPixels(w, h, std::move(px));
    }
    void TearDown() override {
        if (started) eng::App::shutdown();
        std::error_code ec;
        std::filesystem::remove_all(profile, ec);
    }
    bool started = false;
    std::string profile;
    eng::Ref<RepaintProbe> probe;
};
