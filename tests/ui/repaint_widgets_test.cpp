// The repaint pass's widgets: the button's draw forms, animations and touches, the progress bar's fills,
// the fling scroller with its edge spring, and the sprite sheet's frames.

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/constants.h"
#include "repaint_fixture.h"
#include "ui/repaint_button.h"
#include "ui/repaint_progress_bar.h"
#include "ui/repaint_scroller.h"
#include "ui/repaint_sprite_sheet.h"

namespace {

// The button takes its animation kinds as plain ints, so the enum values are cast once here. With
// both at None a button still spends its first drawn frame ending the start-up.
constexpr int kStartNone = int(STARTUP_ANIMATION_TYPE::None);
constexpr int kIdleNone = int(STATIC_ANIMATION_TYPE::None);
const eng::Color kWhite(1, 1, 1, 1);

// Keeps the id of each click in order, so a test can tell both which button clicked and how often.
struct Clicks : ButtonClickListner {
    std::vector<int> ids;
    void OnButtonClick(KRX_Button& b) override { ids.push_back(b.getID()); }
};

// Stores what the scroller reports so that a test can compare it afterwards. Scrolls past the view
// rectangle are accepted and dropped, since no test here looks at them.
struct Gestures : KRX_GestureDetector {
    std::vector<eng::Vec2> scrolls;
    std::vector<eng::Vec4> flings;  // start x, start y, velocity x, velocity y
    // Counts the releases that did not turn into a fling; the fling test expects exactly one of
    // the two reports for each release.
    int bounceChecks = 0;
    void OnScroll(float x, float y) override { scrolls.emplace_back(x, y); }
    void OnFling(float sx, float sy, float vx, float vy) override { flings.emplace_back(sx, sy, vx, vy); }
    void OnViewRectBounceChecking() override { ++bounceChecks; }
    void onOutOfRectScroll() override {}
};

// Covers the full 320 by 480 screen, so a touch checked against it is not turned away for its
// position.
const eng::Rect kWholeScreen{0, 0, 320, 480};

}  // namespace

// ---- button ----

TEST_F(RepaintTest, AButtonFromTheShortConstructorsShowsOnlyThroughItsPlainDrawInsetWhileHeld) {
    boot();
    auto white = plain(kWhite);
    KRX_Button b(white.get(), 3, 10, 10, 60, 40);
    EXPECT_FALSE(drawn([&] { b.Draw(); }).lit(40, 30));
    EXPECT_TRUE(drawn([&] { b.Draw_Button(); }).lit(40, 30));
    // The press lands inside the button, which spans 10 to 70 across and 10 to 50 down, and it
    // stays held for the next draw.
    b.checkBounce(40, 30, eng::TouchPhase::Began);
    const DrawnFrame held = drawn([&] { b.Draw_Button(); });
    // Point 12 is 2 pixels in from the edge and point 17 is 7 in. The first must go dark and the
    // second stay lit, so the held inset lies between the two; the wobble test below measures it
    // as 5.
    EXPECT_FALSE(held.lit(12, 12));
    EXPECT_TRUE(held.lit(17, 17));
    KRX_Button bare(4, 10, 10, 60, 40);
    EXPECT_FALSE(drawn([&] { bare.Draw_Button(); }).lit(40, 30)) << "no texture, nothing drawn";
    // The press above was never released, and this flag is static, so it is cleared by hand to
    // keep it from reaching later tests.
    KRX_Constants::isButtonClicked = false;
}

TEST_F(RepaintTest, ADisabledButtonIsDrawnFadedAndThePassColourIsPutBack) {
    boot();
    auto white = plain(kWhite);
    KRX_Button b(white.get(), 0, 10, 10, 60, 40);
    b.setEnable(false);
    eng::Color after;
    // The colour is read inside the drawing callback, straight after the button, while the pass is
    // still running; read later it would not show what the button left behind.
    const DrawnFrame f = drawn([&] {
        b.Draw_Button();
        after = eng::Gui::color();
    });
    // White at 0.6 strength over the dark frame gives 0.6 x 255 = 153.
    EXPECT_NEAR(f.at(40, 30)[0], 153, 3);
    EXPECT_EQ(after, kWhite);
}

