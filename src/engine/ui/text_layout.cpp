#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace eng::ui {

namespace {

struct StyledChar {
    char32_t c;
    bool bold;
    Color color;
};

struct NamedColor {
    std::u32string_view name;
    Color color;
};

constexpr NamedColor kNamedColors[] = {
    {U"white", {1, 1, 1, 1}},      {U"black", {0, 0, 0, 1}},         {U"red", {1, 0, 0, 1}},
    {U"green", {0, 0.5f, 0, 1}},   {U"blue", {0, 0, 1, 1}},          {U"yellow", {1, 0.92f, 0.016f, 1}},
    {U"orange", {1, 0.65f, 0, 1}}, {U"grey", {0.5f, 0.5f, 0.5f, 1}}, {U"cyan", {0, 1, 1, 1}},
};

bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Japanese lines never start with a small kana, a long-vowel mark or closing punctuation, and never end with
// an opening bracket: a break there moves the neighbour along with it.
bool mayStartLine(char32_t c) {
    static constexpr std::u32string_view kNeverFirst =
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿー々ゝゞヽヾ、。，．・：；！"
        U"？"
        U"）］｝」』】〕〉》〙〗…‥〜～!),.:;?]}";
    return kNeverFirst.find(c) == std::u32string_view::npos;
}

bool mayEndLine(char32_t c) {
    static constexpr std::u32string_view kNeverLast = U"（［｛「『【〔〈《〘〖";
    return kNeverLast.find(c) == std::u32string_view::npos;
}

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

bool parseColor(std::u32string_view v, Color& out) {
    // The value may stand in double quotes: <color="yellow">.
    if (v.size() >= 2 && v.front() == U'"' && v.back() == U'"') v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == U'#') {
        std::string hex;
        for (char32_t c : v) {
            if (c > 0x7F) return false;
            hex += char(c);
        }
        if (hex.size() != 7 && hex.size() != 9) return false;
        if (hex.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) return false;
        out = Color::fromHex(hex);
        return true;
    }
    for (const auto& named : kNamedColors)
        if (named.name == v) {
            out = named.color;
            return true;
        }
    return false;
}

// Splits the markup off; a tag that is not understood stays in the text as written.
std::vector<StyledChar> parse(std::u32string_view text, bool rich, Color base) {
    std::vector<StyledChar> out;
    int bold = 0;
    std::vector<Color> colors{base};
    for (size_t i = 0; i < text.size(); ++i) {
        if (rich && text[i] == U'<') {
            const size_t close = text.find(U'>', i);
            if (close != std::u32string_view::npos) {
                const std::u32string_view tag = text.substr(i + 1, close - i - 1);
                Color c;
                bool understood = true;
                if (tag == U"b") {
                    ++bold;
                } else if (tag == U"/b") {
                    bold = std::max(bold - 1, 0);
                } else if (tag.starts_with(U"color=") && parseColor(tag.substr(6), c)) {
                    colors.push_back(Color(c.r, c.g, c.b, c.a * base.a));
                } else if (tag == U"/color") {
                    if (colors.size() > 1) colors.pop_back();
                } else {
                    understood = false;
                }
                if (understood) {
                    i = close;
                    continue;
                }
            }
        }
        out.push_back({text[i], bold > 0, colors.back()});
    }
    return out;
}

struct Line {
    size_t begin = 0, end = 0;  // characters [begin, end), trailing spaces excluded
    float width = 0;
};

}  // namespace

float horizontalShare(TextAlign a) {
    switch (a) {
        case TextAlign::UpperLeft:
        case TextAlign::MiddleLeft:
        case TextAlign::LowerLeft:
            return 0;
        case TextAlign::UpperCenter:
        case TextAlign::MiddleCenter:
        case TextAlign::LowerCenter:
            return 0.5f;
        default:
            return 1;
    }
}

float verticalShare(TextAlign a) {
    switch (a) {
        case TextAlign::UpperLeft:
        case TextAlign::UpperCenter:
        case TextAlign::UpperRight:
            return 0;
        case TextAlign::MiddleLeft:
        case TextAlign::MiddleCenter:
        case TextAlign::MiddleRight:
            return 0.5f;
        default:
            return 1;
    }
}

namespace {

bool isLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

bool isDigit(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= 0xFF10 && c <= 0xFF19);
}

// Katakana, with the long-vowel mark ー and the middle dot ・ that join it, half-width forms too.
bool isKatakana(char32_t c) {
    return (c >= 0x30A1 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F);
}

