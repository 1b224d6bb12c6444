// Texts as the screens need them: titles that shrink to fit, wrapping (Japanese too, which has no spaces),
// accents and Japanese from the fallback face, and markup.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ui/text_layout.h"

namespace {

constexpr const char* kDisplayFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kJapaneseFace = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

eng::Font& display() {
    static eng::Font font = [] {
        eng::Font f;
        f.name = "Fonts/Display";
        f.files = {kDisplayFace, kJapaneseFace};
        return f;
    }();
    return font;
}

eng::ui::TextSettings inBox(float w, float h, int size) {
    eng::ui::TextSettings s;
    s.box = eng::Vec2(w, h);
    s.pixelSize = size;
    return s;
}

TEST(Texts, JapaneseAndAccentsAreDrawnAndNothingIsAnEmptyBox) {
    eng::Font latinOnly;
    latinOnly.files = {kDisplayFace};
    EXPECT_TRUE(latinOnly.hasGlyph(U'\u00E9'));
    EXPECT_FALSE(latinOnly.hasGlyph(U'\u3053'));
    for (char32_t c : {U'\u3053', U'\u30F3', U'\u6771', U'\u00FC', U'\u00E7'})
        EXPECT_TRUE(display().hasGlyph(c)) << int(c);

    auto& face = eng::ui::faceOf(display());
    const auto japanese =
        eng::ui::layoutText(face, "\xE3\x81\x93\xE3\x82\x93\xE3\x81\xAB\xE3\x81\xA1\xE3\x81\xAF", inBox(400, 60, 24));
    EXPECT_EQ(japanese.quads.size(), 5u);
    // A character no face has takes no room and draws nothing.
    const auto missing = eng::ui::layoutText(face,
                                             "A\xF0\x9F\x80\x80"
                                             "B",
                                             inBox(400, 60, 24));
    EXPECT_EQ(missing.quads.size(), 2u);
}

TEST(Texts, BestFitPicksTheLargestSizeThatFits) {
    auto& face = eng::ui::faceOf(display());
    const char* title = "CHAMPION OF THE STREETS";
    auto s = inBox(160, 40, 0);
    s.wrap = false;
    const int size = eng::ui::bestFitSize(face, title, s, 8, 40);
    EXPECT_LT(size, 40);
    s.pixelSize = size;
    EXPECT_TRUE(eng::ui::layoutText(face, title, s).fits);
    s.pixelSize = size + 1;
    EXPECT_FALSE(eng::ui::layoutText(face, title, s).fits);
    EXPECT_EQ(eng::ui::bestFitSize(face, title, inBox(10, 10, 0), 8, 40), 8) << "nothing fits: the smallest";
}

// Best fit tries many sizes and draws one: the tries only measure. Rasterising every try filled the atlas
// on Japanese screens, and an atlas that starts over mid-frame garbles the texts drawn before it.
TEST(Texts, BestFitOnlyMeasuresSoTheAtlasHoldsJustTheSizeDrawn) {
    eng::ui::FontFace face({kDisplayFace, kJapaneseFace}, "Fonts/Fresh");
    const char* text =
        "\xE6\x9D\xB1\xE4\xBA\xAC\xE3\x81\xAE\xE8\xA1\x97\xE3\x82\x92\xE8\xB5\xB0\xE3\x81\xA3\xE3\x81\xA6";
    auto s = inBox(200, 80, 0);
    s.wrap = true;
    s.pixelSize = eng::ui::bestFitSize(face, text, s, 8, 80);
    const auto& coverage = face.atlas().coverage;
    EXPECT_TRUE(std::all_of(coverage.begin(), coverage.end(), [](uint8_t c) { return c == 0; }));
    const auto drawn = eng::ui::layoutText(face, text, s);
    EXPECT_TRUE(drawn.fits);
    EXPECT_FALSE(drawn.quads.empty());
    EXPECT_TRUE(std::any_of(coverage.begin(), coverage.end(), [](uint8_t c) { return c != 0; }));
    EXPECT_EQ(face.atlasEpoch(), 1u) << "the atlas never started over";
}

// A full atlas starts over at twice its size, up to the largest, which then starts over at its own size.
TEST(Texts, AFullAtlasGrowsOnceAndThenStartsOverAtItsLargestSize) {
    eng::ui::FontFace face({kDisplayFace, kJapaneseFace}, "Fonts/Growing");
    const int first = face.atlas().size;
    std::vector<int> sizes;
    uint32_t epoch = face.atlasEpoch();
    for (char32_t c = U'\u4E00'; c < U'\u9FA0' && sizes.size() < 2; ++c) {
        face.glyph(c, 72, false);
        if (face.atlasEpoch() != epoch) {
            epoch = face.atlasEpoch();
            sizes.push_back(face.atlas().size);
        }
    }
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[0], first * 2);
    EXPECT_EQ(sizes[1], first * 2);
}

