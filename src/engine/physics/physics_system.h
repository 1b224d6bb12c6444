#pragma once
// Inside the engine: the frame loop's side of physics.

namespace eng {

// One step of the world: placements in, simulation, flying bodies out, then contacts to behaviours.
void physicsStep(float dt);
class Collider;
// The template gave the box its size: it does not fit itself to the meshes.
void markColliderSized(Collider& c);
// Forgets every body and collider (shutdown).
void physicsClear();

}  // namespace eng
