#pragma once
// How describe() fields are set from a template's JSON. Included by behaviour.h.

#include <nlohmann/json.hpp>
#include <type_traits>

namespace eng {

// One authored value of a behaviour field, with what is needed to resolve object paths and resources.
struct FieldValue {
    const nlohmann::json& json;
    // Resolves a '/'-separated path relative to the template's root object; nullptr when absent.
    std::function<Object*(std::string_view)> resolveObject;
};

// Resource kinds a field may hold; they are loaded by path (resources.h).
class Material;
class Texture;
class Sprite;
class Font;
class AudioClip;
class AnimatorController;
class Mesh;

namespace detail {
bool setFromJson(int& out, const FieldValue& v);
bool setFromJson(float& out, const FieldValue& v);
bool setFromJson(double& out, const FieldValue& v);
bool setFromJson(bool& out, const FieldValue& v);
bool setFromJson(std::string& out, const FieldValue& v);
bool setFromJson(Vec2& out, const FieldValue& v);
bool setFromJson(Vec3& out, const FieldValue& v);
bool setFromJson(Color& out, const FieldValue& v);
bool setFromJson(Ref<Object>& out, const FieldValue& v);
bool setFromJson(Material*& out, const FieldValue& v);
bool setFromJson(Texture*& out, const FieldValue& v);
bool setFromJson(Sprite*& out, const FieldValue& v);
bool setFromJson(Font*& out, const FieldValue& v);
bool setFromJson(AudioClip*& out, const FieldValue& v);
bool setFromJson(AnimatorController*& out, const FieldValue& v);
// Component references are written as an object path; the first component of that kind there is taken.
template <class C>
bool setFromJson(Ref<C>& out, const FieldValue& v) {
    Ref<Object> o;
    if (!setFromJson(o, v)) return false;
    out = o ? o->template get<C>() : nullptr;
    return true;
}
template <class E>
bool setFromJson(std::vector<E>& out, const FieldValue& v) {
    if (!v.json.is_array()) return false;
    out.clear();
    for (auto& item : v.json) {
        E e{};
        if (!setFromJson(e, FieldValue{item, v.resolveObject})) return false;
        out.push_back(std::move(e));
    }
    return true;
}

// References inside a copied subtree are pointed at the copies; other values stay as they are.
template <class F>
void remapField(F&, const CloneMap&) {}
inline void remapField(Ref<Object>& r, const CloneMap& m) {
    if (Object* o = r.get()) r = m.map(o);
}
template <class C>
void remapField(Ref<C>& r, const CloneMap& m) {
    if (C* c = r.get()) r = static_cast<C*>(m.map(static_cast<Component*>(c)));
}
template <class E>
void remapField(std::vector<E>& v, const CloneMap& m) {
    for (auto& e : v) remapField(e, m);
}
template <class F>
constexpr bool isReference = false;
template <class C>
constexpr bool isReference<Ref<C>> = true;
template <class E>
constexpr bool isReference<std::vector<E>> = isReference<E>;
}  // namespace detail

namespace detail {
int argToInt(const Arg& a);
float argToFloat(const Arg& a);
std::string argToString(const Arg& a);
Object* argToObject(const Arg& a);
}  // namespace detail

template <class T>
int Describer<T>::argInt(const Arg& a) {
    return detail::argToInt(a);
}
template <class T>
float Describer<T>::argFloat(const Arg& a) {
    return detail::argToFloat(a);
}
template <class T>
std::string Describer<T>::argString(const Arg& a) {
    return detail::argToString(a);
}
template <class T>
Object* Describer<T>::argObject(const Arg& a) {
    return detail::argToObject(a);
}

template <class T>
template <class F>
Describer<T>& Describer<T>::field(const char* name, F T::*f) {
    FieldInfo info;
    info.kind = FieldKind::Int;
    info.set = [f](Behaviour& b, const FieldValue& v) { return detail::setFromJson(static_cast<T&>(b).*f, v); };
    if constexpr (detail::isReference<F>)
        info.remap = [f](Behaviour& b, const CloneMap& m) { detail::remapField(static_cast<T&>(b).*f, m); };
    t_.fields[name] = std::move(info);
    return *this;
}

}  // namespace eng
