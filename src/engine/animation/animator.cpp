#include "engine/animation/animator.h"

#include <algorithm>
#include <map>

#include "engine/animation/animation_registry.h"
#include "engine/animation/controller.h"
#include "engine/scene/behaviour.h"

namespace eng {

namespace {
struct PoseKey {
    Object* target;
    ClipProperty property;
    bool operator<(const PoseKey& o) const {
        return target != o.target ? target < o.target : int(property) < int(o.property);
    }
};

// One sampled value with the weight it blends in by when its key already has one.
struct PoseValue {
    PoseKey key;
    Vec4 value;
    float weight;
};
// Sampled values; after foldPose() sorted by key, one value a key.
using Pose = std::vector<PoseValue>;

// Sorting is most of a pose's cost, and an animator samples the same keys in the same order frame after
// frame: the order that sorted them last time sorts them again, so it is kept until the keys change.
struct FoldOrder {
    std::vector<PoseKey> keys;    // the keys, in sampling order, that `order` sorts
    std::vector<uint32_t> order;  // the sampling index of each value in sorted order
    Pose sorted;                  // kept for its storage
};
}  // namespace

struct Animator::Impl {
    const AnimatorController* bound = nullptr;
    std::unique_ptr<StateMachine> machine;
    std::map<std::string, AnimationClip*, std::less<>> overrides;
    std::map<const AnimationClip*, ClipBinding> bindings;
    std::vector<ClipEvent> fired;
    Vec3 rootDelta{0};
    Ref<Object> rootJoint;
    Vec3 lastRoot{0};
    int lastRootState = -1;
    uint64_t resets = 0;   // events stop being delivered once a handler resets the animator
    Pose layerPose, pose;  // kept from one advance to the next for their storage
    std::vector<FoldOrder> layerOrders;
    FoldOrder poseOrder;
};

namespace {

// Sorts the values by key; a key's first value stays and each later one is blended into it in the order
// they were sampled.
void foldPose(Pose& pose, FoldOrder& fold) {
    auto sameKey = [](const PoseKey& k, const PoseValue& p) {
        return k.target == p.key.target && k.property == p.key.property;
    };
    if (!std::equal(fold.keys.begin(), fold.keys.end(), pose.begin(), pose.end(), sameKey)) {
        fold.keys.clear();
        for (const PoseValue& p : pose) fold.keys.push_back(p.key);
        fold.order.resize(pose.size());
        for (size_t i = 0; i < pose.size(); ++i) fold.order[i] = uint32_t(i);
        std::sort(fold.order.begin(), fold.order.end(), [&](uint32_t a, uint32_t b) {
            return pose[a].key < pose[b].key || (!(pose[b].key < pose[a].key) && a < b);
        });
    }
    fold.sorted.clear();
    for (uint32_t i : fold.order) fold.sorted.push_back(pose[i]);
    pose.swap(fold.sorted);
    size_t kept = 0;
    for (const PoseValue& p : pose) {
        if (kept > 0 && !(pose[kept - 1].key < p.key)) {
            Vec4& v = pose[kept - 1].value;
            v = blendCurveValue(p.key.property, v, p.value, p.weight);
            continue;
        }
        pose[kept++] = p;
    }
    pose.resize(kept);
}

float clipTime(const AnimatorController::State& s, float normalized) {
    float pass = s.loop ? normalized - std::floor(normalized) : std::min(normalized, 1.0f);
    return std::max(pass, 0.0f) * s.length;
}

int depthBelow(const Object* o, const Object* root) {
    int depth = 0;
    for (; o && o != root; o = o->parent()) ++depth;
    return depth;
}

// The root joint is the shallowest joint whose position is animated. Its horizontal travel since the last
// advance of the same state is the root delta; with root motion on, the joint stays where it stood and the
// animator's object travels instead.
void trackRootMotion(Animator::Impl& impl, Object& self, Pose& pose, int state, bool apply) {
    Object* root = nullptr;
    Vec4* value = nullptr;
    int best = 1 << 30;
    for (PoseValue& p : pose) {
        if (p.key.property != ClipProperty::Position || p.key.target == &self) continue;
        int depth = depthBelow(p.key.target, &self);
        if (depth < best) best = depth, root = p.key.target, value = &p.value;
    }
    if (!root) {
        impl.rootDelta = Vec3(0);
        return;
    }
    Vec3 now(*value);
    bool sameRun = state == impl.lastRootState && root == impl.rootJoint.get();
    impl.rootDelta = sameRun ? Vec3(now.x - impl.lastRoot.x, 0, now.z - impl.lastRoot.z) : Vec3(0);
    impl.lastRoot = now;
    impl.lastRootState = state;
    impl.rootJoint = root;
    if (!apply) return;
    Transform& t = self.transform();
    t.setPosition(t.position() + t.transformPoint(impl.rootDelta) - t.transformPoint(Vec3(0)));
    value->x = root->transform().localPosition().x;
    value->z = root->transform().localPosition().z;
}

}  // namespace

Animator::Animator() : impl_(std::make_unique<Impl>()) {
    animationRegistry().add(this);
}

Animator::Animator(const Animator& other)
    : Component(other),
      enabled(other.enabled),
      speed(other.speed),
      applyRootMotion(other.applyRootMotion),
      controller(other.controller),
      impl_(std::make_unique<Impl>()) {
    impl_->overrides = other.impl_->overrides;
    animationRegistry().add(this);
}

Animator::~Animator() {
    animationRegistry().remove(this);
}

std::unique_ptr<Component> Animator::clone() const {
    return std::make_unique<Animator>(*this);
}

// The machine follows whichever controller the field names now (the game swaps controllers at run time).
static StateMachine* machineOf(Animator::Impl& impl, AnimatorController* controller) {
    if (impl.bound != controller) {
        impl.bound = controller;
        impl.machine = controller ? std::make_unique<StateMachine>(*controller) : nullptr;
        impl.bindings.clear();
    }
    return impl.machine.get();
}

static int findLayer(const AnimatorController& c, std::string_view state, int layer) {
    if (layer >= 0) return layer < int(c.layers.size()) && c.layers[size_t(layer)].find(state) >= 0 ? layer : -1;
    for (size_t l = 0; l < c.layers.size(); ++l)
        if (c.layers[l].find(state) >= 0) return int(l);
    return -1;
}

void Animator::setInteger(std::string_view name, int value) {
    setFloat(name, float(value));
}
int Animator::getInteger(std::string_view name) const {
    return int(getFloat(name));
}
void Animator::setBool(std::string_view name, bool value) {
    setFloat(name, value ? 1.0f : 0.0f);
}
bool Animator::getBool(std::string_view name) const {
    return getFloat(name) != 0;
}
void Animator::setFloat(std::string_view name, float value) {
    StateMachine* m = machineOf(*impl_, controller);
    if (!m) return;
    int index = m->controller().findParameter(name);
    if (index >= 0) m->setParameter(index, value);
}
float Animator::getFloat(std::string_view name) const {
    StateMachine* m = machineOf(*impl_, controller);
    if (!m) return 0;
    int index = m->controller().findParameter(name);
    return index >= 0 ? m->parameter(index) : 0;
}
bool Animator::hasParameter(std::string_view name) const {
    return controller && controller->findParameter(name) >= 0;
}

// The layer that holds the named state (the asked one, or any for -1) and the state's index in it; false,
// with a warning, where none does.
static bool locateState(const StateMachine& m, const Object& o, std::string_view state, int layer, int& l, int& s) {
    l = findLayer(m.controller(), state, layer);
    if (l < 0) {
        warn("animator on {}: no state {}", o.name, state);
        return false;
    }
    s = m.controller().layers[size_t(l)].find(state);
    return true;
}

void Animator::play(std::string_view state, int layer, float from) {
    StateMachine* m = machineOf(*impl_, controller);
    int l = -1, s = -1;
    if (m && locateState(*m, object(), state, layer, l, s)) m->play(l, s, from);
}

void Animator::crossFade(std::string_view state, float duration, int layer, float from) {
    StateMachine* m = machineOf(*impl_, controller);
    int l = -1, s = -1;
    if (m && locateState(*m, object(), state, layer, l, s)) m->crossFade(l, s, duration, from);
}

static StateInfo describeState(const StateMachine& m, int layer, StateMachine::Playing p, float animatorSpeed) {
    StateInfo info;
    if (p.state < 0) return info;
    const auto& s = m.controller().layers[size_t(layer)].states[size_t(p.state)];
    info.name = s.name;
    info.normalizedTime = p.time;
    info.length = s.length;
    info.speed = m.stateSpeed(layer, p.state) * animatorSpeed;
    info.loop = s.loop;
    return info;
}

StateInfo Animator::currentState(int layer) const {
    StateMachine* m = machineOf(*impl_, controller);
    if (!m || layer < 0 || layer >= m->layerCount()) return {};
    return describeState(*m, layer, m->current(layer), speed);
}

StateInfo Animator::nextState(int layer) const {
    StateMachine* m = machineOf(*impl_, controller);
    if (!m || layer < 0 || layer >= m->layerCount()) return {};
    return describeState(*m, layer, m->next(layer), speed);
}

bool Animator::isInTransition(int layer) const {
    StateMachine* m = machineOf(*impl_, controller);
    return m && layer >= 0 && layer < m->layerCount() && m->inTransition(layer);
}

bool Animator::hasState(std::string_view state, int layer) const {
    return controller && findLayer(*controller, state, layer) >= 0;
}

void Animator::overrideClip(std::string_view clipName, AnimationClip* clip) {
    if (clip)
        impl_->overrides[std::string(clipName)] = clip;
    else
        impl_->overrides.erase(std::string(clipName));
}

void Animator::reset() {
    if (impl_->machine) impl_->machine->reset();
    impl_->rootDelta = Vec3(0);
    impl_->lastRootState = -1;
    ++impl_->resets;
}

void Animator::onActiveChanged(bool active) {
    if (!active) reset();
}

Vec3 Animator::rootDelta() const {
    return impl_->rootDelta;
}

// Samples each layer's playing states into one pose: a cross-fade blends source into target by the fade's
// progress, and the second layer overrides the first by its weight.
void Animator::advance(float dt) {
    StateMachine* m = machineOf(*impl_, controller);
    if (!m) return;
    impl_->fired.clear();
    m->advance(dt, speed, impl_->fired);

    Pose& pose = impl_->pose;
    pose.clear();
    impl_->layerOrders.resize(size_t(m->layerCount()));
    for (int l = 0; l < m->layerCount(); ++l) {
        const auto& layer = m->controller().layers[size_t(l)];
        Pose& layerPose = impl_->layerPose;
        layerPose.clear();
        auto sampleInto = [&](StateMachine::Playing p, float weight) {
            if (p.state < 0) return;
            const auto& s = layer.states[size_t(p.state)];
            AnimationClip* clip = s.clip;
            if (auto it = impl_->overrides.find(s.clipName); !s.clipName.empty() && it != impl_->overrides.end())
                clip = it->second;
            if (!clip) return;
            auto [binding, fresh] = impl_->bindings.try_emplace(clip);
            if (fresh) binding->second.bind(object(), *clip);
            float t = clipTime(s, p.time);
            if (clip != s.clip && s.length > 0) t = t / s.length * clip->length;
            for (size_t i = 0; i < clip->curves.size(); ++i) {
                Object* target = binding->second.target(i);
                if (!target) continue;
                const ClipCurve& curve = clip->curves[i];
                layerPose.push_back({{target, curve.property}, curve.sample(t), weight});
            }
        };
        sampleInto(m->current(l), 1);
        if (m->inTransition(l)) sampleInto(m->next(l), m->transitionWeight(l));
        foldPose(layerPose, impl_->layerOrders[size_t(l)]);
        const float weight = l == 0 ? 1.0f : layer.weight;
        for (PoseValue& p : layerPose) pose.push_back({p.key, p.value, weight});
    }
    foldPose(pose, impl_->poseOrder);
    trackRootMotion(*impl_, object(), pose, m->current(0).state, applyRootMotion);
    for (const PoseValue& p : pose) applyCurveValue(*p.key.target, p.key.property, p.value);

    // Handlers may destroy or deactivate this animator; what a reset cancels is not delivered.
    Ref<Animator> self(this);
    uint64_t resets = impl_->resets;
    std::vector<ClipEvent> events = std::move(impl_->fired);
    for (const ClipEvent& e : events) {
        if (!self || impl_->resets != resets) return;
        object().sendMessage(e.function, Arg(e.argument));
    }
}

}  // namespace eng
