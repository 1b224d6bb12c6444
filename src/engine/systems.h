#pragma once
// Inside the engine: how the app's frame loop reaches the systems that live in other engine folders.
// Each system registers its hooks once (from a static initialiser in its own .cpp); the app calls them in
// the frame order described in scene/behaviour.h. Game code never includes this.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app.h"
#include "engine/scene/object.h"

namespace eng::systems {

struct Hooks {
    std::string name;
    // After the window and GL context exist (or without them when headless). False fails start-up.
    std::function<bool(const AppConfig&)> init;
    std::function<void()> shutdown;
    // Start of a frame, after input was gathered (the canvases route touches to widgets here).
    std::function<void(float dt)> frameStart;
    // One physics step of fixedDeltaTime, after the behaviours' fixed steps; contacts are reported in it.
    std::function<void(float dt)> physicsStep;
    // After the behaviours' steps and routines: animators and clip animations advance, events fire.
    std::function<void(float dt)> animate;
    // After lateStep and the repaint pass: drawing into the current framebuffer.
    std::function<void(FrameStats& stats)> draw;
    // After drawing (sound positions follow the listener).
    std::function<void(float dt)> frameEnd;
    // An object changed activity in the hierarchy or is about to be destroyed.
    std::function<void(Object&, bool active)> activeChanged;
    std::function<void(bool background)> background;
    // A new scene replaced the old one.
    std::function<void()> sceneLoaded;
};

void add(Hooks hooks);
const std::vector<Hooks>& all();

// Reads one component of a kind from template JSON and attaches it. Kinds register themselves by name
// ("MeshRenderer", "BoxCollider", "Image", ...). The context resolves paths inside the template (for
// references between objects of one template, resolved after the whole subtree exists) and resources.
struct LoadContext {
    std::string file;  // for error messages
    // Defers work until the whole template subtree is built (references to sibling objects).
    std::function<void(std::function<void()>)> later;
    std::function<Object*(std::string_view path)> resolve;
};
using ComponentReader = std::function<void(Object& target, const nlohmann::json& json, LoadContext& ctx)>;
void addComponentKind(const std::string& kind, ComponentReader reader);
const ComponentReader* componentKind(std::string_view kind);

// The template key "model": builds a glTF model's node tree (with its renderers) as children of target.
// Until a builder is set, a template naming a model fails to load.
using ModelBuilder = std::function<void(Object& target, std::string_view modelPath, LoadContext& ctx)>;
void setModelBuilder(ModelBuilder builder);
const ModelBuilder* modelBuilder();

// Loaders of the resource kinds other engine folders own. Resources caches what they return, by path;
// a loader returns nullptr when nothing by that path exists and fails (naming the file) when it is damaged.
// Files are read through Resources::bytes()/text() with the full name, e.g. "Images/coin.png".
// A loader returns the resource as its own type converted to shared_ptr<void> (std::make_shared<Texture>).
enum class ResourceKind { Texture, Sprite, Font, AudioClip, Controller, Clips, Model };
using ResourceLoader = std::function<std::shared_ptr<void>(std::string_view path)>;
void addResourceLoader(ResourceKind kind, ResourceLoader loader);
const ResourceLoader* resourceLoader(ResourceKind kind);

}  // namespace eng::systems
