// The physics components as templates write them:
//   {"type":"BoxCollider", "center":[x,y,z], "size":[x,y,z], "trigger":true, "enabled":true}
//   {"type":"SphereCollider", "center":[..], "radius":0.5, "trigger":false}
//   {"type":"CapsuleCollider", "center":[..], "radius":0.5, "height":2, "direction":1}
//   {"type":"Body", "kinematic":true, "gravity":true, "mass":1, "drag":0, "angularDrag":0.05,
//    "maxAngularVelocity":7, "freezeRotation":false}

#include <set>

#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "engine/systems.h"

namespace eng {

namespace {
using Json = nlohmann::json;

// Every kind also takes "type" and "comment", so neither has to be in the allowed set. A misspelt
// key such as "raduis" is reported with its file and kind, where otherwise the default would
// quietly stay in force.
void checkKeys(const Json& j, const std::set<std::string, std::less<>>& allowed, systems::LoadContext& ctx) {
    for (auto& [key, value] : j.items())
        if (key != "type" && key != "comment" && !allowed.count(key))
            failf("{}: {} has no setting \"{}\"", ctx.file, j["type"].get<std::string>(), key);
}

// A missing key gives the fallback. Callers pass the component's current value for it, so the
// defaults live only in the class declarations. A key that is present but null or of the wrong
// type does not fall back: the JSON exception becomes a message naming file, kind and setting.
template <class T>
T read(const Json& j, const char* key, T fallback, systems::LoadContext& ctx) {
    if (!j.contains(key)) return fallback;
    try {
        return j[key].get<T>();
    } catch (const Json::exception&) {
        failf("{}: {}.{} cannot take {}", ctx.file, j["type"].get<std::string>(), key, j[key].dump());
    }
}

Vec3 readVec(const Json& j, const char* key, Vec3 fallback, systems::LoadContext& ctx) {
    if (!j.contains(key)) return fallback;
    auto v = read<std::vector<float>>(j, key, {}, ctx);
    // The length must be checked before indexing: [1, 2] reads well as a list of floats but has no
    // v[2].
    if (v.size() != 3) failf("{}: {}.{} must be three numbers", ctx.file, j["type"].get<std::string>(), key);
    return {v[0], v[1], v[2]};
}

void readCommon(Collider& c, const Json& j, systems::LoadContext& ctx) {
    c.center = readVec(j, "center", c.center, ctx);
    c.isTrigger = read(j, "trigger", c.isTrigger, ctx);
    c.enabled = read(j, "enabled", c.enabled, ctx);
}

// Initialising this constant runs the registrations during static initialisation; nothing reads
// the value itself.
const bool kKinds = [] {
    systems::addComponentKind("BoxCollider", [](Object& o, const Json& j, systems::LoadContext& ctx) {
        checkKeys(j, {"center", "size", "trigger", "enabled"}, ctx);
        auto* c = o.add<BoxCollider>();
        readCommon(*c, j, ctx);
        // A written size is marked as authored, so that it is not replaced by a fit. Without one
        // the mark stays off, and fitToMeshes, if it finds a mesh, sets center as well as size.
        if (j.contains("size")) {
            c->size = readVec(j, "size", c->size, ctx);
            markColliderSized(*c);
        }
    });
    systems::addComponentKind("SphereCollider", [](Object& o, const Json& j, systems::LoadContext& ctx) {
        checkKeys(j, {"center", "radius", "trigger", "enabled"}, ctx);
        auto* c = o.add<SphereCollider>();
        readCommon(*c, j, ctx);
        c->radius = read(j, "radius", c->radius, ctx);
    });
    systems::addComponentKind("CapsuleCollider", [](Object& o, const Json& j, systems::LoadContext& ctx) {
        checkKeys(j, {"center", "radius", "height", "direction", "trigger", "enabled"}, ctx);
        auto* c = o.add<CapsuleCollider>();
        readCommon(*c, j, ctx);
        c->radius = read(j, "radius", c->radius, ctx);
        c->height = read(j, "height", c->height, ctx);
        c->direction = read(j, "direction", c->direction, ctx);
        // read only checks the type, so an axis of 3 gets this far and is stopped here.
        if (c->direction < 0 || c->direction > 2) failf("{}: CapsuleCollider.direction must be 0, 1 or 2", ctx.file);
    });
    systems::addComponentKind("Body", [](Object& o, const Json& j, systems::LoadContext& ctx) {
        checkKeys(j, {"kinematic", "gravity", "mass", "drag", "angularDrag", "maxAngularVelocity", "freezeRotation"},
                  ctx);
        auto* b = o.add<Body>();
        // Setting plain fields is enough, because syncBodies compares settingsOf with what the
        // body was built from. Ranges are not checked here: buildBody raises a mass of 0 to 0.0001
        // and takes negative drag as 0. maxAngularVelocity is no part of those settings, as
        // writeBack reads it after each step.
        b->isKinematic = read(j, "kinematic", b->isKinematic, ctx);
        b->useGravity = read(j, "gravity", b->useGravity, ctx);
        b->mass = read(j, "mass", b->mass, ctx);
        b->drag = read(j, "drag", b->drag, ctx);
        b->angularDrag = read(j, "angularDrag", b->angularDrag, ctx);
        b->maxAngularVelocity = read(j, "maxAngularVelocity", b->maxAngularVelocity, ctx);
        b->freezeRotation = read(j, "freezeRotation", b->freezeRotation, ctx);
    });
    return true;
}();
}  // namespace

}  // namespace eng
