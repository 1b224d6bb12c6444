/*
 * Decides which canvas may act on a release of the back key. A canvas asks takenBy, which compares
 * it with the topmost eligible root canvas and notes the frame number, so later askers in that
 * frame are refused.
 */
#include "screens/back_key.h"

#include <string_view>

namespace screens {
namespace {

// Canvases that draw over everything yet never answer the back key.
bool ignoresBackKey(const eng::Object& o) {
    static constexpr std::string_view kPassive[] = {"ToastCanvas", "LoadingScreen", "PickupAnimCanvas", "parentCanvas"};
    for (std::string_view name : kPassive)
        if (o.name == name) return true;
    return false;
}

}  // namespace

const eng::Object* BackKey::topmost() {
    const eng::Object* best = nullptr;
    const eng::Canvas* bestCanvas = nullptr;
    // Only root objects are looked at, so a canvas nested under another is never the topmost.
    for (eng::Object* root : eng::Object::roots()) {
        if (!root->activeInHierarchy() || ignoresBackKey(*root)) continue;
        const eng::Canvas* c = root->get<eng::Canvas>();
        if (!c || !c->enabled) continue;
        // Later canvases of one order draw over earlier ones.
        if (!bestCanvas || c->sortingOrder > bestCanvas->sortingOrder ||
            (c->sortingOrder == bestCanvas->sortingOrder && c->creationOrder() > bestCanvas->creationOrder())) {
            best = root;
            bestCanvas = c;
        }
    }
    return best;
}

bool BackKey::takenBy(const eng::Object& canvas) {
    if (!eng::Input::keyUp(eng::Key::Back)) return false;
    if (takenInFrame == eng::Time::frameCount()) return false;
    if (topmost() != &canvas) return false;
    // Marked only on success: a covered canvas that asks first does not use up the release for the
    // one on top.
    markTaken();
    return true;
}

void BackKey::markTaken() {
    takenInFrame = eng::Time::frameCount();
}

}  // namespace screens
