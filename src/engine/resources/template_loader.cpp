// Object templates from JSON: transform values, a model's node tree, a starting prefab, components by
// kind, behaviours by class name with their authored fields, and children. Names are checked here, once:
// an unknown kind, behaviour, field or resource fails the load, naming the file and the name.

#include "engine/resources/template_loader.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/resources/resources.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/world.h"

namespace eng {

namespace {
// Turns template files into parked object trees in two passes. loadTemplate reads the file and
// buildObject walks its JSON from the top down, creating objects and attaching components, while
// behaviour fields are only queued on the load context. The queue runs once the root is known, so
// a field can name an object that comes later in the file. A "prefab" key leads from buildObject
// back into loadTemplate, which is why the paths in progress are tracked beside the finished
// trees. The cache owns those trees, and pointers to them end with clearTemplates().
std::map<std::string, std::unique_ptr<Object>, std::less<>>& templates() {
    static std::map<std::string, std::unique_ptr<Object>, std::less<>> t;
    return t;
}

// Paths whose load has begun but not ended. If a has prefab b and b has prefab a, the second
// request for a finds itself here and fails instead of recursing without end.
std::set<std::string, std::less<>>& loading() {
    static std::set<std::string, std::less<>> l;
    return l;
}

// Tried in this order, so x.obj.json hides an x.canvas.json of the same path.
constexpr const char* kTemplateExtensions[] = {".obj.json", ".canvas.json"};

// Keys an object may carry besides its components and children; others are typing errors.
const std::set<std::string, std::less<>> kObjectKeys = {"name",     "tag",      "layer",  "active",
                                                        "position", "rotation", "scale",  "components",
                                                        "children", "model",    "prefab", "comment"};

// The shape is checked before any conversion so that the message can name the key. Whole numbers
// are accepted: [0,1,0] is fine, while [0,1] or ["0",1,0] fails.
Vec3 vec3(const nlohmann::json& j, std::string_view key, std::string_view file) {
    if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number())
        failf("{}: \"{}\" must be three numbers, not {}", file, key, j.dump());
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

// Runs from the queue, when the whole tree exists, so that ctx.resolve can find objects by path.
void setBehaviourFields(Behaviour& b, const nlohmann::json& j, systems::LoadContext& ctx) {
    const BehaviourType& type = b.type();
    // The JSON library keeps object keys sorted by name, so fields are not set in the order the
    // file lists them; a setter must not depend on another field having been set first.
    for (auto& [key, value] : j.items()) {
        if (key == "type" || key == "comment") continue;
        // This key belongs to the behaviour's own switch and is handled before the table lookup,
        // so a class field called "enabled" could not be reached from a template.
        if (key == "enabled") {
            if (!value.is_boolean()) failf("{}: {}.enabled must be true or false", ctx.file, type.name);
            b.setEnabled(value.get<bool>());
            continue;
        }
        const FieldInfo* field = type.findField(key);
        if (!field) failf("{}: {} has no field \"{}\"", ctx.file, type.name, key);
        // The value travels with the resolver because a field that refers to an object holds only
        // its path within the template.
        FieldValue v{value, ctx.resolve};
        if (!field->set(b, v)) failf("{}: {}.{} cannot take {}", ctx.file, type.name, key, value.dump());
    }
}

void addComponent(Object& o, const nlohmann::json& c, systems::LoadContext& ctx) {
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
        failf("{}: a component of \"{}\" has no \"type\"", ctx.file, o.name);
    std::string kind = c["type"].get<std::string>();
    // Engine component kinds are looked up first, so a behaviour class with the same name as one
    // of them would never be chosen here. Their readers run at once; work that needs the finished
    // tree goes on ctx.later.
    if (const systems::ComponentReader* reader = systems::componentKind(kind)) {
        (*reader)(o, c, ctx);
        return;
    }
    const BehaviourType* type = BehaviourType::byName(kind);
    if (!type) failf("{}: unknown component kind or behaviour \"{}\" on \"{}\"", ctx.file, kind, o.name);
    // A prefab's own behaviour of that class takes the new values; otherwise one is added.
    Behaviour* b = nullptr;
    // Types are compared by address, so a derived class does not count as a match, and the last
    // match wins. Components added earlier from the same list are searched too: naming a class
    // twice sets both groups of fields on one behaviour.
    for (auto& existing : o.components())
        if (auto* eb = dynamic_cast<Behaviour*>(existing.get()); eb && &eb->type() == type) b = eb;
    if (!b) {
        auto made = type->make();
        b = made.get();
        o.attach(std::move(made));
    }
    // The queued step checks this reference and does nothing if the behaviour has gone by then. It
    // also refers to the JSON entry and the context, so whoever runs the queue must keep both
    // alive until it is done.
    Ref<Behaviour> target(b);
    // Fields may name objects anywhere in the template, so they are set once the whole tree exists.
    ctx.later([target, &c, &ctx] {
        if (target) setBehaviourFields(*target, c, ctx);
    });
}

void loadComponents(Object& o, const nlohmann::json& list, systems::LoadContext& ctx) {
    if (!list.is_array()) failf("{}: \"components\" of \"{}\" must be a list", ctx.file, o.name);
    for (auto& c : list) addComponent(o, c, ctx);
}
}  // namespace

nlohmann::json parseJson(const std::string& text, std::string_view file) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        failf("{}: malformed JSON: {}", file, e.what());
    }
}

