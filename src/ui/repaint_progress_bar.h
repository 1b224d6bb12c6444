#pragma once
// A progress bar of the immediate-mode repaint pass: a container picture with a filler drawn over it, the
// filler cut to the progress from the left (1), from the right (2) or from the bottom (3). Rectangles are
// screen pixels with y growing downwards; texture coordinates count from the bottom left.

#include "engine/engine.h"

class KRX_PrograssBar {
public:
    eng::Ref<eng::Texture> containerTexture;
    eng::Rect containerRect;
    eng::Ref<eng::Texture> fillerTexture;
    eng::Rect fillerRect;          // as drawn last
    eng::Rect fillerOriginalRect;  // at construction
    int fill_dir = 1;
    float curPrograssVal = 0, totPrograssVal = 1, ratio = 0;
    // The filler's share of its picture, as fractions.
    float ImgCropX = 0, ImgCropY = 0, ImgCropWidth = 1, ImgCropHeight = 1;
    float minPrograssValue = 0, maxPrograssValue = 1;
    eng::Rect mirroredRect;  // the container's texture coordinates; a negative width mirrors both
    bool isLeftToRight = true;

    KRX_PrograssBar(eng::Texture* container, const eng::Rect& containerRect, eng::Texture* filler,
                    const eng::Rect& fillerRect, int direction, float current, float total,
                    const eng::Rect& mirrorRect);

    void draw(float progress);
    eng::Rect getFillerdimensions() const { return fillerRect; }
    eng::Rect getContainerDimensions() const { return containerRect; }
    // The rectangles at construction stay.
    void setDimensions(const eng::Rect& container, const eng::Rect& filler);

private:
    void cutFiller();
};