bool isFullWidthLetter(char32_t c) {
    return (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A);
}

// Whether two Japanese-set neighbours belong to one run that reads as a word: katakana, full-width digits
// (with a separator between them) or full-width Latin letters.
bool sameRun(const std::vector<StyledChar>& chars, size_t i) {
    const char32_t c = chars[i].c, before = chars[i - 1].c;
    if (isKatakana(c) && isKatakana(before)) return true;
    if (isFullWidthLetter(c) && isFullWidthLetter(before)) return true;
    if (isDigit(c) && isDigit(before)) return true;
    // 1，000 or 1．5: a separator between digits.
    static constexpr std::u32string_view kSeparators = U",.:，．：";
    if (isDigit(before) && kSeparators.find(c) != std::u32string_view::npos)
        return i + 1 < chars.size() && isDigit(chars[i + 1].c);
    if (isDigit(c) && kSeparators.find(before) != std::u32string_view::npos) return i >= 2 && isDigit(chars[i - 2].c);
    return false;
}

// Where a line may start.
enum class Break : unsigned char {
    // Inside a Latin word, or against the Japanese rules: only a cut where nothing else will do.
    Never,
    // Inside a katakana run or a number: only when that is wider than the box on its own.
    InRun,
    // At a space that holds a sign or French punctuation to its word ("99 %", "prêt ?", "« Go »", "+ 25"),
    // or a number's groups together ("1 000 000"): as above, but before a cut inside a run.
    KeptSpace,
    // After a number, at a space ("6,000 Coins") or before a Japanese counter ("0コイン"): a break between
    // words, taken only when the line has no other, so a number keeps its unit where it can.
    AfterNumber,
    // Before a particle that follows a word ("ラッキーホイール / のスピン。"): a break, but one that leaves the
    // particle opening a line, taken only when the line has no break between words.
    BeforeParticle,
    // Between words.
    Allowed,
};

Break atSpace(const std::vector<StyledChar>& chars, size_t i) {
    static constexpr std::u32string_view kSticksBack = U"%‰:;!?»％！？：；";
    static constexpr std::u32string_view kSigns = U"+-−±×x";
    if (kSticksBack.find(chars[i].c) != std::u32string_view::npos) return Break::KeptSpace;
    size_t j = i - 1;
    while (j > 0 && isSpace(chars[j].c)) --j;
    if (isSpace(chars[j].c)) return Break::Allowed;  // only spaces before it
    const char32_t before = chars[j].c;
    if (before == U'«') return Break::KeptSpace;
    if (isDigit(before)) return isDigit(chars[i].c) ? Break::KeptSpace : Break::AfterNumber;
    const bool lone = j == 0 || isSpace(chars[j - 1].c);
    if (lone && kSigns.find(before) != std::u32string_view::npos && isDigit(chars[i].c)) return Break::KeptSpace;
    return Break::Allowed;
}

bool isKanji(char32_t c) {
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF);
}

// A hiragana particle right after a word (kanji, katakana, a number, a Latin word or a closing bracket) belongs
// to that word: "ホイールの", "街中で", "「いいね」を". After hiragana it may as well start a word ("もっと").
bool isParticleAfterWord(char32_t c, char32_t before) {
    static constexpr std::u32string_view kParticles = U"のをはがにでともへや";
    static constexpr std::u32string_view kClosing = U"」』）］】〕〉》";
    if (kParticles.find(c) == std::u32string_view::npos) return false;
    return isKanji(before) || isKatakana(before) || isDigit(before) || isLetter(before) || isFullWidthLetter(before) ||
           kClosing.find(before) != std::u32string_view::npos;
}

// Whether a line may start at character i: after spaces, after the hyphen of a compound ("Power-Up"), or
// between Japanese characters where the rules allow, keeping what reads as one word whole.
Break breakBefore(const std::vector<StyledChar>& chars, size_t i) {
    const char32_t c = chars[i].c, before = chars[i - 1].c;
    if (isSpace(c)) return Break::Never;
    if (isSpace(before)) return atSpace(chars, i);
    if (before == U'-') return i >= 2 && isLetter(chars[i - 2].c) && isLetter(c) ? Break::Allowed : Break::Never;
    if (!(isCjk(c) || isCjk(before)) || !mayStartLine(c) || !mayEndLine(before)) return Break::Never;
    if (sameRun(chars, i)) return Break::InRun;
    if (isParticleAfterWord(c, before)) return Break::BeforeParticle;
    // A number keeps the counter written after it ("0コイン", "5つ") as it keeps a unit after a space.
    return isDigit(before) ? Break::AfterNumber : Break::Allowed;
}

