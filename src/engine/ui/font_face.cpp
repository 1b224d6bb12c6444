/*
 * Turns characters into glyph images packed in one atlas per font, using FreeType, and converts
 * text between UTF-8 and code points. faceOf() opens a font's files on first use and keeps the
 * face; glyph() then renders what its cache lacks and places it in the atlas, while advance()
 * measures without touching the atlas. A full atlas starts over, which drops the cached glyphs and
 * raises the epoch, so texture rectangles fetched under an earlier epoch no longer hold. The
 * FreeType library and the table of opened faces are shared by all fonts.
 */
#include "engine/ui/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstring>
#include <set>

#include "engine/ui/ui.h"

namespace eng::ui {

namespace {

// Pixels a side. An atlas starts small and, when full, starts over at twice the size up to the largest,
// which holds a Japanese screen's glyphs at every size drawn; only a full largest atlas is wiped at its size.
constexpr int kFirstAtlasSize = 1024;
constexpr int kLargestAtlasSize = 2048;
constexpr int kGlyphPadding = 1;  // pixels of empty border, so neighbours never bleed into a sample
constexpr char32_t kReplacement = 0xFFFD;

// Counts the starts of every face's atlas, the first one included, so one number tells whether any
// of them started over.
uint32_t gAtlasStarts = 0;

FT_Library library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) fail("text: FreeType could not start");
        return l;
    }();
    return lib;
}

FT_Face ft(void* face) {
    return static_cast<FT_Face>(face);
}

// Bit 0 is bold, bits 1 to 23 the size, the rest the character: size 18 in bold fills the low bits
// with 37, and sizeOfKey() gets 18 back from 37 >> 1.
uint64_t glyphKey(char32_t c, int pixelSize, bool bold) {
    return (uint64_t(c) << 24) | (uint64_t(pixelSize & 0x7FFFFF) << 1) | (bold ? 1u : 0u);
}

int sizeOfKey(uint64_t key) {
    return int((key >> 1) & 0x7FFFFF);
}

// FreeType's 26.6 fixed point to pixels.
float fromFixed(long v) {
    return float(v) / 64.0f;
}

}  // namespace

FontFace::FontFace(const std::vector<std::string>& files, std::string_view fontName) {
    // The order of the files is the order of fallback: faceFor() takes the first face that has the
    // character.
    for (const std::string& file : files) {
        FT_Face face = nullptr;
        if (FT_New_Face(library(), file.c_str(), 0, &face) != 0) failf("font {}: cannot open {}", fontName, file);
        faces_.push_back(face);
    }
    if (faces_.empty()) failf("font {}: names no font file", fontName);
    resetAtlas(kFirstAtlasSize);
}

FontFace::~FontFace() {
    for (void* f : faces_) FT_Done_Face(ft(f));
}

int FontFace::faceFor(char32_t c) const {
    // Index 0 is FreeType's missing glyph, so it counts as not having the character.
    for (size_t i = 0; i < faces_.size(); ++i)
        if (FT_Get_Char_Index(ft(faces_[i]), FT_ULong(c)) != 0) return int(i);
    return -1;
}

bool FontFace::hasGlyph(char32_t c) const {
    return faceFor(c) >= 0;
}

float FontFace::ascender(int pixelSize) const {
    // Line metrics come from the first face, even where a fallback face supplies the glyphs. They
    // scale from font units: 1600 of 2000 units per em is 16 pixels at size 20.
    FT_Face f = ft(faces_[0]);
    return float(f->ascender) * float(pixelSize) / float(f->units_per_EM);
}

float FontFace::descender(int pixelSize) const {
    FT_Face f = ft(faces_[0]);
    // FreeType gives the descender as negative below the baseline; the sign is turned so callers
    // get a distance down.
    return -float(f->descender) * float(pixelSize) / float(f->units_per_EM);
}

float FontFace::lineHeight(int pixelSize) const {
    FT_Face f = ft(faces_[0]);
    return float(f->height) * float(pixelSize) / float(f->units_per_EM);
}

void Atlas::markChanged(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    // With nothing pending the old bounds mean nothing, so the first change replaces them; later
    // ones grow the rectangle to cover both.
    if (!changed()) {
        changedX0 = x, changedY0 = y, changedX1 = x + w, changedY1 = y + h;
        return;
    }
    changedX0 = std::min(changedX0, x);
    changedY0 = std::min(changedY0, y);
    changedX1 = std::max(changedX1, x + w);
    changedY1 = std::max(changedY1, y + h);
}

