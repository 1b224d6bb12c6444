#pragma once
// The fly-ins of pickups: an icon or a letter flies from where the hero touched it to its place on the HUD
// along a curve through a middle point. Positions are screen pixels, y measured down from the top.

#include <string>

#include "engine/engine.h"

class KRX_Hero;

namespace flyin {

constexpr float kSpeed = 0.75f;     // of the curve per second
constexpr float kCoinSpeed = 0.5f;  // a coin of a coin-collection mission
constexpr float kRise = 40;         // design pixels the middle point stands above the start
constexpr float kTargetShift = 20;  // design pixels a collection icon lands left of its HUD image

// Where a touched object shows on the screen.
eng::Vec3 screenStart(const KRX_Hero& h, eng::Vec3 world);
// A HUD image's place as fly-ins aim at it: x shifted by xShift, and the screen height minus its y.
eng::Vec3 hudTarget(const eng::Ref<eng::Image>& image, float xShift = 0);
// The icon of a collection item type (CollectionItemTypes), or none.
eng::Sprite* collectionIcon(int itemType);

void flyIcon(KRX_Hero& h, eng::Vec3 start, eng::Vec3 middle, eng::Vec3 end, eng::Sprite* icon, float speed);
void flyLetter(KRX_Hero& h, eng::Vec3 start, eng::Vec3 middle, eng::Vec3 end, const std::string& letter);

float scaleX(float x);  // design pixels to screen pixels
float scaleY(float y);

}  // namespace flyin
