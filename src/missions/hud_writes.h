#pragma once
// Small writes into the run HUD's widgets at a mission start. A widget the HUD has not bound, or a picture
// missing from its list, is left alone.

#include <cstdio>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "ui/game_view.h"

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

// "You" for a guest, else the stored nickname.
inline std::string nickname() {
    return KRX_GameView::strNickName == "Guest" ? std::string("You") : KRX_GameView::strNickName;
}

// An energy 0..1 as the HUD shows it: whole per cent and "%".
inline std::string percent(float energy) {
    return std::to_string(static_cast<int>(energy * 100)) + "%";
}

// A distance with one decimal and " m".
inline std::string metres(float distance) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f m", distance);
    return text;
}

// Whole minutes, ":" and the seconds as two digits: 180 gives "3:00".
inline std::string minutesSeconds(int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

}  // namespace hud_writes
