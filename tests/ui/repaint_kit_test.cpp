// The repaint pass's drawing kit: design and screen pixels both ways, the texture cache (loading, forced
// loads, drawing forms, mirroring) and the label drawer (sizes, layers, what it leaves of the transform).

#include <cmath>

#include "core/constants.h"
#include "economy/more_games_page.h"
#include "repaint_fixture.h"
#include "shell_fixture.h"
#include "ui/label_drawer.h"
#include "ui/texture_cache.h"
#include "ui/ui_common_func.h"

namespace {

// A cache key is the asset's path without its extension; shippedPng() adds ".png" to read the raw
// bytes of the same picture.
constexpr const char* kShippedPicture = "Textures/sky";
constexpr const char* kMissingPicture = "Images/UI/NoSuchPicture";

std::vector<uint8_t> shippedPng() {
    return *eng::Resources::bytes(std::string(kShippedPicture) + ".png");
}

// A row of 8 x 1 pixels: red on the left half, green on the right.
std::unique_ptr<eng::Texture> halvesRedGreen() {
    std::vector<uint8_t> px;
    for (int i = 0; i < 8; ++i) px.insert(px.end(), {uint8_t(i < 4 ? 255 : 0), uint8_t(i < 4 ? 0 : 255), 0, 255});
    return eng::Texture::fromPixels(8, 1, std::move(px));
}

}  // namespace

// At 720 x 1280 the two axes scale differently, 2.25 pixels to a unit across and about 2.67 down,
// so a mix-up of the axes shows. The tight tolerance also rules out rounding to whole pixels on
// the way: 37.5 units are 84.375 pixels, and 84 would come back as 37.33.
TEST_F(RepaintTest, ScreenPixelsGoBackToTheDesignUnitsTheyCameFrom) {
    boot(720, 1280);
    EXPECT_EQ(KRX_UIcommonFunc::reScaleX(720), 320.0f);
    EXPECT_EQ(KRX_UIcommonFunc::reScaleY(1280), 480.0f);
    for (float x : {0.0f, 1.0f, 37.5f, 112.0f, 319.0f})
        EXPECT_NEAR(KRX_UIcommonFunc::reScaleX(KRX_UIcommonFunc::ScaleX(x)), x, 1e-4f);
    for (float y : {0.0f, 13.0f, 240.0f, 479.0f})
        EXPECT_NEAR(KRX_UIcommonFunc::reScaleY(KRX_UIcommonFunc::ScaleY(y)), y, 1e-4f);
}