TEST_F(RepaintTest, AHeldButtonWobblesInsideItsInsetAndAReleaseClicksOnceThenWobblesForThreeSeconds) {
    boot();
    auto white = plain(kWhite);
    Clicks clicks;
    const eng::Rect rect{100, 100, 80, 40};
    // Neither a start-up nor an idle animation is asked for, so any change of size seen below
    // comes from the touch alone.
    KRX_Button b(rect, white.get(), 7, 0, false, 0, {0, 0}, kStartNone, 0, kIdleNone, 0, 0);
    b.setListener(&clicks);
    // One draw is needed even without a start-up animation, because the start-up flag is cleared
    // by drawing.
    frames(1, [&] { b.Draw(); });
    EXPECT_FALSE(b.bStartupAnim);
    EXPECT_EQ(b.getCurrentDimension(), rect);

    b.checkBounce(140, 120, eng::TouchPhase::Began);
    EXPECT_TRUE(KRX_Constants::isButtonClicked);
    frames(1, [&] { b.Draw(); });
    // An inset of 5 on each side turns 80 by 40 at 100, 100 into 70 by 30 at 105, 105.
    EXPECT_EQ(b.getCurrentDimension(), (eng::Rect{105, 105, 70, 30})) << "the wobble starts at rest";
    // Both extremes begin at the resting width of 70, so they move only if the wobble really goes
    // below or above it.
    float narrowest = 70, widest = 70;
    frames(30, [&] {
        b.Draw();
        narrowest = std::min(narrowest, b.getCurrentDimension().width);
        widest = std::max(widest, b.getCurrentDimension().width);
    });
    // Half a second of frames must take the width at least 7 below rest and more than 5 above it,
    // yet never past the button's full 80.
    EXPECT_LT(narrowest, 63);
    EXPECT_GT(widest, 75);
    EXPECT_LE(widest, 80);

    b.checkBounce(140, 120, eng::TouchPhase::Ended);
    EXPECT_EQ(clicks.ids, std::vector<int>{7});
    EXPECT_FALSE(KRX_Constants::isButtonClicked);
    // At 60 frames a second 170 frames are about 2.83 s, and the 15 that follow make 3.08 s, so
    // the two checks stand on either side of the 3 s limit.
    frames(170, [&] { b.Draw(); });
    EXPECT_TRUE(b.isBtnUp) << "still wobbling before 3 s";
    frames(15, [&] { b.Draw(); });
    EXPECT_FALSE(b.isBtnUp);
    // The resting rectangle is compared after one more draw, once the wobble flag is down.
    frames(1, [&] { b.Draw(); });
    EXPECT_EQ(b.getCurrentDimension(), rect);
}

TEST_F(RepaintTest, OnlyAPressAndAReleaseInsideAnEnabledButtonClick) {
    boot();
    auto white = plain(kWhite);
    struct Case {
        const char* what;
        bool enabled;
        eng::Vec2 press, release;
        bool held, clicked;
    } cases[] = {
        {"inside", true, {140, 120}, {150, 130}, true, true},
        {"released outside", true, {140, 120}, {300, 300}, true, false},
        {"pressed outside", true, {20, 20}, {140, 120}, false, false},
        {"disabled", false, {140, 120}, {140, 120}, false, false},
    };
    // Each case gets its own button and listener, so neither a held state nor a click is carried
    // over from the case before.
    for (const Case& c : cases) {
        Clicks clicks;
        KRX_Button b(white.get(), 1, 100, 100, 80, 40);
        b.setListener(&clicks);
        b.setEnable(c.enabled);
        b.checkBounce(c.press.x, c.press.y, eng::TouchPhase::Began);
        // A press outside or on a disabled button must not take hold. The later release then finds
        // nothing to click, even when it lands inside.
        EXPECT_EQ(b.isBtnDown, c.held) << c.what;
        b.checkBounce(c.release.x, c.release.y, eng::TouchPhase::Ended);
        EXPECT_FALSE(b.isBtnDown) << c.what;
        EXPECT_EQ(clicks.ids.size(), c.clicked ? 1u : 0u) << c.what;
        // The shared flag has to be down after each release, also after one that lands outside;
        // otherwise a press that was dragged away would leave it raised.
        EXPECT_FALSE(KRX_Constants::isButtonClicked) << c.what;
    }
}

