#pragma once
// Behaviours: game code attached to objects, stepped by the engine.
//
// A frame, in order:
//   1. physics steps at 50 a second (fixedStep), each followed by its trigger and collision contacts;
//   2. step() of every active, enabled behaviour in creation order (one activated during this pass waits
//      for the next frame); delayed calls and routines that are due run here too, after the steps;
//   3. animators advance and fire their clip events;
//   4. lateStep() (the camera);
//   5. the repaint pass, repaint(), which may change game state and so runs when drawing is off too;
//   6. drawing, then destruction of what was destroyed during the frame.
// firstStep() runs once before the first step() or fixedStep() while the behaviour is active.
// created() runs when the behaviour first becomes active in the hierarchy (at once when instantiated or
// added active); shown()/hidden() whenever it becomes active/inactive (enabled and in the hierarchy).
//
// Methods that buttons, clip events, delayed calls and the host call by name are listed once per class in
// describe(); so are the fields a template may set. A template naming an unknown method fails to load.

#include <coroutine>
#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <variant>

#include "engine/scene/object.h"

namespace eng {

class Collider;
struct Collision;

// The argument of a call by name: nothing, an int, a float, a string or an object.
struct Arg {
    std::variant<std::monostate, int, float, std::string, Ref<Object>> value;
    Arg() = default;
    Arg(int v) : value(v) {}
    Arg(float v) : value(v) {}
    Arg(std::string v) : value(std::move(v)) {}
    Arg(const char* v) : value(std::string(v)) {}
    Arg(Object* v) : value(Ref<Object>(v)) {}
    bool empty() const { return std::holds_alternative<std::monostate>(value); }
};

class Routine;

class Behaviour : public Component {
public:
    // Enabled is the behaviour's own switch; a disabled behaviour does not step but keeps its calls.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    // --- Steps the engine calls ----------------------------------------------------------------------
    virtual void created() {}
    virtual void shown() {}
    virtual void hidden() {}
    virtual void firstStep() {}
    virtual void step() {}
    virtual void fixedStep() {}
    virtual void lateStep() {}
    virtual void repaint() {}
    virtual void destroyed() {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*c*/) {}
    // Going to the background (true) and coming back (false); strictly in pairs.
    virtual void onAppPause(bool /*paused*/) {}

    // --- Calls by name, on game time -----------------------------------------------------------------
    // Delay 0 means the next pass. The same name may be pending twice. They survive hiding.
    void invoke(std::string_view method, float delay);
    void invokeRepeating(std::string_view method, float delay, float period);
    void cancelInvoke(std::string_view method);
    void cancelInvoke();
    bool isInvoking(std::string_view method) const;
    bool isInvoking() const;
    // Calls a listed method now; false when this class lists no such method.
    bool call(std::string_view method, const Arg& arg = {});
    bool hasMethod(std::string_view method) const;

    // --- Timed routines (C++20 coroutines, see routine.h) --------------------------------------------
    // A routine runs until it ends, is stopped, or its object is deactivated or destroyed.
    struct RoutineId {
        uint64_t id = 0;
        explicit operator bool() const { return id != 0; }
    };
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // --- Description ---------------------------------------------------------------------------------
    const char* kindName() const override;
    const struct BehaviourType& type() const;
    // Authored object and component references into the copied subtree follow the copy.
    void remap(const CloneMap& map) override;

    Behaviour();
    Behaviour(const Behaviour& other);  // a copy starts its life cycle afresh, keeping the authored state
    ~Behaviour() override;

private:
    friend class World;
    bool enabled_ = true;
    bool createdDone_ = false;
    bool firstStepDone_ = false;
    bool shownNow_ = false;
    bool registered_ = false;
    bool removing_ = false;  // removed from its object: gone at the frame's end, steps no more
    uint64_t creationOrder_ = 0;
    long shownInStepPass_ = -1;  // the frame whose per-frame pass showed it: it steps from the next one
    size_t listIndex_ = 0;       // place in the world's creation-ordered list
    mutable const BehaviourType* type_ = nullptr;
};

// --- Method and field tables -------------------------------------------------------------------------

using MethodCall = std::function<void(Behaviour&, const Arg&)>;

enum class FieldKind { Int, Float, Bool, String, Vec3, Color, ObjectRef, Resource };

struct FieldInfo {
    FieldKind kind;
    // Sets the field from its JSON text form (number, bool, string, [x,y,z], "#RRGGBB", object path
    // within the template, resource path). Returns false when the value does not fit.
    std::function<bool(Behaviour&, const struct FieldValue&)> set;
    // Points references into a copied subtree at the copies (instantiate()); empty for plain values.
    std::function<void(Behaviour&, const CloneMap&)> remap;
};

struct FieldValue;  // defined by the template loader

struct BehaviourType {
    std::string name;
    std::function<std::unique_ptr<Behaviour>()> make;
    std::map<std::string, MethodCall, std::less<>> methods;
    std::map<std::string, FieldInfo, std::less<>> fields;
    const BehaviourType* base = nullptr;  // a derived behaviour also answers its base's methods
    const std::type_info* cppType = nullptr;