// A missing file gives nothing instead of failing, which lets loadTemplate go on to its next
// extension.
std::optional<std::string> readAssetFile(std::string_view name) {
    namespace fs = std::filesystem;
    fs::path file = fs::path(Resources::root()) / std::string(name);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The order matters: prefab first, then the object's own values over it, then the model,
// components and children. Children listed here are added to those the prefab brought along; none
// are replaced. The object returned is not yet complete, since its behaviour fields wait in the
// queue.
Object* buildObject(const nlohmann::json& j, Object* parent, systems::LoadContext& ctx) {
    if (!j.is_object()) failf("{}: an object must be a JSON object, not {}", ctx.file, j.dump());
    // Keys that start with an underscore are let through and ignored, so "_note" is accepted while
    // "postion" fails.
    for (auto& [key, value] : j.items())
        if (!kObjectKeys.count(key) && key[0] != '_') failf("{}: unknown key \"{}\"", ctx.file, key);

    Object* o;
    if (j.contains("prefab")) {
        std::string prefab = j["prefab"].get<std::string>();
        Object* base = loadTemplate(prefab);
        if (!base) failf("{}: missing prefab {}", ctx.file, prefab);
        // Works on a copy, so the values applied below do not change the cached prefab.
        o = World::cloneDetached(*base);
        // The copy takes over the prefab's own active flag here, before an "active" key below may
        // override it.
        o->setActive(base->activeSelf());
    } else {
        o = new Object("Object");
    }
    // The parent is set first, so the position, rotation and scale below are applied as values
    // local to it.
    if (parent) o->transform().setParent(&parent->transform(), false);
    try {
        if (j.contains("name")) o->name = j["name"].get<std::string>();
        if (j.contains("tag")) o->tag = j["tag"].get<std::string>();
        if (j.contains("layer")) o->layer = j["layer"].get<int>();
        if (j.contains("active")) o->setActive(j["active"].get<bool>());
    } catch (const nlohmann::json::exception& e) {
        failf("{}: \"{}\": {}", ctx.file, o->name, e.what());
    }
    auto& t = o->transform();
    if (j.contains("position")) t.setLocalPosition(vec3(j["position"], "position", ctx.file));
    if (j.contains("rotation")) t.setLocalRotation(math::euler(vec3(j["rotation"], "rotation", ctx.file)));
    if (j.contains("scale")) t.setLocalScale(vec3(j["scale"], "scale", ctx.file));
    if (j.contains("model")) {
        std::string model = j["model"].get<std::string>();
        const systems::ModelBuilder* builder = systems::modelBuilder();
        if (!builder) failf("{}: model {} of \"{}\" cannot be built: no model loader", ctx.file, model, o->name);
        (*builder)(*o, model, ctx);
    }
    if (j.contains("components")) loadComponents(*o, j["components"], ctx);
    if (j.contains("children")) {
        if (!j["children"].is_array()) failf("{}: \"children\" of \"{}\" must be a list", ctx.file, o->name);
        // The same context goes down the tree, so one queue collects the work of all levels and
        // runs only after the outermost call returns.
        for (auto& c : j["children"]) buildObject(c, o, ctx);
    }
    return o;
}

// Returns null when neither file exists. That miss is not remembered, so the next call looks on
// the disk again.
Object* loadTemplate(std::string_view path) {
    auto& cached = templates();
    if (auto it = cached.find(path); it != cached.end()) return it->second.get();

    std::string file;
    std::optional<std::string> text;
    for (const char* ext : kTemplateExtensions) {
        file = std::string(path) + ext;
        if ((text = readAssetFile(file))) break;
    }
    if (!text) return nullptr;
    if (loading().count(path)) failf("{}: the template is its own prefab", file);
    loading().insert(std::string(path));
    // Takes the path off the list on each way out, exceptions included. Otherwise a template that
    // failed once would be reported as its own prefab on the next try.
    struct Done {
        std::string_view path;
        ~Done() { loading().erase(loading().find(path)); }
    } done{path};

    nlohmann::json j = parseJson(*text, file);
    std::vector<std::function<void()>> later;
    Object* root = nullptr;
    systems::LoadContext ctx;
    ctx.file = file;
    ctx.later = [&later](std::function<void()> f) { later.push_back(std::move(f)); };
    // Captures root by reference because it is still null here and stays so until buildObject
    // returns. Lookups made during building therefore find nothing; they work only from the queue.
    // An empty path or "." means the root itself.
    ctx.resolve = [&root](std::string_view p) -> Object* {
        if (!root) return nullptr;
        if (p.empty() || p == ".") return root;
        Transform* t = root->transform().find(p);
        return t ? &t->object() : nullptr;
    };
    std::unique_ptr<Object> owned;
    {
        // The scope covers the queued steps as well as the building, since those steps still
        // change the behaviours.
        World::Building building;
        root = buildObject(j, nullptr, ctx);
        owned.reset(root);
        root->markTemplate();
        for (size_t i = 0; i < later.size(); ++i) later[i]();
    }
    Object* raw = owned.get();
    // Stored only after all queued steps succeeded, so a failed load leaves no half-built template
    // in the cache.
    cached[std::string(path)] = std::move(owned);
    return raw;
}

void clearTemplates() {
    templates().clear();
}

}  // namespace eng
