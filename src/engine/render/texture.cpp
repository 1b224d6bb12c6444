// Textures from PNG files or bytes, or from pixels made at run time.

#include <GLES3/gl3.h>
#include <SDL.h>
#include <png.h>

#include "engine/render/render.h"
#include "engine/resources/resources.h"

namespace eng {

namespace {

bool decodePng(const std::vector<uint8_t>& bytes, int& w, int& h, std::vector<uint8_t>& rgba) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (bytes.empty() || !png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
    image.format = PNG_FORMAT_RGBA;
    rgba.assign(PNG_IMAGE_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    w = int(image.width);
    h = int(image.height);
    return true;
}

}  // namespace

std::unique_ptr<Texture> Texture::decode(const std::vector<uint8_t>& bytes) {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    if (!decodePng(bytes, w, h, rgba)) return nullptr;
    return fromPixels(w, h, std::move(rgba));
}

std::unique_ptr<Texture> Texture::load(const std::string& file) {
    auto bytes = Resources::bytes(file);
    if (!bytes) return nullptr;
    auto texture = decode(*bytes);
    if (!texture) failf("{}: not a readable PNG picture", file);
    // Decoded once to know the file is sound; the pixels are read again when the GPU takes them, since
    // many textures wait long for their first draw and some are never drawn.
    texture->file_ = file;
    std::vector<uint8_t>().swap(texture->rgba_);
    return texture;
}

const std::vector<uint8_t>& Texture::pixels() const {
    if (rgba_.empty() && !file_.empty()) {
        int w = 0, h = 0;
        auto bytes = Resources::bytes(file_);
        if (!bytes || !decodePng(*bytes, w, h, rgba_) || w != width_ || h != height_)
            failf("texture {}: {} can no longer be read as it was", name, file_);
    }
    return rgba_;
}

void Texture::uploaded() {
    dirty = false;
    if (!file_.empty()) std::vector<uint8_t>().swap(rgba_);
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
    if (rgba.size() != size_t(width_) * size_t(height_) * 4)
        failf("texture {}: new pixels must keep its size {}x{}", name, width_, height_);
    rgba_ = std::move(rgba);
    file_.clear();  // they are no longer the file's
    dirty = true;
}

}  // namespace eng
