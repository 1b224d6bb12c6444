#pragma once
// What every front-end screen does with its widgets: finds them by child path once when its canvas is
// created (a missing child is a template error, named with the canvas), shows and hides objects, and
// plays the button click.

#include <string>
#include <string_view>

#include "engine/engine.h"
#include "ui/popup_parts.h"

namespace screens {

// The child at a '/'-separated path below root; a missing child stops the game naming both.
eng::Object& child(eng::Object& root, std::string_view path);
// The first component of that kind on the child or below it (inactive parts too).
template <class T>
T& widget(eng::Object& root, std::string_view path) {
    eng::Object& o = child(root, path);
    T* w = o.getInChildren<T>(true);
    if (!w) eng::failf("canvas \"{}\": \"{}\" holds no {}", root.name, path, typeid(T).name());
    return *w;
}

// Active in the scene: the object and every parent. An empty handle is not visible.
bool visible(const eng::Object* o);
// Sets the object's own active flag only when it differs, so hooks run only on a real change.
void setShown(eng::Object* o, bool shown);
void setText(eng::Text* t, std::string_view text);
void enableGraphic(eng::Graphic* g, bool on);

// Which score lists KRX_GameView::getScoreFromInternet asks for.
inline constexpr int kChaseScores = 0, kMissionScores = 1, kAllScores = 2;

// The button click every handler plays.
using popup::click;
// A popup or tab leaves by its clip; the screen's method `then` hides it once the clip is over.
void closeByClip(eng::Behaviour& screen, eng::ClipAnimation* clip, std::string_view clipName, std::string_view then,
                 float seconds, bool sound);
// A page notice to the host activity: logged, sent, any failure ignored.
void hostNotice(const std::string& method);

}  // namespace screens
