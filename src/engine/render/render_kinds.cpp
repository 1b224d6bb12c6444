// The drawing components that templates can name, and their JSON fields:
//   {"type":"MeshRenderer","mesh":"Models/coin#Coin","materials":["Materials/Gold"],"castShadow":true}
//   {"type":"SkinnedMeshRenderer","mesh":"Models/hero#Body","materials":[...],"bones":["Armature/Hips",...],
//    "rootBone":"Armature/Hips"}            (bones are paths inside the template)
//   {"type":"Camera","fieldOfView":60,"near":0.05,"far":20,"orthographic":false,"orthographicSize":5,
//    "depth":0,"cullingMask":[0,8] or 4294967295,"clear":"sky|color|depth|nothing","background":"#80B0E0",
//    "viewport":[x,y,w,h]}
//   {"type":"Light","color":"#FFF5E0","intensity":1}
//   {"type":"BlobShadow","size":0.3,"strength":0.5,"farDistance":2,"ignoreLayers":[8]}
//   {"type":"TrailRenderer","time":0.3,"startWidth":0.05,"endWidth":0,"startColor":"#FFFFFF",
//    "endColor":"#FFFFFF00","material":"Materials/Trail","emitting":true}
//   {"type":"ParticleSystem","duration":1,"loop":false,"playOnAwake":true,"rate":20,"burst":0,"lifetime":0.6,
//    "startSpeed":1,"startSize":0.1,"endSize":0,"startColor":"#FFFFFF","endColor":"#FFFFFF00","gravity":0,
//    "spread":30,"texture":"Textures/spark"}
//   {"type":"RenderSettings","fog":true,"fogColor":"#D8E4EE","fogStart":8,"fogEnd":20,"ambientSky":"#9EB3D9",
//    "ambientGround":"#594D47","sky":"Materials/Sky"}   world-wide settings, applied when the scene is read
// A layer mask is a number (bits) or a list of layer numbers.

#include <nlohmann/json.hpp>

#include "engine/render/model.h"
#include "engine/render/render.h"
#include "engine/resources/resources.h"
#include "engine/systems.h"

