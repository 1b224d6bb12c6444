// Canvases as the screens use them: placement on any screen, clicks and what blocks them, toggles, scroll
// views, the input field, and canvas templates with their calls by name.

#include <gtest/gtest.h>

#include "engine/platform/input_feed.h"
#include "engine/ui/ui_system.h"
#include "engine_fixture.h"

namespace {

using eng::Object;
using eng::Vec2;

// Keeps the argument of each call a button makes by name, so a test sees both how often the call
// came and what it passed.
class KRX_TestPanel : public eng::Behaviour {
    ENG_BEHAVIOUR(KRX_TestPanel)
public:
    // Under this name the onClick entry in a canvas template finds the method.
    static void describe(eng::Describer<KRX_TestPanel>& d) { d.method("Pressed", &KRX_TestPanel::Pressed); }
    void Pressed(int which) { presses.push_back(which); }
    std::vector<int> presses;
};
ENG_REGISTER(KRX_TestPanel)

class Canvases : public enginetest::EngineTest {
protected:
    void SetUp() override {
        start();
        // Twice the 320 by 480 design size, so one canvas unit is two pixels in the tests that set
        // no other size. Touch points are in pixels, widget sizes in units.
        eng::setGameAspect(640, 960);
    }

    Object* canvas(int order = 0) {
        Object* c = Object::create("Canvas");
        c->add<eng::RectTransform>();
        c->add<eng::Canvas>()->sortingOrder = order;
        c->add<eng::CanvasScaler>();
        return c;
    }
    // Anchors are fractions of the parent, from (0, 0) at the bottom left to (1, 1) at the top
    // right. The size is added to the span between them: with equal anchors it is the widget's
    // whole size, and with anchors 0 and 1 a size of 0 fills the parent.
    Object* widget(Object* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 pos, Vec2 size) {
        Object* o = Object::create("Widget");
        o->transform().setParent(&parent->transform(), false);
        auto* rt = o->add<eng::RectTransform>();
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        rt->pivot = pivot;
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        return o;
    }
    Object* centred(Object* parent, Vec2 size) {
        return widget(parent, Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(0), size);
    }
    // Press and release each get a frame of their own, so the press has been handled before the
    // release arrives. Two points let a test let go somewhere else than it pressed.
    void tap(Vec2 down, Vec2 up) {
        eng::Input::pushTouch(eng::TouchPhase::Began, down);
        frames(1);
        eng::Input::pushTouch(eng::TouchPhase::Ended, up);
        frames(1);
    }
    // Worked out at each call, in pixels, so it follows a change made with setGameAspect.
    Vec2 centre() { return Vec2(float(eng::Screen::width()) / 2, float(eng::Screen::height()) / 2); }
};

TEST_F(Canvases, AnchoredWidgetsKeepTheirCornerOnEveryScreen) {
    struct Case {
        int w, h;
        float scale;
    };
    // Width and height are matched half and half on a log scale.
    const Case cases[] = {{320, 480, 1}, {640, 960, 2}, {480, 480, 1.2247449f}, {1080, 1920, 3.6742346f}};
    Object* c = canvas();
    Object* badge = widget(c, Vec2(1), Vec2(1), Vec2(1), Vec2(-10, -10), Vec2(50, 30));
    Object* backdrop = widget(c, Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0));
    for (const Case& k : cases) {
        eng::setGameAspect(k.w, k.h);
        SCOPED_TRACE(testing::Message() << k.w << "x" << k.h);
        // For 480x480 the width is 1.5 times the design and the height 1 times, and the scale is
        // the root of their product: sqrt(1.5 * 1) = 1.2247. For 1080x1920 it is sqrt(3.375 * 4) =
        // 3.6742.
        EXPECT_NEAR(c->get<eng::CanvasScaler>()->scaleFactor(), k.scale, 1e-4f);
        const auto corners = badge->get<eng::RectTransform>()->screenCorners();
        // The badge hangs by its own top right corner, 10 units in from the screen's. At 640x960
        // that puts its right edge at 640 - 20 = 620 and its left edge at 640 - 120 = 520.
        EXPECT_NEAR(corners[2].x, float(k.w) - 10 * k.scale, 0.01f);  // top right
        EXPECT_NEAR(corners[2].y, float(k.h) - 10 * k.scale, 0.01f);
        EXPECT_NEAR(corners[0].x, float(k.w) - 60 * k.scale, 0.01f);  // bottom left
        EXPECT_NEAR(corners[0].y, float(k.h) - 40 * k.scale, 0.01f);
        const auto full = backdrop->get<eng::RectTransform>()->screenCorners();
        EXPECT_NEAR(full[0].x, 0, 0.01f);
        EXPECT_NEAR(full[2].y, float(k.h), 0.01f);
    }
}

