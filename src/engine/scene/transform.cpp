// Placement of objects: local values relative to the parent, world values derived down the parent chain.

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace eng {

namespace {
// Gives the live list that holds the object, its parent's children or the scene's roots, so
// callers can edit the order in place. The answer depends on the current parent link, so setParent
// asks once before changing it and again after.
std::vector<Object*>& siblingsOf(Object& o) {
    return o.parent() ? const_cast<std::vector<Object*>&>(o.parent()->children()) : World::roots();
}

// Component-wise division that leaves a zero scale alone instead of making infinities.
Vec3 divideScale(Vec3 a, Vec3 b) {
    // Dividing (2, 2, 2) by (4, 1, 0) gives (0.5, 2, 2).
    return {b.x != 0 ? a.x / b.x : a.x, b.y != 0 ? a.y / b.y : a.y, b.z != 0 ? a.z / b.z : a.z};
}

std::string pathOf(const Object& o) {
    return o.parent() ? pathOf(*o.parent()) + "/" + o.name : o.name;
}
}  // namespace

void Transform::notANumber(Vec3 v) const {
    failf("\"{}\" was placed at a position that is not a number ({}, {}, {})", pathOf(*owner_), v.x, v.y, v.z);
}

void Transform::notANumber(Quat q) const {
    failf("\"{}\" was placed at a position that is not a number ({}, {}, {}, {})", pathOf(*owner_), q.w, q.x, q.y, q.z);
}

Vec3 Transform::position() const {
    Transform* p = parent();
    return p ? p->transformPoint(localPosition_) : localPosition_;
}

// Only the local value is stored, so the world point is taken back through the parent's full
// matrix, scale included.
void Transform::setPosition(Vec3 world) {
    Transform* p = parent();
    setLocalPosition(p ? p->inverseTransformPoint(world) : world);
}

Quat Transform::rotation() const {
    Transform* p = parent();
    // The parent's rotation stands on the left, so the local rotation applies first; setRotation
    // undoes it by multiplying with the inverse on the same side.
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(Quat world) {
    Transform* p = parent();
    setLocalRotation(p ? glm::inverse(p->rotation()) * world : world);
}

Vec3 Transform::lossyScale() const {
    Transform* p = parent();
    // Scales multiply per axis and ignore the rotations between them. Under a parent scaled (2, 1,
    // 1), a child turned 90 degrees about z still reports 2 on x, though its own y axis is the one
    // stretched.
    return p ? p->lossyScale() * localScale_ : localScale_;
}

Vec3 Transform::forward() const {
    return rotation() * Vec3(0, 0, 1);
}
Vec3 Transform::right() const {
    return rotation() * Vec3(1, 0, 0);
}
Vec3 Transform::up() const {
    return rotation() * Vec3(0, 1, 0);
}

Mat4 Transform::localToWorld() const {
    // Read from right to left: a point is scaled, then rotated, then moved.
    Mat4 local =
        glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) * glm::scale(Mat4(1), localScale_);
    Transform* p = parent();
    return p ? p->localToWorld() * local : local;
}

Mat4 Transform::worldToLocal() const {
    return glm::inverse(localToWorld());
}

Vec3 Transform::transformPoint(Vec3 local) const {
    return Vec3(localToWorld() * Vec4(local, 1));
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    return Vec3(worldToLocal() * Vec4(world, 1));
}

Vec3 Transform::transformDirection(Vec3 local) const {
    return rotation() * local;
}

Vec3 Transform::inverseTransformDirection(Vec3 world) const {
    return glm::inverse(rotation()) * world;
}

void Transform::translate(Vec3 delta, bool inWorld) {
    // A local delta is turned but not scaled, so its length is in world units whatever the
    // object's scale.
    setPosition(position() + (inWorld ? delta : transformDirection(delta)));
}

void Transform::rotate(Vec3 eulerDegrees, bool inWorld) {
    // Multiplying on the left turns about the world axes, on the right about the object's own.
    // Normalizing keeps rounding errors from building up over repeated turns.
    Quat q = math::euler(eulerDegrees);
    if (inWorld)
        setRotation(glm::normalize(q * rotation()));
    else
        setLocalRotation(glm::normalize(localRotation_ * q));
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float degrees) {
    Quat q = math::angleAxis(degrees, axis);
    // The offset from the pivot is turned, then added back: at (3, 0, 0), half a turn about y
    // around (1, 0, 0) ends at (-1, 0, 0).
    setPosition(point + q * (position() - point));
    setRotation(glm::normalize(q * rotation()));
}

void Transform::lookAt(Vec3 target, Vec3 up) {
    Vec3 d = target - position();
    if (d == Vec3(0)) return;
    setRotation(math::lookRotation(d, up));
}

Transform* Transform::parent() const {
    Object* p = owner_->parent_;
    return p ? &p->transform_ : nullptr;
}

void Transform::setParent(Transform* parent, bool keepWorld) {
    Object& me = *owner_;
    Object* newParent = parent ? &parent->object() : nullptr;
    // Setting the same parent again changes nothing, not even the sibling order.
    if (newParent == me.parent_) return;
    // The walk starts at the new parent itself, so parenting an object to itself fails too. A loop
    // in the chain would make every climb through the parents endless.
    for (Object* a = newParent; a; a = a->parent_)
        if (a == &me) failf("\"{}\" cannot be parented under its own child \"{}\"", me.name, newParent->name);

    // World values are derived through the parent link, so they must be read before it changes.
    Vec3 worldPosition = position();
    Quat worldRotation = rotation();
    Vec3 worldScale = lossyScale();
    bool wasActive = me.activeInHierarchy();

    auto& oldSiblings = siblingsOf(me);
    oldSiblings.erase(std::remove(oldSiblings.begin(), oldSiblings.end(), &me), oldSiblings.end());
    me.parent_ = newParent;
    // A new parent can change the world scale as well as the placement, so both stamps move on,
    // even when the local values stay as they are.
    scaled();
    siblingsOf(me).push_back(&me);
    me.refreshActivity();
    World::shapeChanged();

    if (keepWorld) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        setLocalScale(parent ? divideScale(worldScale, parent->lossyScale()) : worldScale);
    }
    bool nowActive = me.activeInHierarchy();
    // Told last, so whatever reacts to the change finds the new parent and the final placement
    // already set.
    if (wasActive != nowActive && !World::building()) World::activityChanged(me, nowActive);
}

