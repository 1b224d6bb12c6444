#pragma once
// The back key of a popup: nothing while the achievement alert shows; a release that the no-internet
// alert over the popup takes only closes that alert.

#include "engine/engine.h"

namespace social {

// True when this frame's release is the popup's own to act on.
bool popupBackKey(const eng::Object& popup);

}  // namespace social