namespace eng {

namespace {

using Json = nlohmann::json;
using Ctx = systems::LoadContext;

// A colour is written "#RRGGBB[AA]" or as [r, g, b] / [r, g, b, a] in 0..1.
Color colorField(const Json& j, const char* key, Color fallback) {
    // Callers pass the component's current value as the fallback, so a missing key leaves the
    // class default in place.
    if (!j.contains(key)) return fallback;
    const Json& v = j[key];
    // Three numbers get alpha 1, so [1, 0.5, 0] becomes (1, 0.5, 0, 1). An array of another length
    // falls through to the string read below, which throws a JSON type error that guarded()
    // reports.
    if (v.is_array() && (v.size() == 3 || v.size() == 4))
        return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
    return Color::fromHex(v.get<std::string>());
}

// Turns a layer field into 32 bits, one per layer: [0, 8] gives 1 | 256 = 257, and an empty list
// gives 0, no layers at all.
uint32_t layerMask(const Json& j, const char* key, uint32_t fallback) {
    if (!j.contains(key)) return fallback;
    const Json& v = j[key];
    // A plain number is taken as the finished bits, not as a layer number: 8 selects layer 3,
    // while [8] selects layer 8.
    if (v.is_number()) return v.get<uint32_t>();
    uint32_t mask = 0;
    for (const auto& layer : v) {
        int n = layer.get<int>();
        // The range check has to come before the shift, because shifting a 32-bit value by 32 or
        // more, or by a negative count, is undefined.
        if (n < 0 || n > 31) failf("layer {} is not between 0 and 31", n);
        mask |= 1u << unsigned(n);
    }
    return mask;
}

// Callers store the result without testing it, so a path that finds nothing must fail here, with
// the template's file in the message.
Material* materialAt(const std::string& path, Ctx& ctx) {
    Material* m = Resources::material(path);
    if (!m) failf("{}: missing material {}", ctx.file, path);
    return m;
}

Mesh* meshAt(const std::string& path, Ctx& ctx) {
    Mesh* m = findMesh(path);
    if (!m) failf("{}: missing mesh {}", ctx.file, path);
    return m;
}

// Shared by both mesh renderer kinds. When a template has both keys, the list is appended first
// and the single material is then set on top of it.
void readRendererCommon(Renderer& r, const Json& j, Ctx& ctx) {
    r.enabled = j.value("enabled", true);
    r.castShadow = j.value("castShadow", true);
    if (j.contains("materials"))
        for (const auto& path : j["materials"]) r.sharedMaterials.push_back(materialAt(path.get<std::string>(), ctx));
    if (j.contains("material")) r.setSharedMaterial(materialAt(j["material"].get<std::string>(), ctx));
}

void readMeshRenderer(Object& o, const Json& j, Ctx& ctx) {
    auto* r = o.add<MeshRenderer>();
    // The mesh is optional and stays null when the key is absent, but a path that is given must be
    // found.
    if (j.contains("mesh")) r->mesh = meshAt(j["mesh"].get<std::string>(), ctx);
    readRendererCommon(*r, j, ctx);
}

void readSkinnedMeshRenderer(Object& o, const Json& j, Ctx& ctx) {
    auto* r = o.add<SkinnedMeshRenderer>();
    if (j.contains("mesh")) r->mesh = meshAt(j["mesh"].get<std::string>(), ctx);
    readRendererCommon(*r, j, ctx);
    // The names are converted to strings now, not in the deferred step, so that a mistyped field
    // throws while guarded() can still catch it.
    std::vector<std::string> bones = j.value("bones", std::vector<std::string>());
    std::string root = j.value("rootBone", std::string());
    // The deferred step may run after the renderer is gone, so it holds a Ref that it can test
    // instead of a raw pointer. The file name and resolver are copied too, so nothing in the
    // lambda refers back to ctx.
    Ref<SkinnedMeshRenderer> handle(r);
    std::string file = ctx.file;
    auto resolve = ctx.resolve;
    // Bones are other objects in the template, so looking them up is put off through ctx.later
    // instead of being done while this component is being read.
    ctx.later([handle, bones, root, file, resolve] {
        SkinnedMeshRenderer* s = handle.get();
        if (!s) return;
        // The position in the list is the joint's index in the skin. A missing bone must therefore
        // fail: skipping the second of three would move the third to index 1 and bind its vertices
        // to the wrong joint.
        for (const auto& path : bones) {
            Object* bone = resolve(path);
            if (!bone) failf("{}: skinned mesh names a missing bone {}", file, path);
            s->bones.emplace_back(bone);
        }
        // An empty or absent root path is allowed and leaves rootBone unset.
        if (!root.empty()) {
            s->rootBone = resolve(root);
            if (!s->rootBone) failf("{}: skinned mesh names a missing root bone {}", file, root);
        }
    });
}

void readCamera(Object& o, const Json& j, Ctx& ctx) {
    auto* c = o.add<Camera>();
    c->enabled = j.value("enabled", true);
    c->fieldOfView = j.value("fieldOfView", c->fieldOfView);
    // Both spellings are accepted and the short one wins: the long key only supplies the default
    // for the short one, and the class value is the default for that. With "nearClip" 0.1 alone
    // the result is 0.1; adding "near" 0.3 makes it 0.3.
    c->nearClip = j.value("near", j.value("nearClip", c->nearClip));
    c->farClip = j.value("far", j.value("farClip", c->farClip));
    c->orthographic = j.value("orthographic", false);
    c->orthographicSize = j.value("orthographicSize", c->orthographicSize);
    c->depth = j.value("depth", 0);
    // Without the key the camera draws every layer.
    c->cullingMask = layerMask(j, "cullingMask", ~0u);
    c->background = colorField(j, "background", c->background);
    // Each mode has a short name and its enum name. The comparison is exact, so "Color" or "SKY"
    // matches nothing.
    static const std::pair<const char*, ClearMode> kClears[] = {{"sky", ClearMode::Sky},
                                                                {"color", ClearMode::SolidColor},
                                                                {"depth", ClearMode::DepthOnly},
                                                                {"nothing", ClearMode::Nothing},
                                                                {"Sky", ClearMode::Sky},
                                                                {"SolidColor", ClearMode::SolidColor},
                                                                {"DepthOnly", ClearMode::DepthOnly},
                                                                {"Nothing", ClearMode::Nothing}};
    if (j.contains("clear")) {
        std::string clear = j["clear"].get<std::string>();
        bool known = false;
        for (const auto& [name, mode] : kClears)
            if (clear == name) c->clear = mode, known = true;
        // A misspelt mode stops here; otherwise the camera would quietly keep its default, the
        // sky.
        if (!known) failf("{}: camera clears with an unknown mode {}", ctx.file, clear);
    }
    if (j.contains("viewport")) {
        auto v = j["viewport"].get<std::vector<float>>();
        // The length is checked before the four elements are indexed, since reading past the end
        // of the vector is undefined. The values are fractions of the screen: [0.5, 0, 0.5, 1] is
        // its right half.
        if (v.size() != 4) failf("{}: a camera viewport is [x, y, width, height]", ctx.file);
        c->viewport = Rect{v[0], v[1], v[2], v[3]};
    }
}

// No direction is read, because a light shines along its object's +z and the object's rotation
// decides it.
void readLight(Object& o, const Json& j, Ctx&) {
    auto* l = o.add<Light>();
    l->enabled = j.value("enabled", true);
    l->color = colorField(j, "color", l->color);
    l->intensity = j.value("intensity", l->intensity);
}

void readBlobShadow(Object& o, const Json& j, Ctx&) {
    auto* b = o.add<BlobShadow>();
    b->enabled = j.value("enabled", true);
    b->size = j.value("size", b->size);
    b->strength = j.value("strength", b->strength);
    b->farDistance = j.value("farDistance", b->farDistance);
    // The fallback is 0 here, not all bits as for a camera: this mask lists layers to leave out,
    // so by default none are skipped.
    b->ignoreLayers = layerMask(j, "ignoreLayers", 0);
}

void readTrail(Object& o, const Json& j, Ctx& ctx) {
    auto* t = o.add<TrailRenderer>();
    t->enabled = j.value("enabled", true);
    t->emitting = j.value("emitting", true);
    t->time = j.value("time", t->time);
    t->startWidth = j.value("startWidth", t->startWidth);
    t->endWidth = j.value("endWidth", t->endWidth);
    t->startColor = colorField(j, "startColor", t->startColor);
    t->endColor = colorField(j, "endColor", t->endColor);
    // Without a material the pointer stays null, and drawTrails() then uses a plain transparent
    // one.
    if (j.contains("material")) t->material = materialAt(j["material"].get<std::string>(), ctx);
}

void readParticles(Object& o, const Json& j, Ctx& ctx) {
    auto* p = o.add<ParticleSystem>();
    p->duration = j.value("duration", p->duration);
    p->loop = j.value("loop", p->loop);
    p->playOnAwake = j.value("playOnAwake", p->playOnAwake);
    p->rate = j.value("rate", p->rate);
    p->burst = j.value("burst", p->burst);
    p->lifetime = j.value("lifetime", p->lifetime);
    p->startSpeed = j.value("startSpeed", p->startSpeed);
    p->startSize = j.value("startSize", p->startSize);
    p->endSize = j.value("endSize", p->endSize);
    p->startColor = colorField(j, "startColor", p->startColor);
    p->endColor = colorField(j, "endColor", p->endColor);
    p->gravity = j.value("gravity", p->gravity);
    p->spread = j.value("spread", p->spread);
    // The texture may be left out: drawParticles() then draws the particles as soft dots. A path
    // that is given but not found is an error.
    if (j.contains("texture")) {
        std::string path = j["texture"].get<std::string>();
        p->texture = Resources::texture(path);
        if (!p->texture) failf("{}: missing texture {}", ctx.file, path);
    }
}

// Writes static settings and adds no component to the object. Each fallback is the value currently
// in force, so an omitted key keeps what an earlier entry or reset() left, and with two such
// entries the later one wins key by key.
void readRenderSettings(Object&, const Json& j, Ctx& ctx) {
    RenderSettings::fog = j.value("fog", RenderSettings::fog);
    RenderSettings::fogColor = colorField(j, "fogColor", RenderSettings::fogColor);
    RenderSettings::fogStart = j.value("fogStart", RenderSettings::fogStart);
    RenderSettings::fogEnd = j.value("fogEnd", RenderSettings::fogEnd);
    RenderSettings::ambientSky = colorField(j, "ambientSky", RenderSettings::ambientSky);
    RenderSettings::ambientGround = colorField(j, "ambientGround", RenderSettings::ambientGround);
    if (j.contains("sky")) RenderSettings::sky = materialAt(j["sky"].get<std::string>(), ctx);
}

// A mistyped field is a malformed template: say which file and which component.
template <void (*Read)(Object&, const Json&, Ctx&)>
void guarded(const char* kind, Object& o, const Json& j, Ctx& ctx) {
    // The reader is a template parameter, so each instantiation is an ordinary function whose
    // pointer fits the table below. Only JSON exceptions are translated, and only those thrown
    // during the read itself; steps handed to ctx.later run outside this try.
    try {
        Read(o, j, ctx);
    } catch (const nlohmann::json::exception& e) {
        failf("{}: malformed {}: {}", ctx.file, kind, e.what());
    }
}

// The constant exists for its initialiser, which registers the kinds during static initialisation
// without anyone having to call it.
const bool registered = [] {
    struct Kind {
        const char* name;
        void (*read)(const char*, Object&, const Json&, Ctx&);
    };
    static const Kind kinds[] = {
        {"MeshRenderer", guarded<readMeshRenderer>},
        {"SkinnedMeshRenderer", guarded<readSkinnedMeshRenderer>},
        {"Camera", guarded<readCamera>},
        {"Light", guarded<readLight>},
        {"BlobShadow", guarded<readBlobShadow>},
        {"TrailRenderer", guarded<readTrail>},
        {"ParticleSystem", guarded<readParticles>},
        {"RenderSettings", guarded<readRenderSettings>},
    };
    // The lambda copies k, which is just two pointers, and passes the name on so that an error can
    // say which kind was malformed.
    for (const Kind& k : kinds)
        systems::addComponentKind(k.name, [k](Object& o, const Json& j, Ctx& ctx) { k.read(k.name, o, j, ctx); });
    return true;
}();

}  // namespace

}  // namespace eng
