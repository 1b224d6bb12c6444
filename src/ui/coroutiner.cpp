/*
 * Runs a routine inside a wrapper routine on a freshly created object, which the wrapper destroys
 * once the inner routine is done.
 */
#include "ui/coroutiner.h"

ENG_REGISTER(CoroutinerInstance)

void CoroutinerInstance::describe(eng::Describer<CoroutinerInstance>&) {}

// Without this a scene load would take the object away and cut its routine short.
void CoroutinerInstance::created() {
    eng::Object::keepAcrossScenes(&object());
}

// Takes the routine by value, so the wrapper owns it for as long as it runs.
eng::Routine CoroutinerInstance::DestroyWhenComplete(eng::Routine routine) {
    // The routine runs inside this one, waiting for what it waits for, step by step.
    for (routine.resume(); !routine.done(); routine.resume()) co_await eng::WaitAwaiter{routine.waiting()};
    eng::Object::destroy(&object());
}

eng::Behaviour::RoutineId CoroutinerInstance::ProcessWork(eng::Routine routine) {
    return startRoutine(DestroyWhenComplete(std::move(routine)));
}

eng::Behaviour::RoutineId Coroutiner::StartCoroutine(eng::Routine routine) {
    eng::Object* o = eng::Object::create("Coroutiner");
    auto* instance = o->add<CoroutinerInstance>();
    return instance->startRoutine(instance->DestroyWhenComplete(std::move(routine)));
}
