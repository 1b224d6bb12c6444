/*
 * Searches the object tree below a popup and wraps the null checks its handlers would otherwise
 * repeat. Lookups return null when nothing matches, and the setters skip an empty reference.
 */
#include "ui/popup_parts.h"

#include <deque>

#include "core/hero.h"
#include "core/sound_ids.h"
#include "screens/back_key.h"
#include "ui/game_view.h"

namespace popup {

// The queue visits nearer levels first, so a shallow match wins over a deeper one of the same
// name; root itself never matches.
eng::Object* findNamed(eng::Object& root, std::string_view name) {
    std::deque<eng::Object*> open{&root};
    while (!open.empty()) {
        eng::Object* o = open.front();
        open.pop_front();
        if (o != &root && o->name == name) return o;
        for (eng::Object* c : o->children()) open.push_back(c);
    }
    return nullptr;
}

eng::Text* textNamed(eng::Object& root, std::string_view name) {
    eng::Object* o = findNamed(root, name);
    return o ? o->getInChildren<eng::Text>(true) : nullptr;
}

void setActive(const eng::Ref<eng::Object>& o, bool on) {
    if (o) o->setActive(on);
}

bool isShown(const eng::Ref<eng::Object>& o) {
    return o && o->activeInHierarchy();
}

void setText(const eng::Ref<eng::Text>& t, const std::string& s) {
    if (t) t->text = s;
}

void click() {
    if (KRX_GameView::pHero) KRX_GameView::pHero->playSound(Sound_ButtonClick, 1);
}

// The alert is tested first, so a release under it is not taken by this popup.
bool backReleased(const eng::Object& popup) {
    return !isShown(KRX_GameView::AchievementAlertCanvas) && screens::BackKey::takenBy(popup);
}

}  // namespace popup
