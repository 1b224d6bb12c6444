// Resources by path below the asset folder, loaded once and cached. Kinds that other engine folders own
// come through their registered loaders; materials are plain data and are read here.

#include "engine/resources/resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/render/render.h"
#include "engine/resources/template_loader.h"
#include "engine/systems.h"

namespace eng {

namespace fs = std::filesystem;

namespace {
// Maps resource paths to files under one root folder and keeps what was loaded in a single
// process-wide cache. Text and materials are read here; textures, sprites, fonts, sounds,
// controllers, clips and models go through viaLoader, which asks the loader registered for that
// kind; object templates are passed on to loadTemplate. The cache owns the materials and
// loader-made resources, so callers get plain pointers that stay valid until clear(). The root is
// not part of a cache key, so it has to be set before the first load.
struct Cache {
    std::string root;
    std::map<std::string, std::optional<std::string>, std::less<>> texts;
    std::map<std::string, std::unique_ptr<Material>, std::less<>> materials;
    std::map<std::pair<int, std::string>, std::shared_ptr<void>> loaded;
    std::map<std::pair<int, std::string>, bool> missing;
};

Cache& cache() {
    static Cache c;
    return c;
}

// The extensions a bare resource path may stand for, in the order they are tried.
constexpr const char* kTextExtensions[] = {".txt", ".xml", ".json"};
// Only exists() uses this list, so a new file kind must be added here before exists() can find it
// by its bare path.
constexpr const char* kAllExtensions[] = {".txt",        ".xml",       ".json",      ".obj.json",    ".canvas.json",
                                          ".scene.json", ".mat.json",  ".png",       ".sprite.json", ".ogg",
                                          ".glb",        ".ctrl.json", ".anim.json", ".font.json",   ".bytes"};

// Gives nothing when there is no such file, but an empty string for an empty file, so callers can
// tell the two apart.
std::optional<std::string> readFile(const fs::path& file) {
    std::error_code ec;
    // A bare path may also be the name of a folder, which Linux lets a stream open; this test
    // turns it away. The error code form reports problems as false instead of throwing.
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    // For an empty file this sets the fail bit on s, because no characters were inserted; str()
    // still gives the right empty text, so the stream state is not tested.
    s << in.rdbuf();
    return s.str();
}

// The extension is appended, never swapped: "Objects/coin" with ".obj.json" gives
// "Objects/coin.obj.json" below the root.
fs::path fileOf(std::string_view path, std::string_view ext = {}) {
    return fs::path(cache().root) / (std::string(path) + std::string(ext));
}

// A resource path stays below the asset folder.
bool safePath(std::string_view path) {
    // Joining an absolute path with operator/ would drop the root altogether, so a leading slash
    // is refused here.
    if (path.empty() || path[0] == '/') return false;
    fs::path p(path);
    // Whole path parts are compared, so "a/../b" is refused while a file called "a..b" passes.
    for (auto& part : p)
        if (part == "..") return false;
    return true;
}

// Shader names are matched exactly, including case. The line after the failure uses the iterator,
// so this relies on failf not returning.
Shader shaderNamed(std::string_view name, std::string_view file) {
    static const std::map<std::string, Shader, std::less<>> shaders = {
        {"lit", Shader::Lit}, {"unlit", Shader::Unlit}, {"transparent", Shader::Transparent},
        {"sky", Shader::Sky}, {"ui", Shader::Ui},       {"additive", Shader::Additive}};
    auto it = shaders.find(name);
    if (it == shaders.end()) failf("{}: unknown shader \"{}\"", file, name);
    return it->second;
}

// Returns null only when the file is missing; a file that is present but wrong fails the load.
// Keys left out keep the defaults of Material.
std::unique_ptr<Material> readMaterial(std::string_view path) {
    std::string file = std::string(path) + ".mat.json";
    // The full name is passed, so text() finds it on its first try. text() also remembers a
    // missing file, which spares material() a second disk access for the same missing path.
    auto text = Resources::text(file);
    if (!text) return nullptr;
    nlohmann::json j = parseJson(*text, file);
    auto m = std::make_unique<Material>();
    m->name = std::string(path);
    try {
        if (j.contains("shader")) m->shader = shaderNamed(j["shader"].get<std::string>(), file);
        if (j.contains("color")) m->color = Color::fromHex(j["color"].get<std::string>());
        if (j.contains("emission")) m->emission = Color::fromHex(j["emission"].get<std::string>());
        if (j.contains("texture")) {
            std::string t = j["texture"].get<std::string>();
            // The material only points at the texture; the loaded map of the cache owns it.
            m->mainTexture = Resources::texture(t);
            if (!m->mainTexture) failf("{}: missing texture {}", file, t);
        }
        // Exactly two numbers are needed but extra ones are ignored. With [2], the second index
        // yields a JSON null, whose conversion to float throws and is reported below as a
        // malformed material.
        if (j.contains("tiling")) m->tiling = {j["tiling"][0].get<float>(), j["tiling"][1].get<float>()};
        if (j.contains("offset")) m->offset = {j["offset"][0].get<float>(), j["offset"][1].get<float>()};
        if (j.contains("doubleSided")) m->doubleSided = j["doubleSided"].get<bool>();
    } catch (const nlohmann::json::exception& e) {
        failf("{}: malformed material: {}", file, e.what());
    }
    return m;
}

// Looks in the loaded map, then among the known misses, and only then calls the loader. T must be
// the type the loader for this kind really makes, since the pointer passes through void and the
// cast cannot check it.
template <class T>
T* viaLoader(systems::ResourceKind kind, std::string_view path) {
    // The kind is part of the key because one path can name several resources, such as a texture
    // and the sprite made from the same PNG.
    auto key = std::make_pair(int(kind), std::string(path));
    auto& c = cache();
    if (auto it = c.loaded.find(key); it != c.loaded.end()) return static_cast<T*>(it->second.get());
    if (c.missing.count(key) || !safePath(path)) return nullptr;
    const systems::ResourceLoader* loader = systems::resourceLoader(kind);
    if (!loader) failf("no loader for resources like {}", path);
    std::shared_ptr<void> made = (*loader)(path);
    if (!made) {
        // A miss is remembered, so a file added later is not noticed until clear().
        c.missing[key] = true;
        return nullptr;
    }
    T* raw = static_cast<T*>(made.get());
    c.loaded[key] = std::move(made);
    return raw;
}
}  // namespace

// Changing the root leaves the cached entries from the old one in place.
void Resources::setRoot(const std::string& dir) {
    cache().root = dir;
}

const std::string& Resources::root() {
    return cache().root;
}

// For /opt/game/bin/app this tries /opt/game/bin/assets, then /opt/game/share/rookrun/assets.
// Symbolic links are resolved first, so a linked executable is searched for beside its real file.
// The result is empty when neither folder exists, and the root itself is not set.
std::string Resources::locateRoot(const std::string& executablePath) {
    std::error_code ec;
    fs::path exe = fs::weakly_canonical(fs::path(executablePath), ec);
    fs::path dir = exe.parent_path();
    for (fs::path candidate : {dir / "assets", dir.parent_path() / "share" / "rookrun" / "assets"})
        if (fs::is_directory(candidate, ec)) return candidate.string();
    return {};
}

// The exact name is tried before the extensions, so "Info/a" prefers a file without extension,
// then a.txt, a.xml and a.json.
std::optional<std::string> Resources::text(std::string_view path) {
    auto& c = cache();
    if (auto it = c.texts.find(path); it != c.texts.end()) return it->second;
    std::optional<std::string> found;
    if (safePath(path)) {
        found = readFile(fileOf(path));
        for (const char* ext : kTextExtensions) {
            if (found) break;
            found = readFile(fileOf(path, ext));
        }
    }
    // Misses and refused paths are stored as well. The key is the path as asked for, so "Info/a"
    // and "Info/a.txt" get separate entries even when they lead to the same file.
    c.texts[std::string(path)] = found;
    return found;
}

// Nothing is cached here: each call reads the file again and gives the caller its own copy.
std::optional<std::vector<uint8_t>> Resources::bytes(std::string_view path) {
    if (!safePath(path)) return std::nullopt;
    auto found = readFile(fileOf(path));
    if (!found) found = readFile(fileOf(path, ".bytes"));
    if (!found) return std::nullopt;
    return std::vector<uint8_t>(found->begin(), found->end());
}

// Asks the disk on each call and ignores the cache. True means that a file is there, not that it
// can be loaded.
bool Resources::exists(std::string_view path) {
    if (!safePath(path)) return false;
    std::error_code ec;
    if (fs::is_regular_file(fileOf(path), ec)) return true;
    for (const char* ext : kAllExtensions)
        if (fs::is_regular_file(fileOf(path, ext), ec)) return true;
    return false;
}

Object* Resources::templateObject(std::string_view path) {
    return loadTemplate(path);
}

// Callers asking for the same path share one Material, so a change made through the pointer is
// seen by all of them.
Material* Resources::material(std::string_view path) {
    auto& c = cache();
    if (auto it = c.materials.find(path); it != c.materials.end()) return it->second.get();
    if (!safePath(path)) return nullptr;
    auto m = readMaterial(path);
    if (!m) return nullptr;
    Material* raw = m.get();
    c.materials[std::string(path)] = std::move(m);
    return raw;
}

Texture* Resources::texture(std::string_view path) {
    return viaLoader<Texture>(systems::ResourceKind::Texture, path);
}
Sprite* Resources::sprite(std::string_view path) {
    return viaLoader<Sprite>(systems::ResourceKind::Sprite, path);
}
Font* Resources::font(std::string_view path) {
    return viaLoader<Font>(systems::ResourceKind::Font, path);
}
AudioClip* Resources::audioClip(std::string_view path) {
    return viaLoader<AudioClip>(systems::ResourceKind::AudioClip, path);
}
AnimatorController* Resources::controller(std::string_view path) {
    return viaLoader<AnimatorController>(systems::ResourceKind::Controller, path);
}
ClipSet* Resources::clips(std::string_view path) {
    return viaLoader<ClipSet>(systems::ResourceKind::Clips, path);
}
Model* Resources::model(std::string_view path) {
    return viaLoader<Model>(systems::ResourceKind::Model, path);
}

std::string Resources::requireText(std::string_view path) {
    auto t = text(path);
    if (!t) failf("missing resource: {} (looked in {})", path, root());
    return *t;
}

Object& Resources::requireTemplate(std::string_view path) {
    Object* o = templateObject(path);
    if (!o) failf("missing template: {} (looked in {})", path, root());
    return *o;
}

// Templates go first and materials before the loaded map, so that holders of plain pointers are
// gone before what they point to. The root is kept.
void Resources::clear() {
    clearTemplates();
    auto& c = cache();
    c.texts.clear();
    c.materials.clear();
    c.loaded.clear();
    c.missing.clear();
}

}  // namespace eng
