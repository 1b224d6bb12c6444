// Scenes by index: "Scenes/index" lists scene resource paths; a scene file holds its root objects.
//   PATH.scene.json   {"objects":[ object, ... ]}   (objects as in templates, "prefab" included)

#include "engine/scene/scenes.h"

#include <memory>
#include <optional>

#include "engine/platform/frame_clock.h"
#include "engine/platform/time.h"
#include "engine/resources/resources.h"
#include "engine/resources/template_loader.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/world.h"
#include "engine/systems.h"

namespace eng {

namespace {
struct SceneState {
    int current = -1;
    double loadedAt = 0;
    std::unique_ptr<SceneLoad> pending;
    int pendingIndex = -1;
    int pendingFrames = 0;
    std::optional<nlohmann::json> pendingJson;
};

SceneState& scenes() {
    static SceneState s;
    return s;
}

std::string scenePath(int index) {
    std::string indexFile = "Scenes/index.json";
    auto text = readAssetFile(indexFile);
    if (!text) failf("missing scene index: {} (looked in {})", indexFile, Resources::root());
    nlohmann::json list = parseJson(*text, indexFile);
    if (!list.is_array()) failf("{}: must be a list of scene paths", indexFile);
    if (index < 0 || index >= int(list.size()))
        failf("{}: there is no scene number {} (it lists {})", indexFile, index, list.size());
    return list[size_t(index)].get<std::string>();
}

nlohmann::json readScene(int index) {
    std::string file = scenePath(index) + ".scene.json";
    auto text = readAssetFile(file);
    if (!text) failf("missing scene: {} (looked in {})", file, Resources::root());
    nlohmann::json j = parseJson(*text, file);
    j["_file"] = file;
    return j;
}

void replaceScene(int index, const nlohmann::json& scene) {
    std::string file = scene.value("_file", std::string("scene"));
    const nlohmann::json& objects = scene.is_array() ? scene : scene.value("objects", nlohmann::json::array());
    World::clearScene();

    std::vector<std::function<void()>> later;
    systems::LoadContext ctx;
    ctx.file = file;
    ctx.later = [&later](std::function<void()> f) { later.push_back(std::move(f)); };
    std::vector<Object*> built;
    // Paths inside a scene start at a root object's name.
    ctx.resolve = [&built](std::string_view p) -> Object* {
        size_t cut = p.find('/');
        std::string_view rootName = p.substr(0, cut);
        for (Object* r : built)
            if (r->name == rootName) {
                if (cut == std::string_view::npos) return r;
                Transform* t = r->transform().find(p.substr(cut + 1));
                return t ? &t->object() : nullptr;
            }
        return nullptr;
    };
    {
        World::Building building;
        for (auto& o : objects) {
            Object* root = buildObject(o, nullptr, ctx);
            built.push_back(root);
            World::addRoot(root);
        }
        for (size_t i = 0; i < later.size(); ++i) later[i]();
    }
    auto& s = scenes();
    s.current = index;
    frameclock::markLevelLoad();
    std::vector<Ref<Object>> roots(built.begin(), built.end());
    for (auto& r : roots)
        if (r) World::adopt(*r);
    for (auto& h : systems::all())
        if (h.sceneLoaded) h.sceneLoaded();
}
}  // namespace

SceneLoad* Scenes::loadAsync(int index) {
    auto& s = scenes();
    s.pending = std::make_unique<SceneLoad>();
    s.pendingIndex = index;
    s.pendingFrames = 0;
    s.pendingJson.reset();
    scenePath(index);  // a bad index fails now, where the game asked
    return s.pending.get();
}

void Scenes::load(int index) {
    auto& s = scenes();
    if (World::inPass()) {
        // Asked by game code in the middle of a frame: the scene is replaced when the next frame starts,
        // so no step runs on behaviours that are already gone.
        SceneLoading::replaceAtNextFrame(index, readScene(index));
        return;
    }
    s.pending.reset();
    replaceScene(index, readScene(index));
}

int Scenes::currentIndex() {
    return scenes().current;
}

double Scenes::timeSinceLoad() {
    return Time::timeSinceLevelLoad();
}

void SceneLoading::replaceAtNextFrame(int index, nlohmann::json scene) {
    auto& s = scenes();
    s.pending = std::make_unique<SceneLoad>();
    s.pendingIndex = index;
    s.pendingJson = std::move(scene);
    s.pending->progress_ = 1;
}

// A pending load reads its file in one frame, reports it complete in the next, and replaces the scene
// in the frame after that, so a loading screen sees its progress reach 1 before it goes.
void SceneLoading::advance() {
    auto& s = scenes();
    if (!s.pending || s.pending->done_) return;
    ++s.pendingFrames;
    if (!s.pendingJson) {
        s.pendingJson = readScene(s.pendingIndex);
        s.pending->progress_ = 0.9f;
    } else if (s.pending->progress_ < 1) {
        s.pending->progress_ = 1;
    } else {
        nlohmann::json scene = std::move(*s.pendingJson);
        s.pendingJson.reset();
        s.pending->done_ = true;
        replaceScene(s.pendingIndex, scene);
    }
}

std::vector<Transform*> WaypointPath::waypoints() const {
    std::vector<Transform*> out;
    for (Object* c : object().children()) out.push_back(&c->transform());
    return out;
}

std::unique_ptr<Component> WaypointPath::clone() const {
    return std::make_unique<WaypointPath>(*this);
}

namespace {
void collectPaths(Object* o, std::vector<WaypointPath*>& out) {
    if (o->isPendingDestroy()) return;
    if (auto* p = o->get<WaypointPath>()) out.push_back(p);
    for (Object* c : o->children()) collectPaths(c, out);
}

// One walk of the scene, kept until its tree changes.
const std::vector<WaypointPath*>& scenePaths() {
    static std::vector<WaypointPath*> paths;
    static std::optional<uint64_t> walkedAt;
    if (walkedAt != World::shapeVersion()) {
        paths.clear();
        for (Object* r : World::roots()) collectPaths(r, paths);
        walkedAt = World::shapeVersion();
    }
    return paths;
}

const bool kWaypointKind = [] {
    systems::addComponentKind("WaypointPath",
                              [](Object& o, const nlohmann::json&, systems::LoadContext&) { o.add<WaypointPath>(); });
    return true;
}();
}  // namespace

int PathRegistry::count() {
    return int(scenePaths().size());
}

WaypointPath* PathRegistry::at(int position) {
    const auto& paths = scenePaths();
    if (position < 0 || position >= int(paths.size()))
        failf("there is no waypoint path number {} (the scene has {})", position, paths.size());
    return paths[size_t(position)];
}

std::vector<WaypointPath*> PathRegistry::all() {
    return scenePaths();
}

WaypointPath* PathRegistry::find(std::string_view name) {
    for (WaypointPath* p : scenePaths())
        if (p->object().name == name) return p;
    return nullptr;
}

}  // namespace eng
