/*
 * Puts a touched spot and a HUD image into one screen space, y counted down from the top, and
 * queues flights between such points on the hero. Callers work out the three points first, then
 * launch an icon or a letter. Each launch appends one entry to the hero's list and sets the stored
 * count to the list's new size, so the two stay equal.
 */
#include "run/pickup_flights.h"

#include "core/constants.h"
#include "core/hero.h"
#include "streets/path_info.h"
#include "ui/ui_common_func.h"

namespace flyin {

namespace {
constexpr float kStartSize = 25, kMiddleSize = 35, kEndSize = 25;  // screen pixels
constexpr float kLetterFontSize = 25;
const eng::Color kLetterColour{1, 1, 0, 1};
}  // namespace

float scaleX(float x) {
    return KRX_UIcommonFunc::ScaleX(x);
}

float scaleY(float y) {
    return KRX_UIcommonFunc::ScaleY(y);
}

// Needs PlayerObj set. With no main camera the flight starts at x 0 and y fDeviceHeight, the
// bottom left corner.
eng::Vec3 screenStart(const KRX_Hero& h, eng::Vec3 world) {
    eng::Camera* camera = eng::Camera::main();
    const eng::Vec3 p = camera ? camera->worldToScreenPoint(world) : eng::Vec3(0);
    return {p.x, h.PlayerObj->fDeviceHeight - p.y, 0};
}

eng::Vec3 hudTarget(const eng::Ref<eng::Image>& image, float xShift) {
    if (!image) return eng::Vec3(0);
    eng::RectTransform* rect = image->object().get<eng::RectTransform>();
    if (!rect) return eng::Vec3(0);
    const auto corners = rect->screenCorners();
    // The pivot weighs the two opposite corners: (100, 50) and (140, 90) with pivot (0.5, 0.5)
    // give (120, 70).
    const eng::Vec2 at = corners[0] + (corners[2] - corners[0]) * rect->pivot;
    return {at.x + xShift, scaleY(KRX_UIcommonFunc::kDesignHeight) - at.y, 0};
}

eng::Sprite* collectionIcon(int itemType) {
    const auto& icons = KRX_Constants::CanvasCollectionImg;
    return itemType >= 0 && itemType < static_cast<int>(icons.size()) ? icons[itemType] : nullptr;
}

void flyIcon(KRX_Hero& h, eng::Vec3 start, eng::Vec3 middle, eng::Vec3 end, eng::Sprite* icon, float speed) {
    h.pBezierAnimation.emplace_back(start, middle, end, 0.0f, speed, kStartSize, kStartSize, kMiddleSize, kMiddleSize,
                                    kEndSize, kEndSize, icon, false);
    h.nBezierAnimUIelementCount = static_cast<int>(h.pBezierAnimation.size());
}

void flyLetter(KRX_Hero& h, eng::Vec3 start, eng::Vec3 middle, eng::Vec3 end, const std::string& letter) {
    h.pBezierAnimation.emplace_back(start, middle, end, 0.0f, kSpeed, kStartSize, kStartSize, kMiddleSize, kMiddleSize,
                                    kEndSize, kEndSize, letter, kLetterColour, kLetterFontSize);
    h.nBezierAnimUIelementCount = static_cast<int>(h.pBezierAnimation.size());
}

}  // namespace flyin
