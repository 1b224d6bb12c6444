// Scene objects: their components, their activity, and the scene-wide lookups, copies and destruction.

#include "engine/scene/object.h"

#include <algorithm>

#include "engine/scene/behaviour.h"
#include "engine/scene/world.h"

namespace eng {

namespace {
// Raised in the constructor and lowered in the destructor, so templates and detached copies count
// too.
size_t gObjectCount = 0;

// Searchable: active in the hierarchy and not awaiting destruction.
bool findable(const Object& o) {
    return o.activeInHierarchy() && !o.isPendingDestroy();
}

// Depth first: an object is tested before its children, and siblings in order. A failed match
// doesn't prune the subtree, which lets findIncludingInactive reach objects below inactive ones.
template <class F>
Object* firstInTree(Object* o, F&& match) {
    if (match(*o)) return o;
    for (Object* c : o->children())
        if (Object* found = firstInTree(c, match)) return found;
    return nullptr;
}

template <class F>
Object* firstInScene(F&& match) {
    for (Object* root : World::roots())
        if (Object* found = firstInTree(root, match)) return found;
    return nullptr;
}

// Stops at an object that isn't findable. Nothing below an inactive object can be active, so its
// subtree holds no result.
void collectWithTag(Object* o, std::string_view tag, std::vector<Object*>& out) {
    if (!findable(*o)) return;
    if (o->tag == tag) out.push_back(o);
    for (Object* c : o->children()) collectWithTag(c, tag, out);
}

// Copies the subtree and records each original with its copy in map. References held by the copied
// components are not redirected here; remapTree must follow once the whole tree exists.
Object* cloneTree(const Object& original, Object* parent, CloneMap& map) {
    auto* copy = new Object(original.name);
    copy->tag = original.tag;
    copy->layer = original.layer;
    if (original.isModelNode()) copy->markModelNode();
    if (!original.activeSelf()) copy->setActive(false);
    copy->transform().setLocalPosition(original.transform().localPosition());
    copy->transform().setLocalRotation(original.transform().localRotation());
    copy->transform().setLocalScale(original.transform().localScale());
    map.add(&original, copy);
    // Passing false keeps the local position, rotation and scale just copied, instead of
    // preserving the world pose.
    if (parent) copy->transform().setParent(&parent->transform(), false);
    for (auto& c : original.components()) {
        auto cc = c->clone();
        map.add(c.get(), cc.get());
        copy->attach(std::move(cc));
    }
    for (Object* child : original.children()) cloneTree(*child, copy, map);
    return copy;
}

// Needs a complete map: a component on the first child may refer to the second, whose copy doesn't
// exist while the first is being cloned.
void remapTree(Object& o, const CloneMap& map) {
    for (auto& c : o.components()) c->remap(map);
    for (Object* child : o.children()) remapTree(*child, map);
}
}  // namespace

// The copy is neither added to the roots nor adopted by the World, unlike the results of
// instantiate.
Object* World::cloneDetached(const Object& original) {
    CloneMap map;
    Object* copy = cloneTree(original, nullptr, map);
    remapTree(*copy, map);
    return copy;
}

Object::Object(std::string name_) : name(std::move(name_)) {
    ++gObjectCount;
}

Object::~Object() {
    for (Object* c : children_) {
        // Cuts the link first, so a child being deleted can't reach its half-destroyed parent.
        c->parent_ = nullptr;
        delete c;
    }
    children_.clear();
    // Components go before the transform they may still look at.
    while (!components_.empty()) components_.pop_back();
    --gObjectCount;
}

size_t World::liveObjectCount() {
    return gObjectCount;
}

// An object is active in the tree only if its own flag is set, it isn't a template and its parent
// is active in the tree. The new value is stored before the recursion because children read it
// from their parent.
void Object::refreshActivity() {
    const bool now = activeSelf_ && !isTemplate_ && (!parent_ || parent_->activeInTree_);
    if (now == activeInTree_) return;  // nothing below it changes either
    activeInTree_ = now;
    World::activityMoved();
    if (now) World::mayStepAgain(*this);
    for (Object* c : children_) c->refreshActivity();
}

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    bool was = activeInHierarchy();
    activeSelf_ = active;
    refreshActivity();
    bool now = activeInHierarchy();
    // Reports only a real change in the hierarchy: switching on a child of an inactive parent sets
    // its flag but reports nothing. Changes made while a copy is being built stay silent.
    if (was != now && !World::building()) World::activityChanged(*this, now);
}

Object* Object::parent() const {
    return parent_;
}

Behaviour* Object::addBehaviour(std::string_view typeName) {
    const BehaviourType* t = BehaviourType::byName(typeName);
    if (!t) return nullptr;
    auto b = t->make();
    Behaviour* raw = b.get();
    attach(std::move(b));
    return raw;
}

void Object::removeComponent(Component* c) {
    if (c && &c->object() == this) World::removeLater(c);
}

bool Object::sendMessage(std::string_view method, const Arg& arg) {
    bool any = false;
    // Handles are gathered first because a called method may add or remove components, which would
    // upset a loop over components_. A behaviour destroyed by an earlier call resolves to null and
    // is skipped.
    std::vector<Ref<Behaviour>> targets;
    for (auto& c : components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) targets.emplace_back(b);
    for (auto& t : targets)
        if (Behaviour* b = t.get(); b && b->hasMethod(method)) {
            b->call(method, arg);
            any = true;
        }
    return any;
}

