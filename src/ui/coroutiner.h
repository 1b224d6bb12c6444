#pragma once
// Timed routines for static code, which has no scene object to run one on: each routine gets an object of
// its own that survives scene loads and removes itself one step after the routine ends.

#include "engine/engine.h"

class CoroutinerInstance : public eng::Behaviour {
    ENG_BEHAVIOUR(CoroutinerInstance)
public:
    static void describe(eng::Describer<CoroutinerInstance>& d);
    void created() override;
    // Runs routine here, then destroys this object.
    eng::Routine DestroyWhenComplete(eng::Routine routine);
    RoutineId ProcessWork(eng::Routine routine);
};

class Coroutiner {
public:
    static eng::Behaviour::RoutineId StartCoroutine(eng::Routine routine);
};
