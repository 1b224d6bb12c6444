// How textures and models are found by resource path ("Images/coin" is Images/coin.png, "Models/hero" is
// Models/hero.glb), and how a template's "model" key becomes the model's node tree under its object.

#include "engine/render/model.h"
#include "engine/resources/resources.h"
#include "engine/systems.h"

namespace eng {

namespace {

std::unique_ptr<Tracked> loadTexture(std::string_view path) {
    std::string file = std::string(path) + ".png";
    auto bytes = Resources::bytes(file);
    if (!bytes) return nullptr;
    auto texture = Texture::decode(*bytes);
    if (!texture) failf("{}: not a readable PNG picture", file);
    texture->name = std::string(path);
    return texture;
}

std::unique_ptr<Tracked> loadModel(std::string_view path) {
    std::string file = std::string(path) + ".glb";
    auto bytes = Resources::bytes(file);
    if (!bytes) return nullptr;
    return Model::load(*bytes, file);
}

void buildModel(Object& target, std::string_view path, systems::LoadContext& ctx) {
    Model* model = Resources::model(path);
    if (!model) failf("{}: missing model {}", ctx.file, path);
    model->instantiate(target);
}

const bool registered = [] {
    systems::addResourceLoader(systems::ResourceKind::Texture, loadTexture);
    systems::addResourceLoader(systems::ResourceKind::Model, loadModel);
    systems::setModelBuilder(buildModel);
    return true;
}();

}  // namespace

}  // namespace eng