struct Broken {
    std::vector<Line> lines;
    bool insideWord = false;         // a line had to be cut where no break is allowed
    Break weakest = Break::Allowed;  // the weakest kind of break taken between lines
};

// Fills each line as far as it goes, breaking at the last place allowed; where a line has none, at the
// last place of the strongest kind it has. A word wider than the box on its own is cut where it passes the
// box, inside a kept run where the rules allow if it can be.
Broken fillLines(const std::vector<StyledChar>& chars, const std::vector<Glyph>& glyphs,
                 const std::vector<Break>& breaks, bool wrap, float maxWidth) {
    Broken out;
    auto push = [&](size_t begin, size_t end) {
        while (end > begin && isSpace(chars[end - 1].c)) --end;
        Line l{begin, end, 0};
        for (size_t k = begin; k < end; ++k) l.width += glyphs[k].advance;
        out.lines.push_back(l);
    };
    constexpr size_t kNone = SIZE_MAX;
    constexpr int kKinds = int(Break::Allowed) + 1;
    // For each kind of break, the first character after the last one of that kind on the line.
    size_t begin = 0, last[kKinds];
    std::fill(std::begin(last), std::end(last), kNone);
    auto note = [&](size_t k) {
        if (k > begin && breaks[k] != Break::Never) last[int(breaks[k])] = k;
    };
    float x = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i].c;
        if (c == U'\n') {
            push(begin, i);
            begin = i + 1;
            x = 0;
            std::fill(std::begin(last), std::end(last), kNone);
            continue;
        }
        note(i);
        if (wrap && !isSpace(c) && i > begin && x + glyphs[i].advance > maxWidth) {
            int kind = kKinds - 1;
            while (kind > 0 && last[kind] == kNone) --kind;
            const size_t at = kind > 0 ? last[kind] : i;
            if (kind < int(Break::AfterNumber)) out.insideWord = true;
            out.weakest = std::min(out.weakest, Break(kind));
            push(begin, at);
            begin = at;
            x = 0;
            for (size_t k = at; k < i; ++k) x += glyphs[k].advance;
            std::fill(std::begin(last), std::end(last), kNone);
            for (size_t k = at + 1; k <= i; ++k) note(k);
        }
        x += glyphs[i].advance;
    }
    push(begin, chars.size());
    return out;
}

// The lines of a wrapped text. With balance set, a text of several lines is then broken at the narrowest
// width that keeps as many lines, by the same rules, so that no last line is left with a word or a
// character or two ("強化やヒーローに使えるコイ / ン。" becomes "強化やヒーローに / 使えるコイン。"); one line
// stays as it is. A narrower width is taken only when its breaks are as good as the full width's, so balancing
// never moves a particle or a number's unit onto the next line to even the lines out.
Broken breakLines(const std::vector<StyledChar>& chars, const std::vector<Glyph>& glyphs, bool wrap, float maxWidth,
                  bool balance) {
    std::vector<Break> breaks(chars.size(), Break::Never);
    for (size_t i = 1; i < chars.size(); ++i) breaks[i] = breakBefore(chars, i);
    Broken best = fillLines(chars, glyphs, breaks, wrap, maxWidth);
    if (!wrap || !balance || best.lines.size() < 2 || best.insideWord) return best;
    const Break weakest = best.weakest;
    float lo = 0, hi = maxWidth;
    while (hi - lo > 0.5f) {
        const float mid = (lo + hi) / 2;
        Broken tried = fillLines(chars, glyphs, breaks, wrap, mid);
        if (tried.lines.size() == best.lines.size() && !tried.insideWord && tried.weakest >= weakest) {
            best = std::move(tried);
            hi = mid;
        } else {
            lo = mid;
        }
    }
    return best;
}

}  // namespace

