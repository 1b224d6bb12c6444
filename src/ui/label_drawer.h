#pragma once
// Text for the immediate-mode repaint pass: a font cache by resource path and the label forms the pass
// draws (outlined, shadowed, turned about a pivot). Each form keeps a style of its own, so one form's size,
// alignment or colour never leaks into another's. Rectangles are screen pixels with y growing downwards.

#include <map>
#include <optional>
#include <string>

#include "engine/engine.h"

class KRX_Lable {
public:
    std::map<std::string, eng::Ref<eng::Font>> FontDict;  // an entry may be empty: the font did not load

    eng::Gui::TextStyle style_drawLablefromCentre;
    eng::Gui::TextStyle style_StrokeShadowRotation;
    eng::Gui::TextStyle style_StrokeShdow;
    eng::Gui::TextStyle style_Stroke;
    eng::Gui::TextStyle style_Shadow;
    eng::Gui::TextStyle style_Roation;
    eng::Gui::TextStyle style_Old;

    void LoadFont(const std::string& key);
    eng::Font* getFont(const std::string& key) const;

    // rect's (x, y) is the text box's centre. Angles in degrees; pivots as fractions of the width and height;
    // strokeWidth in pixels to each side; ShadowWidth the shadow's offset in pixels.
    void DrawLableFromCenter(eng::Rect rect, const std::string& text, const std::string& fontKey, int fontSize,
                             eng::TextAlign txtAlignment, bool isWordWrapNeed, eng::Color fontColor, float strokeWidth,
                             eng::Color strokeColor, eng::Vec2 ShadowWidth, eng::Color shadowColor, float rotaionAngle,
                             eng::Vec2 rotationPivot);
    // Outline, text, shadow, text again, all turned; the pass transform is put back afterwards.
    void DrawLable(eng::Rect rect, const std::string& text, const std::string& fontKey, int fontSize,
                   eng::TextAlign txtAlignment, bool isWordWrapNeed, eng::Color fontColor, float strokeWidth,
                   eng::Color strokeColor, eng::Vec2 ShadowWidth, eng::Color shadowColor, float rotaionAngle,
                   eng::Vec2 rotationPivot);
    void DrawLable(eng::Rect rect, const std::string& text, const std::string& fontKey, int fontSize,
                   eng::TextAlign txtAlignment, bool isWordWrapNeed, eng::Color fontColor, float strokeWidth,
                   eng::Color strokeColor, eng::Vec2 ShadowWidth, eng::Color shadowColor);
    void DrawLable(eng::Rect rect, const std::string& text, const std::string& fontKey, int fontSize,
                   eng::TextAlign txtAlignment, bool isWordWrapNeed, eng::Color fontColor, float strokeWidth,
                   eng::Color strokeColor);
    void DrawLable(eng::Rect rect, const std::string& text, const std::string& fontKey, int fontSize,
                   eng::TextAlign txtAlignment, bool isWordWrapNeed, eng::Color fontColor, eng::Vec2 ShadowWidth,
                   eng::Color shadowColor);
    // The two turned-only forms leave the pass transform at identity, whatever it was before.
    void DrawLable(eng::Rect rect, const std::string& text, const std::string& fontKey, int fontSize,
                   eng::Color fontColor, eng::TextAlign txtAlignment, bool isWordWrapNeed, float rotationAngle,
                   float pivotX, float pivotY);
    void DrawLable(float x, float y, float w, float h, const std::string& text, const std::string& fontKey,
                   int fontSize, eng::Color fontColor, eng::TextAlign txtAlignment, bool isWordWrapNeed,
                   float rotaionAngle, float pivotX, float pivotY);

private:
    struct Outline {
        float width;
        eng::Color color;
    };
    struct Shadow {
        eng::Vec2 offset;
        eng::Color color;
    };
    struct Turn {
        float angle;
        eng::Vec2 pivot;  // fractions of the rectangle
    };
    void setStyle(eng::Gui::TextStyle& style, const std::string& fontKey, int fontSize, eng::TextAlign align,
                  bool wrap) const;
    // The outline's four copies then the text; the shadow then the text again; turned when asked, and the
    // transform found is put back.
    static void drawLayers(eng::Gui::TextStyle& style, const eng::Rect& rect, const std::string& text,
                           eng::Color fontColor, std::optional<Outline> outline, std::optional<Shadow> shadow,
                           std::optional<Turn> turn);
    static void drawTurnedToIdentity(eng::Gui::TextStyle& style, const eng::Rect& rect, const std::string& text,
                                     eng::Color fontColor, Turn turn);
};
