#pragma once
// One HUD fly-in of a collected item or letter along a quadratic path; the HUD makes its display object
// when it first draws the record.

#include <string>

#include "engine/engine.h"

class KRX_BezierAnimation {
public:
    eng::Vec3 StrtPos{0}, IntermediatePos{0}, TarPos{0};
    float fTime = 0;     // path parameter, 0 to 1
    float fAnimSpd = 0;  // speed factor of its advance
    eng::Sprite* pSprite = nullptr;
    bool createdComponent = false;
    eng::Ref<eng::Object> GO;
    eng::Rect img_Rect;
    float fstrtWidth = 0, fstrtHeight = 0, fcenterWidth = 0, fcenterHeight = 0, fendWidth = 0, fendHeight = 0;
    std::string textToDisplay;
    eng::Color textColor;
    float fFontSize = 0;
    bool isSameRatio = false;
    bool isWordFinding = false;

    KRX_BezierAnimation() = default;
    // A flying sprite.
    KRX_BezierAnimation(eng::Vec3 strt, eng::Vec3 centre, eng::Vec3 end, float strTime, float animSpd, float strtWidth,
                        float strtHeight, float centerWidth, float centerHeight, float endWidth, float endHeight,
                        eng::Sprite* sprImg, bool sameRatio)
        : StrtPos(strt),
          IntermediatePos(centre),
          TarPos(end),
          fTime(strTime),
          fAnimSpd(animSpd),
          pSprite(sprImg),
          fstrtWidth(strtWidth),
          fstrtHeight(strtHeight),
          fcenterWidth(centerWidth),
          fcenterHeight(centerHeight),
          fendWidth(endWidth),
          fendHeight(endHeight),
          isSameRatio(sameRatio) {}
    // A flying letter of a word mission.
    KRX_BezierAnimation(eng::Vec3 strt, eng::Vec3 centre, eng::Vec3 end, float strTime, float animSpd, float strtWidth,
                        float strtHeight, float centerWidth, float centerHeight, float endWidth, float endHeight,
                        std::string text, eng::Color textcolor, float fontsize)
        : StrtPos(strt),
          IntermediatePos(centre),
          TarPos(end),
          fTime(strTime),
          fAnimSpd(animSpd),
          fstrtWidth(strtWidth),
          fstrtHeight(strtHeight),
          fcenterWidth(centerWidth),
          fcenterHeight(centerHeight),
          fendWidth(endWidth),
          fendHeight(endHeight),
          textToDisplay(std::move(text)),
          textColor(textcolor),
          fFontSize(fontsize),
          isWordFinding(true) {}
};