TEST_F(Canvases, AnExpandingCanvasHoldsTheWholeDesignAreaOnEveryShape) {
    struct Case {
        int w, h;
        float scale;
    };
    // A tall phone fits the width and gains height; a tablet fits the height and gains width.
    const Case cases[] = {{320, 480, 1}, {720, 1600, 2.25f}, {1080, 2400, 3.375f}, {768, 1024, 2.1333333f}};
    Object* c = canvas();
    // The smaller of the two ratios now sets the scale: 720x1600 takes min(2.25, 3.33) = 2.25, and
    // 768x1024 takes min(2.4, 2.13) = 2.13.
    c->get<eng::CanvasScaler>()->expand = true;
    // Stands for the design area itself. At 720x1600 it is 720 wide and 1080 high, which leaves
    // 260 pixels free above and below it.
    Object* design = centred(c, Vec2(320, 480));
    for (const Case& k : cases) {
        eng::setGameAspect(k.w, k.h);
        SCOPED_TRACE(testing::Message() << k.w << "x" << k.h);
        EXPECT_NEAR(c->get<eng::CanvasScaler>()->scaleFactor(), k.scale, 1e-4f);
        const auto corners = design->get<eng::RectTransform>()->screenCorners();
        EXPECT_GE(corners[0].x, -0.01f);
        EXPECT_GE(corners[0].y, -0.01f);
        EXPECT_LE(corners[2].x, float(k.w) + 0.01f);
        EXPECT_LE(corners[2].y, float(k.h) + 0.01f);
        // It touches the screen's edges on the side that limits it.
        EXPECT_TRUE(std::abs(corners[2].x - corners[0].x - float(k.w)) < 0.01f ||
                    std::abs(corners[2].y - corners[0].y - float(k.h)) < 0.01f);
    }
}

TEST_F(Canvases, MovingTheObjectMovesTheAnchoredPositionAndBack) {
    Object* c = canvas();
    Object* w = centred(c, Vec2(40));
    auto* rt = w->get<eng::RectTransform>();
    // Called for its effect, not its result: asking for the corners brings the transform and
    // anchoredPosition into line. This first call settles the starting place, before either side
    // is moved.
    rt->screenCorners();
    // With anchors and pivot all in the middle, the local position and the anchored position are
    // the same numbers, so each direction can be checked directly.
    w->transform().setLocalPosition(eng::Vec3(30, -20, 0));
    rt->screenCorners();
    EXPECT_EQ(rt->anchoredPosition, Vec2(30, -20));
    rt->anchoredPosition = Vec2(5, 6);
    rt->screenCorners();
    EXPECT_EQ(w->transform().localPosition(), eng::Vec3(5, 6, 0));
}

TEST_F(Canvases, AButtonFiresOnReleaseOverItAsTheSelectedObject) {
    Object* c = canvas();
    Object* b = centred(c, Vec2(100, 40));
    b->add<eng::Image>();
    auto* button = b->add<eng::Button>();
    int clicks = 0;
    button->addListener([&] {
        // Checked inside the listener, because the button has to be selected already when its
        // listeners run, not just afterwards.
        EXPECT_EQ(eng::EventSystem::selected(), b);
        ++clicks;
    });
    frames(1);

    eng::Input::pushTouch(eng::TouchPhase::Began, centre());
    // The two halves of the tap are spelled out here, as tap() would leave no room to look at the
    // pressed state between them.
    frames(1);
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(clicks, 0) << "a press alone does not click";
    eng::Input::pushTouch(eng::TouchPhase::Ended, centre());
    frames(1);
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(clicks, 1);

    // The button covers x 220 to 420 and y 440 to 520 in pixels, so (5, 5) is well outside it.
    tap(centre(), Vec2(5, 5));
    EXPECT_EQ(clicks, 1) << "released away from the button";
    button->interactable = false;
    tap(centre(), centre());
    EXPECT_EQ(clicks, 1) << "not interactable";
}