namespace {

constexpr float kFitSlack = 0.5f;  // pixels a text may pass its box by and still fit

// Each character's glyph: rasterised into the atlas when placing, else only its advance. Rasterising may
// fill the atlas and start it over; then the placements are fetched once more.
std::vector<Glyph> glyphsOf(FontFace& face, const std::vector<StyledChar>& chars, int pixelSize, bool place) {
    std::vector<Glyph> glyphs;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const uint32_t epoch = face.atlasEpoch();
        glyphs.clear();
        for (const StyledChar& ch : chars) {
            if (place) {
                glyphs.push_back(face.glyph(ch.c, pixelSize, ch.bold));
            } else {
                Glyph g;
                g.advance = face.advance(ch.c, pixelSize, ch.bold);
                glyphs.push_back(g);
            }
        }
        if (face.atlasEpoch() == epoch) break;
    }
    return glyphs;
}

// The glyphs' quads, line by line in the box by the alignment.
void placeQuads(TextLayout& out, FontFace& face, const std::vector<Line>& lines, const std::vector<Glyph>& glyphs,
                const std::vector<StyledChar>& chars, const TextSettings& s, float lineHeight) {
    const float ascender = face.ascender(out.pixelSize), descender = face.descender(out.pixelSize);
    const float blockTop = s.box.y - (s.box.y - out.extent.y) * verticalShare(s.align);
    // The baseline sits so that the face's ascent and descent are centred in each line's height.
    const float baselineDrop = (lineHeight - (ascender + descender)) / 2 + ascender;
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        float pen = (s.box.x - l.width) * horizontalShare(s.align);
        const float baseline = blockTop - float(li) * lineHeight - baselineDrop;
        for (size_t k = l.begin; k < l.end; ++k) {
            const Glyph& g = glyphs[k];
            if (g.found && g.width > 0)
                out.quads.push_back({Rect{std::round(pen + g.left), std::round(baseline) + g.bottom, g.width, g.height},
                                     g.uv, chars[k].color});
            pen += g.advance;
        }
    }
}

// Lays the text out; with place set its glyphs are rasterised into the atlas and the quads made, without
// it only the lines and the extent are measured (best fit tries many sizes and draws one). Lines of several
// are balanced when balance is set.
TextLayout layout(FontFace& face, std::string_view utf8, const TextSettings& s, bool place, bool balance) {
    TextLayout out;
    out.pixelSize = std::max(s.pixelSize, 1);
    const std::vector<StyledChar> chars = parse(decodeUtf8(utf8), s.richText, s.color);
    const std::vector<Glyph> glyphs = glyphsOf(face, chars, out.pixelSize, place);
    const Broken broken = breakLines(chars, glyphs, s.wrap, s.box.x, balance);
    const std::vector<Line>& lines = broken.lines;
    out.brokeInsideWord = broken.insideWord;
    const float lineHeight = face.lineHeight(out.pixelSize) * s.lineSpacing;
    out.lines = int(lines.size());
    out.extent.y = lineHeight * float(lines.size());
    for (const Line& l : lines) {
        out.extent.x = std::max(out.extent.x, l.width);
        out.lineSpans.push_back({l.begin, l.end, l.width});
    }
    out.fits = out.extent.y <= s.box.y + kFitSlack && (s.wrap || out.extent.x <= s.box.x + kFitSlack);
    if (s.wrap)
        for (const Line& l : lines) out.fits = out.fits && l.width <= s.box.x + kFitSlack;
    if (place) placeQuads(out, face, lines, glyphs, chars, s, lineHeight);
    return out;
}

}  // namespace

TextLayout layoutText(FontFace& face, std::string_view utf8, const TextSettings& s) {
    return layout(face, utf8, s, true, true);
}

TextLayout measureText(FontFace& face, std::string_view utf8, const TextSettings& s) {
    return layout(face, utf8, s, false, false);
}

TextFit fitText(FontFace& face, std::string_view utf8, TextSettings s, int minSize, int maxSize) {
    minSize = std::max(minSize, 1);
    maxSize = std::max(maxSize, minSize);
    int lo = minSize, hi = maxSize;
    TextFit best{minSize, false};
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        s.pixelSize = mid;
        // Trying a size only asks whether the text fits, which balancing never changes.
        const TextLayout tried = layout(face, utf8, s, false, false);
        if (tried.fits && !tried.brokeInsideWord) {
            best = {mid, true};
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

int bestFitSize(FontFace& face, std::string_view utf8, TextSettings s, int minSize, int maxSize) {
    return fitText(face, utf8, s, minSize, maxSize).pixelSize;
}

std::string plainText(std::string_view utf8) {
    std::u32string out;
    for (const StyledChar& c : parse(decodeUtf8(utf8), true, Color())) out.push_back(c.c);
    return encodeUtf8(out);
}

}  // namespace eng::ui
