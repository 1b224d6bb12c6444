#pragma once
// Small helpers the run's popups share: finding a named widget anywhere below the popup, showing and
// hiding objects that may be missing, the click, and the back key as a popup takes it.

#include <string_view>

#include "engine/engine.h"

namespace popup {

// The first object of that name below root (breadth first), inactive ones too.
eng::Object* findNamed(eng::Object& root, std::string_view name);
eng::Text* textNamed(eng::Object& root, std::string_view name);
void setActive(const eng::Ref<eng::Object>& o, bool on);
bool isShown(const eng::Ref<eng::Object>& o);
void setText(const eng::Ref<eng::Text>& t, const std::string& s);
// The button click every handler plays.
void click();
// The back key was released this frame, popup is the topmost canvas that takes it, and no achievement
// alert covers the screen; the release then counts as taken.
bool backReleased(const eng::Object& popup);

}  // namespace popup
