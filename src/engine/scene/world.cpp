// The scene's life cycle: registration in creation order, creation/show/hide steps, the frame's passes,
// and deferred destruction. Passes iterate over what existed when they began, so game code may spawn,
// destroy, activate and deactivate from any step.

#include "engine/scene/world.h"

#include <algorithm>

#include "engine/platform/frame_clock.h"
#include "engine/platform/time.h"
#include "engine/systems.h"

namespace eng {

namespace {
struct PendingDestroy {
    Ref<Object> object;
    double due = 0;  // game seconds
};

struct State {
    std::vector<Object*> roots;
    std::vector<Behaviour*> behaviours;  // creation order; null where one was destroyed
    // Beside each, 0 once a pass found that it does not step (disabled, inactive, removed or dying), until
    // it may step again: the passes then pass over it without reading it.
    std::vector<uint8_t> mayStep;
    uint64_t nextCreation = 1;
    uint64_t shape = 0;
    uint64_t activity = 0;
    int building = 0;
    bool inStepPass = false;
    int passDepth = 0;
    std::vector<Ref<Object>> destroyQueue;
    std::vector<PendingDestroy> delayedDestroys;
    std::vector<Ref<Component>> removals;
};

State& state() {
    static State s;
    return s;
}

bool inTemplate(const Object& o) {
    for (const Object* a = &o; a; a = a->parent())
        if (a->isTemplate()) return true;
    return false;
}

void forEachHook(auto&& f) {
    for (auto& h : systems::all()) f(h);
}

void notifyComponents(Object& o, bool active) {
    std::vector<Component*> cs;
    for (auto& c : o.components()) cs.push_back(c.get());
    for (Component* c : cs) c->onActiveChanged(active);
    forEachHook([&](const systems::Hooks& h) {
        if (h.activeChanged) h.activeChanged(o, active);
    });
}

std::vector<Behaviour*> behavioursOf(Object& o) {
    std::vector<Behaviour*> out;
    for (auto& c : o.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.push_back(b);
    return out;
}

void collectTree(Object& o, std::vector<Ref<Object>>& out) {
    out.emplace_back(&o);
    for (Object* c : o.children()) collectTree(*c, out);
}
}  // namespace

// --- Objects -------------------------------------------------------------------------------------------

std::vector<Object*>& World::roots() {
    return state().roots;
}

void World::addRoot(Object* o) {
    auto& r = state().roots;
    if (std::find(r.begin(), r.end(), o) == r.end()) r.push_back(o);
    shapeChanged();
}

void World::removeRoot(Object* o) {
    auto& r = state().roots;
    r.erase(std::remove(r.begin(), r.end(), o), r.end());
    shapeChanged();
}

uint64_t World::shapeVersion() {
    return state().shape;
}

void World::shapeChanged() {
    ++state().shape;
}

uint64_t World::activityVersion() {
    return state().activity;
}

void World::activityMoved() {
    ++state().activity;
}

World::Building::Building() {
    ++state().building;
}

World::Building::~Building() {
    --state().building;
}

bool World::building() {
    return state().building > 0;
}

const std::vector<Behaviour*>& World::behaviours() {
    return state().behaviours;
}

bool World::inStepPass() {
    return state().inStepPass;
}

World::InPass::InPass() {
    ++state().passDepth;
}

World::InPass::~InPass() {
    --state().passDepth;
}

bool World::inPass() {
    return state().passDepth > 0;
}

void World::registerBehaviour(Behaviour& b) {
    if (b.registered_) return;
    b.registered_ = true;
    b.creationOrder_ = state().nextCreation++;
    b.listIndex_ = state().behaviours.size();
    state().behaviours.push_back(&b);
    state().mayStep.push_back(1);
}

void World::mayStepAgain(Behaviour& b) {
    auto& s = state();
    if (b.registered_ && b.listIndex_ < s.behaviours.size() && s.behaviours[b.listIndex_] == &b)
        s.mayStep[b.listIndex_] = 1;
}

void World::mayStepAgain(Object& o) {
    for (auto& c : o.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) mayStepAgain(*b);
}

void World::attached(Object& o, Component& c) {
    shapeChanged();
    if (building() || inTemplate(o)) return;
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (b) registerBehaviour(*b);
    if (o.notifiedActive_) c.onActiveChanged(true);
    if (b && o.activeInHierarchy()) wake(*b);
}

void World::adopt(Object& root) {
    std::vector<Ref<Object>> tree;
    collectTree(root, tree);
    for (auto& ref : tree)
        for (Behaviour* b : behavioursOf(*ref)) registerBehaviour(*b);
    // Object by object, as a creation step may hide, spawn or destroy what comes after it.
    for (auto& ref : tree) {
        Object* o = ref.get();
        if (!o || !o->activeInHierarchy()) continue;
        if (!o->notifiedActive_) {
            o->notifiedActive_ = true;
            notifyComponents(*o, true);
        }
        for (Behaviour* b : behavioursOf(*o)) {
            if (!o->activeInHierarchy()) break;
            wake(*b);
        }
    }
}

// A behaviour becoming active and enabled: creation once, then show (unless the creation step hid it).
void World::wake(Behaviour& b) {
    if (!b.registered_) return;
    if (!b.createdDone_) {
        b.createdDone_ = true;
        b.created();
    }
    if (b.enabled_ && !b.shownNow_ && b.object().activeInHierarchy() && !b.object().isPendingDestroy()) {
        b.shownNow_ = true;
        if (World::inStepPass()) b.shownInStepPass_ = Time::frameCount();
        b.shown();
    }
}

void World::sleep(Behaviour& b) {
    World::stopRoutine(b, 0);
    if (b.shownNow_) {
        b.shownNow_ = false;
        b.hidden();
    }
}

void World::activityChanged(Object& o, bool active) {
    if (o.activeInHierarchy() != active) return;  // a step already changed it back
    if (active) {
        if (!o.notifiedActive_) {
            o.notifiedActive_ = true;
            notifyComponents(o, true);
        }
        for (Behaviour* b : behavioursOf(o)) {
            if (!o.activeInHierarchy()) return;
            wake(*b);
        }
    } else {
        for (Behaviour* b : behavioursOf(o)) sleep(*b);
        if (o.notifiedActive_) {
            o.notifiedActive_ = false;
            notifyComponents(o, false);
        }
    }
    std::vector<Ref<Object>> children;
    for (Object* c : o.children())
        if (c->activeSelf()) children.emplace_back(c);
    for (auto& c : children)
        if (Object* child = c.get(); child && child->parent() == &o) activityChanged(*child, active);
}

void World::behaviourEnabledChanged(Behaviour& b) {
    if (b.enabled_) mayStepAgain(b);
    if (!b.registered_ || !b.object().activeInHierarchy()) return;
    if (b.enabled_)
        wake(b);
    else if (b.shownNow_) {
        b.shownNow_ = false;
        b.hidden();
    }
}

// --- Destruction ---------------------------------------------------------------------------------------

void World::markPending(Object& o) {
    shapeChanged();
    o.pendingDestroy_ = true;
    for (Object* c : o.children()) markPending(*c);
}

void World::destroyLater(Object* o, float delay) {
    if (delay > 0) {
        state().delayedDestroys.push_back({Ref<Object>(o), Time::time() + delay});
        return;
    }
    if (o->isPendingDestroy()) return;
    markPending(*o);
    state().destroyQueue.emplace_back(o);
}

void World::removeLater(Component* c) {
    if (auto* b = dynamic_cast<Behaviour*>(c)) b->removing_ = true;
    state().removals.emplace_back(c);
}

void World::retire(Behaviour& b) {
    World::cancelInvoke(b, "");
    World::stopRoutine(b, 0);
    if (b.shownNow_) {
        b.shownNow_ = false;
        b.hidden();
    }
    if (b.createdDone_) b.destroyed();
    if (b.registered_) {
        auto& list = state().behaviours;
        if (b.listIndex_ < list.size() && list[b.listIndex_] == &b) list[b.listIndex_] = nullptr;
        b.registered_ = false;
    }
}

void World::destroyTree(Object* o) {
    if (!o) return;
    Ref<Object> keep(o);
    shapeChanged();
    o->pendingDestroy_ = true;
    std::vector<Ref<Object>> tree;
    collectTree(*o, tree);
    for (auto& ref : tree) {
        Object* x = ref.get();
        if (!x) continue;
        x->pendingDestroy_ = true;
        for (Behaviour* b : behavioursOf(*x)) retire(*b);
        if (x->notifiedActive_) {
            x->notifiedActive_ = false;
            notifyComponents(*x, false);
        }
    }
    if (!keep) return;  // a destroyed() step destroyed it already
    if (Object* p = o->parent()) {
        auto& siblings = const_cast<std::vector<Object*>&>(p->children());
        siblings.erase(std::remove(siblings.begin(), siblings.end(), o), siblings.end());
        o->parent_ = nullptr;
    } else {
        removeRoot(o);
    }
    delete o;
    shapeChanged();  // what was read off the tree while its steps ran held it still
}

void World::clearScene() {
    std::vector<Ref<Object>> doomed;
    for (Object* r : state().roots)
        if (!r->keptAcrossScenes_) doomed.emplace_back(r);
    for (auto& r : doomed) destroyTree(r.get());
    state().destroyQueue.clear();
}

void World::clearAll() {
    while (!state().roots.empty()) destroyTree(state().roots.back());
    state().destroyQueue.clear();
    state().delayedDestroys.clear();
    state().removals.clear();
    state().behaviours.clear();
    state().mayStep.clear();
}

void World::destructionPass() {
    auto& s = state();
    double now = Time::time();
    for (size_t i = 0; i < s.delayedDestroys.size();) {
        auto& d = s.delayedDestroys[i];
        if (!d.object) {
            s.delayedDestroys.erase(s.delayedDestroys.begin() + long(i));
        } else if (d.due <= now) {
            Object* o = d.object.get();
            s.delayedDestroys.erase(s.delayedDestroys.begin() + long(i));
            destroyLater(o, 0);
        } else {
            ++i;
        }
    }
    // What destroyed() steps destroy in turn goes in the same frame.
    while (!s.destroyQueue.empty()) {
        auto queue = std::move(s.destroyQueue);
        s.destroyQueue.clear();
        for (auto& r : queue) destroyTree(r.get());
    }
    auto removals = std::move(s.removals);
    s.removals.clear();
    for (auto& r : removals) {
        Component* c = r.get();
        if (!c) continue;
        Object& o = c->object();
        if (auto* b = dynamic_cast<Behaviour*>(c))
            retire(*b);
        else if (o.notifiedActive_)
            c->onActiveChanged(false);
        auto& cs = const_cast<std::vector<std::unique_ptr<Component>>&>(o.components());
        auto it = std::find_if(cs.begin(), cs.end(), [&](auto& p) { return p.get() == c; });
        if (it != cs.end()) cs.erase(it);
        shapeChanged();
    }
    // Close the gaps in the creation-ordered list. Those before the first gap keep their places, and are
    // not read.
    auto& list = s.behaviours;
    size_t w = size_t(std::find(list.begin(), list.end(), nullptr) - list.begin());
    for (size_t i = w; i < list.size(); ++i)
        if (list[i]) {
            list[i]->listIndex_ = w;
            s.mayStep[w] = s.mayStep[i];
            list[w++] = list[i];
        }
    list.resize(w);
    s.mayStep.resize(w);
}

// --- Passes ----------------------------------------------------------------------------------------------

// Each pass asks this of every behaviour, so the flags are read in place.
bool World::steps(const Behaviour& b) {
    const Object& o = b.object();
    return b.enabled() && o.activeInHierarchy() && !b.removing_ && !o.isPendingDestroy();
}

namespace {
// Walks the first `count` behaviours as the list stands when each is reached, calling `act` on those that
// step and that `pick` takes. One found not to step is marked so, and later walks pass it over until it may
// step again. Only `act` runs game code, which may add to the list and so move it: its place and length
// are read again after each call, not at every behaviour, as most are passed over.
template <class Steps, class Pick, class Act>
void walkBehaviours(size_t count, Steps steps, Pick pick, Act act) {
    const std::vector<Behaviour*>& list = state().behaviours;
    std::vector<uint8_t>& may = state().mayStep;
    Behaviour* const* at = list.data();
    uint8_t* mayAt = may.data();
    size_t end = std::min(count, list.size());
    for (size_t i = 0; i < end; ++i) {
        if (!mayAt[i]) continue;
        Behaviour* b = at[i];
        if (!b) continue;
        if (!steps(*b)) {
            mayAt[i] = 0;
            continue;
        }
        if (!pick(*b)) continue;
        act(*b);
        at = list.data();
        mayAt = may.data();
        end = std::min(count, list.size());
    }
}
}  // namespace

void World::firstSteps(size_t count) {
    long frame = Time::frameCount();
    walkBehaviours(
        count, steps, [&](const Behaviour& b) { return !b.firstStepDone_ && b.shownInStepPass_ != frame; },
        [](Behaviour& b) {
            b.firstStepDone_ = true;
            b.firstStep();
        });
}

void World::eachStepping(size_t count, void (Behaviour::*step)()) {
    long frame = Time::frameCount();
    walkBehaviours(
        count, steps, [&](const Behaviour& b) { return b.firstStepDone_ && b.shownInStepPass_ != frame; },
        [&](Behaviour& b) { (b.*step)(); });
}

void World::fixedPass() {
    InPass pass;
    size_t n = state().behaviours.size();
    firstSteps(n);
    frameclock::setInFixedStep(true);
    eachStepping(n, &Behaviour::fixedStep);
    frameclock::setInFixedStep(false);
}

void World::latePass() {
    InPass pass;
    eachStepping(state().behaviours.size(), &Behaviour::lateStep);
}

void World::repaintPass() {
    InPass pass;
    walkBehaviours(
        state().behaviours.size(), steps, [](const Behaviour&) { return true; }, [](Behaviour& b) { b.repaint(); });
}

void World::background(bool on) {
    InPass pass;
    auto& list = state().behaviours;
    size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i)
        if (Behaviour* b = list[i]; b && b->object().activeInHierarchy()) b->onAppPause(on);
}

void World::stepBehaviours() {
    size_t n = state().behaviours.size();
    firstSteps(n);
    eachStepping(n, &Behaviour::step);
}

void World::stepPass() {
    InPass pass;
    state().inStepPass = true;
    struct Leave {
        ~Leave() { state().inStepPass = false; }
    } leave;
    stepBehaviours();
    runDelayedCalls();
    resumeRoutines(int(WaitFor::Kind::NextFrame));
    sweepRoutines();
}

}  // namespace eng