void FontFace::resetAtlas(int size) {
    atlas_.size = size;
    atlas_.coverage.assign(size_t(size) * size_t(size), 0);
    // The texture on the GPU still holds the old glyphs: all of it goes again.
    atlas_.markAllChanged();
    penX_ = penY_ = rowHeight_ = 0;
    // These entries hold rectangles in the wiped atlas. The cached advances stay, as they don't
    // depend on it.
    glyphs_.clear();
    ++epoch_;
    ++gAtlasStarts;
}

uint32_t FontFace::atlasStartsAnywhere() {
    return gAtlasStarts;
}

// Fills the atlas in rows from left to right, each row as high as its tallest glyph plus padding.
// A glyph 10 pixels wide moves the pen by 12 and its coverage starts 1 pixel in.
void FontFace::placeInAtlas(Glyph& g, const uint8_t* coverage, int w, int h, int pitch) {
    if (w <= 0 || h <= 0) return;
    const int need = kGlyphPadding * 2;
    if (w + need > atlas_.size || h + need > atlas_.size) return;  // bigger than the atlas: not drawn
    if (penX_ + w + need > atlas_.size) {
        penX_ = 0;
        penY_ += rowHeight_;
        rowHeight_ = 0;
    }
    if (penY_ + h + need > atlas_.size) {
        // Full: start over, larger while it may grow. Callers notice by the epoch and fetch their glyphs again.
        resetAtlas(std::min(atlas_.size * 2, kLargestAtlasSize));
    }
    // Worked out after the row change and the possible restart, since both move the pen, and a
    // restart may also change the size that the rectangle is divided by.
    const int x0 = penX_ + kGlyphPadding, y0 = penY_ + kGlyphPadding;
    // Copied row by row because the source rows are pitch bytes apart, which need not equal the
    // glyph's width.
    for (int row = 0; row < h; ++row)
        std::memcpy(&atlas_.coverage[size_t(y0 + row) * atlas_.size + x0], coverage + size_t(row) * pitch, size_t(w));
    const float s = float(atlas_.size);
    g.uv = Rect{float(x0) / s, float(y0) / s, float(w) / s, float(h) / s};
    penX_ += w + need;
    rowHeight_ = std::max(rowHeight_, h + need);
    atlas_.markChanged(x0, y0, w, h);
}

// The slot returned belongs to the face and is overwritten by its next load, so callers must take
// what they need from it first. Embedded bitmaps are skipped, which leaves an outline that can be
// made bold.
void* FontFace::loadOutline(char32_t c, int pixelSize) const {
    const int faceIndex = faceFor(c);
    if (faceIndex < 0) return nullptr;
    FT_Face face = ft(faces_[size_t(faceIndex)]);
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize));
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, FT_ULong(c)), FT_LOAD_NO_BITMAP) != 0) return nullptr;
    return face->glyph;
}

namespace {
// Bold glyphs are widened by 1/32 of the size, and their pen moves on by as much.
float penAdvance(FT_GlyphSlot slot, int pixelSize, bool bold) {
    return fromFixed(slot->advance.x) + (bold ? float(pixelSize) / 32.0f : 0.0f);
}
}  // namespace

Glyph FontFace::glyph(char32_t c, int pixelSize, bool bold) {
    // Clamped before the key is made, so sizes of 0 and below share the entry for size 1.
    pixelSize = std::max(pixelSize, 1);
    const uint64_t key = glyphKey(c, pixelSize, bold);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

    Glyph g;
    if (auto* slot = static_cast<FT_GlyphSlot>(loadOutline(c, pixelSize))) {
        // Must come before rendering, which replaces the outline with a bitmap. Size 16 gives 32
        // units of 1/64, half a pixel, the same amount penAdvance() adds.
        if (bold && slot->format == FT_GLYPH_FORMAT_OUTLINE)
            FT_Outline_Embolden(&slot->outline, FT_Pos(pixelSize) * 2);  // 1/32 of the size, 26.6
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0) {
            const FT_Bitmap& bm = slot->bitmap;
            g.found = true;
            g.advance = penAdvance(slot, pixelSize, bold);
            g.left = float(slot->bitmap_left);
            // From the baseline to the lowest row, negative below it: a top of 5 with 8 rows gives
            // -3.
            g.bottom = float(slot->bitmap_top) - float(bm.rows);
            g.width = float(bm.width);
            g.height = float(bm.rows);
            placeInAtlas(g, bm.buffer, int(bm.width), int(bm.rows), bm.pitch);
        }
    }
    // Stored after placing, because a restart in placeInAtlas() clears the cache and would take an
    // earlier entry with it. A character that could not be loaded is stored too, so it isn't tried
    // again until the atlas restarts.
    return glyphs_[key] = g;
}

