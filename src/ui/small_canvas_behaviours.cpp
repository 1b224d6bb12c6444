// Small behaviours of the templates: the power icons' animation when they appear, a canvas marker that
// does nothing, and a mesh's measured size.

#include "ui/small_canvas_behaviours.h"

ENG_REGISTER(PowerUpAnimHandler)
ENG_REGISTER(ButtonEventsCanvas)
ENG_REGISTER(GetBounds)

void PowerUpAnimHandler::describe(eng::Describer<PowerUpAnimHandler>&) {}

void PowerUpAnimHandler::shown() {
    currAnimation = object().get<eng::ClipAnimation>();
    if (currAnimation) currAnimation->play();
}

void ButtonEventsCanvas::describe(eng::Describer<ButtonEventsCanvas>&) {}

void GetBounds::describe(eng::Describer<GetBounds>&) {}

void GetBounds::lateStep() {
    const auto* mesh = object().get<eng::MeshRenderer>();
    if (!mesh) return;
    const eng::Renderer::Bounds b = mesh->bounds();
    center = b.center;
    width = b.size.x;
    height = b.size.y;
    length = b.size.z;
}