TEST_F(Canvases, ADisabledImageTakesNoClicksButItsChildrenStillDo) {
    Object* c = canvas();
    Object* panel = centred(c, Vec2(200));
    auto* panelImage = panel->add<eng::Image>();
    Object* child = centred(panel, Vec2(40));
    child->add<eng::Image>();
    frames(1);
    // At two pixels a unit the panel reaches 200 pixels from the centre and the child only 40, so
    // a point 80 away lies on the panel alone.
    const Vec2 inPanelOnly = centre() + Vec2(80, 80);
    ASSERT_EQ(eng::EventSystem::hit(inPanelOnly), panel);

    panelImage->enabled = false;
    // No frame runs between these changes and the questions, so hit has to answer from the state
    // as it is now.
    EXPECT_EQ(eng::EventSystem::hit(inPanelOnly), nullptr);
    EXPECT_EQ(eng::EventSystem::hit(centre()), child);
    panel->setActive(false);
    EXPECT_EQ(eng::EventSystem::hit(centre()), nullptr) << "a deactivated object takes its children along";
}

TEST_F(Canvases, APopupBlocksTheScreenUnderItButADecorationNeverDoes) {
    Object* screen = canvas(0);
    Object* b = centred(screen, Vec2(100, 40));
    b->add<eng::Image>();
    int clicks = 0;
    b->add<eng::Button>()->addListener([&] { ++clicks; });
    Object* popup = canvas(10);
    // Stretched over the whole screen on a canvas of higher order, so it lies over the button and
    // takes the tap meant for it.
    Object* shade = widget(popup, Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0));
    auto* shadeImage = shade->add<eng::Image>();
    frames(1);

    tap(centre(), centre());
    EXPECT_EQ(clicks, 0);
    // Only the shade reaches this corner, so the answer depends on the shade alone and not on the
    // button below.
    EXPECT_TRUE(eng::EventSystem::isOverUi(Vec2(3, 3)));

    shadeImage->raycastTarget = false;  // a decoration
    tap(centre(), centre());
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(eng::EventSystem::isOverUi(Vec2(3, 3)));

    shadeImage->raycastTarget = true;
    // The shade is a raycast target again; the group sits on its canvas and overrules it for
    // everything underneath.
    popup->add<eng::CanvasGroup>()->blocksRaycasts = false;
    tap(centre(), centre());
    EXPECT_EQ(clicks, 2) << "a group that lets clicks through";
}

TEST_F(Canvases, TogglesInAGroupKeepOneOn) {
    Object* c = canvas();
    auto* group = c->add<eng::ToggleGroup>();
    std::vector<eng::Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // The toggles stand at -80, 0 and 80 units and are 60 wide, so they do not overlap and a
        // tap on the centre reaches only the second.
        Object* t = widget(c, Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(float(i - 1) * 80, 0), Vec2(60));
        t->add<eng::Image>();
        toggles.push_back(t->add<eng::Toggle>());
        toggles.back()->group = group;
    }
    toggles[0]->setIsOn(true);
    int changes = 0;
    toggles[1]->listeners.push_back([&](bool) { ++changes; });
    frames(1);

    tap(centre(), centre());  // the middle one
    EXPECT_FALSE(toggles[0]->isOn);
    EXPECT_TRUE(toggles[1]->isOn);
    // The listener hangs on the second toggle alone: one tap gives it one change, even though the
    // first toggle went off in the same move.
    EXPECT_EQ(changes, 1);
    tap(centre(), centre());
    EXPECT_TRUE(toggles[1]->isOn) << "the one that is on stays on";
    // Without this flag a tap on the toggle that is on changes nothing; with it the group may end
    // up with none on.
    group->allowSwitchOff = true;
    tap(centre(), centre());
    EXPECT_FALSE(toggles[1]->isOn);
}

