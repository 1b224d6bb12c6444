// The registries through which engine folders plug into the frame loop and the template loader.

#include "engine/systems.h"

#include <map>

namespace eng::systems {

namespace {
struct Registry {
    std::vector<Hooks> hooks;
    std::map<std::string, ComponentReader, std::less<>> kinds;
    ModelBuilder modelBuilder;
    std::map<ResourceKind, ResourceLoader> loaders;
};

// Built on first call, so static initialisers in other .cpp files can register before this file's
// own statics would be set up.
Registry& registry() {
    static Registry r;
    return r;
}
}  // namespace

void add(Hooks hooks) {
    // Hooks run in registration order. Adding one may move the vector, so it must not happen while
    // a caller walks all().
    registry().hooks.push_back(std::move(hooks));
}

const std::vector<Hooks>& all() {
    return registry().hooks;
}

void addComponentKind(const std::string& kind, ComponentReader reader) {
    // A second reader for the same kind replaces the first, at the same address, so pointers from
    // componentKind() stay good.
    registry().kinds[kind] = std::move(reader);
}

const ComponentReader* componentKind(std::string_view kind) {
    auto& k = registry().kinds;
    // std::less<> lets the string_view be compared directly, without building a std::string.
    auto it = k.find(kind);
    return it == k.end() ? nullptr : &it->second;
}

void setModelBuilder(ModelBuilder builder) {
    registry().modelBuilder = std::move(builder);
}

const ModelBuilder* modelBuilder() {
    // An empty std::function counts as unset and gives null.
    return registry().modelBuilder ? &registry().modelBuilder : nullptr;
}

void addResourceLoader(ResourceKind kind, ResourceLoader loader) {
    registry().loaders[kind] = std::move(loader);
}

const ResourceLoader* resourceLoader(ResourceKind kind) {
    auto& l = registry().loaders;
    auto it = l.find(kind);
    return it == l.end() ? nullptr : &it->second;
}

}  // namespace eng::systems