TEST_F(RepaintTest, AZoomingButtonGrowsFromItsCentreThenBouncesIdlyAfterEachPeriod) {
    boot();
    auto white = plain(kWhite);
    const eng::Rect rect{100, 100, 80, 40};
    // The start-up lasts 0.5 s. The idle bounce gets 0.5 s of movement and 0.5 s of rest, which
    // makes a period of 1 s.
    KRX_Button b(rect, white.get(), 0, 0, false, 0, {0, 0}, int(STARTUP_ANIMATION_TYPE::ZoomInBounce), 0.5f,
                 int(STATIC_ANIMATION_TYPE::customBounce), 0.5f, 0.5f);
    frames(1, [&] { b.Draw(); });
    const eng::Rect first = b.getCurrentDimension();
    EXPECT_LT(first.width, 10);
    // The centre stays at 100 + 80 / 2 = 140 across and 100 + 40 / 2 = 120 down while the size is
    // still close to nothing, which shows that the growth is not from a corner.
    EXPECT_FLOAT_EQ(first.x + first.width / 2, 140);
    EXPECT_FLOAT_EQ(first.y + first.height / 2, 120);
    frames(36, [&] { b.Draw(); });
    // After 37 frames, about 0.62 s, the 0.5 s start-up is over. This getter reads false at that
    // point, and the idle animation's flag is up.
    EXPECT_FALSE(b.getStartupAnimFinished());
    EXPECT_TRUE(b.bStaticAnim);
    bool restedThroughFirstPeriod = true;
    // These 50 frames are about 0.83 s, which ends inside the first idle period of 1 s, so the
    // rectangle may not move at all.
    frames(50, [&] {
        b.Draw();
        restedThroughFirstPeriod = restedThroughFirstPeriod && b.getCurrentDimension() == rect;
    });
    EXPECT_TRUE(restedThroughFirstPeriod);
    float widest = 0;
    // Another 60 frames reach about 1.83 s of idling, past the period's end and through the bounce
    // that follows it.
    frames(60, [&] {
        b.Draw();
        widest = std::max(widest, b.getCurrentDimension().width);
    });
    // The full growth would be 80 + 8 = 88; the limit of 84 asks for at least half of it, as
    // sampled frames may miss the peak.
    EXPECT_GT(widest, 84) << "the idle bounce grows it by up to 8 pixels";
}

TEST_F(RepaintTest, AButtonComingFromTheTopLandsWithASquashOnItsPlace) {
    boot();
    auto white = plain(kWhite);
    const eng::Rect rect{100, 100, 80, 40};
    KRX_Button b(rect, white.get(), 0, 0, false, 0, {0, 0}, int(STARTUP_ANIMATION_TYPE::Comingfrom_Top), 0.5f,
                 kIdleNone, 0, 0);
    // The button starts at y = -40, above the screen, and lands at y = 100, the y of its own
    // rectangle.
    b.setAnimProperties(-40, 100, 0);
    float highest = 1000, tallest = 0;
    // The 40 frames last about 0.67 s, enough for the whole 0.5 s start-up. Y grows downwards, so
    // the highest position is the smallest y.
    frames(40, [&] {
        b.Draw();
        highest = std::min(highest, b.getCurrentDimension().y);
        tallest = std::max(tallest, b.getCurrentDimension().height);
    });
    EXPECT_LT(highest, -30);
    // The resting height is 40, so anything above 41 can only come from the stretch on landing.
    EXPECT_GT(tallest, 41);
    EXPECT_FALSE(b.bStartupAnim);
    frames(1, [&] { b.Draw(); });
    EXPECT_EQ(b.getCurrentDimension(), rect);
}