// A list of 300 units in a 100-unit view, at 1 pixel a unit.
class ScrollViews : public Canvases {
protected:
    // Replaces the setup of Canvases and does not call it, so it has to call start() itself. At
    // this screen size finger movements in pixels can be compared directly with positions in
    // units.
    void SetUp() override {
        start();
        eng::setGameAspect(320, 480);
        Object* c = canvas();
        Object* view = centred(c, Vec2(100));
        view->add<eng::Image>();
        view->add<eng::Mask>();
        scroll = view->add<eng::ScrollRect>();
        // Hung by its top edge from the top of the view: y is 0 at the start of the list and grows
        // as the list moves up, to 300 - 100 = 200 at its end.
        Object* list = widget(view, Vec2(0, 1), Vec2(1, 1), Vec2(0.5f, 1), Vec2(0), Vec2(0, 300));
        content = list->get<eng::RectTransform>();
        scroll->content = content;
        frames(1);
    }
    eng::ScrollRect* scroll = nullptr;
    eng::RectTransform* content = nullptr;
};

TEST_F(ScrollViews, TheWheelScrollsWithinTheList) {
    eng::Input::pushWheel(Vec2(0, -2));
    frames(1);
    EXPECT_EQ(content->anchoredPosition.y, 0) << "the mouse is not over the list";
    eng::Input::pushTouch(eng::TouchPhase::Moved, centre());  // the mouse moves over it, no button held
    eng::Input::pushWheel(Vec2(0, -2));
    frames(1);
    // Turning the wheel down is negative, while the list moves up, so the sign flips: -2 gives
    // plus twice the sensitivity.
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 2 * scroll->wheelSensitivity);
    // The comma keeps both calls in the loop, so each turn of the wheel is handled in a frame of
    // its own.
    for (int i = 0; i < 20; ++i) eng::Input::pushWheel(Vec2(0, -3)), frames(1);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 200) << "no further than the list's end";
    // The normalized position is 0 at the end of the list, the opposite sense to
    // anchoredPosition.y.
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-5f);
}

TEST_F(ScrollViews, DraggingPastTheTopGivesWayAndSpringsBack) {
    eng::Input::pushTouch(eng::TouchPhase::Began, centre());
    frames(1);
    // The finger goes down while the list is already at its top, which pulls y below 0, outside
    // the range it may rest in.
    eng::Input::pushTouch(eng::TouchPhase::Moved, centre() - Vec2(0, 80));
    frames(1);
    const float stretched = content->anchoredPosition.y;
    EXPECT_LT(stretched, 0);
    EXPECT_GT(stretched, -80) << "an over-stretch moves less than the finger";
    eng::Input::pushTouch(eng::TouchPhase::Ended, centre() - Vec2(0, 80));
    // A second of frames for the spring to bring the list back; it closes in on 0, hence the half
    // unit of tolerance.
    frames(60);
    EXPECT_NEAR(content->anchoredPosition.y, 0, 0.5f);
}

TEST_F(ScrollViews, AFlungListCoastsAndSlowsDown) {
    eng::Input::pushTouch(eng::TouchPhase::Began, centre());
    frames(1);
    // Ten pixels a frame for four frames build up the speed. The release comes at the same point
    // as the last move, so it adds no movement of its own.
    for (int i = 1; i <= 4; ++i) {
        eng::Input::pushTouch(eng::TouchPhase::Moved, centre() + Vec2(0, 10.0f * float(i)));
        frames(1);
    }
    eng::Input::pushTouch(eng::TouchPhase::Ended, centre() + Vec2(0, 40));
    frames(1);
    // Read after the release has been handled, so whatever the list moves from here on is coasting
    // and not the finger.
    const float released = content->anchoredPosition.y;
    EXPECT_GT(scroll->velocity.y, 0);
    frames(10);
    EXPECT_GT(content->anchoredPosition.y, released);
    const float speedThen = scroll->velocity.y;
    frames(10);
    EXPECT_LT(scroll->velocity.y, speedThen);
}

