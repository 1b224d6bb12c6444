/*
 * Finds, shows and fills widgets for the screens. The setters ignore null, so a screen may pass
 * handles it never bound, while child stops the game on a bad path.
 */
#include "screens/screen_widgets.h"

#include "core/hero.h"
#include "ui/game_view.h"

namespace screens {

eng::Object& child(eng::Object& root, std::string_view path) {
    eng::Transform* t = root.transform().find(path);
    if (!t) eng::failf("canvas \"{}\" has no child \"{}\"", root.name, path);
    return t->object();
}

bool visible(const eng::Object* o) {
    return o && o->activeInHierarchy();
}

void setShown(eng::Object* o, bool shown) {
    if (o && o->activeSelf() != shown) o->setActive(shown);
}

void setText(eng::Text* t, std::string_view text) {
    if (t && t->text != text) t->text = std::string(text);
}

void enableGraphic(eng::Graphic* g, bool on) {
    if (g) g->enabled = on;
}

// Returns at once: the screen stays active until `then` runs, so `seconds` has to cover the clip's
// length.
void closeByClip(eng::Behaviour& screen, eng::ClipAnimation* clip, std::string_view clipName, std::string_view then,
                 float seconds, bool sound) {
    if (sound) click();
    if (clip) clip->play(clipName);
    screen.invoke(then, seconds);
}

void hostNotice(const std::string& method) {
    KRX_GameView::sendHostNotice(method.c_str());
}

}  // namespace screens
