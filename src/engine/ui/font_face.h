#pragma once
// Inside the canvases: a font's FreeType faces (the main face, then fallbacks that fill in what it lacks,
// such as Japanese) and the atlas its glyphs are rasterised into on demand, at the pixel size drawn.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core.h"

namespace eng {
class Font;
}

namespace eng::ui {

// Glyph coverage, one byte a pixel, rows from the top. The canvas drawing uploads what changed since its last
// upload: the whole atlas when it is new or starts over, else only the rectangle around the glyphs added.
struct Atlas {
    int size = 0;
    std::vector<uint8_t> coverage;
    unsigned gpuId = 0;
    int gpuSize = 0;  // the side of the texture on the GPU; 0 before the first upload
    // Changed since the last upload: pixels [x0, x1) x [y0, y1), empty when x0 >= x1.
    int changedX0 = 0, changedY0 = 0, changedX1 = 0, changedY1 = 0;
    size_t uploadedPixels = 0;  // all pixels sent to the GPU so far

    bool changed() const { return changedX0 < changedX1 && changedY0 < changedY1; }
    void markChanged(int x, int y, int w, int h);
    void markAllChanged() { markChanged(0, 0, size, size); }
    void clearChanged() { changedX0 = changedY0 = changedX1 = changedY1 = 0; }
};

struct Glyph {
    bool found = false;  // false: no face has it (drawn as nothing, never as an empty box)
    float advance = 0;   // pixels
    // The bitmap's placement from the pen on the baseline, pixels, y up.
    float left = 0, bottom = 0, width = 0, height = 0;
    Rect uv;  // within the atlas, 0..1, v from the top
};

class FontFace {
public:
    explicit FontFace(const std::vector<std::string>& files, std::string_view fontName);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool hasGlyph(char32_t c) const;
    // By value: a full atlas starts over, and earlier placements are then gone.
    Glyph glyph(char32_t c, int pixelSize, bool bold);
    // The pen's advance alone, for measuring: nothing is put into the atlas.
    float advance(char32_t c, int pixelSize, bool bold);
    float ascender(int pixelSize) const;   // pixels above the baseline
    float descender(int pixelSize) const;  // pixels below it, positive
    float lineHeight(int pixelSize) const;
    Atlas& atlas() { return atlas_; }
    // Counts atlas resets; glyph placements from before a reset must be fetched again.
    uint32_t atlasEpoch() const { return epoch_; }
    // Counts the atlas starts of every face: drawing that saw it change laid glyphs out in an atlas that
    // is gone, and draws again.
    static uint32_t atlasStartsAnywhere();
    // The glyphs in the atlas now, and how many distinct pixel sizes they come in.
    size_t glyphsInAtlas() const;
    size_t pixelSizesInAtlas() const;

private:
    int faceFor(char32_t c) const;
    // The outline of c at that size, loaded into its face's glyph slot (an FT_GlyphSlot, valid until the
    // next load from that face); nullptr when no face has c or it does not load.
    void* loadOutline(char32_t c, int pixelSize) const;
    void placeInAtlas(Glyph& g, const uint8_t* coverage, int w, int h, int pitch);
    void resetAtlas(int size);

    std::vector<void*> faces_;  // FT_Face
    std::map<uint64_t, Glyph> glyphs_;
    std::map<uint64_t, float> advances_;  // of glyphs measured but not drawn
    Atlas atlas_;
    int penX_ = 0, penY_ = 0, rowHeight_ = 0;
    uint32_t epoch_ = 0;
};

// The faces behind a font resource, opened on first use.
FontFace& faceOf(const Font& font);

// UTF-8 to code points; malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view utf8);
std::string encodeUtf8(std::u32string_view text);
// Number of code points in a UTF-8 string.
size_t countCodePoints(std::string_view utf8);

}  // namespace eng::ui
