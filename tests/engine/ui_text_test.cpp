// Texts as the screens need them: titles that shrink to fit, wrapping (Japanese too, which has no spaces),
// accents and Japanese from the fallback face, and markup.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "canvas_fixture.h"
#include "engine/ui/text_layout.h"

namespace {

eng::Font& display() {
    static eng::Font font = [] {
        eng::Font f;
        f.name = "Fonts/Display";
        f.files = enginetest::latinAndJapaneseFaces();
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
    latinOnly.files = enginetest::latinFace();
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
    eng::ui::FontFace face(enginetest::latinAndJapaneseFaces(), "Fonts/Fresh");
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
    eng::ui::FontFace face(enginetest::latinAndJapaneseFaces(), "Fonts/Growing");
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

// Where lines of a text laid out in a box of every width from narrow to wide end up.
struct Broken {
    std::u32string text;
    std::vector<std::u32string> lines;
    std::vector<size_t> begins;
    bool brokeInsideWord;
};

Broken brokenAt(eng::ui::FontFace& face, const char* text, float width) {
    const auto layout = eng::ui::layoutText(face, text, inBox(width, 1000, 20));
    Broken b{eng::ui::decodeUtf8(text), {}, {}, layout.brokeInsideWord};
    for (const auto& l : layout.lineSpans) {
        b.lines.push_back(b.text.substr(l.begin, l.end - l.begin));
        b.begins.push_back(l.begin);
    }
    return b;
}

bool latinLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0x24F);
}

bool katakana(char32_t c) {
    return c >= 0x30A1 && c <= 0x30FF;
}

float widthOf(eng::ui::FontFace& face, std::u32string_view text) {
    float w = 0;
    for (char32_t c : text) w += face.advance(c, 20, false);
    return w;
}

// Lines break between words and by the Japanese rules, and a text of several lines is balanced: its last line
// never holds a lone word or a character or two ("デイリーチャレン / ジ", "ま / す。", "Boutiqu / e").
TEST(Texts, LinesBreakBetweenWordsByTheJapaneseRulesAndBalance) {
    auto& face = eng::ui::faceOf(display());
    const char* texts[] = {
        "デイリーチャレンジ",
        "ライフを待たずに遊べます。",
        "強化やヒーローに使えるコイン。",
        "ラッキーホイールのスピン。",
        "ページに「いいね」しよう。",
        "最初の5つのミッションをクリアしてチェイスを解放しよう",
        "Rookrunで街中の泥棒を追いかけています。一緒に遊ぼう！",
        "Schließe zehn Missionen ab, um die täglichen Herausforderungen freizuschalten",
        "Boutique",
        "Tentar de novo",
        "Buy a Power-Up now",
    };
    const std::u32string neverFirst = U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー、。，．」』）！？!?.,";
    const std::u32string neverLast = U"「『（";
    // A particle stays with the word before it where the line has another break ("ラッキーホイール / のスピン。").
    const std::u32string particles = U"のをはがにでとも";
    for (const char* text : texts) {
        const std::u32string all = eng::ui::decodeUtf8(text);
        // The widest Latin word, the widest katakana run (a word too) and the whole text.
        float widest = 0, widestRun = 0, whole = 0;
        float word = 0, run = 0;
        for (char32_t c : all) {
            const float a = face.advance(c, 20, false);
            whole += a;
            word = c == U' ' ? 0 : latinLetter(c) ? word + a : a;
            run = katakana(c) ? run + a : 0;
            widest = std::max(widest, word);
            widestRun = std::max(widestRun, run);
        }
        // From boxes that hold six Japanese characters, the longest katakana word or two of the longest Latin
        // word, to boxes that hold all.
        for (float width = std::max({widest * 2, widestRun + 1, 120.0f}); width < whole + 20; width += 7) {
            const Broken b = brokenAt(face, text, width);
            SCOPED_TRACE(::testing::Message() << text << " in " << width);
            EXPECT_FALSE(b.brokeInsideWord);
            for (size_t i = 0; i < b.lines.size(); ++i) {
                const std::u32string& l = b.lines[i];
                ASSERT_FALSE(l.empty());
                EXPECT_EQ(neverFirst.find(l.front()), std::u32string::npos) << "line " << i << " starts badly";
                EXPECT_EQ(neverLast.find(l.back()), std::u32string::npos) << "line " << i << " ends badly";
                if (i > 0) {
                    EXPECT_FALSE(latinLetter(b.text[b.begins[i] - 1]) && latinLetter(l.front())) << "a word cut";
                    // ... unless the line above has no room for it.
                    const char32_t before = b.text[b.begins[i] - 1];
                    const bool afterWord = katakana(before) || (before >= 0x4E00 && before <= 0x9FFF);
                    if (afterWord && particles.find(l.front()) != std::u32string::npos)
                        EXPECT_GT(widthOf(face, b.lines[i - 1] + l.front()), width)
                            << "line " << i << " starts with a particle";
                }
            }
            if (b.lines.size() < 2) continue;
            float first = 0, last = 0;
            for (char32_t c : b.lines.front()) first += face.advance(c, 20, false);
            for (char32_t c : b.lines.back()) last += face.advance(c, 20, false);
            EXPECT_GE(last, first * 0.4f) << "the last line is left short";
            EXPECT_GE(b.lines.back().size(), 3u) << "the last line is left short";
        }
    }
    // Where nothing else will do, a word wider than its box is cut, and the layout says so.
    EXPECT_TRUE(brokenAt(face, "Herausforderungen", 60).brokeInsideWord);

    // What reads as one word stays on one line in every box it fits in by itself: a katakana word (with its
    // long-vowel mark and middle dot), a number with its separators, a Latin word in Japanese, a sign with
    // its number, French punctuation with its word, and a number with its unit where the line has another
    // place to break.
    struct Kept {
        const char* text;
        std::vector<const char*> whole;
    };
    const Kept kept[] = {
        {"ラッキーホイールのスピン。", {"ラッキーホイール", "スピン。"}},
        {"動画を見て0コインをゲット。", {"0コイン", "ゲット。"}},
        {"25,000 コイン + 25 カギ", {"25,000 コイン", "+ 25 カギ"}},
        {"ミッションランキングでトップ10入り！", {"ミッションランキング", "トップ"}},
        {"ラッキー・ホイールで遊ぼう", {"ラッキー・ホイール"}},
        {"コイン２，０００枚とＧＯＬＤ", {"２，０００", "ＧＯＬＤ"}},
        {"Rookrunで街中の泥棒を追いかけています", {"Rookrun"}},
        {"Aumenta un 99 %", {"99 %"}},
        {"Pièces x2 dure 99 % plus longtemps", {"99 %"}},
        {"Recupera un 99 % de energía", {"99 %"}},
        {"Êtes-vous sûr ?", {"sûr ?"}},
        {"Plus de bouteilles : niveau 3 !", {"bouteilles :", "3 !"}},
        {"Score de poursuite au-delà de 1 000 000 !", {"1 000 000 !"}},
        {"Il a dit « Allez » et il court", {"« Allez »"}},
        {"150,000 Coins + 150 Keys + 150 Lives", {"150,000 Coins", "+ 150 Keys", "+ 150 Lives"}},
        {"Multiply the score x 2 today", {"x 2"}},
    };
    for (const Kept& k : kept) {
        const std::u32string all = eng::ui::decodeUtf8(k.text);
        for (float width = 30; width < widthOf(face, all) + 20; width += 3) {
            const Broken b = brokenAt(face, k.text, width);
            SCOPED_TRACE(::testing::Message() << k.text << " in " << width);
            for (const char* part : k.whole) {
                const std::u32string p = eng::ui::decodeUtf8(part);
                const size_t at = all.find(p);
                ASSERT_NE(at, std::u32string::npos) << part;
                if (widthOf(face, p) > width - 1) continue;  // wider than the box: it may be cut
                const bool onOneLine = std::any_of(b.lines.begin(), b.lines.end(), [&](const std::u32string& l) {
                    return l.find(p) != std::u32string::npos;
                });
                EXPECT_TRUE(onOneLine) << part << " is broken";
            }
        }
    }
    // A katakana word wider than its box is cut where the Japanese rules allow, and the layout says so.
    const Broken cut = brokenAt(face, "ラッキーホイール", 65);
    EXPECT_TRUE(cut.brokeInsideWord);
    for (const std::u32string& l : cut.lines) EXPECT_NE(l.front(), U'ー');
    for (const std::u32string& l : cut.lines) EXPECT_NE(l.front(), U'ッ');
}

// Best fit shrinks a word that is too wide before it would cut it ("Boutiqu / e" fitted the box's height on
// two lines); a text that fits at no size is laid out at the smallest, and says it does not fit.
TEST(Texts, BestFitShrinksAWordRatherThanCutIt) {
    auto& face = eng::ui::faceOf(display());
    auto s = inBox(70, 60, 0);
    const eng::ui::TextFit fit = eng::ui::fitText(face, "Boutique", s, 8, 40);
    EXPECT_TRUE(fit.fits);
    s.pixelSize = fit.pixelSize;
    const auto laid = eng::ui::layoutText(face, "Boutique", s);
    EXPECT_EQ(laid.lines, 1);
    EXPECT_FALSE(laid.brokeInsideWord);
    s.pixelSize = fit.pixelSize + 1;
    const auto bigger = eng::ui::layoutText(face, "Boutique", s);
    EXPECT_TRUE(bigger.brokeInsideWord || !bigger.fits) << "the largest that fits whole";

    const eng::ui::TextFit none = eng::ui::fitText(face, "Herausforderungen", inBox(60, 20, 0), 18, 40);
    EXPECT_FALSE(none.fits);
    EXPECT_EQ(none.pixelSize, 18);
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
