#pragma once
// One per runner (hero, robber, surprise runner, intro mover): a copy of the street network, the runner's
// path cursor, speed and energy meter, and on the hero's only, the course-content placement state.
// Fields come from state structs in the folders that own them; methods are declared per folder.

#include "engine/engine.h"

class KRX_PathInfo {
public:
    // ---- streets/: network, cursor, geometry ----

    // ---- content/: staged placement ----
};
