/*
 * Draws text labels in layers, using fonts cached by key. LoadFont must have run for a key before
 * a label uses it, because setStyle fails on an unknown one. Each public form fills its own style
 * through setStyle and then passes it on, mostly to drawLayers, which restores the transform it
 * found, or to drawTurnedToIdentity, which does not.
 */
#include "ui/label_drawer.h"

#include <algorithm>

#include "ui/repaint_transform.h"

namespace {

constexpr int kSmallestFontSize = 1;

// The rectangle is taken by value, so the caller's copy stays in place for the next layer.
eng::Rect movedBy(eng::Rect r, float dx, float dy) {
    r.x += dx;
    r.y += dy;
    return r;
}

}  // namespace

// A key is loaded once. If the font came back empty, its entry still counts as present, so a later
// call logs and returns without trying again.
void KRX_Lable::LoadFont(const std::string& key) {
    if (FontDict.count(key)) {
        eng::info(" Already Font loaded : {}", key);
        return;
    }
    FontDict[key] = eng::Resources::font(key);
}

// Null means either that the key was never loaded or that its entry is empty; unlike setStyle,
// this lookup does not fail on an unknown key.
eng::Font* KRX_Lable::getFont(const std::string& key) const {
    auto it = FontDict.find(key);
    return it == FontDict.end() ? nullptr : it->second.get();
}

void KRX_Lable::setStyle(eng::Gui::TextStyle& style, const std::string& fontKey, int fontSize, eng::TextAlign align,
                         bool wrap) const {
    auto it = FontDict.find(fontKey);
    // Only a missing key is caught here. An entry whose font is empty passes and leaves style.font
    // null.
    if (it == FontDict.end()) eng::failf("label font never loaded: {}", fontKey);
    // A size of 0 or below, which scaling can produce, becomes 1.
    style.size = std::max(fontSize, kSmallestFontSize);
    style.align = align;
    style.wrap = wrap;
    style.font = it->second.get();
}

void KRX_Lable::drawLayers(eng::Gui::TextStyle& style, const eng::Rect& r, const std::string& text,
                           eng::Color fontColor, std::optional<Outline> outline, std::optional<Shadow> shadow,
                           std::optional<Turn> turn) {
    // Read before the rotation, so that the last step can put back exactly what the caller had
    // set.
    const eng::Mat4 found = eng::Gui::matrix();
    if (turn) eng::Gui::rotateAroundPivot(turn->angle, pivotPoint(r, turn->pivot));
    // Every layer overwrites the style's colour, so the colour has to be set anew for each label
    // drawn.
    auto drawAt = [&](eng::Color color, const eng::Rect& at) {
        style.color = color;
        eng::Gui::label(at, text, style);
    };
    if (outline) {
        // With width 2 and x at 100, the side copies land at 98 and 102, and the other two move y
        // by 2 in the same way. The text goes last so that it covers their middle.
        const float s = outline->width;
        drawAt(outline->color, movedBy(r, -s, 0));
        drawAt(outline->color, movedBy(r, s, 0));
        drawAt(outline->color, movedBy(r, 0, -s));
        drawAt(outline->color, movedBy(r, 0, s));
        drawAt(fontColor, r);
    }
    // The shadow is painted over the outlined text, so the text is drawn a second time to stay on
    // top. With outline and shadow together, one call issues seven labels.
    if (shadow) {
        drawAt(shadow->color, movedBy(r, shadow->offset.x, shadow->offset.y));
        drawAt(fontColor, r);
    }
    if (turn) eng::Gui::setMatrix(found);
}

void KRX_Lable::drawTurnedToIdentity(eng::Gui::TextStyle& style, const eng::Rect& r, const std::string& text,
                                     eng::Color fontColor, Turn turn) {
    // The current transform is not saved, so a caller with its own transform must set it again
    // after this call.
    eng::Gui::rotateAroundPivot(turn.angle, pivotPoint(r, turn.pivot));
    style.color = fontColor;
    eng::Gui::label(r, text, style);
    eng::Gui::setMatrix(eng::Mat4(1));
}

void KRX_Lable::DrawLableFromCenter(eng::Rect rect, const std::string& text, const std::string& fontKey, int fontSize,
                                    eng::TextAlign txtAlignment, bool isWordWrapNeed, eng::Color fontColor,
                                    float strokeWidth, eng::Color strokeColor, eng::Vec2 ShadowWidth,
                                    eng::Color shadowColor, float rotaionAngle, eng::Vec2 rotationPivot) {
    // Turns the centre into the top-left corner the drawing needs: x 100 with width 40 becomes 80.
    // The pivot is then a fraction of this shifted box.
    rect.x -= rect.width / 2;
    rect.y -= rect.height / 2;
    setStyle(style_drawLablefromCentre, fontKey, fontSize, txtAlignment, isWordWrapNeed);
    drawLayers(style_drawLablefromCentre, rect, text, fontColor, Outline{strokeWidth, strokeColor},
               Shadow{ShadowWidth, shadowColor}, Turn{rotaionAngle, rotationPivot});
}