float FontFace::advance(char32_t c, int pixelSize, bool bold) {
    pixelSize = std::max(pixelSize, 1);
    const uint64_t key = glyphKey(c, pixelSize, bold);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second.advance;
    // Advances of characters measured but not drawn, so that measuring text takes no room in the
    // atlas. A missing character is kept here as 0.
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    auto* slot = static_cast<FT_GlyphSlot>(loadOutline(c, pixelSize));
    return advances_[key] = slot ? penAdvance(slot, pixelSize, bold) : 0.0f;
}

size_t FontFace::glyphsInAtlas() const {
    // Spaces have a cache entry but no ink, so they don't count.
    return size_t(std::count_if(glyphs_.begin(), glyphs_.end(),
                                [](const auto& entry) { return entry.second.width > 0 && entry.second.height > 0; }));
}

size_t FontFace::pixelSizesInAtlas() const {
    std::set<int> sizes;
    // Regular and bold at the same size count once, since the key's bold bit is dropped.
    for (const auto& [key, g] : glyphs_)
        if (g.width > 0 && g.height > 0) sizes.insert(sizeOfKey(key));
    return sizes.size();
}

namespace {

struct OpenedFace {
    std::string name;
    std::unique_ptr<FontFace> face;
};

// Fonts are resources that live as long as the program's resource cache; their faces live with them.
std::map<std::pair<uint32_t, uint32_t>, OpenedFace>& openedFaces() {
    static std::map<std::pair<uint32_t, uint32_t>, OpenedFace> opened;
    return opened;
}

}  // namespace

FontFace& faceOf(const Font& font) {
    // The generation is part of the key, so a slot used again for another font gets its own face.
    // References handed out stay good as fonts are added, because a map doesn't move its entries.
    auto& opened = openedFaces()[std::make_pair(font.slot(), font.generation())];
    if (!opened.face) {
        opened.name = font.name;
        opened.face = std::make_unique<FontFace>(font.files, font.name);
    }
    return *opened.face;
}

std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const uint8_t lead = uint8_t(s[i]);
        // The lead byte tells how many bytes follow, -1 marking one that cannot start a character.
        // E3 81 82 has two more: E3 leaves 3, then 81 and 82 add six bits apiece, giving 0x3042.
        const int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
        char32_t c = extra == 0 ? lead : extra > 0 ? char32_t(lead & (0x3F >> extra)) : 0;
        bool ok = extra >= 0 && i + size_t(extra) < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const uint8_t next = uint8_t(s[i + size_t(k)]);
            ok = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        if (!ok) {
            out.push_back(kReplacement);
            // Moves on by one byte, so decoding picks up at the next valid lead byte. A text
            // ending in E3 81 gives two replacement characters.
            ++i;
        } else {
            out.push_back(c);
            i += size_t(extra) + 1;
        }
    }
    return out;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

size_t countCodePoints(std::string_view utf8) {
    return decodeUtf8(utf8).size();
}

}  // namespace eng::ui

namespace eng {

float Font::measure(std::string_view utf8, int pixelSize) const {
    ui::FontFace& face = ui::faceOf(*this);
    float width = 0;
    // Regular weight, summed without kerning or line breaks; characters the font lacks add
    // nothing.
    for (char32_t c : ui::decodeUtf8(utf8)) width += face.advance(c, pixelSize, false);
    return width;
}

bool Font::hasGlyph(char32_t c) const {
    return ui::faceOf(*this).hasGlyph(c);
}

std::vector<GlyphAtlasUse> glyphAtlasUse() {
    std::vector<GlyphAtlasUse> out;
    // Lists fonts whose face has been opened; asking opens no others.
    for (auto& [key, opened] : ui::openedFaces()) {
        ui::FontFace& face = *opened.face;
        out.push_back(
            {opened.name, face.atlas().size, face.glyphsInAtlas(), face.pixelSizesInAtlas(), face.atlasEpoch()});
    }
    return out;
}

}  // namespace eng