TEST(Texts, WrappingBreaksAtSpacesAndBetweenJapaneseCharacters) {
    auto& face = eng::ui::faceOf(display());
    struct Case {
        const char* text;
        int atLeastLines;
    };
    const Case cases[] = {
        {"Catch the robber before he reaches the bridge", 3},
        {"\xE6\x9D\xB1\xE4\xBA\xAC\xE3\x81\xAE\xE8\xA1\x97\xE3\x82\x92\xE8\xB5\xB0\xE3\x81\xA3\xE3\x81\xA6\xE6\xB3\xA5"
         "\xE6"
         "\xA3\x92\xE3\x82\x92\xE6\x8D\x95\xE3\x81\xBE\xE3\x81\x88\xE3\x82\x8D",
         3},
    };
    for (const Case& k : cases) {
        const auto layout = eng::ui::layoutText(face, k.text, inBox(120, 400, 20));
        EXPECT_GE(layout.lines, k.atLeastLines) << k.text;
        EXPECT_LE(layout.extent.x, 120.5f) << k.text;
        EXPECT_TRUE(layout.fits) << k.text;
        for (const auto& q : layout.quads) EXPECT_LE(q.rect.x + q.rect.width, 121) << k.text;
    }
}

TEST(Texts, NoJapaneseLineStartsWithASmallKanaALongVowelOrAClosingMark) {
    auto& face = eng::ui::faceOf(display());
    struct Case {
        const char* text;
        size_t topLine;  // characters on the first of two lines
    };
    const Case cases[] = {
        {"\u30E1\u30CB\u30E5\u30FC", 1},        // menu: the long vowel takes the small yu and what it follows along
        {"\u6771\u4EAC\u90FD\u3002", 2},        // a full stop takes the character before it down
        {"\u6771\u4EAC\u300C\u8857\u300D", 2},  // an opening bracket goes down with what it opens
    };
    for (const Case& k : cases) {
        // Three full-width characters to a line at 20 pixels.
        const auto layout = eng::ui::layoutText(face, k.text, inBox(65, 100, 20));
        ASSERT_EQ(layout.lines, 2) << k.text;
        size_t top = 0;
        for (const auto& q : layout.quads) top += q.rect.y + q.rect.height / 2 > 50 ? 1 : 0;
        EXPECT_EQ(top, k.topLine) << k.text;
    }
}

TEST(Texts, MarkupColoursAndBoldensWhileUnknownTagsStayText) {
    EXPECT_EQ(eng::ui::plainText("<b>Hi</b> <color=#FF0000>you</color>"), "Hi you");
    EXPECT_EQ(eng::ui::plainText("<i>x</i> <color=nope>y</color>"), "<i>x</i> <color=nope>y");
    EXPECT_EQ(eng::ui::plainText("Need<color=\"yellow\"><b> 17 </b></color>Keys"), "Need 17 Keys");
    auto& face = eng::ui::faceOf(display());
    auto s = inBox(400, 60, 24);
    const auto layout = eng::ui::layoutText(face, "a<color=#FF000080>b</color>c", s);
    ASSERT_EQ(layout.quads.size(), 3u);
    EXPECT_EQ(layout.quads[1].color, eng::Color(1, 0, 0, 128.0f / 255.0f));
    EXPECT_EQ(layout.quads[2].color, eng::Color(1, 1, 1, 1));
    const float plain = eng::ui::layoutText(face, "Bold", s).extent.x;
    EXPECT_GT(eng::ui::layoutText(face, "<b>Bold</b>", s).extent.x, plain);
}

}  // namespace
