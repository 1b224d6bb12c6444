#pragma once
// Checked handles. The game keeps references to objects and components that get destroyed; a handle to a
// destroyed thing tests as empty, and using it through -> is an engine error, never a dangling pointer.

#include <cstdint>
#include <vector>

#include "engine/core.h"

namespace eng {

// Everything a handle can point at: objects, components, resources created at run time.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&);             // a copy gets a slot of its own
    Tracked& operator=(const Tracked&);  // keeps this one's slot
    virtual ~Tracked();

    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }

    // Looks a slot up; nullptr when the thing there was destroyed or the generation differs.
    static Tracked* resolve(uint32_t slot, uint32_t generation);

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        if (p) {
            slot_ = p->slot();
            generation_ = p->generation();
        }
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    // The thing, or nullptr when it is gone.
    T* get() const { return generation_ ? static_cast<T*>(Tracked::resolve(slot_, generation_)) : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }
    operator T*() const { return get(); }

    void reset() { slot_ = generation_ = 0; }
    // Two handles are equal when they name the same thing (both empty counts as equal).
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

private:
    T* checked() const {
        T* p = get();
        if (!p) fail("dead handle: an object or component was used after it was destroyed");
        return p;
    }
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace eng