TEST_F(RepaintTest, AnIdleSpinTurnsItsTurnsOverItsLengthAndRestsUntilThePeriodEnds) {
    boot();
    auto white = plain(kWhite);
    KRX_Button b({100, 100, 80, 40}, white.get(), 0, 0, false, 0, {0.5f, 0.5f}, kStartNone, 0,
                 int(STATIC_ANIMATION_TYPE::cubicRotation), 1, 0.5f);
    // Two turns per spin make 2 x 360 = 720 degrees, the upper limit checked below.
    b.setAnimRotSpeed(2);
    std::vector<float> angles;
    frames(1 + 90 + 150, [&] {
        b.Draw();
        angles.push_back(b.fRotationAngle);
    });
    // Frame 0 ends the start-up, the first 1.5 s period rests, then 1 s of spinning and 0.5 s of rest.
    const size_t spinStart =
        size_t(std::find_if(angles.begin(), angles.end(), [](float a) { return a > 0; }) - angles.begin()) - 1;
    // The spin's own first frame still has angle 0, so the start is counted one before the first
    // positive angle. At 60 frames a second, 1.5 s are 90 frames.
    EXPECT_NEAR(float(spinStart), 90, 1);
    const float most = *std::max_element(angles.begin(), angles.end());
    // Frames sample the spin, so the last one may fall a little short of 720. The angle must not
    // pass 720 either, so turns do not add up from one spin to the next.
    EXPECT_GT(most, 700);
    EXPECT_LE(most, 720);
    // Thirty frames are 0.5 s of the 1 s spin. The ease is symmetrical about its middle, so 360 of
    // the 720 degrees are done.
    EXPECT_NEAR(angles[spinStart + 30], 360, 1) << "half the turns at half the length";
    // Seventy-five frames are 1.25 s after the start, within the 0.5 s of rest. The angle is back
    // to exactly 0 and not left at 720.
    EXPECT_EQ(angles[spinStart + 75], 0) << "resting after the spin";
}

// ---- progress bar ----

TEST_F(RepaintTest, TheFillerCoversTheProgressShareFromItsSide) {
    boot();
    const eng::Rect filler{20, 100, 200, 40};
    struct Case {
        int direction;
        float progress;
        eng::Rect drawn;
        float cropX, cropY, cropW, cropH;
    } cases[] = {
        {1, 0.25f, {20, 100, 50, 40}, 0, 0, 0.25f, 1},
        {2, 0.25f, {170, 100, 50, 40}, 0.75f, 0, 0.25f, 1},
        {3, 0.25f, {20, 130, 200, 10}, 0, 0.75f, 1, 0.25f},
        {1, 1.7f, {20, 100, 200, 40}, 0, 0, 1, 1},
        {1, -1, {20, 100, 0, 40}, 0, 0, 0, 1},
    };
    // Direction 1 fills from the left, 2 from the right and 3 from the bottom. With a quarter of
    // 200 the filler is 50 wide, so from the right it begins at 20 + 200 - 50 = 170. Progress is
    // held between 0 and 1: 1.7 draws the full bar and -1 a bar of no width.
    for (const Case& c : cases) {
        // Both textures are null, since only the computed rectangles and crops matter here; the
        // bar has to work them out without anything to draw.
        KRX_PrograssBar bar(nullptr, {10, 90, 220, 60}, nullptr, filler, c.direction, 0, 1, {0, 0, 1, 1});
        frames(1, [&] { bar.draw(c.progress); });
        EXPECT_EQ(bar.getFillerdimensions(), c.drawn) << c.direction << " " << c.progress;
        EXPECT_EQ(bar.ImgCropX, c.cropX);
        EXPECT_EQ(bar.ImgCropY, c.cropY);
        EXPECT_EQ(bar.ImgCropWidth, c.cropW);
        EXPECT_EQ(bar.ImgCropHeight, c.cropH);
        // The container keeps its rectangle whatever the progress is; only the filler shrinks.
        EXPECT_EQ(bar.getContainerDimensions(), (eng::Rect{10, 90, 220, 60}));
    }
}