TEST_F(Canvases, TheInputFieldCountsItsLimitInCharactersNotBytes) {
    Object* c = canvas();
    Object* f = centred(c, Vec2(200, 40));
    f->add<eng::Image>();
    auto* field = f->add<eng::InputField>();
    field->characterLimit = 5;
    Object* shown = centred(f, Vec2(200, 40));
    field->textComponent = shown->add<eng::Text>();
    field->text = "Rookrunner";  // written by the game, longer than the limit
    // Text written straight into the field is cut to the limit during a frame, and the visible
    // Text component is brought up to date with it.
    frames(1);
    EXPECT_EQ(field->text, "Rookr");
    EXPECT_EQ(field->textComponent->text, "Rookr");
    field->text.clear();
    std::string ended;
    field->endEditListeners.push_back([&](const std::string& s) { ended = s; });
    frames(1);
    tap(centre(), centre());
    ASSERT_TRUE(field->isFocused());

    // The five characters kept take six bytes. A limit counted in bytes would stop one letter
    // earlier, after the second l.
    eng::Input::pushText("h\xC3\xA9llo w\xC3\xB6rld");  // accents take two bytes each
    frames(1);
    EXPECT_EQ(field->text, "h\xC3\xA9llo");
    // The field is full, so one character has to go before another fits. The key is let go again
    // after the frame, so that it does not count as held.
    eng::Input::pushKey(eng::Key::Backspace, true);
    frames(1);
    eng::Input::pushKey(eng::Key::Backspace, false);
    eng::Input::pushText("\xE4\xB8\x96");  // a Japanese character, three bytes
    frames(1);
    // Again five characters, now in 1 + 2 + 1 + 1 + 3 = 8 bytes.
    EXPECT_EQ(field->text, "h\xC3\xA9ll\xE4\xB8\x96");
    eng::Input::pushKey(eng::Key::Return, true);
    frames(1);
    eng::Input::pushKey(eng::Key::Return, false);
    frames(1);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, field->text);
}

TEST_F(Canvases, ACopiedCanvasClicksItsOwnWidgets) {
    enginetest::writeFile(assets / "CanvasPrefabs/Panel.canvas.json", R"({
      "name": "Panel", "components": [{"type":"RectTransform"}, {"type":"Canvas"}, {"type":"CanvasScaler"},
                                      {"type":"KRX_TestPanel"}],
      "children": [{"name":"Ok", "components":[
          {"type":"RectTransform","size":[100,40]}, {"type":"Image"},
          {"type":"Button","onClick":[{"target":"","method":"Pressed","arg":7}]}]}]})");
    // The file is written after start(), so it is read only when the template is asked for here.
    Object* copy = Object::instantiate(eng::Resources::requireTemplate("CanvasPrefabs/Panel"));
    frames(1);
    tap(centre(), centre());
    auto* panel = copy->get<KRX_TestPanel>();
    ASSERT_NE(panel, nullptr);
    // Exactly one call, with the argument from the JSON, and on the copy's own panel: the call
    // must lead to the instance that was clicked.
    EXPECT_EQ(panel->presses, std::vector<int>{7});
    EXPECT_EQ(eng::EventSystem::selected(), &copy->transform().find("Ok")->object());
}

TEST_F(Canvases, ACallToAnUnknownMethodFailsTheLoadNamingFileAndMethod) {
    enginetest::writeFile(assets / "CanvasPrefabs/Broken.canvas.json", R"({
      "name": "Broken", "components": [{"type":"RectTransform"}, {"type":"Canvas"}, {"type":"KRX_TestPanel"}],
      "children": [{"name":"Ok", "components":[{"type":"RectTransform"}, {"type":"Image"},
          {"type":"Button","onClick":[{"target":"","method":"HS_Nowhere"}]}]}]})");
    try {
        // No tap is needed: the method name is looked up while the template loads, so a wrong one
        // shows there and not at the first click.
        eng::Resources::templateObject("CanvasPrefabs/Broken");
        FAIL() << "the template loaded";
    } catch (const eng::EngineError& e) {
        EXPECT_NE(e.message.find("Broken.canvas.json"), std::string::npos) << e.message;
        EXPECT_NE(e.message.find("HS_Nowhere"), std::string::npos) << e.message;
    }
}

