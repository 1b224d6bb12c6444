#pragma once
// The icons of a prize or a payment flying over the screen, between a counter and the place the currency
// was given or taken: the shop's upgrades and the wheel's prizes fly alike, only their icons' size differs.

#include "engine/engine.h"
#include "ui/collection_anim.h"

struct IconFlight {
    int icons = 10;
    float seconds = 1.0f, delay = 0.2f;
    float size = 35.0f;  // design units, square
};

// Points in screen pixels from the bottom left; drawn over the screen that owns the fly-in.
inline void flyIcons(KRX_CollectionAnim& anim, const IconFlight& f, eng::Vec2 from, eng::Vec2 bend, eng::Vec2 to,
                     eng::Sprite* icon) {
    anim.SetCanvas_CollectionAnimData(from, bend, to, f.seconds, f.delay, icon, f.size, f.size, f.icons, 0);
}
