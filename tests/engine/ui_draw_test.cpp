// A drawn canvas, read back from the frame: panels in their colours, text in Latin and Japanese on top.

#include <gtest/gtest.h>

#include "engine/platform/input_feed.h"
#include "engine_fixture.h"

namespace {

using eng::Object;

class DrawnCanvas : public enginetest::EngineTest {};

Object* child(Object* parent, eng::Vec2 anchorMin, eng::Vec2 anchorMax, eng::Vec2 size) {
    Object* o = Object::create("Child");
    o->transform().setParent(&parent->transform(), false);
    auto* rt = o->add<eng::RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->sizeDelta = size;
    return o;
}

TEST_F(DrawnCanvas, PanelsFillsAndTextsShowInTheFrame) {
    start();
    eng::setGameAspect(320, 480);
    eng::Font font;
    font.files = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                  "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"};

    Object* c = Object::create("Canvas");
    c->add<eng::RectTransform>();
    c->add<eng::Canvas>();
    c->add<eng::CanvasScaler>();
    child(c, eng::Vec2(0), eng::Vec2(1), eng::Vec2(0))->add<eng::Image>()->color = eng::Color::fromHex("#1B2A4E");
    // A bar filled halfway from the left along the bottom.
    auto* bar = child(c, eng::Vec2(0), eng::Vec2(1, 0), eng::Vec2(0, 40))->add<eng::Image>();
    bar->object().get<eng::RectTransform>()->pivot = eng::Vec2(0.5f, 0);
    bar->color = eng::Color::fromHex("#4CD964");
    bar->type = eng::ImageType::Filled;
    bar->fillAmount = 0.5f;
    auto* title = child(c, eng::Vec2(0.5f), eng::Vec2(0.5f), eng::Vec2(300, 120))->add<eng::Text>();
    title->font = &font;
    title->text = "Rookrun \xE6\x9D\xB1\xE4\xBA\xAC";
    title->fontSize = 40;
    title->color = eng::Color::fromHex("#FFC93C");
    title->outlineColor = eng::Color(0, 0, 0, 1);
    title->outlineWidth = 2;

    eng::App::stepFrame(1.0 / 60, true);
    int w = 0, h = 0;
    const std::vector<uint8_t> rgba = eng::App::readFrame(w, h);
    ASSERT_EQ(w, 320);
    ASSERT_EQ(h, 480);
    auto pixel = [&](int x, int yFromTop) { return &rgba[(size_t(yFromTop) * size_t(w) + size_t(x)) * 4]; };
    const uint8_t* navy = pixel(5, 5);
    EXPECT_NEAR(navy[0], 0x1B, 2);
    EXPECT_NEAR(navy[2], 0x4E, 2);
    EXPECT_NEAR(pixel(60, 470)[1], 0xD9, 2) << "the filled half of the bar";
    EXPECT_NEAR(pixel(260, 470)[1], 0x2A, 2) << "the empty half";
    int sunny = 0, dark = 0;
    for (int y = 200; y < 280; ++y)
        for (int x = 10; x < 310; ++x) {
            const uint8_t* p = pixel(x, y);
            if (p[0] > 230 && p[1] > 180 && p[2] < 100) ++sunny;
            if (p[0] < 12 && p[1] < 12 && p[2] < 12) ++dark;
        }
    EXPECT_GT(sunny, 400) << "the title's letters";
    EXPECT_GT(dark, 200) << "their outline";
    if (const char* out = std::getenv("ROOKRUN_SHOT")) eng::App::savePng(out);
}

}  // namespace
