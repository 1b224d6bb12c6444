#pragma once
// ButtonEventsCanvas marks a canvas template and does nothing: a template may name it, and no step of the
// game looks for it.

#include "engine/engine.h"

class ButtonEventsCanvas : public eng::Behaviour {
    ENG_BEHAVIOUR(ButtonEventsCanvas)
public:
    static void describe(eng::Describer<ButtonEventsCanvas>& d);
};
