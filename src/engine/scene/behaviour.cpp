// Behaviours' own switches, their calls by name and the registry of behaviour classes.

#include "engine/scene/behaviour.h"

#include <unordered_map>

#include "engine/scene/world.h"
#include "engine/text_numbers.h"

namespace eng {

namespace {
// Keeps the table of behaviour classes by name and lets a behaviour find its own entry, which
// holds the methods and fields that can be reached by name. Lookups start at the class itself and
// go up through its bases. Timing is not done here: delayed calls, routines and enabled changes
// are passed to World. Classes add themselves while static objects are being initialised, in no
// fixed order between source files, so the table is a local static that exists from its first use.
std::map<std::string, BehaviourType*, std::less<>>& registry() {
    static std::map<std::string, BehaviourType*, std::less<>> r;
    return r;
}

// Stands in for classes that were never registered. Its tables are empty, so type() can return a
// reference in any case and lookups by name simply find nothing.
const BehaviourType& unregisteredType() {
    static BehaviourType t = [] {
        BehaviourType u;
        u.name = "Behaviour";
        return u;
    }();
    return t;
}
}  // namespace

Behaviour::Behaviour() = default;

// Members not listed here fall back to their initial values in the class, which resets the life
// cycle flags. A new member that a copy should keep has to be added to this list.
Behaviour::Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_), type_(other.type_) {}

Behaviour::~Behaviour() = default;

void Behaviour::setEnabled(bool on) {
    // World hears only of real changes, and only after the flag has its new value.
    if (enabled_ == on) return;
    enabled_ = on;
    World::behaviourEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && object().activeInHierarchy();
}

void Behaviour::invoke(std::string_view method, float delay) {
    // The period of -1 marks a call that does not repeat.
    World::invoke(*this, method, delay, -1);
}

void Behaviour::invokeRepeating(std::string_view method, float delay, float period) {
    // Negative periods become 0, so that a period of -1 is not mistaken for a single call.
    World::invoke(*this, method, delay, std::max(0.0f, period));
}

void Behaviour::cancelInvoke(std::string_view method) {
    // World takes an empty name to mean all pending calls, so an empty name given here must not
    // get through.
    if (!method.empty()) World::cancelInvoke(*this, method);
}

void Behaviour::cancelInvoke() {
    World::cancelInvoke(*this, "");
}

bool Behaviour::isInvoking(std::string_view method) const {
    return !method.empty() && World::isInvoking(*this, method);
}

bool Behaviour::isInvoking() const {
    return World::isInvoking(*this, "");
}

bool Behaviour::call(std::string_view method, const Arg& arg) {
    const MethodCall* m = type().findMethod(method);
    if (!m) return false;
    (*m)(*this, arg);
    return true;
}

bool Behaviour::hasMethod(std::string_view method) const {
    return type().findMethod(method) != nullptr;
}

Behaviour::RoutineId Behaviour::startRoutine(Routine routine) {
    return RoutineId{World::startRoutine(*this, std::move(routine))};
}

void Behaviour::stopRoutine(RoutineId id) {
    // Id 0 stands for all routines in World, as stopAllRoutines() uses it; without this test an
    // empty id would stop every one.
    if (id) World::stopRoutine(*this, id.id);
}

void Behaviour::stopAllRoutines() {
    World::stopRoutine(*this, 0);
}

const char* Behaviour::kindName() const {
    return type().name.c_str();
}

// Finds the entry by the object's real class on first use and keeps it. Do not call this from a
// constructor: typeid then gives the class under construction, and a registered base would be
// stored for good.
const BehaviourType& Behaviour::type() const {
    if (!type_) {
        for (auto& [name, t] : registry())
            if (t->cppType && *t->cppType == typeid(*this)) type_ = t;
        if (!type_) return unregisteredType();
    }
    return *type_;
}

// Goes through the fields of the base classes too; plain values have no remap function and are
// skipped.
void Behaviour::remap(const CloneMap& map) {
    for (const BehaviourType* t = &type(); t; t = t->base)
        for (auto& [name, field] : t->fields)
            if (field.remap) field.remap(*this, map);
}

// The nearest class wins, so a method listed by a derived class hides one of the same name in its
// base.
const MethodCall* BehaviourType::findMethod(std::string_view n) const {
    for (const BehaviourType* t = this; t; t = t->base)
        if (auto it = t->methods.find(n); it != t->methods.end()) return &it->second;
    return nullptr;
}

const FieldInfo* BehaviourType::findField(std::string_view n) const {
    for (const BehaviourType* t = this; t; t = t->base)
        if (auto it = t->fields.find(n); it != t->fields.end()) return &it->second;
    return nullptr;
}

const BehaviourType* BehaviourType::byName(std::string_view n) {
    auto it = registry().find(n);
    return it == registry().end() ? nullptr : it->second;
}

// Stores only the pointer, so the type must live as long as the program. A second type with the
// same name replaces the first.
void BehaviourType::add(BehaviourType* t) {
    registry()[t->name] = t;
}

namespace detail {

// Floats lose their fraction: 2.9 becomes 2 and -2.9 becomes -2. Text that does not start with a
// number, or is out of range, fails; no argument or an object gives 0.
int argToInt(const Arg& a) {
    if (auto* i = std::get_if<int>(&a.value)) return *i;
    if (auto* f = std::get_if<float>(&a.value)) return int(*f);
    if (auto* s = std::get_if<std::string>(&a.value)) {
        try {
            return std::stoi(*s);
        } catch (const std::exception&) {
            failf("\"{}\" is not a whole number", *s);
        }
    }
    return 0;
}

float argToFloat(const Arg& a) {
    if (auto* f = std::get_if<float>(&a.value)) return *f;
    if (auto* i = std::get_if<int>(&a.value)) return float(*i);
    if (auto* s = std::get_if<std::string>(&a.value)) {
        float v = 0;
        if (!readNumber(*s, v)) failf("\"{}\" is not a number", *s);
        return v;
    }
    return 0;
}

// An object gives its name, or empty text when the reference no longer points to anything.
std::string argToString(const Arg& a) {
    if (auto* s = std::get_if<std::string>(&a.value)) return *s;
    if (auto* i = std::get_if<int>(&a.value)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&a.value)) return fmt::format("{}", *f);
    if (auto* o = std::get_if<Ref<Object>>(&a.value)) return *o ? (*o)->name : std::string();
    return {};
}

// Text is not looked up as an object name; anything but an object gives null.
Object* argToObject(const Arg& a) {
    if (auto* o = std::get_if<Ref<Object>>(&a.value)) return o->get();
    return nullptr;
}

}  // namespace detail

}  // namespace eng