void Object::attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    // Taken before the move empties c; the component itself stays at the same address.
    Component& raw = *c;
    components_.push_back(std::move(c));
    World::attached(*this, raw);
}

void Object::markTemplate() {
    isTemplate_ = true;
    refreshActivity();
    World::shapeChanged();  // a parked template drops out of what walks of the scene found
}

Object* Object::create(std::string name) {
    auto* o = new Object(std::move(name));
    World::addRoot(o);
    World::adopt(*o);
    return o;
}

Object* Object::instantiate(const Object& original) {
    return instantiate(original, original.transform().position(), original.transform().rotation());
}

Object* Object::instantiate(const Object& original, Vec3 position, Quat rotation) {
    CloneMap map;
    Object* copy;
    {
        // The scope ends before adopt, so the World receives the copy only when it is fully
        // remapped and placed. The copy has no parent, so local values equal world values, and the
        // lossy scale keeps the original's size under scaled parents.
        World::Building building;
        copy = cloneTree(original, nullptr, map);
        remapTree(*copy, map);
        copy->transform().setLocalPosition(position);
        copy->transform().setLocalRotation(rotation);
        copy->transform().setLocalScale(original.transform().lossyScale());
        World::addRoot(copy);
    }
    World::adopt(*copy);
    return copy;
}

Object* Object::instantiate(const Object& original, Transform* parent, bool keepWorld) {
    if (!parent) return instantiate(original);
    CloneMap map;
    Object* copy;
    {
        World::Building building;
        copy = cloneTree(original, nullptr, map);
        remapTree(*copy, map);
        // The world pose is written while the copy has no parent, then setParent preserves it.
        // With an original at world x 5 and a plain parent at x 3, the copy ends at local x 2.
        // Without keepWorld, the original's local values apply under the new parent.
        if (keepWorld) {
            copy->transform().setLocalPosition(original.transform().position());
            copy->transform().setLocalRotation(original.transform().rotation());
            copy->transform().setLocalScale(original.transform().lossyScale());
        }
        copy->transform().setParent(parent, keepWorld);
    }
    World::adopt(*copy);
    return copy;
}

void Object::destroy(Object* o, float delay) {
    if (!o) return;
    if (o->isTemplate_) failf("\"{}\" is a template and cannot be destroyed", o->name);
    World::destroyLater(o, delay);
}

void Object::destroyNow(Object* o) {
    if (!o) return;
    // During a pass the deletion is queued with no delay, so objects the pass is still working on
    // aren't deleted under it.
    if (World::inPass())
        World::destroyLater(o, 0);
    else
        World::destroyTree(o);
}

Object* Object::find(std::string_view nameOrPath) {
    if (nameOrPath.find('/') == std::string_view::npos)
        return firstInScene([&](const Object& o) { return findable(o) && o.name == nameOrPath; });
    // A path: the first segment is a root (a leading '/' says so too), the rest walks down active children.
    while (!nameOrPath.empty() && nameOrPath[0] == '/') nameOrPath.remove_prefix(1);
    // "A/B/C" splits into root "A" and rest "B/C", while "/A" leaves rest empty and yields the
    // root itself. If the path fails under one root, later roots of the same name are still tried.
    size_t cut = nameOrPath.find('/');
    std::string_view rootName = nameOrPath.substr(0, cut);
    std::string_view rest = cut == std::string_view::npos ? std::string_view() : nameOrPath.substr(cut + 1);
    for (Object* root : World::roots()) {
        if (root->name != rootName || !findable(*root)) continue;
        Transform* t = rest.empty() ? &root->transform() : root->transform().find(rest);
        if (t && findable(t->object())) return &t->object();
    }
    return nullptr;
}

Object* Object::findWithTag(std::string_view tag) {
    return firstInScene([&](const Object& o) { return findable(o) && o.tag == tag; });
}

std::vector<Object*> Object::findAllWithTag(std::string_view tag) {
    std::vector<Object*> out;
    for (Object* root : World::roots()) collectWithTag(root, tag, out);
    return out;
}

Object* Object::findIncludingInactive(std::string_view name) {
    return firstInScene([&](const Object& o) { return !o.isPendingDestroy() && o.name == name; });
}

std::vector<Object*> Object::roots() {
    return World::roots();
}

void Object::keepAcrossScenes(Object* root) {
    if (!root) return;
    while (root->parent_) root = root->parent_;
    root->keptAcrossScenes_ = true;
}

Object* CloneMap::map(Object* original) const {
    auto it = pairs_.find(original);
    // An object outside the copied subtree maps to itself, so references to it stay as they are.
    return it == pairs_.end() ? original : static_cast<Object*>(it->second);
}

Component* CloneMap::map(Component* original) const {
    auto it = pairs_.find(original);
    return it == pairs_.end() ? original : static_cast<Component*>(it->second);
}

void CloneMap::add(const Object* original, Object* copy) {
    pairs_[original] = copy;
}

void CloneMap::add(const Component* original, Component* copy) {
    pairs_[original] = copy;
}

}  // namespace eng
