// Textures from PNG bytes or from pixels made at run time.

#include <GLES3/gl3.h>
#include <SDL.h>
#include <png.h>

#include "engine/render/render.h"

namespace eng {

std::unique_ptr<Texture> Texture::decode(const std::vector<uint8_t>& bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (bytes.empty() || !png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return nullptr;
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return nullptr;
    }
    return fromPixels(int(image.width), int(image.height), std::move(rgba));
}

std::unique_ptr<Texture> Texture::fromPixels(int w, int h, std::vector<uint8_t> rgba) {
    if (w <= 0 || h <= 0 || rgba.size() != size_t(w) * size_t(h) * 4) return nullptr;
    auto t = std::make_unique<Texture>();
    t->width_ = w;
    t->height_ = h;
    t->rgba_ = std::move(rgba);
    return t;
}

Texture::~Texture() {
    if (gpuId && SDL_GL_GetCurrentContext()) glDeleteTextures(1, &gpuId);
}

void Texture::setPixels(std::vector<uint8_t> rgba) {
    if (rgba.size() != rgba_.size()) failf("texture {}: new pixels must keep its size {}x{}", name, width_, height_);
    rgba_ = std::move(rgba);
    dirty = true;
}

}  // namespace eng