TEST_F(Canvases, FontResourcesNameTheirFacesAndAMissingFaceIsNamed) {
    // The test needs both font files installed at these paths.
    enginetest::writeFile(assets / "Fonts/Title.font.json",
                          R"({"file":"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                              "fallback":["/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"]})");
    // This resource exists but the face it names does not, which is an error. A resource that does
    // not exist at all, like Fonts/None, only gives null.
    enginetest::writeFile(assets / "Fonts/Gone.font.json", R"({"file":"/nowhere/Gone.ttf"})");
    eng::Font* title = eng::Resources::font("Fonts/Title");
    ASSERT_NE(title, nullptr);
    // The first face has no Chinese characters, so this glyph can only come from the fallback.
    EXPECT_TRUE(title->hasGlyph(U'\u6771'));
    EXPECT_EQ(eng::Resources::font("Fonts/None"), nullptr);
    try {
        eng::Resources::font("Fonts/Gone");
        FAIL() << "a font without its file loaded";
    } catch (const eng::EngineError& e) {
        EXPECT_NE(e.message.find("/nowhere/Gone.ttf"), std::string::npos) << e.message;
    }
}

TEST_F(Canvases, AListStacksItsRowsAndGrowsToFitThemAsRowsAreCopiedIn) {
    eng::setGameAspect(320, 480);
    Object* c = canvas();
    // The list starts with no height, so any height found later comes from the fitter.
    Object* list = widget(c, Vec2(0, 1), Vec2(1, 1), Vec2(0.5f, 1), Vec2(0), Vec2(0, 0));
    auto* layout = list->add<eng::VerticalLayout>();
    layout->spacing = 5;
    layout->padTop = 10;
    list->add<eng::SizeFitter>();
    Object* row = widget(list, Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(0), Vec2(100, 30));
    row->add<eng::Image>();
    // A live object can be copied just like a template. The two copies go under the same list,
    // which makes three rows with the original.
    for (int i = 0; i < 2; ++i) Object::instantiate(*row, &list->transform());
    frames(1);

    EXPECT_FLOAT_EQ(list->get<eng::RectTransform>()->size().y, 10 + 3 * 30 + 2 * 5);
    const auto& rows = list->children();
    ASSERT_EQ(rows.size(), 3u);
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto corners = rows[i]->get<eng::RectTransform>()->screenCorners();
        // Each row takes 30 and a gap of 5, so the tops lie at 470, 435 and 400. The left edge is
        // at (320 - 100) / 2 = 110.
        EXPECT_FLOAT_EQ(corners[1].y, 480 - 10 - float(i) * 35) << "row " << i << " top";
        EXPECT_FLOAT_EQ(corners[1].x, 110) << "centred in the list";
    }
    rows[1]->setActive(false);
    frames(1);
    // The hidden row takes its gap with it: 10 + 60 + 5 = 75.
    EXPECT_FLOAT_EQ(list->get<eng::RectTransform>()->size().y, 10 + 2 * 30 + 5) << "hidden rows take no room";
}

// The drawing order is asked many times a frame and kept between the asks: it must follow every change that
// moves it, each made after the order was last asked.
TEST_F(Canvases, TheDrawingOrderFollowsSortingOrdersNestingAndCanvasesComingAndGoing) {
    Object* hud = canvas(5);
    Object* menu = canvas(0);
    // Asks anew at each call. No frame runs anywhere in this test, so a change has to show at the
    // very next question.
    auto order = [] {
        std::vector<std::string> names;
        for (eng::Canvas* c : eng::ui::canvasesInOrder()) names.push_back(c->object().name);
        return names;
    };
    hud->name = "hud";
    menu->name = "menu";
    EXPECT_EQ(order(), (std::vector<std::string>{"menu", "hud"}));
    hud->get<eng::Canvas>()->sortingOrder = -1;
    EXPECT_EQ(order(), (std::vector<std::string>{"hud", "menu"}));
    Object* popup = canvas(0);
    popup->name = "popup";
    // Menu and popup both have order 0; here the one made first comes first.
    EXPECT_EQ(order(), (std::vector<std::string>{"hud", "menu", "popup"}));
    popup->transform().setParent(&hud->transform(), false);  // nested: after its parent, then by its own order
    EXPECT_EQ(order(), (std::vector<std::string>{"hud", "popup", "menu"}));
    popup->get<eng::Canvas>()->sortingOrder = 1;
    // Being nested does not tie popup to hud: with order 1 it goes past menu, a separate canvas at
    // 0.
    EXPECT_EQ(order(), (std::vector<std::string>{"hud", "menu", "popup"}));
    Object::destroyNow(menu);
    EXPECT_EQ(order(), (std::vector<std::string>{"hud", "popup"}));
    Object* copy = Object::instantiate(*hud);
    copy->name = "copy";
    // Copying hud copies the popup inside it too. The two at -1 come first, then both popups at 1;
    // only the copied root was renamed.
    EXPECT_EQ(order(), (std::vector<std::string>{"hud", "copy", "popup", "popup"}));
}

