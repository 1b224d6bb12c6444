#pragma once
// Scene objects: a named, tagged, layered node with a transform, children and components.
//
// Life cycle (see behaviour.h for the steps a behaviour gets):
// - instantiate() copies a template or an object with its whole subtree; the copy keeps the template's tag,
//   layer, scale, colliders, sound settings and authored behaviour fields. Creation and show steps run at once
//   for every behaviour that is active in the hierarchy.
// - setActive(false) runs the hide steps of the object and its children; an inactive object does not step.
// - destroy() happens at the end of the frame (or after a delay) and may be asked twice. From the moment it
//   is asked, lookups by name or tag skip the object; handles go empty when it is really gone.
// - Parenting keeps the world placement unless told otherwise.

#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core.h"
#include "engine/scene/handle.h"

namespace eng {

class Object;
class Component;
class Behaviour;

// The component as a T, or nullptr. A kind that nothing derives from (final) is told by its exact type:
// the lookups by kind that walk whole subtrees every frame would otherwise spend most of their time in
// dynamic_cast searching the class tree of every other component they meet.
template <class T, class C>
T* componentAs(C* c) {
    if constexpr (std::is_final_v<T>)
        return c && typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
    else
        return dynamic_cast<T*>(c);
}

// Position, rotation and scale relative to the parent. World values are derived from the parent chain.
class Transform {
public:
    explicit Transform(Object& owner) : owner_(&owner) {}

    Object& object() const { return *owner_; }

    // Every write of a placement, local or world, is checked where it happens: a value that is not a number
    // (a NaN; infinities are allowed) is an engine error naming the object, at once and whether or not the
    // object is active. Checking here rather than walking the scene after each frame keeps the cost with the
    // writers, and the report points at the code that made the value.
    const Vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) {
        if (!numeric(p)) [[unlikely]]
            notANumber(p);
        localPosition_ = p;
        moved();
    }
    const Quat& localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q) {
        if (!numeric(Vec3(q.x, q.y, q.z)) || std::isnan(q.w)) [[unlikely]]
            notANumber(q);
        localRotation_ = q;
        moved();
    }
    const Vec3& localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        if (!numeric(s)) [[unlikely]]
            notANumber(s);
        localScale_ = s;
        scaled();
    }

    Vec3 position() const;
    void setPosition(Vec3 world);
    Quat rotation() const;
    void setRotation(Quat world);
    Vec3 eulerAngles() const { return math::eulerAngles(rotation()); }
    void setEulerAngles(Vec3 degrees) { setRotation(math::euler(degrees)); }
    Vec3 localEulerAngles() const { return math::eulerAngles(localRotation_); }
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(math::euler(degrees)); }
    Vec3 lossyScale() const;

    Vec3 forward() const;  // +z of this transform in world space
    Vec3 right() const;    // +x
    Vec3 up() const;       // +y

    Mat4 localToWorld() const;
    Mat4 worldToLocal() const;
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    Vec3 transformDirection(Vec3 local) const;
    Vec3 inverseTransformDirection(Vec3 world) const;

    void translate(Vec3 delta, bool inWorld = false);
    void rotate(Vec3 eulerDegrees, bool inWorld = false);
    void rotateAround(Vec3 point, Vec3 axis, float degrees);
    // Turns +z towards the target; looking at one's own position keeps the rotation.
    void lookAt(Vec3 target, Vec3 up = Vec3(0, 1, 0));

    Transform* parent() const;
    // Keeps the world placement when keepWorld is set (the default), else keeps the local values.
    void setParent(Transform* parent, bool keepWorld = true);
    int childCount() const;
    Transform* child(int index) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void setAsFirstSibling();
    // Finds a descendant by a '/'-separated path of names; inactive children are found too.
    Transform* find(std::string_view path) const;

    // When this transform's local values or its parent were last written, on a clock that every such write
    // moves on. A world value read when the clock stood at T is still what it was while neither this
    // transform nor any above it has a later stamp.
    uint64_t placementStamp() const { return stamp_; }
    static uint64_t placementClock() { return clock_; }
    // Whether this transform or one above it was written after the clock stood at `since`.
    bool movedSince(uint64_t since) const;
    // The same for what the world scale is made of: the local scales and the parents.
    bool scaledSince(uint64_t since) const;

private:
    void moved() { stamp_ = ++clock_; }
    void scaled() { stamp_ = scaleStamp_ = ++clock_; }
    static inline uint64_t clock_ = 0;

    static bool numeric(Vec3 v) { return !std::isnan(v.x) && !std::isnan(v.y) && !std::isnan(v.z); }
    [[noreturn]] void notANumber(Vec3 v) const;
    [[noreturn]] void notANumber(Quat q) const;

    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    uint64_t stamp_ = 0;
    uint64_t scaleStamp_ = 0;
    Object* owner_;
};