int Transform::childCount() const {
    return int(owner_->children_.size());
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount())
        failf("\"{}\" has no child number {} (it has {})", owner_->name, index, childCount());
    return &owner_->children_[size_t(index)]->transform_;
}

int Transform::siblingIndex() const {
    auto& s = siblingsOf(*owner_);
    return int(std::find(s.begin(), s.end(), owner_) - s.begin());
}

void Transform::setSiblingIndex(int index) {
    auto& s = siblingsOf(*owner_);
    s.erase(std::remove(s.begin(), s.end(), owner_), s.end());
    // The index counts positions with the object already taken out: in A B C D, moving A to 2
    // gives B C A D, and anything above 3 puts it last.
    index = std::clamp(index, 0, int(s.size()));
    s.insert(s.begin() + index, owner_);
    World::shapeChanged();
}

void Transform::setAsLastSibling() {
    setSiblingIndex(1 << 30);
}

void Transform::setAsFirstSibling() {
    setSiblingIndex(0);
}

// An empty path gives this transform, and empty parts are skipped, so "/a//b" equals "a/b". Each
// step takes the first child of that name and never goes back to try a later one with the same
// name.
Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t cut = path.find('/');
        std::string_view name = path.substr(0, cut);
        path = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
        if (name.empty()) continue;
        const Transform* next = nullptr;
        for (Object* c : at->owner_->children_)
            if (c->name == name) {
                next = &c->transform_;
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

}  // namespace eng
