// Authored behaviour fields read from template JSON: plain values, colours, object paths and resources.

#include "engine/scene/behaviour.h"

#include <cmath>

#include "engine/resources/resources.h"

namespace eng::detail {

namespace {
// Accepts only an array of exactly N numbers. Elements are written as they are read, so [1, 2,
// "x"] into a Vec3 changes the first two components and then returns false.
template <class V, size_t N>
bool numbers(V& out, const nlohmann::json& j) {
    if (!j.is_array() || j.size() != N) return false;
    for (size_t i = 0; i < N; ++i) {
        if (!j[i].is_number()) return false;
        out[int(i)] = j[i].get<float>();
    }
    return true;
}

// JSON null clears the field and counts as success, while any other non-string is refused with
// false. A path that loads nothing is reported through failf instead, after out has already been
// set to null.
template <class T>
bool resource(T*& out, const FieldValue& v, T* (*load)(std::string_view)) {
    if (v.json.is_null()) {
        out = nullptr;
        return true;
    }
    if (!v.json.is_string()) return false;
    out = load(v.json.get<std::string>());
    if (!out) failf("missing resource: {}", v.json.get<std::string>());
    return true;
}
}  // namespace

bool setFromJson(int& out, const FieldValue& v) {
    if (v.json.is_boolean()) {
        out = v.json.get<bool>() ? 1 : 0;
        return true;
    }
    if (!v.json.is_number()) return false;
    // A float is taken only when it is whole: 3.0 becomes 3, but 3.5 is refused rather than
    // rounded.
    if (v.json.is_number_float()) {
        double d = v.json.get<double>();
        if (d != std::floor(d)) return false;
    }
    out = v.json.get<int>();
    return true;
}

bool setFromJson(float& out, const FieldValue& v) {
    if (!v.json.is_number()) return false;
    out = v.json.get<float>();
    return true;
}

bool setFromJson(double& out, const FieldValue& v) {
    if (!v.json.is_number()) return false;
    out = v.json.get<double>();
    return true;
}

bool setFromJson(bool& out, const FieldValue& v) {
    if (v.json.is_boolean()) {
        out = v.json.get<bool>();
        return true;
    }
    // Integers stand in for booleans, 0 as false and others as true. A float such as 1.0 is
    // refused.
    if (v.json.is_number_integer()) {
        out = v.json.get<int>() != 0;
        return true;
    }
    return false;
}

bool setFromJson(std::string& out, const FieldValue& v) {
    if (!v.json.is_string()) return false;
    out = v.json.get<std::string>();
    return true;
}

bool setFromJson(Vec2& out, const FieldValue& v) {
    return numbers<Vec2, 2>(out, v.json);
}

bool setFromJson(Vec3& out, const FieldValue& v) {
    return numbers<Vec3, 3>(out, v.json);
}

bool setFromJson(Color& out, const FieldValue& v) {
    if (v.json.is_string()) {
        out = Color::fromHex(v.json.get<std::string>());
        return true;
    }
    // The exact length check in numbers() tells the two array forms apart, and reading into locals
    // leaves out untouched when neither fits. [1, 0, 0] fails here, then matches below and gets
    // alpha 1.
    Vec4 c;
    if (numbers<Vec4, 4>(c, v.json)) {
        out = {c.x, c.y, c.z, c.w};
        return true;
    }
    Vec3 rgb;
    if (numbers<Vec3, 3>(rgb, v.json)) {
        out = {rgb.x, rgb.y, rgb.z, 1};
        return true;
    }
    return false;
}

bool setFromJson(Ref<Object>& out, const FieldValue& v) {
    if (v.json.is_null()) {
        out = nullptr;
        return true;
    }
    // Calling an empty std::function would throw, so a value without a resolver is refused first.
    // An unresolved path also returns false and keeps the old reference, unlike null, which clears
    // it.
    if (!v.json.is_string() || !v.resolveObject) return false;
    Object* o = v.resolveObject(v.json.get<std::string>());
    if (!o) return false;
    out = o;
    return true;
}

bool setFromJson(Material*& out, const FieldValue& v) {
    return resource(out, v, &Resources::material);
}
bool setFromJson(Texture*& out, const FieldValue& v) {
    return resource(out, v, &Resources::texture);
}
bool setFromJson(Sprite*& out, const FieldValue& v) {
    return resource(out, v, &Resources::sprite);
}
bool setFromJson(Font*& out, const FieldValue& v) {
    return resource(out, v, &Resources::font);
}
bool setFromJson(AudioClip*& out, const FieldValue& v) {
    return resource(out, v, &Resources::audioClip);
}
bool setFromJson(AnimatorController*& out, const FieldValue& v) {
    return resource(out, v, &Resources::controller);
}

}  // namespace eng::detail
