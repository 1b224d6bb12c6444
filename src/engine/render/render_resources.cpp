// How textures, sprites and models are found by resource path ("Images/coin" is Images/coin.png, "Models/hero" is
// Models/hero.glb), and how a template's "model" key becomes the model's node tree under its object.

#include "engine/render/model.h"
#include "engine/resources/resources.h"
#include "engine/resources/template_loader.h"
#include "engine/systems.h"
#include "engine/ui/ui.h"

namespace eng {

namespace {

// A missing file gives nullptr, while a file that does not decode already fails inside
// Texture::load.
std::unique_ptr<Tracked> loadTexture(std::string_view path) {
    auto texture = Texture::load(std::string(path) + ".png");
    if (!texture) return nullptr;
    texture->name = std::string(path);
    return texture;
}

// PATH.sprite.json cuts a sprite from a texture; without one, PATH.png is a sprite of its whole size.
std::unique_ptr<Tracked> loadSprite(std::string_view path) {
    std::string file = std::string(path) + ".sprite.json";
    auto sprite = std::make_unique<Sprite>();
    sprite->name = std::string(path);
    // The description file takes precedence over a picture of the same name.
    if (auto text = readAssetFile(file)) {
        nlohmann::json j = parseJson(*text, file);
        // The texture defaults to the sprite's own path, so a description without "texture" cuts
        // from the PNG beside it.
        std::string texturePath = j.value("texture", std::string(path));
        sprite->texture = Resources::texture(texturePath);
        if (!sprite->texture) failf("{}: missing texture {}", file, texturePath);
        auto four = [&](const char* key, Vec4 fallback) {
            if (!j.contains(key)) return fallback;
            const auto& a = j[key];
            if (!a.is_array() || a.size() != 4) failf("{}: \"{}\" must be four numbers", file, key);
            return Vec4(a[0].get<float>(), a[1].get<float>(), a[2].get<float>(), a[3].get<float>());
        };
        // Without "rect" the sprite covers the whole texture: a 64x32 picture gives (0, 0, 64,
        // 32). The size is read from the texture, so the missing-texture check must come first.
        Vec4 whole(0, 0, float(sprite->texture->width()), float(sprite->texture->height()));
        Vec4 r = four("rect", whole);
        sprite->rect = Rect{r.x, r.y, r.z, r.w};
        sprite->border = four("border", Vec4(0));
        sprite->pixelsPerUnit = j.value("pixelsPerUnit", 100.0f);
        return sprite;
    }
    sprite->texture = Resources::texture(path);
    // With neither a description nor a picture the answer is nullptr, not a failure; border and
    // pixelsPerUnit otherwise keep the Sprite defaults.
    if (!sprite->texture) return nullptr;
    sprite->rect = Rect{0, 0, float(sprite->texture->width()), float(sprite->texture->height())};
    return sprite;
}

std::unique_ptr<Tracked> loadModel(std::string_view path) {
    std::string file = std::string(path) + ".glb";
    auto bytes = Resources::bytes(file);
    if (!bytes) return nullptr;
    return Model::load(*bytes, file);
}

// The template named this model explicitly, so unlike the loaders above, which return nullptr for
// a missing file, this fails.
void buildModel(Object& target, std::string_view path, systems::LoadContext& ctx) {
    Model* model = Resources::model(path);
    if (!model) failf("{}: missing model {}", ctx.file, path);
    model->instantiate(target);
}

// Runs during static initialisation and hooks these functions into the resource and template
// systems.
const bool registered = [] {
    systems::addResourceLoader(systems::ResourceKind::Texture, loadTexture);
    systems::addResourceLoader(systems::ResourceKind::Sprite, loadSprite);
    systems::addResourceLoader(systems::ResourceKind::Model, loadModel);
    systems::setModelBuilder(buildModel);
    return true;
}();

}  // namespace

}  // namespace eng