void KRX_Lable::DrawLable(eng::Rect rect, const std::string& text, const std::string& fontKey, int fontSize,
                          eng::TextAlign txtAlignment, bool isWordWrapNeed, eng::Color fontColor, float strokeWidth,
                          eng::Color strokeColor, eng::Vec2 ShadowWidth, eng::Color shadowColor, float rotaionAngle,
                          eng::Vec2 rotationPivot) {
    setStyle(style_StrokeShadowRotation, fontKey, fontSize, txtAlignment, isWordWrapNeed);
    // The turn is always passed, so even at angle 0 the transform is rotated and then restored.
    drawLayers(style_StrokeShadowRotation, rect, text, fontColor, Outline{strokeWidth, strokeColor},
               Shadow{ShadowWidth, shadowColor}, Turn{rotaionAngle, rotationPivot});
}

void KRX_Lable::DrawLable(eng::Rect rect, const std::string& text, const std::string& fontKey, int fontSize,
                          eng::TextAlign txtAlignment, bool isWordWrapNeed, eng::Color fontColor, float strokeWidth,
                          eng::Color strokeColor, eng::Vec2 ShadowWidth, eng::Color shadowColor) {
    setStyle(style_StrokeShdow, fontKey, fontSize, txtAlignment, isWordWrapNeed);
    // With no turn given, drawLayers leaves the pass transform untouched.
    drawLayers(style_StrokeShdow, rect, text, fontColor, Outline{strokeWidth, strokeColor},
               Shadow{ShadowWidth, shadowColor}, std::nullopt);
}

void KRX_Lable::DrawLable(eng::Rect rect, const std::string& text, const std::string& fontKey, int fontSize,
                          eng::TextAlign txtAlignment, bool isWordWrapNeed, eng::Color fontColor, float strokeWidth,
                          eng::Color strokeColor) {
    setStyle(style_Stroke, fontKey, fontSize, txtAlignment, isWordWrapNeed);
    // Five labels: four outline copies and the text.
    drawLayers(style_Stroke, rect, text, fontColor, Outline{strokeWidth, strokeColor}, std::nullopt, std::nullopt);
}

void KRX_Lable::DrawLable(eng::Rect rect, const std::string& text, const std::string& fontKey, int fontSize,
                          eng::TextAlign txtAlignment, bool isWordWrapNeed, eng::Color fontColor, eng::Vec2 ShadowWidth,
                          eng::Color shadowColor) {
    setStyle(style_Shadow, fontKey, fontSize, txtAlignment, isWordWrapNeed);
    // Two labels: the shadow at its offset, then the text over it.
    drawLayers(style_Shadow, rect, text, fontColor, std::nullopt, Shadow{ShadowWidth, shadowColor}, std::nullopt);
}

void KRX_Lable::DrawLable(eng::Rect rect, const std::string& text, const std::string& fontKey, int fontSize,
                          eng::Color fontColor, eng::TextAlign txtAlignment, bool isWordWrapNeed, float rotationAngle,
                          float pivotX, float pivotY) {
    setStyle(style_Roation, fontKey, fontSize, txtAlignment, isWordWrapNeed);
    // At exactly 0 the label is drawn under the transform already in force, which stays as it was;
    // any other angle ends at identity.
    if (rotationAngle == 0) {
        style_Roation.color = fontColor;
        eng::Gui::label(rect, text, style_Roation);
        return;
    }
    drawTurnedToIdentity(style_Roation, rect, text, fontColor, Turn{rotationAngle, {pivotX, pivotY}});
}

void KRX_Lable::DrawLable(float x, float y, float w, float h, const std::string& text, const std::string& fontKey,
                          int fontSize, eng::Color fontColor, eng::TextAlign txtAlignment, bool isWordWrapNeed,
                          float rotaionAngle, float pivotX, float pivotY) {
    setStyle(style_Old, fontKey, fontSize, txtAlignment, isWordWrapNeed);
    // There is no shortcut for angle 0 here, so the transform ends at identity whatever the angle.
    drawTurnedToIdentity(style_Old, {x, y, w, h}, text, fontColor, Turn{rotaionAngle, {pivotX, pivotY}});
}
