/*
 * Registers a behaviour whose description exposes no methods or fields.
 */
#include "ui/button_events_canvas.h"

ENG_REGISTER(ButtonEventsCanvas)

void ButtonEventsCanvas::describe(eng::Describer<ButtonEventsCanvas>&) {}