TEST_F(RepaintTest, AHalfFullBarShowsItsFillerOverTheLeftHalfOfItsContainer) {
    boot();
    auto grey = plain(eng::Color(0.5f, 0.5f, 0.5f, 1));
    auto red = plain(eng::Color(1, 0, 0, 1));
    KRX_PrograssBar bar(grey.get(), {20, 100, 200, 40}, red.get(), {20, 100, 200, 40}, 1, 0, 1, {0, 0, 1, 1});
    // Half of 200 is 100, so the red ends at x = 120. The probe at 60 is on the filler and the one
    // at 180 on the bare container, whose grey is 0.5 x 255, about 128.
    const DrawnFrame f = drawn([&] { bar.draw(0.5f); });
    EXPECT_TRUE(f.red(60, 120));
    EXPECT_NEAR(f.at(180, 120)[0], 128, 3);
    EXPECT_NEAR(f.at(180, 120)[1], 128, 3);
    // The bar ends at y = 140, so y = 160 must stay dark.
    EXPECT_FALSE(f.lit(60, 160));
}

// ---- scroller ----

TEST_F(RepaintTest, DragsInsideTheViewReportIncrementsCountedDownwards) {
    boot();
    Gestures g;
    // The first number is how far a scroll may run past a bound, and the pair is the least speed
    // on each axis that still counts as a fling.
    KRX_Scroller s(120, {5, 5}, kScrollBoth);
    s.setListener(&g);
    s.handleTouch({100, 300}, eng::TouchPhase::Began, kWholeScreen);
    frames(1, [] {});
    // Touch points count y up from the bottom, while the scroller reports it downwards: from 300
    // to 290 is -10 for the touch and +10 in the report.
    s.handleTouch({110, 290}, eng::TouchPhase::Moved, kWholeScreen);
    frames(1, [] {});
    s.handleTouch({105, 295}, eng::TouchPhase::Moved, kWholeScreen);
    ASSERT_EQ(g.scrolls.size(), 2u);
    EXPECT_EQ(g.scrolls[0], eng::Vec2(10, 10)) << "the finger went right and down the screen";
    EXPECT_EQ(g.scrolls[1], eng::Vec2(-5, -5)) << "each increment counts from the previous point";
    // The view's top 100 pixels only: a touch 300 pixels up from the bottom lies below it.
    s.handleTouch({105, 295}, eng::TouchPhase::Moved, {0, 0, 320, 100});
    // The touch is 480 - 295 = 185 pixels from the top, outside a view that ends at 100, so the
    // count stays at two.
    EXPECT_EQ(g.scrolls.size(), 2u);
}

TEST_F(RepaintTest, OnlyAReleaseFasterThanTheMinimumAlongTheScrolledAxisFlings) {
    boot();
    struct Case {
        const char* what;
        int type;
        eng::Vec2 lastMove;  // over one frame, touch pixels
        float seconds;       // since the point before the release (a frame lasts at most 0.1 s)
        bool flings;
    } cases[] = {
        {"fast to the right", kScrollHorizontal, {30, 0}, 1.0f / 60, true},
        {"fast to the left", kScrollHorizontal, {-30, 0}, 1.0f / 60, true},
        {"slow", kScrollHorizontal, {0.3f, 0}, 0.1f, false},
        {"fast across a horizontal scroller", kScrollHorizontal, {0, 30}, 1.0f / 60, false},
        {"fast along a vertical one", kScrollVertical, {0, 30}, 1.0f / 60, true},
        {"both ways, fast on one axis", kScrollBoth, {0, 30}, 1.0f / 60, true},
        {"released with no time since the last point", kScrollBoth, {30, 30}, 0, false},
    };
    for (const Case& c : cases) {
        Gestures g;
        KRX_Scroller s(120, {5, 5}, c.type);
        s.setListener(&g);
        s.handleTouch({100, 200}, eng::TouchPhase::Began, kWholeScreen);
        // The clock moves only by this step. Where it is skipped, press and release share one
        // moment, and the scroller must report no fling although there is no time to divide by.
        if (c.seconds > 0) eng::App::stepFrame(c.seconds);
        s.handleTouch(eng::Vec2(100, 200) + c.lastMove, eng::TouchPhase::Ended, kWholeScreen);
        // Speed is the last move over the time since the point before: 30 pixels in 1/60 s are
        // 1800 a second, while 0.3 in 0.1 s are 3, below the minimum of 5.
        ASSERT_EQ(g.flings.size(), c.flings ? 1u : 0u) << c.what;
        EXPECT_EQ(g.bounceChecks, c.flings ? 0 : 1) << c.what;
        if (!c.flings) continue;
        const eng::Vec4 f = g.flings[0];
        // Dividing by 1/60 s is multiplying by 60. The axis that a one-way scroller does not
        // follow has to be reported as 0.
        const float vx = c.type == kScrollVertical ? 0 : c.lastMove.x * 60;
        const float vy = c.type == kScrollHorizontal ? 0 : -c.lastMove.y * 60;  // counted downwards
        EXPECT_NEAR(f.z, vx, 1) << c.what;
        EXPECT_NEAR(f.w, vy, 1) << c.what;
    }
}

