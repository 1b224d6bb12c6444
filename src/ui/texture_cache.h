#pragma once
// Pictures for the immediate-mode repaint pass, cached by key (as a rule their resource path), with the
// ways the pass draws them: stretched, from a centre, rotated, cropped, mirrored and as a border. Rectangles
// are screen pixels with y growing downwards. A key that is not cached draws nothing.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"

class KRX_Textures {
public:
    // An entry may hold no texture: a failed load is kept, and blocks later plain loads of that key.
    std::map<std::string, eng::Ref<eng::Texture>> ImageDict;

    void LoadTexture(const std::string& key);
    void forceLoadTexture(const std::string& key);
    // Encoded PNG or JPEG bytes; bytes that do not decode leave an empty entry.
    void LoadTextureByData(const std::vector<uint8_t>& bytes, const std::string& key);
    void forceLoadTextureByData(const std::vector<uint8_t>& bytes, const std::string& key);
    eng::Texture* GetTexture(const std::string& key) const;

    void DrawTexture(const std::string& key, float x, float y, float width, float height) const;
    void DrawTexture(const std::string& key, const eng::Rect& rect, bool isSameRatio) const;
    void DrawTexture_SameRatio(const std::string& key, float x, float y, float width, float height) const;
    // (x, y) of rect is the centre; angle in degrees, pivot as fractions of the width and height.
    void DrawTextureFromCenter(const std::string& key, const eng::Rect& rect, float angle, eng::Vec2 pivot) const;
    void DrawTexture(const std::string& key, const eng::Rect& rect, float angle, eng::Vec2 pivot) const;
    // whatToMirrorRect is in texture coordinates from the bottom left; a negative width mirrors.
    void Draw_MirroredTexture(const std::string& key, const eng::Rect& drawRect, const eng::Rect& whatToMirrorRect,
                              bool isCenterPoint) const;
    void DrawTexture_coords(const std::string& key, const eng::Rect& rect, const eng::Rect& cropRect) const;
    // The given texture, not a cached one, as four strips along the inside of rect.
    static void drawBorder(const eng::Rect& rect, float borderWidth, eng::Texture* texture);
    // A new texture of the same size, mirrored left to right.
    static std::unique_ptr<eng::Texture> Get_MirroredTexture(const eng::Texture& texture);

    // The height in pixels that gives a rectangle of width pixels its design-space shape on this screen:
    // w x (h_design / w_design). A design square comes out square.
    static float sameRatioHeight(float width, float height);

private:
    // Textures made from bytes live with the cache, one per key; replacing one frees the old.
    std::map<std::string, std::unique_ptr<eng::Texture>> decoded_;
    eng::Texture* keepDecoded(const std::vector<uint8_t>& bytes, const std::string& key);
};