// Layout visits only what it has to, read off the tree once: rows copied in, fitters added and widgets moved
// between frames must still be laid out, and a hidden branch must not.
TEST_F(Canvases, LayoutFollowsRowsFittersAndWidgetsAddedOrMovedAfterTheFirstFrame) {
    eng::setGameAspect(320, 480);
    Object* c = canvas();
    Object* list = widget(c, Vec2(0, 1), Vec2(1, 1), Vec2(0.5f, 1), Vec2(0), Vec2(0, 0));
    list->add<eng::VerticalLayout>();
    Object* row = widget(list, Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(0), Vec2(100, 30));
    frames(1);
    auto height = [&] { return list->get<eng::RectTransform>()->size().y; };
    // The layout alone places the rows; the list's own height changes only once a fitter is there.
    EXPECT_FLOAT_EQ(height(), 0) << "no fitter yet";
    list->add<eng::SizeFitter>();
    frames(1);
    EXPECT_FLOAT_EQ(height(), 30);
    Object::instantiate(*row, &list->transform());
    frames(1);
    // Two rows of 30; this layout sets no spacing or padding, so nothing is added.
    EXPECT_FLOAT_EQ(height(), 60);
    Object* holder = widget(c, Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(0), Vec2(10, 10));
    // The list moves to a new parent, which is then hidden, and gets a third row, all before the
    // next frame. The height must stay at 60 while hidden and reach 3 * 30 = 90 once the holder is
    // shown.
    list->transform().setParent(&holder->transform(), false);
    holder->setActive(false);
    Object::instantiate(*row, &list->transform());
    frames(1);
    EXPECT_FLOAT_EQ(height(), 60) << "a hidden branch is not laid out";
    holder->setActive(true);
    frames(1);
    EXPECT_FLOAT_EQ(height(), 90);
}

TEST_F(Canvases, ACrossFadeRunsOnRealTimeWhenItIgnoresTheTimeScale) {
    Object* c = canvas();
    auto* cloud = centred(c, Vec2(50))->add<eng::Image>();
    auto* frozen = centred(c, Vec2(50))->add<eng::Image>();
    // Game time stops but frames still pass in real time, which separates the two fades: the last
    // argument tells whether the time scale is ignored.
    eng::Time::setTimeScale(0);
    cloud->crossFadeAlpha(0.5f, 4, true);
    frozen->crossFadeAlpha(0.5f, 4, false);
    frames(120);
    // 120 frames are 2 of the 4 seconds, so half of the way from 1 to 0.5 is done: 0.75.
    EXPECT_NEAR(cloud->drawnAlpha(), 0.75f, 0.01f);
    EXPECT_EQ(frozen->drawnAlpha(), 1) << "game time stands still";
    frames(150);
    // 270 frames in all make 4.5 seconds, past the end of the fade, so the value must be exactly
    // the target.
    EXPECT_EQ(cloud->drawnAlpha(), 0.5f);
    EXPECT_EQ(cloud->color.a, 1) << "the colour itself is untouched";
    cloud->crossFadeAlpha(1, 0, true);
    EXPECT_EQ(cloud->drawnAlpha(), 1) << "no duration: at once";
}

}  // namespace
