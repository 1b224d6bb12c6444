/*
 * Parses clips from JSON, finds the objects they move, and samples, blends and writes their
 * values. A player binds a clip to a root once, then for curve i samples a value at the current
 * time and applies it to target(i). Each value travels as a Vec4 whose meaning depends on its
 * ClipProperty, so sampling, blending, reading and writing must agree on the layout.
 * readCurveValue and blendCurveValue let a remembered pose be mixed with a sampled one.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/ui/ui.h"

namespace eng {

namespace {

// The quaternion constructor takes w first, while curve values keep it last.
Quat toQuat(Vec4 v) {
    return Quat(v.w, v.x, v.y, v.z);
}
Vec4 fromQuat(Quat q) {
    return Vec4(q.x, q.y, q.z, q.w);
}

// Widgets are found by their kind name, so that animating them needs only their declarations.
template <class T>
T* widget(const Object& o, std::initializer_list<std::string_view> kinds) {
    // The first component with a listed kind wins, in component order rather than in the order of
    // kinds. The cast is unchecked, so every kind listed must really be a T.
    for (const auto& c : o.components())
        for (std::string_view k : kinds)
            if (k == c->kindName()) return static_cast<T*>(c.get());
    return nullptr;
}
RectTransform* rectOf(const Object& o) {
    return widget<RectTransform>(o, {"RectTransform"});
}
CanvasGroup* groupOf(const Object& o) {
    return widget<CanvasGroup>(o, {"CanvasGroup"});
}
Graphic* graphicOf(const Object& o) {
    return widget<Graphic>(o, {"Image", "RawImage", "Text"});
}

// Searches depth first and starts with the root itself; when several objects share a name, the
// first one met is taken.
Object* findByName(Object& root, std::string_view name) {
    if (root.name == name) return &root;
    for (Object* c : root.children())
        if (Object* found = findByName(*c, name)) return found;
    return nullptr;
}

struct PropertyName {
    const char* name;
    ClipProperty property;
    int components;
};
// In this format "rotation" means Euler degrees; the quaternion property has no name here, so
// parseClip never produces it. The last column limits how many numbers are read from a list.
constexpr PropertyName kPropertyNames[] = {
    {"position", ClipProperty::Position, 3}, {"rotation", ClipProperty::Euler, 3},
    {"scale", ClipProperty::Scale, 3},       {"anchoredPosition", ClipProperty::AnchoredPosition, 2},
    {"alpha", ClipProperty::Alpha, 1},       {"color", ClipProperty::Color, 4},
    {"active", ClipProperty::Active, 1},
};

Vec4 readValue(const nlohmann::json& v, int components) {
    Vec4 out(0);
    // A lone number fills only x, so an even scale must be written as [2, 2, 2]; a plain 2 reads
    // as (2, 0, 0).
    if (v.is_number()) {
        out.x = v.get<float>();
    } else if (v.is_boolean()) {
        out.x = v.get<bool>() ? 1.0f : 0.0f;
    } else if (v.is_string()) {
        Color c = Color::fromHex(v.get<std::string>());
        out = Vec4(c.r, c.g, c.b, c.a);
    } else if (v.is_array()) {
        for (int i = 0; i < components && i < int(v.size()); ++i) out[i] = v[i].get<float>();
        // A colour list without alpha is opaque: [1, 0.5, 0] becomes (1, 0.5, 0, 1).
        if (components == 4 && v.size() == 3) out.w = 1;
    } else {
        throw std::runtime_error("a key value must be a number, a colour or a list");
    }
    return out;
}

}  // namespace

Vec4 ClipCurve::sample(float time) const {
    if (times.empty()) return Vec4(0);
    // Outside its keys a curve holds its first or last value. These returns also ensure that the
    // search below finds a key on both sides of time.
    if (time <= times.front() || times.size() == 1) return values.front();
    if (time >= times.back()) return values.back();
    // Finds the first key later than time, which relies on times being sorted. With keys at 0, 1,
    // 1 and 2, time 1 gives hi = 3 and lo = 2, so the later of two equal keys counts and the value
    // jumps there.
    size_t hi = size_t(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    size_t lo = hi - 1;
    if (step) return values[lo];
    float span = times[hi] - times[lo];
    float t = span > 0 ? (time - times[lo]) / span : 1.0f;
    return blendCurveValue(property, values[lo], values[hi], t);
}

Vec4 blendCurveValue(ClipProperty property, Vec4 a, Vec4 b, float t) {
    // Quaternions need slerp to stay rotations. Euler curves take the plain path below, each angle
    // on its own, so 350 to 10 degrees turns back through 180.
    if (property == ClipProperty::Rotation) return fromQuat(glm::slerp(toQuat(a), toQuat(b), t));
    if (property == ClipProperty::Active) return t < 0.5f ? a : b;
    return a + (b - a) * t;
}

void ClipBinding::bind(Object& root, const AnimationClip& clip) {
    targets_.clear();
    for (const ClipCurve& curve : clip.curves) {
        Object* target = nullptr;
        if (curve.byName) {
            target = findByName(root, curve.path);
        } else if (curve.path.empty()) {
            target = &root;
        } else if (Transform* t = root.transform().find(curve.path)) {
            target = &t->object();
        }
        // A curve without an object still adds an empty entry, which keeps target(i) in step with
        // clip.curves[i]. Another clip needs a new bind.
        targets_.emplace_back(target);
    }
}

Object* ClipBinding::target(size_t curve) const {
    return curve < targets_.size() ? targets_[curve].get() : nullptr;
}

void applyCurveValue(Object& target, ClipProperty property, Vec4 v) {
    Transform& t = target.transform();
    switch (property) {
        case ClipProperty::Position:
            t.setLocalPosition(Vec3(v));
            break;
        case ClipProperty::Rotation:
            // Keyed or blended quaternions may be slightly off unit length, which a rotation must
            // have.
            t.setLocalRotation(glm::normalize(toQuat(v)));
            break;
        case ClipProperty::Euler:
            t.setLocalRotation(math::euler(Vec3(v)));
            break;
        case ClipProperty::Scale:
            t.setLocalScale(Vec3(v));
            break;
        case ClipProperty::AnchoredPosition:
            if (auto* rect = rectOf(target)) rect->anchoredPosition = Vec2(v);
            break;
        case ClipProperty::Alpha:
            // With both a group and a graphic present only the group fades; readCurveValue checks
            // in the same order, so a remembered alpha goes back to where it came from.
            if (auto* group = groupOf(target))
                group->alpha = v.x;
            else if (auto* graphic = graphicOf(target))
                graphic->color.a = v.x;
            break;
        case ClipProperty::Color:
            if (auto* graphic = graphicOf(target)) graphic->color = Color(v.x, v.y, v.z, v.w);
            break;
        case ClipProperty::Active:
            // Calls setActive only on a change, since a playing clip may write the same state
            // every frame.
            if (target.activeSelf() != (v.x > 0.5f)) target.setActive(v.x > 0.5f);
            break;
    }
}

Vec4 readCurveValue(const Object& target, ClipProperty property) {
    const Transform& t = target.transform();
    switch (property) {
        case ClipProperty::Position:
            return Vec4(t.localPosition(), 0);
        case ClipProperty::Rotation:
            return fromQuat(t.localRotation());
        case ClipProperty::Euler:
            return Vec4(t.localEulerAngles(), 0);
        case ClipProperty::Scale:
            return Vec4(t.localScale(), 0);
        case ClipProperty::AnchoredPosition:
            if (auto* rect = rectOf(target)) return Vec4(rect->anchoredPosition, 0, 0);
            return Vec4(0);
        case ClipProperty::Alpha:
            if (auto* group = groupOf(target)) return Vec4(group->alpha, 0, 0, 0);
            if (auto* graphic = graphicOf(target)) return Vec4(graphic->color.a, 0, 0, 0);
            // Without a widget to read, alpha counts as opaque and colour as white;
            // applyCurveValue ignores such a target.
            return Vec4(1, 0, 0, 0);
        case ClipProperty::Color:
            if (auto* graphic = graphicOf(target)) {
                Color c = graphic->color;
                return Vec4(c.r, c.g, c.b, c.a);
            }
            return Vec4(1);
        case ClipProperty::Active:
            return Vec4(target.activeSelf() ? 1.0f : 0.0f, 0, 0, 0);
    }
    return Vec4(0);
}

std::unique_ptr<AnimationClip> parseClip(const std::string& name, const nlohmann::json& json, std::string_view file) {
    auto clip = std::make_unique<AnimationClip>();
    clip->name = name;
    try {
        clip->loop = json.value("loop", false);
        float lastKey = 0;
        for (const auto& c : json.at("curves")) {
            ClipCurve curve;
            curve.path = c.value("path", std::string());
            std::string property = c.at("property").get<std::string>();
            const PropertyName* known = nullptr;
            for (const auto& p : kPropertyNames)
                if (property == p.name) known = &p;
            if (!known) failf("{}: clip {} animates an unknown property \"{}\"", file, name, property);
            curve.property = known->property;
            // "active" curves hold their keys unless the file says otherwise; all other properties
            // interpolate by default.
            curve.step = c.value("step", known->property == ClipProperty::Active);
            for (const auto& key : c.at("keys")) {
                float time = key.at(0).get<float>();
                // Equal times are allowed, for sudden jumps; only a step back in time is refused,
                // because sample searches the keys as a sorted list.
                if (!curve.times.empty() && time < curve.times.back())
                    failf("{}: clip {} has keys out of order for {}", file, name, property);
                curve.times.push_back(time);
                curve.values.push_back(readValue(key.at(1), known->components));
                lastKey = std::max(lastKey, time);
            }
            clip->curves.push_back(std::move(curve));
        }
        // Without a given length the clip ends at the latest key of all its curves: curves ending
        // at 0.4 and 0.6 seconds give 0.6. A longer given length holds the final values until the
        // end.
        clip->length = json.contains("length") ? json["length"].get<float>() : lastKey;
    } catch (const nlohmann::json::exception& e) {
        failf("{}: clip {} is malformed: {}", file, name, e.what());
    } catch (const std::runtime_error& e) {
        // The JSON library's exceptions don't derive from runtime_error, hence two handlers; this
        // one adds file and clip to the error from readValue, which knows neither.
        failf("{}: clip {} is malformed: {}", file, name, e.what());
    }
    return clip;
}

}  // namespace eng
