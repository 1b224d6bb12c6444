/*
 * Copies the bounds of the object's mesh into its public fields at each late step.
 */
#include "ui/get_bounds.h"

ENG_REGISTER(GetBounds)

void GetBounds::describe(eng::Describer<GetBounds>&) {}

void GetBounds::lateStep() {
    const auto* mesh = object().get<eng::MeshRenderer>();
    // Without a mesh renderer the fields keep their last values, zero at first.
    if (!mesh) return;
    const eng::Renderer::Bounds b = mesh->bounds();
    center = b.center;
    width = b.size.x;
    height = b.size.y;
    length = b.size.z;
}
