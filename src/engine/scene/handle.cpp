// The slot table behind checked handles: a slot keeps a pointer and a generation that grows each time the
// slot is freed, so an old handle never resolves to whatever lives there next.

#include "engine/scene/handle.h"

namespace eng {

namespace {
struct SlotTable {
    std::vector<Tracked*> things{nullptr};  // slot 0 is never used: an empty handle
    std::vector<uint32_t> generations{0};
    std::vector<uint32_t> free;
};

SlotTable& table() {
    // Never destroyed: things held in static storage (a game's cached pictures) may be destroyed after
    // every other static at exit, and still sign out of the table then.
    static SlotTable* t = new SlotTable;
    return *t;
}

void take(uint32_t& slot, uint32_t& generation, Tracked* self) {
    auto& t = table();
    if (t.free.empty()) {
        slot = uint32_t(t.things.size());
        t.things.push_back(self);
        t.generations.push_back(1);
    } else {
        slot = t.free.back();
        t.free.pop_back();
        t.things[slot] = self;
    }
    generation = t.generations[slot];
}
}  // namespace

Tracked::Tracked() {
    take(slot_, generation_, this);
}

Tracked::Tracked(const Tracked&) {
    take(slot_, generation_, this);
}

Tracked& Tracked::operator=(const Tracked&) {
    return *this;
}

Tracked::~Tracked() {
    auto& t = table();
    t.things[slot_] = nullptr;
    if (++t.generations[slot_] == 0) t.generations[slot_] = 1;  // 0 marks an empty handle
    t.free.push_back(slot_);
}

Tracked* Tracked::resolve(uint32_t slot, uint32_t generation) {
    auto& t = table();
    if (slot == 0 || slot >= t.things.size() || t.generations[slot] != generation) return nullptr;
    return t.things[slot];
}

}  // namespace eng
