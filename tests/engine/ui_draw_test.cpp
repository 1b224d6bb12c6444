// A drawn canvas, read back from the frame: panels in their colours, text in Latin and Japanese on top.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "canvas_fixture.h"
#include "engine/ui/canvas_draw.h"
#include "engine/ui/font_face.h"
#include "engine_fixture.h"
#include "model_fixture.h"
#include "render_fixture.h"

namespace {

using eng::Object;

using enginetest::screenCanvas;

// The frame is 320 x 480, one pixel a design unit.
class DrawnCanvas : public enginetest::EngineTest {
protected:
    void start(const std::map<std::string, std::string>& files = {}) { EngineTest::start(files, 320, 480); }
};

Object* child(Object* parent, eng::Vec2 anchorMin, eng::Vec2 anchorMax, eng::Vec2 size) {
    Object* o = Object::create("Child");
    o->transform().setParent(&parent->transform(), false);
    auto* rt = o->add<eng::RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->sizeDelta = size;
    return o;
}

// The engine started again in the same process draws its canvases as its first start did: what they were
// drawn with went away with the first start's GL context.
TEST_F(DrawnCanvas, APanelDrawsAfterTheEngineStartsAgain) {
    for (int run = 1; run <= 2; ++run) {
        start();
        child(screenCanvas(), eng::Vec2(0), eng::Vec2(1), eng::Vec2(0))->add<eng::Image>()->color =
            eng::Color::fromHex("#1B2A4E");
        eng::App::stepFrame(1.0 / 60, true);
        int w = 0, h = 0;
        const std::vector<uint8_t> rgba = eng::App::readFrame(w, h);
        ASSERT_EQ(rgba.size(), size_t(w) * size_t(h) * 4);
        EXPECT_NEAR(rgba[0], 0x1B, 2) << "start " << run;
        EXPECT_NEAR(rgba[2], 0x4E, 2) << "start " << run;
        eng::App::shutdown();
        started = false;
    }
}

TEST_F(DrawnCanvas, PanelsFillsAndTextsShowInTheFrame) {
    start();
    eng::Font font;
    font.files = enginetest::latinAndJapaneseFaces();

    Object* c = screenCanvas();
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

// A canvas in a camera's space lies on a plane at its distance: models nearer the camera hide it, models
// beyond it are hidden, and overlay canvases draw over all of it.
TEST_F(DrawnCanvas, ACameraCanvasIsDepthTestedAgainstModels) {
    start();
    eng::Camera* camera = rendertest::lookingForward(eng::Vec3(0), eng::Color(0, 0, 0, 1));
    auto cube = rendertest::cube();
    auto red = rendertest::material(eng::Color(1, 0, 0, 1));
    Object* model = rendertest::place(*cube, *red, eng::Vec3(0, 0, 2));

    Object* behind = Object::create("CameraCanvas");
    behind->add<eng::RectTransform>();
    auto* canvas = behind->add<eng::Canvas>();
    canvas->mode = eng::CanvasMode::Camera;
    canvas->camera = camera;
    canvas->planeDistance = 5;
    behind->add<eng::CanvasScaler>();
    child(behind, eng::Vec2(0), eng::Vec2(1), eng::Vec2(0))->add<eng::Image>()->color = eng::Color(0, 1, 0, 1);

    Object* over = Object::create("Overlay");
    over->add<eng::RectTransform>();
    over->add<eng::Canvas>()->sortingOrder = 5;
    over->add<eng::CanvasScaler>();
    Object* badge = child(over, eng::Vec2(0, 1), eng::Vec2(0, 1), eng::Vec2(40));
    badge->get<eng::RectTransform>()->pivot = eng::Vec2(0, 1);
    badge->add<eng::Image>();

    auto frame = [&] {
        eng::App::stepFrame(1.0 / 60, true);
        int w = 0, h = 0;
        return eng::App::readFrame(w, h);
    };
    auto at = [](const std::vector<uint8_t>& rgba, int x, int yFromTop) {
        const uint8_t* p = &rgba[(size_t(yFromTop) * 320 + size_t(x)) * 4];
        return std::array<int, 4>{p[0], p[1], p[2], p[3]};
    };
    std::vector<uint8_t> rgba = frame();
    EXPECT_TRUE(rendertest::near(at(rgba, 160, 240), 255, 0, 0)) << "the cube stands in front of the canvas";
    EXPECT_TRUE(rendertest::near(at(rgba, 10, 300), 0, 255, 0)) << "the canvas around it";
    EXPECT_TRUE(rendertest::near(at(rgba, 10, 10), 255, 255, 255)) << "the overlay on top";

    model->transform().setLocalPosition(eng::Vec3(0, 0, 8));
    rgba = frame();
    EXPECT_TRUE(rendertest::near(at(rgba, 160, 240), 0, 255, 0)) << "a cube beyond the plane is hidden";
}

struct Frame {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    // RGB at a pixel counted from the top left.
    std::array<int, 4> at(int x, int y) const {
        const uint8_t* p = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

Frame drawn() {
    Frame f;
    eng::App::stepFrame(1.0 / 60, true);
    f.rgba = eng::App::readFrame(f.w, f.h);
    return f;
}

// Fills, fades and the pressed lip, each on a black screen at 1 pixel a design unit.
TEST_F(DrawnCanvas, FillsFadesAndThePressedLipLookRight) {
    start();
    Object* c = screenCanvas();
    child(c, eng::Vec2(0), eng::Vec2(1), eng::Vec2(0))->add<eng::Image>()->color = eng::Color(0, 0, 0, 1);
    auto square = [&](float x, float y) {
        Object* o = child(c, eng::Vec2(0, 1), eng::Vec2(0, 1), eng::Vec2(100));
        auto* rt = o->get<eng::RectTransform>();
        rt->pivot = eng::Vec2(0, 1);
        rt->anchoredPosition = eng::Vec2(x, -y);
        return o->add<eng::Image>();
    };
    // Half a turn clockwise from the bottom covers the left half.
    auto* radial = square(0, 0);
    radial->type = eng::ImageType::Filled;
    radial->fillMethod = eng::FillMethod::Radial360;
    radial->fillAmount = 0.5f;
    // A vertical fill from the top.
    auto* vertical = square(150, 0);
    vertical->type = eng::ImageType::Filled;
    vertical->fillMethod = eng::FillMethod::Vertical;
    vertical->fillOrigin = 1;
    vertical->fillAmount = 0.25f;
    auto* faded = square(0, 150);
    faded->object().add<eng::CanvasGroup>()->alpha = 0.5f;
    auto* button = square(150, 150);
    button->object().add<eng::Button>()->sinkBy = 3;
    // A 30-pixel picture with a red rim 10 pixels wide, sliced: the rim keeps its width when stretched.
    std::vector<uint8_t> rimmed(30 * 30 * 4, 255);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            if (x < 10 || x >= 20 || y < 10 || y >= 20)
                rimmed[size_t(y * 30 + x) * 4 + 1] = rimmed[size_t(y * 30 + x) * 4 + 2] = 0;
    auto texture = eng::Texture::fromPixels(30, 30, rimmed);
    eng::Sprite panel;
    panel.texture = texture.get();
    panel.rect = eng::Rect{0, 0, 30, 30};
    panel.border = eng::Vec4(10);
    auto* sliced = square(0, 300);
    sliced->sprite = &panel;
    sliced->type = eng::ImageType::Sliced;
    auto* stretched = square(150, 300);
    stretched->sprite = &panel;

    Frame f = drawn();
    EXPECT_TRUE(rendertest::near(f.at(20, 50), 255, 255, 255));
    EXPECT_TRUE(rendertest::near(f.at(80, 50), 0, 0, 0));
    EXPECT_TRUE(rendertest::near(f.at(200, 10), 255, 255, 255));
    EXPECT_TRUE(rendertest::near(f.at(200, 40), 0, 0, 0));
    EXPECT_TRUE(rendertest::near(f.at(50, 200), 128, 128, 128, 3)) << "half faded over black";
    EXPECT_TRUE(rendertest::near(f.at(200, 151), 255, 255, 255));
    EXPECT_TRUE(rendertest::near(f.at(3, 350), 255, 0, 0)) << "the sliced rim";
    EXPECT_TRUE(rendertest::near(f.at(20, 350), 255, 255, 255)) << "the sliced rim stays 10 units wide";
    EXPECT_TRUE(rendertest::near(f.at(170, 350), 255, 0, 0)) << "a simple image stretches its rim";

    eng::Input::pushTouch(eng::TouchPhase::Began, eng::Vec2(200, 480 - 200));
    f = drawn();
    EXPECT_TRUE(rendertest::near(f.at(200, 151), 0, 0, 0)) << "a held button sinks below its top edge";
    EXPECT_TRUE(rendertest::near(f.at(200, 251), 209, 209, 209, 3)) << "and darkens";
}

// The repaint pass draws in pixels from the top left, turned about a pivot, tinted by its colour.
class RepaintDrawer : public eng::Behaviour {
    ENG_BEHAVIOUR(RepaintDrawer)
public:
    static void describe(eng::Describer<RepaintDrawer>&) {}
    void repaint() override {
        eng::Gui::drawTexture(eng::Rect{0, 0, 40, 20}, texture);
        eng::Gui::rotateAroundPivot(90, eng::Vec2(200, 100));
        eng::Gui::setColor(eng::Color(1, 0, 0, 1));
        eng::Gui::drawTexture(eng::Rect{160, 90, 80, 20}, texture);  // stands upright once turned
    }
    eng::Texture* texture = nullptr;
};
ENG_REGISTER(RepaintDrawer)

TEST_F(DrawnCanvas, TheRepaintPassDrawsFromTheTopLeftAndTurnsAboutItsPivot) {
    start();
    auto white = eng::Texture::fromPixels(1, 1, {255, 255, 255, 255});
    rendertest::lookingForward(eng::Vec3(0), eng::Color(0, 0, 0, 1));  // clears to black
    Object::create("Drawer")->add<RepaintDrawer>()->texture = white.get();
    Frame f = drawn();
    EXPECT_TRUE(rendertest::near(f.at(30, 10), 255, 255, 255));
    EXPECT_TRUE(rendertest::near(f.at(30, 30), 0, 0, 0));
    EXPECT_TRUE(rendertest::near(f.at(200, 65), 255, 0, 0)) << "turned upright about (200, 100)";
    EXPECT_TRUE(rendertest::near(f.at(170, 100), 0, 0, 0)) << "where it lay before turning";
    f = drawn();
    EXPECT_TRUE(rendertest::near(f.at(30, 10), 255, 255, 255)) << "each frame starts untinted and unturned";
}

// A texture from a file holds its pixels only while they go to the GPU, and reads them from the file again
// for whoever asks later; one made from pixels in memory keeps them.
TEST_F(DrawnCanvas, ATextureFromAFileDrawsWithoutKeepingItsPixels) {
    start();
    enginetest::fs::create_directories(assets / "Images");
    enginetest::fs::copy_file(ROOKRUN_SOURCE_DIR "/tests/engine/fixtures/red_green.png",
                              assets / "Images/red_green.png");
    eng::Texture* fromFile = eng::Resources::texture("Images/red_green");
    ASSERT_NE(fromFile, nullptr);
    auto made = eng::Texture::fromPixels(2, 1, {0, 0, 255, 255, 255, 255, 255, 255});
    rendertest::lookingForward(eng::Vec3(0), eng::Color(0, 0, 0, 1));
    auto* drawer = Object::create("Drawer")->add<RepaintDrawer>();
    drawer->texture = fromFile;
    Frame f = drawn();
    EXPECT_TRUE(rendertest::near(f.at(5, 10), 255, 0, 0));
    EXPECT_TRUE(rendertest::near(f.at(35, 10), 0, 255, 0));
    EXPECT_FALSE(fromFile->holdsPixels());
    const std::vector<uint8_t> red_green{255, 0, 0, 255, 0, 255, 0, 255};
    EXPECT_EQ(fromFile->pixels(), red_green) << "read back from the file";

    drawer->texture = made.get();
    f = drawn();
    EXPECT_TRUE(rendertest::near(f.at(5, 10), 0, 0, 255));
    EXPECT_TRUE(made->holdsPixels());
    made->setPixels(red_green);
    f = drawn();
    EXPECT_TRUE(rendertest::near(f.at(35, 10), 0, 255, 0)) << "new pixels go up again";
}

// The whole picture: a skinned model running its clip, in fog, under a canvas with Latin and Japanese text.
TEST_F(DrawnCanvas, ARunningModelInFogUnderLatinAndJapaneseTitles) {
    const std::vector<uint8_t> glb = modeltest::riggedQuadGlb();
    start(
        {{"Models/rig.glb", std::string(glb.begin(), glb.end())},
         {"Controller/run.ctrl.json",
          R"({"layers":[{"name":"Base","default":"Run","states":{"Run":{"clip":"Models/rig#Run","loop":true}}}]})"},
         {"Objects/Runner.obj.json",
          R"({"name":"Runner","model":"Models/rig","components":[{"type":"Animator","controller":"Controller/run"}]})"},
         {"Fonts/Display.font.json", R"({"file":"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                          "fallback":["/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"]})"}});
    const eng::Color haze = eng::Color::fromHex("#3FA9F5");
    eng::RenderSettings::fog = true;
    eng::RenderSettings::fogColor = haze;
    eng::RenderSettings::fogStart = 2;
    eng::RenderSettings::fogEnd = 12;
    eng::Camera* cam = rendertest::lookingForward(eng::Vec3(0, 1.5f, 4), haze);
    cam->transform().setLocalRotation(eng::math::euler(0, 180, 0));
    Object::instantiate(eng::Resources::requireTemplate("Objects/Runner"));

    Object* c = screenCanvas();
    auto* band = child(c, eng::Vec2(0, 1), eng::Vec2(1, 1), eng::Vec2(0, 110))->add<eng::Image>();
    band->object().get<eng::RectTransform>()->pivot = eng::Vec2(0.5f, 1);
    band->color = eng::Color::fromHex("#1B2A4ECC");
    auto* title = child(&band->object(), eng::Vec2(0), eng::Vec2(1), eng::Vec2(-20, -10))->add<eng::Text>();
    title->font = eng::Resources::font("Fonts/Display");
    title->text =
        "<color=#FFC93C>ROOKRUN</color>\n\xE6\x9D\xB1\xE4\xBA\xAC\xE3\x82\x92\xE8\xB5\xB0\xE3\x82\x8C\xEF\xBC\x81";
    title->bestFit = true;
    title->minSize = 10;
    title->maxSize = 40;
    title->color = eng::Color::fromHex("#FFF6E0");
    title->outlineColor = eng::Color(0, 0, 0, 1);
    title->outlineWidth = 1.5f;

    // Where the model's red shows, in fog, in a frame: the highest row it reaches below the title band.
    auto topOfModel = [](const Frame& f) {
        for (int y = 110; y < f.h; ++y)
            for (int x = 0; x < f.w; ++x) {
                const auto p = f.at(x, y);
                if (p[0] > 150 && p[2] < 200) return y;  // redder than the sky-blue haze
            }
        return -1;
    };
    for (int i = 0; i < 15; ++i) eng::App::stepFrame(1.0 / 60, false);
    const Frame early = drawn();
    for (int i = 0; i < 30; ++i) eng::App::stepFrame(1.0 / 60, false);
    const Frame later = drawn();
    const int before = topOfModel(early), after = topOfModel(later);
    ASSERT_GE(before, 0) << "the model is in view";
    EXPECT_LT(after, before) << "its bone lifted it as the clip ran";
    const auto modelColour = later.at(160, after + 5);
    EXPECT_LT(modelColour[0], 250) << "fog has greyed its red";
    int cream = 0, sun = 0;
    for (int y = 0; y < 110; ++y)
        for (int x = 0; x < 320; ++x) {
            const auto p = later.at(x, y);
            if (p[0] > 240 && p[1] > 230 && p[2] > 200) ++cream;
            if (p[0] > 230 && p[1] > 180 && p[2] < 100) ++sun;
        }
    EXPECT_GT(cream, 100) << "the Japanese line";
    EXPECT_GT(sun, 100) << "the Latin title";
    if (const char* out = std::getenv("ROOKRUN_SHOT")) eng::App::savePng(out);
}

TEST_F(DrawnCanvas, ACanvasInsideAnotherDrawsInItsOwnSortingOrder) {
    start();
    Object* parent = screenCanvas(0);
    child(parent, eng::Vec2(0), eng::Vec2(1), eng::Vec2(0))->add<eng::Image>()->color = eng::Color(1, 0, 0, 1);
    Object* popup = child(parent, eng::Vec2(0), eng::Vec2(1), eng::Vec2(0));
    popup->add<eng::Canvas>()->sortingOrder = 10;
    Object* badge = child(popup, eng::Vec2(0.5f), eng::Vec2(0.5f), eng::Vec2(100));
    badge->add<eng::Image>()->color = eng::Color(0, 1, 0, 1);
    Object* sameOrder = child(parent, eng::Vec2(0), eng::Vec2(1), eng::Vec2(0));
    sameOrder->add<eng::Canvas>();  // the parent's order: drawn over it
    child(sameOrder, eng::Vec2(0), eng::Vec2(0), eng::Vec2(40))->add<eng::Image>()->color = eng::Color(1, 1, 0, 1);
    Object* between = screenCanvas(5);
    child(between, eng::Vec2(0), eng::Vec2(1), eng::Vec2(0, -400))->add<eng::Image>()->color = eng::Color(0, 0, 1, 1);

    const Frame f = drawn();
    EXPECT_TRUE(rendertest::near(f.at(160, 240), 0, 255, 0)) << "order 10 over the order-5 canvas";
    EXPECT_TRUE(rendertest::near(f.at(20, 240), 0, 0, 255)) << "order 5 over the parent";
    EXPECT_TRUE(rendertest::near(f.at(20, 20), 255, 0, 0)) << "the parent under both";
    EXPECT_TRUE(rendertest::near(f.at(5, 475), 255, 255, 0)) << "the same order draws after the parent";
    EXPECT_EQ(eng::EventSystem::hit(eng::Vec2(160, 240)), badge) << "clicks go to what is drawn on top";
}

TEST_F(DrawnCanvas, ACanvasInsideAPressedButtonSinksWithIt) {
    start();
    Object* c = screenCanvas(0);
    child(c, eng::Vec2(0), eng::Vec2(1), eng::Vec2(0))->add<eng::Image>()->color = eng::Color(0, 0, 0, 1);
    Object* button = child(c, eng::Vec2(0.5f), eng::Vec2(0.5f), eng::Vec2(100));
    button->add<eng::Image>()->color = eng::Color(0, 0, 1, 1);
    button->add<eng::Button>()->sinkBy = 6;
    Object* badge = child(button, eng::Vec2(0), eng::Vec2(1), eng::Vec2(0));
    badge->add<eng::Canvas>()->sortingOrder = 3;  // drawn in an order of its own, above the button
    Object* star = child(badge, eng::Vec2(0.5f, 1), eng::Vec2(0.5f, 1), eng::Vec2(20));
    star->get<eng::RectTransform>()->pivot = eng::Vec2(0.5f, 1);
    star->add<eng::Image>()->color = eng::Color(1, 1, 0, 1);

    Frame f = drawn();
    EXPECT_TRUE(rendertest::near(f.at(160, 191), 255, 255, 0)) << "the badge's top row, at the button's top";
    eng::Input::pushTouch(eng::TouchPhase::Began, eng::Vec2(160, 240));
    f = drawn();
    EXPECT_TRUE(rendertest::near(f.at(160, 194), 0, 0, 0)) << "the badge is not left above the button";
    EXPECT_TRUE(rendertest::near(f.at(160, 200), 209, 209, 0, 3)) << "it sinks and darkens with the button";
}

TEST_F(DrawnCanvas, AMaskTurnedOnItsCornerClipsToItsOwnShapeForDrawingAndClicks) {
    start();
    Object* c = screenCanvas(0);
    child(c, eng::Vec2(0), eng::Vec2(1), eng::Vec2(0))->add<eng::Image>()->color = eng::Color(0, 0, 0, 1);
    Object* diamond = child(c, eng::Vec2(0.5f), eng::Vec2(0.5f), eng::Vec2(100));
    diamond->transform().setLocalRotation(eng::math::euler(0, 0, 45));
    diamond->add<eng::Mask>()->showGraphic = false;
    diamond->add<eng::Image>();
    Object* inside = child(diamond, eng::Vec2(0.5f), eng::Vec2(0.5f), eng::Vec2(300));
    inside->transform().setLocalRotation(eng::math::euler(0, 0, -45));
    auto* fill = inside->add<eng::Image>();
    fill->color = eng::Color(0, 1, 0, 1);
    fill->raycastTarget = true;

    const Frame f = drawn();
    // The diamond reaches 70.7 units from the centre along the axes, 50 along the diagonals.
    EXPECT_TRUE(rendertest::near(f.at(160, 240), 0, 255, 0));
    EXPECT_TRUE(rendertest::near(f.at(160 + 65, 240), 0, 255, 0)) << "out along an axis, still inside";
    EXPECT_TRUE(rendertest::near(f.at(160 + 45, 240 - 45), 0, 0, 0)) << "a corner of the box around it";
    const eng::Vec2 corner{160 + 45, 240 + 45}, onAxis{160 + 65, 240};  // from the bottom left
    EXPECT_EQ(eng::EventSystem::hit(onAxis), inside);
    EXPECT_NE(eng::EventSystem::hit(corner), inside) << "no clicks outside the mask";
}

// White text on a black screen.
eng::Text* scoreText(Object* canvas, eng::Font& font, const char* text) {
    child(canvas, eng::Vec2(0), eng::Vec2(1), eng::Vec2(0))->add<eng::Image>()->color = eng::Color(0, 0, 0, 1);
    auto* t = child(canvas, eng::Vec2(0.5f), eng::Vec2(0.5f), eng::Vec2(300, 100))->add<eng::Text>();
    t->font = &font;
    t->text = text;
    t->fontSize = 48;
    t->color = eng::Color(1, 1, 1, 1);
    return t;
}

// A new atlas goes to the GPU whole; glyphs that come later send only the rectangle around them, and they
// look exactly as they do from an atlas sent whole.
TEST_F(DrawnCanvas, GlyphsAddedLaterSendOnlyTheirRectangleAndDrawAsFromAWholeAtlas) {
    start();
    eng::Font grown, whole;
    grown.files = whole.files = enginetest::latinFace();
    Object* c = screenCanvas(0);
    eng::Text* score = scoreText(c, grown, "1");
    drawn();
    const eng::ui::Atlas& atlas = eng::ui::faceOf(grown).atlas();
    const size_t allOfIt = size_t(atlas.size) * size_t(atlas.size);
    EXPECT_EQ(atlas.uploadedPixels, allOfIt);

    score->text = "1 234";
    const Frame grownFrame = drawn();
    const size_t sent = atlas.uploadedPixels - allOfIt;
    EXPECT_GT(sent, 0u);
    EXPECT_LT(sent, allOfIt / 100) << "three digits' rectangle, not the atlas";
    drawn();
    EXPECT_EQ(atlas.uploadedPixels - allOfIt, sent) << "nothing new, nothing sent";

    score->object().setActive(false);
    scoreText(c, whole, "1 234");
    const Frame wholeFrame = drawn();
    EXPECT_EQ(eng::ui::faceOf(whole).atlas().uploadedPixels, allOfIt);
    EXPECT_TRUE(grownFrame.rgba == wholeFrame.rgba);
}

// A text given another font is laid out again from that font's atlas, even when its words stay the same.
TEST_F(DrawnCanvas, ATextThatChangesFontDrawsFromTheNewFontsAtlas) {
    start();
    eng::Font first, second;
    first.files = second.files = enginetest::latinFace();
    eng::Text* price = scoreText(screenCanvas(0), first, "GET IT");
    const Frame before = drawn();
    int lit = 0;
    for (size_t i = 0; i < before.rgba.size(); i += 4) lit += before.rgba[i] > 200;
    EXPECT_GT(lit, 300) << "the price shows";
    price->font = &second;
    const Frame after = drawn();
    EXPECT_TRUE(before.rgba == after.rgba) << "the same letters, from the second font's own atlas";
}

}  // namespace

// The lit pixels' bounding box: left, top, right, bottom.
std::array<int, 4> litBox(const Frame& f) {
    std::array<int, 4> box{f.w, f.h, -1, -1};
    for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x)
            if (f.at(x, y)[0] > 128)
                box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
    return box;
}

// A label whose button pulses passes through every size from 20 to 60 pixels. It takes its glyphs from a
// few of them and draws them scaled to where it is; held still, it is laid out at its own size again.
TEST_F(DrawnCanvas, APulsingLabelTakesItsGlyphsFromAFewSizesAndIsExactOnceStill) {
    start();
    Object* c = screenCanvas(0);
    child(c, eng::Vec2(0), eng::Vec2(1), eng::Vec2(0))->add<eng::Image>()->color = eng::Color(0, 0, 0, 1);
    // A button at a scale, with its white label.
    auto button = [&](eng::Font& font, bool bestFit, float scale) {
        Object* b = child(c, eng::Vec2(0.5f), eng::Vec2(0.5f), eng::Vec2(200, 60));
        b->transform().setLocalScale(eng::Vec3(scale));
        auto* t = child(b, eng::Vec2(0), eng::Vec2(1), eng::Vec2(0))->add<eng::Text>();
        t->font = &font;
        t->text = "CHASE";
        t->fontSize = 40;
        t->bestFit = bestFit;
        t->minSize = 20, t->maxSize = 40;
        t->color = eng::Color(1, 1, 1, 1);
        return b;
    };
    for (bool bestFit : {false, true}) {
        SCOPED_TRACE(bestFit ? "best fit" : "fixed size");
        eng::Font pulsing, still;
        pulsing.files = still.files = enginetest::latinFace();
        Object* b = button(pulsing, bestFit, 1);
        const eng::ui::FontFace& face = eng::ui::faceOf(pulsing);
        for (int i = 0; i <= 240; ++i) {
            b->transform().setLocalScale(eng::Vec3(1.0f + 0.5f * std::sin(float(i) * 0.1f)));  // 20 to 60 pixels
            drawn();
        }
        EXPECT_LE(face.pixelSizesInAtlas(), 12u) << "a few sizes, not each one passed through";

        // Moving, it stands where it will stand at its own size.
        b->transform().setLocalScale(eng::Vec3(1.3f));
        const Frame moving = drawn();
        const size_t sizesBefore = face.pixelSizesInAtlas();
        Frame rest;
        for (int i = 0; i < 30; ++i) rest = drawn();
        EXPECT_EQ(face.pixelSizesInAtlas(), sizesBefore + 1) << "its own size, once still";
        const std::array<int, 4> a = litBox(moving), z = litBox(rest);
        for (size_t side = 0; side < 4; ++side) EXPECT_NEAR(a[side], z[side], 2) << "side " << side;

        // Still, it looks exactly like a label that never moved.
        b->setActive(false);
        Object* never = button(still, bestFit, 1.3f);
        EXPECT_TRUE(rest.rgba == drawn().rgba);
        never->setActive(false);
    }
}

// A label shrunk to fit its box (a longer word, a narrower box) takes its size from the same short ladder,
// drawn at that size, so a box of every width adds only a few; one that fits at its largest keeps that size.
TEST_F(DrawnCanvas, ALabelShrunkToFitTakesItsSizeFromAFew) {
    start();
    eng::Font font;
    font.files = enginetest::latinFace();
    eng::Text* label = scoreText(screenCanvas(0), font, "COINS");
    label->bestFit = true;
    label->minSize = 10, label->maxSize = 60;
    label->wrap = false;
    auto* rect = label->object().get<eng::RectTransform>();
    const eng::ui::FontFace& face = eng::ui::faceOf(font);
    for (float width = 60; width <= 240; width += 3) {
        rect->sizeDelta = eng::Vec2(width, 100);
        const std::array<int, 4> lit = litBox(drawn());
        EXPECT_LE(lit[2] - lit[0], int(width)) << "within a box " << width << " wide";
        EXPECT_GT(lit[2] - lit[0], int(width * 0.8f)) << "and filling most of it";
    }
    // It fits at sizes from about 14 to 60 pixels: some 40 whole sizes, 13 steps of the ladder.
    EXPECT_LE(face.pixelSizesInAtlas(), 14u) << "not one size for each width";
}

// What a drawn text came to, as layout reports read it: its lines as ranges of the words shown, in design
// units, the size drawn, and how often it was drawn in the last frame.
TEST_F(DrawnCanvas, ADrawnTextTellsItsLinesSizeAndDraws) {
    start();
    eng::Font font;
    font.files = enginetest::latinFace();
    eng::Text* label = scoreText(screenCanvas(0), font, "<b>BIG</b> CITY CHASE");
    label->object().get<eng::RectTransform>()->sizeDelta = eng::Vec2(150, 120);
    label->fontSize = 30;
    EXPECT_EQ(eng::ui::drawnText(*label), nullptr) << "never drawn";
    drawn();
    const eng::ui::DrawnText* facts = eng::ui::drawnText(*label);
    ASSERT_NE(facts, nullptr);
    EXPECT_EQ(facts->shown, "BIG CITY CHASE");
    ASSERT_EQ(facts->lines.size(), 2u);
    EXPECT_EQ(facts->lines[0].begin, 0u);
    EXPECT_EQ(facts->lines[0].end, 8u) << "BIG CITY";
    EXPECT_EQ(facts->lines[1].begin, 9u);
    EXPECT_EQ(facts->lines[1].end, 14u) << "CHASE";
    for (const eng::ui::TextLine& l : facts->lines) EXPECT_LE(l.width, 150.0f);
    EXPECT_FLOAT_EQ(facts->size, 30.0f);
    EXPECT_EQ(facts->box, eng::Vec2(150, 120));
    EXPECT_FALSE(facts->brokeInsideWord);
    EXPECT_FALSE(facts->overflows);
    EXPECT_EQ(facts->frame, eng::ui::drawnFrame());
    EXPECT_EQ(facts->drawsInFrame, 1);

    // A word wider than its box on its own is cut, and the text passes its box's height.
    label->text = "SUPERCALIFRAGILISTIC";
    label->object().get<eng::RectTransform>()->sizeDelta = eng::Vec2(100, 40);
    drawn();
    facts = eng::ui::drawnText(*label);
    EXPECT_EQ(facts->shown, "SUPERCALIFRAGILISTIC");
    EXPECT_TRUE(facts->brokeInsideWord);
    EXPECT_TRUE(facts->overflows);
    EXPECT_EQ(facts->frame, eng::ui::drawnFrame());
    EXPECT_EQ(facts->drawsInFrame, 1);
}

// Best fit never draws below the readable floor: a one-line text that would need less takes a second line
// where its box has room, and one that fits nowhere is drawn at the floor and said to overflow.
TEST_F(DrawnCanvas, BestFitStopsAtTheReadableFloor) {
    start();
    eng::Font font;
    font.files = enginetest::latinAndJapaneseFaces();
    struct Case {
        const char* text;
        eng::Vec2 box;
        bool wrap;
        size_t lines;
        bool cut, overflows;
    };
    const Case cases[] = {
        {"Tägliche Herausforderungen", {100, 30}, false, 2, false, false},  // room for a second line: takes it
        {"Tägliche Herausforderungen", {100, 12}, false, 1, false, true},   // none: at the floor, overflowing
        {"Herausforderungen", {40, 60}, true, 3, true, false},              // wider than its box: cut at the floor
        {"デイリーチャレンジ", {30, 20}, true, 4, true, true},              // one katakana word: cut, as a Latin one is
        {"COINS", {200, 40}, false, 1, false, false},                       // fits at its largest, far above the floor
    };
    Object* c = screenCanvas(0);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        eng::Text* t = scoreText(c, font, k.text);
        t->bestFit = true;
        t->minSize = 4, t->maxSize = 30;
        t->wrap = k.wrap;
        t->object().get<eng::RectTransform>()->sizeDelta = k.box;
        drawn();
        const eng::ui::DrawnText* facts = eng::ui::drawnText(*t);
        ASSERT_NE(facts, nullptr);
        EXPECT_GE(facts->size, eng::ui::kTextFloor);
        EXPECT_EQ(facts->lines.size(), k.lines);
        EXPECT_EQ(facts->brokeInsideWord, k.cut);
        EXPECT_EQ(facts->overflows, k.overflows);
        t->object().setActive(false);
    }
}

// A font atlas that fills up and starts over while a frame's texts are gathered takes away the glyphs of the
// texts gathered before it: those are gathered again, and the frame shows them as the one before did.
TEST_F(DrawnCanvas, AnAtlasThatStartsOverMidFrameLeavesTheTextsBeforeItWhole) {
    start();
    eng::Font font;
    font.files = enginetest::latinAndJapaneseFaces();
    Object* c = screenCanvas(0);
    eng::Text* title = scoreText(c, font, "FRIENDS");
    title->object().get<eng::RectTransform>()->anchoredPosition = eng::Vec2(0, 150);
    const Frame before = drawn();
    const eng::ui::FontFace& face = eng::ui::faceOf(font);
    const uint32_t epoch = face.atlasEpoch();

    // Later in the same canvas, a text of more large glyphs than the atlas holds, drawn unseen.
    std::u32string many;
    for (char32_t k = 0; k < 260; ++k) many += char32_t(U'\u4E00' + k);
    auto* crowd = child(c, eng::Vec2(0), eng::Vec2(1), eng::Vec2(0))->add<eng::Text>();
    crowd->font = &font;
    crowd->text = eng::ui::encodeUtf8(many);
    crowd->fontSize = 72;
    crowd->color = eng::Color(1, 1, 1, 0);
    const Frame during = drawn();
    ASSERT_NE(face.atlasEpoch(), epoch) << "the atlas started over in that frame";
    EXPECT_TRUE(during.rgba == before.rgba) << "the title drawn from glyphs that are there";
    EXPECT_EQ(eng::ui::drawnText(*title)->drawsInFrame, 1);
}
