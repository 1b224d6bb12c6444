#pragma once
// The game controller on the object tagged "Player": owns the current run, the hero's path mover and the
// objects every other part of the game reaches through KRX_GameView::pHero.
//
// This header is a table of contents. The fields come from small state structs, one per concern, each
// declared in the folder that owns it; the methods are declared below in one block per folder and defined
// in that folder, one topic a file.

#include "engine/engine.h"

// State structs (fields with their initial values), by owning folder.
// core/     : owned objects, data tables, stored progress, run and static flags (hero_*_state.h)
// streets/  : lane motion, path following, tilt
// run/      : powers, fly-ins, catch and hand-over
// (each folder adds its includes here and its struct to the base list)

class KRX_Hero : public eng::Behaviour {
    ENG_BEHAVIOUR(KRX_Hero)
public:
    static void describe(eng::Describer<KRX_Hero>& d);

    // ---- core/: creation, start-up sequence, stored progress, pause and sound ----

    // ---- streets/: input, lane changes, path following, junctions ----

    // ---- content/: placement and collision hooks called from the run ----

    // ---- run/: run loop, failure and resume, energy, speed, scores, catch, powers, kick and throw ----

    // ---- missions/: level set-up and mission kinds ----

    // ---- economy/ and social/: what the shop and the offers call ----
};
