#pragma once
// Finding a screen's widgets by child path once, when its canvas is created. A missing child leaves an
// empty handle, and every use below checks it.

#include <string_view>

#include "engine/engine.h"

namespace widgets {

inline eng::Object* child(const eng::Object& root, std::string_view path) {
    eng::Transform* t = root.transform().find(path);
    return t ? &t->object() : nullptr;
}

template <class T>
eng::Ref<T> find(const eng::Object& root, std::string_view path) {
    eng::Object* o = child(root, path);
    return eng::Ref<T>(o ? o->get<T>() : nullptr);
}

// The first text at or below the path.
inline eng::Ref<eng::Text> textBelow(const eng::Object& root, std::string_view path) {
    eng::Object* o = child(root, path);
    return eng::Ref<eng::Text>(o ? o->getInChildren<eng::Text>(true) : nullptr);
}

inline void show(eng::Object* o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}

template <class T>
void show(const eng::Ref<T>& c, bool on) {
    if (c) show(&c->object(), on);
}

inline bool shown(const eng::Object* o) {
    return o && o->activeInHierarchy();
}

template <class T>
void setText(const eng::Ref<T>& t, const std::string& text) {
    if (t) t->text = text;
}

// Where an overlay widget sits on the screen, in pixels from the bottom left: its rectangle's middle.
inline eng::Vec2 screenMiddle(const eng::RectTransform* r) {
    if (!r) return eng::Vec2(0);
    auto c = r->screenCorners();
    return (c[0] + c[2]) * 0.5f;
}

// The back key, released this frame.
inline bool backReleased() {
    return eng::Input::keyUp(eng::Key::Back);
}

}  // namespace widgets
