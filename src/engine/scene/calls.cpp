// Calls by name on game time, and timed routines. Both run in the per-frame pass after the steps, in the
// order they were asked for; a pass runs only what was pending when it began, so a call that schedules
// another (even with delay 0) or a routine that starts one leaves it for the next pass.

#include <algorithm>
#include <cmath>

#include "engine/platform/frame_clock.h"
#include "engine/platform/time.h"
#include "engine/scene/world.h"

namespace eng {

namespace {
struct Call {
    Ref<Behaviour> target;
    std::string method;
    double due = 0;     // game seconds
    float period = -1;  // below 0: once
    bool cancelled = false;
};

struct Running {
    Ref<Behaviour> owner;
    Routine routine;
    uint64_t id = 0;
    WaitFor::Kind kind = WaitFor::Kind::NextFrame;
    double due = 0;           // game or real seconds, by kind
    long suspendedFrame = 0;  // resumed no earlier than the next frame's pass
    std::function<bool()> condition;
    bool dead = false;
    bool running = false;
};

struct Calls {
    std::vector<Call> calls;
    std::vector<std::unique_ptr<Running>> routines;
    uint64_t nextRoutineId = 1;
};

Calls& calls() {
    static Calls c;
    return c;
}

// A repeating call with a tiny period runs at most this many times in one pass.
constexpr int kMaxRepeatsPerPass = 16;

void schedule(Running& r) {
    const WaitFor& w = r.routine.waiting();
    r.kind = w.kind;
    r.suspendedFrame = Time::frameCount();
    r.condition = w.condition;
    if (w.kind == WaitFor::Kind::GameSeconds) r.due = Time::time() + w.seconds;
    if (w.kind == WaitFor::Kind::RealSeconds) r.due = frameclock::realNow() + w.seconds;
}

// Runs a routine up to its next wait; a routine that ends or throws is marked dead.
void advance(Running& r) {
    struct Guard {
        Running& r;
        ~Guard() {
            r.running = false;
            if (r.routine.done()) r.dead = true;
        }
    } guard{r};
    r.running = true;
    r.routine.resume();
    if (!r.routine.done()) schedule(r);
}

bool due(const Running& r, WaitFor::Kind pass) {
    using K = WaitFor::Kind;
    if (r.dead || r.running) return false;
    if (pass == K::FixedStep || pass == K::EndOfFrame) return r.kind == pass;
    if (r.kind == K::FixedStep || r.kind == K::EndOfFrame) return false;
    if (Time::frameCount() <= r.suspendedFrame) return false;
    switch (r.kind) {
        case K::GameSeconds:
            return Time::time() >= r.due;
        case K::RealSeconds:
            return frameclock::realNow() >= r.due;
        case K::Until:
            return !r.condition || r.condition();
        default:
            return true;
    }
}
}  // namespace

void Routine::promise_type::unhandled_exception() {
    throw;
}

// --- Delayed and repeating calls --------------------------------------------------------------------------

void World::invoke(Behaviour& b, std::string_view method, float delay, float period) {
    if (!b.hasMethod(method)) failf("{} has no method \"{}\" to call later", b.kindName(), method);
    if (!std::isfinite(delay)) failf("{}: the delay of \"{}\" is not a number", b.kindName(), method);
    calls().calls.push_back({Ref<Behaviour>(&b), std::string(method), Time::time() + std::max(0.0f, delay), period});
}

void World::cancelInvoke(Behaviour& b, std::string_view method) {
    for (auto& c : calls().calls)
        if (c.target.get() == &b && (method.empty() || c.method == method)) c.cancelled = true;
}

bool World::isInvoking(const Behaviour& b, std::string_view method) {
    for (auto& c : calls().calls)
        if (!c.cancelled && c.target.get() == &b && (method.empty() || c.method == method)) return true;
    return false;
}

void World::runDelayedCalls() {
    auto& list = calls().calls;
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        for (int repeat = 0; repeat < kMaxRepeatsPerPass; ++repeat) {
            Call& c = list[i];
            if (c.cancelled || c.due > Time::time()) break;
            Behaviour* b = c.target.get();
            if (!b || b->object().isPendingDestroy()) {
                c.cancelled = true;
                break;
            }
            std::string method = c.method;
            bool repeating = c.period >= 0;
            if (repeating)
                c.due += c.period;
            else
                c.cancelled = true;
            b->call(method);  // may push calls: list may move, so c is not used past here
            if (!repeating || list[i].period <= 0) break;
        }
    }
    list.erase(std::remove_if(list.begin(), list.end(), [](const Call& c) { return c.cancelled || !c.target; }),
               list.end());
}

// --- Routines ------------------------------------------------------------------------------------------------

uint64_t World::startRoutine(Behaviour& b, Routine r) {
    if (!b.object().activeInHierarchy()) {
        warn("{} on \"{}\" cannot start a routine while its object is inactive", b.kindName(), b.object().name);
        return 0;
    }
    auto entry = std::make_unique<Running>();
    entry->owner = Ref<Behaviour>(&b);
    entry->routine = std::move(r);
    entry->id = calls().nextRoutineId++;
    Running& ref = *entry;
    calls().routines.push_back(std::move(entry));
    advance(ref);  // runs at once up to its first wait
    return ref.id;
}

void World::stopRoutine(Behaviour& b, uint64_t id) {
    for (auto& r : calls().routines)
        if (r->owner.get() == &b && (id == 0 || r->id == id)) r->dead = true;
}

void World::resumeRoutines(int kind) {
    auto& list = calls().routines;
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Running* r = list[i].get();
        if (!r->owner || r->owner->object().isPendingDestroy()) r->dead = true;
        if (due(*r, WaitFor::Kind(kind))) advance(*r);
    }
}

void World::sweepRoutines() {
    auto& list = calls().routines;
    list.erase(std::remove_if(list.begin(), list.end(), [](auto& r) { return r->dead && !r->running; }), list.end());
}

void World::afterFixedStep() {
    InPass pass;
    resumeRoutines(int(WaitFor::Kind::FixedStep));
}

void World::endOfFramePass() {
    InPass pass;
    resumeRoutines(int(WaitFor::Kind::EndOfFrame));
    sweepRoutines();
}

}  // namespace eng
