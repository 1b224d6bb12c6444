// The layout report: where drawn widgets lie on the screen and how their texts were laid out and drawn.

#include <gtest/gtest.h>

#include <string>

#include "canvas_fixture.h"
#include "engine/ui/layout_report.h"
#include "engine_fixture.h"

namespace {

using eng::Object;
using eng::ui::WidgetReport;

Object* child(Object* parent, const char* name, eng::Vec2 pos, eng::Vec2 size) {
    Object* o = Object::create(name);
    o->transform().setParent(&parent->transform(), false);
    auto* rt = o->add<eng::RectTransform>();
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return o;
}

// The result points into the report passed in, so it is valid only as long as that report is
// neither destroyed nor reassigned. The kind is part of the key because one object can carry
// several widgets, as Off does with its Image and Button.
const WidgetReport& find(const std::vector<eng::ui::CanvasReport>& report, const std::string& path,
                         WidgetReport::Kind kind) {
    for (const auto& c : report)
        for (const auto& w : c.widgets)
            if (w.path == path && w.kind == kind) return w;
    // Throwing lets a test check that a widget is absent, as is done for the hidden button.
    throw std::runtime_error("not reported: " + path);
}

class LayoutReport : public enginetest::EngineTest {};

TEST_F(LayoutReport, TextsTellTheirLinesSizeAndDrawsAndWidgetsWhereTheyLie) {
    start();
    eng::Font font;
    font.files = enginetest::latinAndJapaneseFaces();
    Object* c = enginetest::screenCanvas();
    auto label = [&](const char* name, const char* said, float width) {
        auto* t = child(c, name, eng::Vec2(0), eng::Vec2(width, 200))->add<eng::Text>();
        // The text keeps a pointer to the local font, so the font has to outlive both frames
        // stepped below.
        t->font = &font;
        t->text = said;
        t->fontSize = 20;
        return t;
    };
    label("Latin", "Play <b>now</b>", 70);
    label("Japanese",
          "\xE3\x83\x87\xE3\x82\xA4\xE3\x83\xAA\xE3\x83\xBC\xE3\x83\x81\xE3\x83\xA3\xE3\x83\xAC\xE3\x83\xB3"
          "\xE3\x82\xB8",  // a daily challenge, nine characters
          70);
    // A button that runs off the right edge, and a hidden one.
    Object* off = child(c, "Off", eng::Vec2(150, 0), eng::Vec2(60, 40));
    off->add<eng::Image>();
    off->add<eng::Button>();
    Object* hidden = child(c, "Hidden", eng::Vec2(0), eng::Vec2(60, 40));
    // Zero alpha on the image is what keeps this object's button out of the report.
    hidden->add<eng::Image>()->color.a = 0;
    hidden->add<eng::Button>();

    eng::App::stepFrame(1.0 / 60, true);
    auto report = eng::ui::reportLayout();
    const float scale = report.at(0).scaleFactor;
    const WidgetReport& latin = find(report, "Canvas/Latin", WidgetReport::Kind::Text);
    EXPECT_EQ(latin.text, "Play now");
    EXPECT_EQ(latin.draws, 1);
    EXPECT_EQ(latin.layouts, 1);
    EXPECT_NEAR(latin.size, 20, 0.01);
    ASSERT_TRUE(latin.linesKnown);
    // Asserted rather than expected, since lines[1] is read next.
    ASSERT_EQ(latin.lines.size(), 2u);
    EXPECT_EQ(latin.lines[1].text, "now");
    EXPECT_TRUE(latin.lines[1].afterSpace);
    EXPECT_GT(latin.ink.w, 0);
    // The box is 70 canvas units wide and ink is in screen pixels, hence the scale; at a scale of
    // 2 the limit is 141.
    EXPECT_LE(latin.ink.w, 70 * scale + 1);

    const WidgetReport& japanese = find(report, "Canvas/Japanese", WidgetReport::Kind::Text);
    ASSERT_TRUE(japanese.linesKnown);
    ASSERT_GE(japanese.lines.size(), 2u);
    std::string joined;
    for (const auto& l : japanese.lines) joined += l.text;
    // No character may be lost or repeated where the lines break.
    EXPECT_EQ(joined, japanese.text);
    EXPECT_FALSE(japanese.lines[1].afterSpace);

    const WidgetReport& button = find(report, "Canvas/Off", WidgetReport::Kind::Button);
    // The right edge lies 150 + 60 / 2 = 180 units from the canvas centre, and is reported there
    // even when that is past the screen.
    EXPECT_NEAR(button.rect.x + button.rect.w, (eng::Screen::width() / 2.0f) + 180 * scale, 1);
    EXPECT_THROW(find(report, "Canvas/Hidden", WidgetReport::Kind::Button), std::runtime_error);

    // Next frame the texts come from their caches: drawn again, not laid out again.
    eng::App::stepFrame(1.0 / 60, true);
    // Assigning here invalidates latin, japanese and button, so the widgets are looked up again.
    report = eng::ui::reportLayout();
    // One, not two: the count covers the last frame only.
    EXPECT_EQ(find(report, "Canvas/Latin", WidgetReport::Kind::Text).draws, 1);
    EXPECT_EQ(find(report, "Canvas/Latin", WidgetReport::Kind::Text).layouts, 0);
}

}  // namespace
