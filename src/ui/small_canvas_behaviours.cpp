// Two small behaviours of the canvas templates: the power icons' animation when they appear, and a canvas
// marker that does nothing.

#include "ui/small_canvas_behaviours.h"

ENG_REGISTER(PowerUpAnimHandler)
ENG_REGISTER(ButtonEventsCanvas)

void PowerUpAnimHandler::describe(eng::Describer<PowerUpAnimHandler>&) {}

void PowerUpAnimHandler::shown() {
    currAnimation = object().get<eng::ClipAnimation>();
    if (currAnimation) currAnimation->play();
}

void ButtonEventsCanvas::describe(eng::Describer<ButtonEventsCanvas>&) {}