class Object : public Tracked {
    // The placement, the tree links and the activity come first, together: the walks over the scene that run
    // every frame read little else, and so they touch two cache lines of an object rather than three or four.
    Transform transform_{*this};
    Object* parent_ = nullptr;
    bool activeSelf_ = true;
    bool pendingDestroy_ = false;
    bool isTemplate_ = false;
    bool keptAcrossScenes_ = false;
    bool modelNode_ = false;
    bool notifiedActive_ = false;  // its components were last told they are active
    // Active itself, no template, and so is every object above it. Kept up to date by setActive, parenting
    // and markTemplate, so that the per-frame passes ask one object rather than climb its parents.
    bool activeInTree_ = true;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;

public:
    explicit Object(std::string name = "Object");
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInTree_; }
    void setActive(bool active);
    bool isPendingDestroy() const { return pendingDestroy_; }
    // A template is a parked prototype that never steps or draws; instantiate() makes live copies.
    bool isTemplate() const { return isTemplate_; }
    // A node that a model built under an object: the model's meshes are that object's mesh.
    bool isModelNode() const { return modelNode_; }
    void markModelNode() { modelNode_ = true; }

    Object* parent() const;
    const std::vector<Object*>& children() const { return children_; }

    // Components. get<T>() returns the first component of that kind (or derived), or nullptr.
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* p = componentAs<T>(c.get())) return p;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* p = componentAs<T>(c.get())) out.push_back(p);
        return out;
    }
    // First component of that kind in this object or its descendants, depth first.
    template <class T>
    T* getInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy())
            if (auto* p = get<T>()) return p;
        for (auto* c : children_)
            if (auto* p = c->getInChildren<T>(includeInactive)) return p;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAllInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collect<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* getInParent() const {
        for (const Object* o = this; o; o = o->parent())
            if (auto* p = o->get<T>()) return p;
        return nullptr;
    }
    // Adds a component; a behaviour runs its creation and show steps at once when the object is active.
    template <class T, class... A>
    T* add(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = owned.get();
        attach(std::move(owned));
        return raw;
    }
    // Adds a registered behaviour by its class name; nullptr when no such behaviour is registered.
    Behaviour* addBehaviour(std::string_view typeName);
    // Removes one component at the end of the frame; the object survives.
    void removeComponent(Component* c);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls a named method on every behaviour of this object that has it (host replies, clip events).
    // Returns false when none had it. The argument may be empty, an int, a float or a string.
    bool sendMessage(std::string_view method, const struct Arg& arg);

    // --- Scene-wide operations ---------------------------------------------------------------------
    // A new, empty object at the root of the current scene.
    static Object* create(std::string name);
    // Copies an object or template with its subtree. With a parent, the copy's local values are the
    // original's; without, its world placement is the given one (or the original's).
    static Object* instantiate(const Object& original);
    static Object* instantiate(const Object& original, Vec3 position, Quat rotation);
    static Object* instantiate(const Object& original, Transform* parent, bool keepWorld = false);
    // Destroys at the end of this frame, or after delay game seconds. Asking twice is harmless.
    static void destroy(Object* o, float delay = 0);
    // Destroys at once (only outside the step passes, e.g. from tests and loading).
    static void destroyNow(Object* o);
    // Active objects only, skipping those awaiting destruction.
    static Object* find(std::string_view nameOrPath);
    static Object* findWithTag(std::string_view tag);
    static std::vector<Object*> findAllWithTag(std::string_view tag);
    // Finds an object by name among all live objects, inactive ones too (the host bridge needs this).
    static Object* findIncludingInactive(std::string_view name);
    // Every root object of the scene, active or not (templates excluded), in scene order.
    static std::vector<Object*> roots();
    // Keeps an object (a root) alive when another scene is loaded.
    static void keepAcrossScenes(Object* root);

    // For the engine: attaching, cloning and the template flag.
    void attach(std::unique_ptr<Component> c);
    void markTemplate();

private:
    // Brings the kept activity of this object and of everything below it up to date.
    void refreshActivity();
    template <class T>
    void collect(std::vector<T*>& out, bool includeInactive) const {
        if (includeInactive || activeInHierarchy()) collectBelow<T>(out, includeInactive);
    }
    // The same below an object already known to count: a child of an active object is active in the
    // hierarchy when it is active itself and no template.
    template <class T>
    void collectBelow(std::vector<T*>& out, bool includeInactive) const {
        for (auto& c : components_)
            if (auto* p = componentAs<T>(c.get())) out.push_back(p);
        for (auto* c : children_)
            if (includeInactive || (c->activeSelf_ && !c->isTemplate_)) c->collectBelow<T>(out, includeInactive);
    }
    friend class Transform;
    friend class World;
};

inline bool Transform::movedSince(uint64_t since) const {
    for (const Object* o = owner_; o; o = o->parent_)
        if (o->transform_.stamp_ > since) return true;
    return false;
}

inline bool Transform::scaledSince(uint64_t since) const {
    for (const Object* o = owner_; o; o = o->parent_)
        if (o->transform_.scaleStamp_ > since) return true;
    return false;
}

// Something attached to an object: renderers, colliders, sources, widgets, behaviours.
class Component : public Tracked {
public:
    ~Component() override = default;
    Object& object() const { return *owner_; }
    Transform& transform() const { return owner_->transform(); }
    // A copy for instantiate(); every component kind implements it, copying its authored settings.
    virtual std::unique_ptr<Component> clone() const = 0;
    // Called after the owning subtree was cloned, so references inside the subtree can be remapped.
    virtual void remap(const class CloneMap&) {}
    // The object became active or inactive in the hierarchy (renderers, colliders and sources use it).
    virtual void onActiveChanged(bool /*active*/) {}
    // Kind name for messages, e.g. "BoxCollider" or "KRX_Hero".
    virtual const char* kindName() const = 0;

private:
    friend class Object;
    Object* owner_ = nullptr;
};

// Maps originals to copies while a subtree is cloned.
class CloneMap {
public:
    Object* map(Object* original) const;
    Component* map(Component* original) const;
    template <class T>
    T* mapAs(T* original) const {
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<T*>(map(static_cast<Object*>(original)));
        else
            return static_cast<T*>(map(static_cast<Component*>(original)));
    }
    void add(const Object* original, Object* copy);
    void add(const Component* original, Component* copy);

private:
    std::unordered_map<const void*, void*> pairs_;
};

}  // namespace eng