TEST_F(RepaintTest, AFlingEasesOutOverFiveSecondsAndOnePastABoundSpringsBackInOneSecond) {
    boot();
    KRX_Scroller s(120, {5, 5}, kScrollHorizontal);
    // Starts a fling at 0 with x allowed from 0 to 100, and returns the last position and the
    // number of frames it ran. The speed comes from mVelocity, which is set directly because the
    // call itself passes none.
    auto flingFrom = [&](float velocity) {
        s.mVelocity = {velocity, 0};
        s.fling(0, 0, 0, 0, 0, 100, 0, 0);
        float x = 0;
        int frameCount = 0;
        // A fling lasts 5 s, or 300 frames, so 400 are enough to see it end. The position is kept
        // only while the fling runs, so the last one remains.
        frames(400, [&] {
            if (!s.computeFlingScroller()) return;
            x = s.getFlingX();
            ++frameCount;
        });
        return std::pair{x, frameCount};
    };

    auto [inside, insideFrames] = flingFrom(80);
    EXPECT_NEAR(inside, 80, 0.01f) << "the whole travel is one second's worth of speed";
    EXPECT_NEAR(insideFrames, 300, 2);
    // The fling came to rest at 80, within 0 to 100, so there is nothing to spring back from.
    EXPECT_FALSE(s.CalcEdgeEffect());

    auto [past, pastFrames] = flingFrom(400);
    // A speed of 400 would carry it to 400, but it is stopped at 100 + 120 = 220, and therefore
    // before its 300 frames are over.
    EXPECT_EQ(past, 220) << "stopped at the bound plus the edge distance";
    EXPECT_LT(pastFrames, 300);
    EXPECT_EQ(s.mClampedPos.x, 220);
    int springFrames = 0;
    float x = 0;
    frames(120, [&] {
        if (!s.CalcEdgeEffect()) return;
        x = s.getEdgeX();
        ++springFrames;
    });
    // One second is 60 frames, and the frame that sets the final position makes 61.
    EXPECT_NEAR(springFrames, 61, 2);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(s.getEdgeY(), 0) << "the axis in range stays put";
}

