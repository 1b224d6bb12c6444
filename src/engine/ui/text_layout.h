#pragma once
// Inside the canvases: lays a text out in a box, in pixels at the size it is drawn. Markup is <b>..</b> and
// <color=#RRGGBB[AA]>..</color> (also a few colour names); anything else that looks like a tag is shown as
// written. Lines break at spaces, after a compound's hyphen, and between Japanese characters, which have no
// spaces, except before a small kana, a long-vowel mark or closing punctuation and after an opening bracket.
// What reads as one word is kept whole: a Latin word, a number with its separators, and in Japanese a run of
// katakana (with its long-vowel mark and middle dot); a sign stays with its number ("99 %", "+ 25"), a
// number with the word after it ("6,000 Coins"), and French punctuation with its word ("prêt ?",
// "« Go »"). Such a run is broken inside only when it is wider than the box on its own. A text of several
// lines is balanced: broken at the narrowest width that keeps as many lines.

#include <string_view>
#include <vector>

#include "engine/ui/font_face.h"
#include "engine/ui/ui.h"

namespace eng::ui {

struct TextSettings {
    int pixelSize = 20;
    bool richText = true;
    bool wrap = true;
    TextAlign align = TextAlign::MiddleCenter;
    float lineSpacing = 1;
    Vec2 box{0};  // pixels
    Color color{1, 1, 1, 1};
};

struct GlyphQuad {
    Rect rect;  // pixels from the box's bottom-left corner, y up
    Rect uv;    // in the font's atlas, v from the top
    Color color;
};

// One laid-out line: code points [begin, end) of the text as shown (markup removed, as plainText gives it),
// without the spaces it ends on, and its width in pixels.
struct TextLine {
    size_t begin = 0, end = 0;
    float width = 0;
    bool operator==(const TextLine&) const = default;
};

struct TextLayout {
    std::vector<GlyphQuad> quads;
    std::vector<TextLine> lineSpans;
    Vec2 extent{0};  // width of the widest line and height of all lines, pixels
    int pixelSize = 0;
    int lines = 0;
    bool fits = true;  // within the box (width only matters without wrapping)
    // Some line was cut where no break is allowed (inside a word or a kept run, or against the Japanese
    // rules), because what stood there was wider than the box on its own.
    bool brokeInsideWord = false;
};

TextLayout layoutText(FontFace& face, std::string_view utf8, const TextSettings& settings);
// Its lines, line count and height without the quads, and nothing goes into the atlas; lines of several are
// not balanced, so only a single line's width is the width drawn.
TextLayout measureText(FontFace& face, std::string_view utf8, const TextSettings& settings);

struct TextFit {
    int pixelSize = 0;
    bool fits = false;  // false: nothing from minSize up fits, and pixelSize is minSize
};
// The largest size from minSize to maxSize (pixels) at which the text fits its box without a word cut in
// two; minSize when none does.
TextFit fitText(FontFace& face, std::string_view utf8, TextSettings settings, int minSize, int maxSize);
int bestFitSize(FontFace& face, std::string_view utf8, TextSettings settings, int minSize, int maxSize);

// Where an alignment puts things: 0 left (top), 0.5 centre, 1 right (bottom).
float horizontalShare(TextAlign a);
float verticalShare(TextAlign a);

// Markup removed: what the text says.
std::string plainText(std::string_view utf8);

}  // namespace eng::ui
