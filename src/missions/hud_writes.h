#pragma once
// Small writes into the run HUD's widgets at a mission start. A widget the HUD has not bound, or a picture
// missing from its list, is left alone. The texts take the HUD's own formats (ui/hud_texts.h).

#include <string>
#include <vector>

#include "engine/engine.h"
#include "ui/game_view.h"
#include "ui/hud_texts.h"

namespace hud_writes {

template <class W>
void show(const eng::Ref<W>& widget, bool shown) {
    if (W* w = widget.get()) w->object().setActive(shown);
}

template <class... W>
void showAll(bool shown, const eng::Ref<W>&... widgets) {
    (show(widgets, shown), ...);
}

inline void setText(const eng::Ref<eng::Text>& widget, const std::string& text) {
    if (eng::Text* t = widget.get()) t->text = text;
}

inline void setPicture(const eng::Ref<eng::Image>& widget, eng::Sprite* sprite) {
    if (eng::Image* i = widget.get()) i->sprite = sprite;
}

inline eng::Sprite* pictureAt(const std::vector<eng::Sprite*>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : nullptr;
}

}  // namespace hud_writes