// Single precision, multiplied in the written order: (to - from) x u x (2 - u) and (to - from) x u^2 differ
// from the other groupings in the last bit on these inputs.
TEST_F(RepaintTest, TheScrollersEasesRoundAsTheirFormulasAreWritten) {
    boot();
    // The plain results are 3 x 7 / 10 = 2.1, 3 x 0.2 x 1.8 = 1.08 and 5 x 0.1 x 0.1 = 0.05. The
    // long literals name the exact floats, and EXPECT_EQ allows no tolerance, so regrouping a
    // formula fails here.
    EXPECT_EQ(KRX_Scroller::lineartwean(7, 0, 3, 10), 2.0999999f);
    EXPECT_EQ(KRX_Scroller::easeOutQuad(2, 0, 3, 10), 1.08000004f);
    EXPECT_EQ(KRX_Scroller::easeInQuad(1, 0, 5, 10), 0.0500000045f);

    KRX_Scroller s(120, {5, 5}, kScrollHorizontal);
    // A speed of 3 gives a travel of 3, so the fling repeats the easeOutQuad case above: a fifth
    // of the way in time is 3 x 0.2 x 1.8 = 1.08.
    s.mVelocity = {3, 0};
    s.fling(0, 0, 0, 0, 0, 100, 0, 0);
    s.fFlingTimeInterval = 1;  // a fifth of the fling
    EXPECT_EQ(s.getFlingX(), 1.08000004f);
    // Position 0 lies below the lower bound of 3, so the spring runs from 0 to 3 and again meets
    // the same numbers.
    s.checkOutOfEdge(0, 0, 3, 10, 0, 0);
    s.fEdgeTimeInterval = 0.6f;  // a fifth of the spring
    EXPECT_EQ(s.getEdgeX(), 1.08000004f);
}

// ---- sprite sheet ----

TEST_F(RepaintTest, ATwoByFourSheetAtOneSecondShowsEightFramesASecondTopRowFirstAndWraps) {
    boot();
    // Frame 0 (top left) red, every other frame green.
    std::vector<uint8_t> px;
    // The pixels are listed row by row from the top left, four to a row, so each pixel is one
    // frame of the sheet.
    for (int i = 0; i < 8; ++i) px.insert(px.end(), {uint8_t(i == 0 ? 255 : 0), uint8_t(i == 0 ? 0 : 255), 0, 255});
    auto sheet = eng::Texture::fromPixels(4, 2, std::move(px));
    KRX_Sprites s(sheet.get(), 3, 1.0f, 2, 4, {40, 40, 80, 80});
    // The crop counts y from the bottom of the texture, so the top row starts at 0.5.
    EXPECT_EQ(s.cropRect, (eng::Rect{0, 0.5f, 0.25f, 0.5f}));
    EXPECT_TRUE(drawn([&] { s.draw(); }).red(80, 80));
    std::vector<int> seen{s.getFramNumber()};
    // A frame of the sheet lasts 1 / 8 s, or 7.5 draws, so 64 draws go through all eight and just
    // back into frame 0.
    frames(64, [&] {
        s.draw();
        if (s.getFramNumber() != seen.back()) seen.push_back(s.getFramNumber());
        // Frame 5 is in the second row, second column: x = 1 x 0.25 and y = 0.
        if (s.getFramNumber() == 5) {
            EXPECT_EQ(s.cropRect, (eng::Rect{0.25f, 0, 0.25f, 0.5f}));
        }
    });
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 0}));
    // Twelve more draws, 0.2 s, leave the red frame 0, so that the stopped picture below is a
    // green one.
    frames(12, [&] { s.draw(); });
    // Passing false is what halts the animation; the sheet goes on being drawn with the frame it
    // had reached.
    s.setStop(false);
    const int stopped = s.getFramNumber();
    EXPECT_TRUE(drawn([&] { s.draw(); }).green(80, 80));
    frames(30, [&] { s.draw(); });
    EXPECT_EQ(s.getFramNumber(), stopped);
}

TEST_F(RepaintTest, EachFrameOfASheetIsCutAtItsExactFraction) {
    boot();
    auto sheet = plain(kWhite);
    KRX_Sprites s(sheet.get(), 10, 1.0f, 1, 10, {0, 0, 10, 10});
    // Stays empty if the last frame never comes up, so the test fails on that instead of comparing
    // a crop that was never taken.
    std::optional<eng::Rect> last;
    frames(60, [&] {
        s.draw();
        if (s.getFramNumber() == 9) last = s.cropRect;
    });
    ASSERT_TRUE(last);
    // Computed as 9 x 0.1f the result would round to the float just above 0.9f, and this exact
    // comparison would fail; 9 / 10 gives 0.9f itself.
    EXPECT_EQ(last->x, 0.9f) << "nine tenths, rounded once";
    EXPECT_EQ(last->width, 0.1f);
}
