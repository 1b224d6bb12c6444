#pragma once
// A sprite sheet played in the immediate-mode repaint pass: rows x columns frames of one picture, left to
// right and the top row first, looping over the animation's length. The image rectangle is screen pixels
// with y growing downwards; the crop is in texture coordinates from the bottom left.

#include "engine/engine.h"

class KRX_Sprites {
public:
    eng::Rect cropRect;
    eng::Rect imageRect;
    int nFrameNumber = 0;
    int nFrameCount = 0;    // rows x columns
    float fFrameClock = 0;  // in frames
    eng::Ref<eng::Texture> pTexture;
    float fTotAnimTime = 1;  // seconds for all frames
    bool bShowAnim = true;   // playing
    int nColumns = 1, nRows = 1;

    // frameCount is not read: the sheet holds rows x columns frames.
    KRX_Sprites(eng::Texture* texture, int frameCount, float animationTime, int rows, int columns,
                const eng::Rect& imageRect);

    void draw();
    int getFramNumber() const { return nFrameNumber; }
    void setStop(bool flag) { bShowAnim = flag; }  // the playing flag takes the value given
    eng::Rect getDimension() const { return imageRect; }

private:
    void cropFrame();
};

// A sprite animation holder with no behaviour of its own.
class KRX_SpriteAnim {
public:
    KRX_SpriteAnim() = default;
};