// An entry in the cache may hold no picture. A plain load looks just at whether the key is
// present, so a failed entry stays empty until a forced load replaces it.
TEST_F(RepaintTest, AFailedLoadIsKeptUntilALoadIsForced) {
    boot();
    KRX_Textures cache;
    cache.LoadTexture(kMissingPicture);
    // GetTexture() gives null both for a failed load and for an unknown key; the count in the
    // dictionary tells the two apart.
    ASSERT_EQ(cache.ImageDict.count(kMissingPicture), 1u);
    EXPECT_EQ(cache.GetTexture(kMissingPicture), nullptr);
    cache.LoadTextureByData(shippedPng(), kMissingPicture);
    EXPECT_EQ(cache.GetTexture(kMissingPicture), nullptr) << "a plain load of a present key changes nothing";
    cache.forceLoadTextureByData(shippedPng(), kMissingPicture);
    ASSERT_NE(cache.GetTexture(kMissingPicture), nullptr);
    EXPECT_EQ(cache.GetTexture(kMissingPicture)->width(), eng::Resources::texture(kShippedPicture)->width());

    cache.LoadTexture(kShippedPicture);
    // A picture loaded by path is the very texture the engine's resources hold, whereas one made
    // from bytes is a separate texture, which is why the check above compares widths and not
    // pointers.
    EXPECT_EQ(cache.GetTexture(kShippedPicture), eng::Resources::texture(kShippedPicture));
    cache.forceLoadTextureByData({'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}, kShippedPicture);
    EXPECT_EQ(cache.GetTexture(kShippedPicture), nullptr) << "bytes that do not decode leave an empty entry";
    cache.LoadTexture(kShippedPicture);
    EXPECT_EQ(cache.GetTexture(kShippedPicture), nullptr);
    cache.forceLoadTexture(kShippedPicture);
    EXPECT_EQ(cache.GetTexture(kShippedPicture), eng::Resources::texture(kShippedPicture));
    EXPECT_EQ(cache.GetTexture("never asked for"), nullptr);
}

// The handle is an eng::Ref, which tests empty once its texture has been destroyed, so holding it
// across the replacement shows whether the cache freed the old picture.
TEST_F(RepaintTest, APictureMadeFromBytesThatIsReplacedIsFreedNotLeftDangling) {
    boot();
    KRX_Textures cache;
    cache.forceLoadTextureByData(shippedPng(), "profile picture");
    const eng::Ref<eng::Texture> first = cache.GetTexture("profile picture");
    ASSERT_TRUE(first);
    cache.forceLoadTextureByData(shippedPng(), "profile picture");
    EXPECT_FALSE(first) << "the handle to the replaced picture tests empty";
    EXPECT_TRUE(cache.GetTexture("profile picture"));
}

TEST_F(RepaintTest, ACachedPictureDrawsOverItsRectangleAndAnUnknownKeyDrawsNothing) {
    boot();
    auto white = plain(eng::Color(1, 1, 1, 1));
    KRX_Textures cache;
    // The dictionary takes a plain pointer while the test keeps the ownership. The texture is
    // declared before the cache, so it is destroyed after it.
    cache.ImageDict["white"] = white.get();
    cache.LoadTexture(kMissingPicture);
    // On the default 320 x 480 screen a design unit is one pixel, so the rectangles and the points
    // checked below use the same numbers.
    const DrawnFrame f = drawn([&] {
        cache.DrawTexture("white", 10, 20, 40, 30);
        cache.DrawTexture("unknown", 100, 100, 50, 50);
        cache.DrawTexture(kMissingPicture, {100, 200, 50, 50}, false);
        cache.DrawTexture_coords("unknown", {100, 300, 50, 50}, {0, 0, 1, 1});
        cache.DrawTextureFromCenter("unknown", {200, 400, 50, 50}, 30, {0, 0});
    });
    // The rectangle covers x 10 to 50 and y 20 to 50: the first point lies inside it, the second 5
    // pixels below it and the third 5 pixels to its right.
    EXPECT_TRUE(f.lit(30, 35));
    EXPECT_FALSE(f.lit(30, 55));
    EXPECT_FALSE(f.lit(55, 35));
    for (auto [x, y] : {std::pair{125, 125}, {125, 225}, {125, 325}, {200, 400}})
        EXPECT_FALSE(f.lit(x, y)) << x << "," << y;
}

// On a 640 x 480 screen a design unit is two pixels wide and one high.
TEST_F(RepaintTest, SameRatioDrawingsKeepTheirDesignShapeOnAWideScreen) {
    boot(640, 480);
    // The height comes from the horizontal scale: 20 units at 640 / 320 = 2 pixels each give 40
    // pixels, whichever of the two widths is passed.
    EXPECT_EQ(KRX_Textures::sameRatioHeight(40, 20), 40.0f) << "a 20-unit square comes out square";
    EXPECT_EQ(KRX_Textures::sameRatioHeight(80, 20), 40.0f) << "a 40 x 20 unit panel stays twice as wide as high";
    auto white = plain(eng::Color(1, 1, 1, 1));
    KRX_Textures cache;
    cache.ImageDict["white"] = white.get();
    const DrawnFrame f = drawn([&] { cache.DrawTexture_SameRatio("white", 100, 100, 80, 20); });
    // The height of 20 units becomes 40 pixels, so the bar runs from y 100 to 140 and the two
    // points lie 5 pixels either side of its lower edge.
    EXPECT_TRUE(f.lit(140, 135));
    EXPECT_FALSE(f.lit(140, 145));
}

TEST_F(RepaintTest, TurnedDrawingsTurnAboutTheirPivotAndPutBackTheTransformTheyFound) {
    boot();
    auto white = plain(eng::Color(1, 1, 1, 1));
    KRX_Textures cache;
    cache.ImageDict["white"] = white.get();
    // The starting values differ on purpose: if the drawing did not run, the comparisons below
    // would fail rather than pass on untouched matrices.
    eng::Mat4 before{0}, afterCentre{1}, afterCorner{1};
    const DrawnFrame f = drawn([&] {
        // A tilted transform is needed here, because with the identity a drawing that merely reset
        // the transform would look the same as one that restored it.
        eng::Gui::rotateAroundPivot(10, {5, 5});
        before = eng::Gui::matrix();
        eng::Gui::setMatrix(eng::Mat4(1));
        // A 100 x 20 bar centred on (160, 240), stood upright about its centre.
        cache.DrawTextureFromCenter("white", {160, 240, 100, 20}, 90, {0, 0});
        eng::Gui::setMatrix(before);
        cache.DrawTextureFromCenter("white", {0, 0, 10, 10}, 45, {0, 0});
        afterCentre = eng::Gui::matrix();
        cache.DrawTexture("white", {0, 0, 10, 10}, 45, {0.5f, 0.5f});
        afterCorner = eng::Gui::matrix();
        eng::Gui::setMatrix(eng::Mat4(1));
        // A 60 x 10 bar at (20, 400) turned a quarter about its left end.
        cache.DrawTexture("white", {20, 400, 60, 10}, 90, {0, 0.5f});
    });
    EXPECT_EQ(afterCentre, before);
    EXPECT_EQ(afterCorner, before);
    // Lying, the bar would span x 110 to 210 and y 230 to 250; upright it spans x 150 to 170 and y
    // 190 to 290. Each of these two points lies in just one of those areas.
    EXPECT_TRUE(f.lit(160, 200)) << "upright";
    EXPECT_FALSE(f.lit(200, 240)) << "no longer lying";
    // The pivot (0, 0.5) is the middle of the left edge, at (20, 405). The quarter turn swings the
    // bar down the screen from there, over x 15 to 25 and y 405 to 465.
    EXPECT_TRUE(f.lit(20, 440));
    EXPECT_FALSE(f.lit(60, 405));
}

TEST_F(RepaintTest, CropsMirrorsAndBordersPickThePartsAsked) {
    boot();
    auto halves = halvesRedGreen();
    auto white = plain(eng::Color(1, 1, 1, 1));
    KRX_Textures cache;
    cache.ImageDict["halves"] = halves.get();
    const DrawnFrame f = drawn([&] {
        cache.DrawTexture_coords("halves", {0, 0, 100, 50}, {0, 0, 0.5f, 1});
        // The source rectangle starts at the right edge and has a negative width, so the picture
        // is read from right to left: a fifth of the way across the target reads 1 - 0.2 = 0.8 of
        // the way along the picture, in the green half.
        cache.Draw_MirroredTexture("halves", {0, 100, 100, 50}, {1, 0, -1, 1}, false);
        KRX_Textures::drawBorder({150, 300, 100, 100}, 10, white.get());
    });
    EXPECT_TRUE(f.red(20, 25));
    EXPECT_TRUE(f.red(80, 25)) << "only the left half of the picture is stretched over the rectangle";
    EXPECT_TRUE(f.green(20, 125)) << "mirrored: the right half comes first";
    EXPECT_TRUE(f.red(80, 125));
    // The border lies inside its rectangle, so a point 5 pixels in from each edge falls in the
    // middle of the 10-pixel band.
    for (auto [x, y] : {std::pair{155, 350}, {245, 350}, {200, 305}, {200, 395}})
        EXPECT_TRUE(f.lit(x, y)) << x << "," << y;
    EXPECT_FALSE(f.lit(200, 350)) << "the border leaves its inside clear";
}

TEST_F(RepaintTest, AMirroredCopyHasEveryRowReversed) {
    boot();
    std::vector<uint8_t> px;
    // Each pixel gets its own values and its colour channels differ, so a swapped pixel, row or
    // channel shows up.
    for (uint8_t v = 0; v < 6; ++v) px.insert(px.end(), {v, uint8_t(10 + v), uint8_t(20 + v), 255});
    auto original = eng::Texture::fromPixels(3, 2, px);
    const auto mirrored = KRX_Textures::Get_MirroredTexture(*original);
    ASSERT_EQ(mirrored->width(), 3);
    ASSERT_EQ(mirrored->height(), 2);
    // Rows stay in place and only the order within them turns round: the first pixel of the second
    // row, number 3, must turn up as number 5.
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i)
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(mirrored->pixels()[size_t((j * 3 + 2 - i) * 4 + c)], px[size_t((j * 3 + i) * 4 + c)]);
}

// ---- labels ----

TEST_F(RepaintTest, EveryFontTheGameShipsLoadsIntoTheLabelDrawer) {
    boot();
    KRX_GameView::loadFonts();
    ASSERT_TRUE(KRX_GameView::pKrx_Lable);
    EXPECT_EQ(KRX_GameView::pKrx_Lable->FontDict.size(), 12u);
    for (const auto& [path, font] : KRX_GameView::pKrx_Lable->FontDict) EXPECT_TRUE(font) << path;
    EXPECT_TRUE(KRX_GameView::pKrx_Lable->getFont(KRX_Constants::Font_LemonR));
    // Loading a font that is already there must not add a second entry.
    KRX_GameView::pKrx_Lable->LoadFont(KRX_Constants::Font_LemonR);
    EXPECT_EQ(KRX_GameView::pKrx_Lable->FontDict.size(), 12u);
}

TEST_F(RepaintTest, ALabelIsAtLeastOnePixelHighAndAFontNeverLoadedIsTheCallersError) {
    boot();
    KRX_Lable labels;
    labels.LoadFont(KRX_Constants::Font_LemonR);
    const eng::Color white(1, 1, 1, 1);
    for (int size : {-3, 0, 1, 2, 17}) {
        // The label is drawn inside the repaint pass, and its style keeps the size last used, so
        // the size can be read after the frame.
        drawn([&] {
            labels.DrawLable({0, 0, 100, 40}, "Go", KRX_Constants::Font_LemonR, size, white, eng::TextAlign::UpperLeft,
                             false, 0, 0, 0);
        });
        EXPECT_EQ(labels.style_Roation.size, std::max(size, 1)) << size;
    }
    // This call is made straight from the test and not through drawn(), so the exception reaches
    // the macro without passing through a running frame.
    EXPECT_THROW(labels.DrawLable({0, 0, 100, 40}, "Go", KRX_Constants::Font_TitanOne, 12, eng::TextAlign::UpperLeft,
                                  false, white, 1, white),
                 eng::EngineError);
}

TEST_F(RepaintTest, AnOutlinedShadowedLabelShowsItsOutlineAndShadowAroundWhiteLetters) {
    boot();
    KRX_Lable labels;
    labels.LoadFont(KRX_Constants::Font_LemonR);
    const eng::Color white(1, 1, 1, 1), red(1, 0, 0, 1), blue(0, 0, 1, 1);
    const DrawnFrame f = drawn([&] {
        labels.DrawLable({20, 20, 280, 80}, "ROOK", KRX_Constants::Font_LemonR, 48, eng::TextAlign::UpperLeft, false,
                         white, 3, red, {6, 6}, blue, 0, {0, 0});
    });
    int whites = 0, reds = 0, blues = 0;
    // The area scanned reaches 5 pixels or more beyond the label's rectangle, so the outline and
    // the shadow are counted where they spill over.
    for (int y = 15; y < 110; ++y)
        for (int x = 15; x < 305; ++x) {
            const uint8_t* p = f.at(x, y);
            // The limits leave out the blended pixels at the edges of letters, and no pixel can
            // count as two colours. The totals are compared with low minimums, so the exact shapes
            // of the glyphs do not matter.
            whites += p[0] > 220 && p[1] > 220 && p[2] > 220;
            reds += p[0] > 200 && p[1] < 60 && p[2] < 60;
            blues += p[2] > 200 && p[0] < 60 && p[1] < 60;
        }
    EXPECT_GT(whites, 300);
    EXPECT_GT(reds, 100);
    EXPECT_GT(blues, 100);
}

TEST_F(RepaintTest, TurnedOnlyLabelsLeaveTheTransformAtIdentityWhileTheFullFormRestoresIt) {
    boot();
    KRX_Lable labels;
    labels.LoadFont(KRX_Constants::Font_LemonR);
    const eng::Color white(1, 1, 1, 1);
    const eng::Mat4 identity(1);
    eng::Mat4 tilted{1}, afterFull{0}, afterStill{0}, afterTurned{0}, afterOld{0};
    drawn([&] {
        eng::Gui::rotateAroundPivot(20, {50, 50});
        tilted = eng::Gui::matrix();
        labels.DrawLable({0, 0, 100, 40}, "Go", KRX_Constants::Font_LemonR, 12, eng::TextAlign::UpperLeft, false, white,
                         1, white, {1, 1}, white, 30, {0.5f, 0.5f});
        afterFull = eng::Gui::matrix();
        // This unturned call has to come before the turned one, which leaves the identity behind
        // and so would hide whether the tilt was kept.
        labels.DrawLable({0, 0, 100, 40}, "Go", KRX_Constants::Font_LemonR, 12, white, eng::TextAlign::UpperLeft, false,
                         0, 0.5f, 0.5f);
        afterStill = eng::Gui::matrix();
        labels.DrawLable({0, 0, 100, 40}, "Go", KRX_Constants::Font_LemonR, 12, white, eng::TextAlign::UpperLeft, false,
                         30, 0.5f, 0.5f);
        afterTurned = eng::Gui::matrix();
        // The turned label has just reset the transform, so the tilt is put back; otherwise the
        // identity found after the last form would prove nothing.
        eng::Gui::setMatrix(tilted);
        labels.DrawLable(0, 0, 100, 40, "Go", KRX_Constants::Font_LemonR, 12, white, eng::TextAlign::UpperLeft, false,
                         0, 0.5f, 0.5f);
        afterOld = eng::Gui::matrix();
    });
    EXPECT_EQ(afterFull, tilted);
    EXPECT_EQ(afterStill, tilted) << "an unturned label touches no transform";
    EXPECT_EQ(afterTurned, identity);
    EXPECT_EQ(afterOld, identity) << "the oldest form resets even at angle 0";
}

// ---- what the game keeps of it ----

TEST_F(ShellTest, TheBootKeepsAnEmptyTextureCacheBesideThePageView) {
    boot();
    ASSERT_TRUE(KRX_GameView::pKrx_Textures);
    EXPECT_TRUE(KRX_GameView::pKrx_Textures->ImageDict.empty());
    // Booting the shell makes no label drawer; in the font test above it is there after
    // loadFonts().
    EXPECT_EQ(KRX_GameView::pKrx_Lable, nullptr);
    ASSERT_TRUE(KRX_GameView::pMoregame);
    const float w = float(eng::Screen::width()), h = float(eng::Screen::height());
    // The expected corner is worked out in design units, 266 across and 21 down, then scaled to
    // the screen and rounded down to whole pixels: on a screen 720 pixels wide, 266 x 2.25 = 598.5
    // becomes 598.
    EXPECT_EQ(KRX_GameView::pMoregame->getCloseBtnPos().x, std::floor((291 - 25) * w / 320));
    EXPECT_EQ(KRX_GameView::pMoregame->getCloseBtnPos().y, std::floor((50 - 29) * h / 480));
}
