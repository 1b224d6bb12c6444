/*
 * Keeps textures under string keys and paints them through eng::Gui in screen pixels. ImageDict is
 * what GetTexture and the keyed drawing calls read, so a key must be loaded before it can be
 * drawn. Textures decoded from bytes are owned by decoded_, and ImageDict refers to them under the
 * same key. Turned pictures go through drawTurned, which is handed a lambda making the ordinary
 * DrawTexture call.
 */
#include "ui/texture_cache.h"

#include "ui/repaint_transform.h"
#include "ui/ui_common_func.h"

// On a 640 x 1440 screen, 64 x 96 pixels are 32 x 32 design units, so the result is 64 x (32 / 32)
// = 64. The width must not be 0, since its design value is the divisor.
float KRX_Textures::sameRatioHeight(float width, float height) {
    const float wDesign = KRX_UIcommonFunc::reScaleX(width);
    const float hDesign = KRX_UIcommonFunc::reScaleY(height);
    return width * (hDesign / wDesign);
}

void KRX_Textures::LoadTexture(const std::string& key) {
    if (ImageDict.count(key)) return;
    forceLoadTexture(key);
}

void KRX_Textures::forceLoadTexture(const std::string& key) {
    ImageDict[key] = eng::Resources::texture(key);
}

eng::Texture* KRX_Textures::keepDecoded(const std::vector<uint8_t>& bytes, const std::string& key) {
    std::unique_ptr<eng::Texture> t = eng::Texture::decode(bytes);
    if (t) t->name = key;
    // The slot is assigned even when decoding failed, so the key's earlier decoded texture is
    // freed either way. Raw pointers to that texture must not be used afterwards.
    auto& slot = decoded_[key];
    slot = std::move(t);
    return slot.get();
}

void KRX_Textures::LoadTextureByData(const std::vector<uint8_t>& bytes, const std::string& key) {
    if (ImageDict.count(key)) return;
    forceLoadTextureByData(bytes, key);
}

void KRX_Textures::forceLoadTextureByData(const std::vector<uint8_t>& bytes, const std::string& key) {
    ImageDict[key] = keepDecoded(bytes, key);
}

eng::Texture* KRX_Textures::GetTexture(const std::string& key) const {
    auto it = ImageDict.find(key);
    return it == ImageDict.end() ? nullptr : it->second.get();
}

void KRX_Textures::DrawTexture(const std::string& key, float x, float y, float width, float height) const {
    if (eng::Texture* t = GetTexture(key)) eng::Gui::drawTexture({x, y, width, height}, t);
}

void KRX_Textures::DrawTexture(const std::string& key, const eng::Rect& r, bool isSameRatio) const {
    DrawTexture(key, r.x, r.y, r.width, isSameRatio ? sameRatioHeight(r.width, r.height) : r.height);
}

void KRX_Textures::DrawTexture_SameRatio(const std::string& key, float x, float y, float width, float height) const {
    DrawTexture(key, x, y, width, sameRatioHeight(width, height));
}

void KRX_Textures::DrawTextureFromCenter(const std::string& key, const eng::Rect& r, float angle,
                                         eng::Vec2 pivot) const {
    // DrawTexture skips a missing key by itself; returning here also spares setting up a rotation
    // with nothing to draw.
    if (!GetTexture(key)) return;
    const float left = r.x - r.width / 2, top = r.y - r.height / 2;
    if (angle == 0) {
        DrawTexture(key, left, top, r.width, r.height);
        return;
    }
    drawTurned(angle, pivotPoint(r, pivot),
               [&] { DrawTexture(key, left, top, r.width, sameRatioHeight(r.width, r.height)); });
}

void KRX_Textures::DrawTexture(const std::string& key, const eng::Rect& r, float angle, eng::Vec2 pivot) const {
    if (!GetTexture(key)) return;
    drawTurned(angle, pivotPoint(r, pivot), [&] { DrawTexture(key, r.x, r.y, r.width, r.height); });
}

void KRX_Textures::Draw_MirroredTexture(const std::string& key, const eng::Rect& drawRect,
                                        const eng::Rect& whatToMirrorRect, bool isCenterPoint) const {
    // x and y stay the top left corner in both cases; isCenterPoint only decides whether the
    // height is recomputed.
    eng::Rect r = drawRect;
    if (isCenterPoint) r.height = sameRatioHeight(r.width, r.height);
    DrawTexture_coords(key, r, whatToMirrorRect);
}

void KRX_Textures::DrawTexture_coords(const std::string& key, const eng::Rect& rect, const eng::Rect& crop) const {
    if (eng::Texture* t = GetTexture(key)) eng::Gui::drawTextureUv(rect, t, crop);
}

void KRX_Textures::drawBorder(const eng::Rect& r, float b, eng::Texture* texture) {
    if (!texture) return;
    // The strips run the full width and height, so the corners are covered twice.
    eng::Gui::drawTexture({r.x, r.y, r.width, b}, texture);
    eng::Gui::drawTexture({r.x, r.y, b, r.height}, texture);
    eng::Gui::drawTexture({r.x + r.width - b, r.y, b, r.height}, texture);
    eng::Gui::drawTexture({r.x, r.y + r.height - b, r.width, b}, texture);
}

std::unique_ptr<eng::Texture> KRX_Textures::Get_MirroredTexture(const eng::Texture& texture) {
    constexpr size_t kChannels = 4;  // RGBA
    const size_t w = size_t(texture.width()), h = size_t(texture.height());
    const std::vector<uint8_t>& in = texture.pixels();
    std::vector<uint8_t> out(in.size());
    // Rows keep their place and only columns swap: with w = 4, the pixel at column 0 of row 1
    // moves from byte 16 to byte (4 + 3) x 4 = 28. The channels of a pixel keep their order.
    for (size_t j = 0; j < h; ++j)
        for (size_t i = 0; i < w; ++i)
            for (size_t c = 0; c < kChannels; ++c)
                out[(j * w + (w - 1 - i)) * kChannels + c] = in[(j * w + i) * kChannels + c];
    auto mirrored = eng::Texture::fromPixels(int(w), int(h), std::move(out));
    mirrored->name = texture.name;
    return mirrored;
}
