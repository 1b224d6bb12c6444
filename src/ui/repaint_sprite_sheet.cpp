/*
 * Plays a sheet by advancing a frame clock at each draw, turning the frame number into a crop and
 * drawing that part of the picture.
 */
#include "ui/repaint_sprite_sheet.h"

#include <cmath>

KRX_Sprites::KRX_Sprites(eng::Texture* texture, int, float animationTime, int rows, int columns, const eng::Rect& rect)
    : imageRect(rect),
      nFrameCount(rows * columns),
      pTexture(texture),
      fTotAnimTime(animationTime),
      nColumns(columns),
      nRows(rows) {
    cropFrame();
}

void KRX_Sprites::cropFrame() {
    const float columns = float(nColumns), rows = float(nRows);
    // Rows count down but texture y counts up: frame 5 of 2 rows x 4 columns is column 1, row 1,
    // so the crop starts at (0.25, 0).
    cropRect = {float(nFrameNumber % nColumns) / columns, 1 - float(nFrameNumber / nColumns) / rows - 1 / rows,
                1 / columns, 1 / rows};
}

void KRX_Sprites::draw() {
    if (bShowAnim) {
        fFrameClock += float(nFrameCount) / fTotAnimTime * eng::Time::deltaTime();
        nFrameNumber = int(std::floor(fFrameClock));
        if (nFrameNumber >= nFrameCount) {
            fFrameClock = 0;
            nFrameNumber = 0;
        }
        cropFrame();
    }
    eng::Gui::drawTextureUv(imageRect, pTexture.get(), cropRect);
}
