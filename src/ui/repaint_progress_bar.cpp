/*
 * Draws the container picture, then the part of the filler that matches the progress. Each draw
 * clamps the value, turns it into a ratio and has cutFiller trim the screen rectangle and the
 * texture share together, so the filler is cut rather than squashed.
 */
#include "ui/repaint_progress_bar.h"

#include <algorithm>

namespace {

enum FillDirection { kFromLeft = 1, kFromRight = 2, kFromBottom = 3 };

}  // namespace

KRX_PrograssBar::KRX_PrograssBar(eng::Texture* container, const eng::Rect& containerRect_, eng::Texture* filler,
                                 const eng::Rect& fillerRect_, int direction, float current, float total,
                                 const eng::Rect& mirrorRect)
    : containerTexture(container),
      containerRect(containerRect_),
      fillerTexture(filler),
      fillerRect(fillerRect_),
      fillerOriginalRect(fillerRect_),
      fill_dir(direction),
      curPrograssVal(current),
      totPrograssVal(total),
      mirroredRect(mirrorRect) {}

// The next draw recomputes the cut axis from fillerOriginalRect, so only the filler values that
// cutFiller leaves alone last.
void KRX_PrograssBar::setDimensions(const eng::Rect& container, const eng::Rect& filler) {
    containerRect = container;
    fillerRect = filler;
}

void KRX_PrograssBar::draw(float progress) {
    curPrograssVal = std::clamp(progress, minPrograssValue, maxPrograssValue);
    // The total must not be zero. With a total of 2, a progress of 1 fills half the bar.
    ratio = curPrograssVal / totPrograssVal;
    cutFiller();
    eng::Gui::drawTextureUv(containerRect, containerTexture.get(), mirroredRect);
    const eng::Rect& m = mirroredRect;
    // Places the crop inside mirroredRect. With x = 1 and width -1, a crop at 0.75 of width 0.25
    // starts at 0.25 and runs back to 0.
    const eng::Rect uv{m.x + ImgCropX * m.width, m.y + ImgCropY * m.height, ImgCropWidth * m.width,
                       ImgCropHeight * m.height};
    eng::Gui::drawTextureUv(fillerRect, fillerTexture.get(), uv);
}

// Cuts start from the original rectangle, so repeated draws do not compound. From the right, x =
// 100, width 200 and ratio 0.25 give x = 250 and width 50, keeping the right edge at 300.
void KRX_PrograssBar::cutFiller() {
    const eng::Rect& o = fillerOriginalRect;
    switch (fill_dir) {
        case kFromLeft:
            fillerRect.width = ratio * o.width;
            ImgCropWidth = ratio;
            break;
        case kFromRight:
            fillerRect.x = o.x + (1 - ratio) * o.width;
            fillerRect.width = ratio * o.width;
            ImgCropX = 1 - ratio;
            ImgCropWidth = ratio;
            break;
        case kFromBottom:
            fillerRect.height = ratio * o.height;
            fillerRect.y = o.y + (1 - ratio) * o.height;
            ImgCropY = 1 - ratio;  // the picture's upper part slides in from below
            ImgCropHeight = ratio;
            break;
        default:
            break;
    }
}