    const MethodCall* findMethod(std::string_view n) const;
    const FieldInfo* findField(std::string_view n) const;

    static const BehaviourType* byName(std::string_view n);
    static void add(BehaviourType* t);
};

// Collects one behaviour class's methods and fields in its describe().
template <class T>
class Describer {
public:
    explicit Describer(BehaviourType& t) : t_(t) {}
    Describer& method(const char* name, void (T::*m)()) {
        t_.methods[name] = [m](Behaviour& b, const Arg&) { (static_cast<T&>(b).*m)(); };
        return *this;
    }
    Describer& method(const char* name, void (T::*m)(int)) {
        t_.methods[name] = [m](Behaviour& b, const Arg& a) { (static_cast<T&>(b).*m)(argInt(a)); };
        return *this;
    }
    Describer& method(const char* name, void (T::*m)(bool)) {
        t_.methods[name] = [m](Behaviour& b, const Arg& a) { (static_cast<T&>(b).*m)(argInt(a) != 0); };
        return *this;
    }
    Describer& method(const char* name, void (T::*m)(float)) {
        t_.methods[name] = [m](Behaviour& b, const Arg& a) { (static_cast<T&>(b).*m)(argFloat(a)); };
        return *this;
    }
    Describer& method(const char* name, void (T::*m)(const std::string&)) {
        t_.methods[name] = [m](Behaviour& b, const Arg& a) { (static_cast<T&>(b).*m)(argString(a)); };
        return *this;
    }
    Describer& method(const char* name, void (T::*m)(std::string)) {
        t_.methods[name] = [m](Behaviour& b, const Arg& a) { (static_cast<T&>(b).*m)(argString(a)); };
        return *this;
    }
    Describer& method(const char* name, void (T::*m)(Object*)) {
        t_.methods[name] = [m](Behaviour& b, const Arg& a) { (static_cast<T&>(b).*m)(argObject(a)); };
        return *this;
    }
    template <class F>
    Describer& field(const char* name, F T::*f);

private:
    static int argInt(const Arg& a);
    static float argFloat(const Arg& a);
    static std::string argString(const Arg& a);
    static Object* argObject(const Arg& a);
    BehaviourType& t_;
};

}  // namespace eng

#include "engine/scene/behaviour_fields.h"

// Inside a behaviour's class body: gives the class its type, its copy and its description hook.
// The class then defines   static void describe(eng::Describer<Self>& d) { d.method(...); d.field(...); }
#define ENG_BEHAVIOUR(Self)                                  \
public:                                                      \
    static eng::BehaviourType& staticType();                 \
    std::unique_ptr<eng::Component> clone() const override { \
        return std::make_unique<Self>(*this);                \
    }                                                        \
                                                             \
private:

// In the behaviour's .cpp file, once: registers the class by name.
#define ENG_REGISTER(Self) ENG_REGISTER_WITH_BASE_(Self, nullptr)

// Like ENG_REGISTER for a behaviour derived from another registered behaviour: it answers Base's methods too.
#define ENG_REGISTER_DERIVED(Self, Base) ENG_REGISTER_WITH_BASE_(Self, &Base::staticType())

#define ENG_REGISTER_WITH_BASE_(Self, basePointer)               \
    eng::BehaviourType& Self::staticType() {                     \
        static eng::BehaviourType t = [] {                       \
            eng::BehaviourType type;                             \
            type.name = #Self;                                   \
            type.make = [] { return std::make_unique<Self>(); }; \
            type.base = basePointer;                             \
            type.cppType = &typeid(Self);                        \
            eng::Describer<Self> d(type);                        \
            Self::describe(d);                                   \
            return type;                                         \
        }();                                                     \
        return t;                                                \
    }                                                            \
    static const bool eng_registered_##Self = [] {               \
        eng::BehaviourType::add(&Self::staticType());            \
        return true;                                             \
    }();
