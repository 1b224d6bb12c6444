#pragma once
// Canvases: screens and popups built from widgets on objects with rectangles.
// Design space is 320 x 480 (the scaler); y grows upwards in canvas coordinates. A canvas draws over the 3D
// view in sorting order (or in camera space, depth-tested against models); a canvas inside another takes
// its own place in that order (after its parent when the orders are equal), under the groups and masks
// above it. Widgets: images (simple, sliced,
// filled), texts (best fit, wrapping, outline, <b> and <color=#..>, accents, Japanese), buttons, toggles
// and toggle groups, masks, elastic scroll views (mouse wheel too), vertical layout, content size fitting,
// canvas groups (alpha cross-fade) and a UTF-8 input field. Disabling a widget differs from deactivating its
// object: its children still draw, and a disabled image takes no clicks. A button fires on release and is
// the selected object before its handler runs. Popups block what is under them; decorations never do.
//
// In canvas JSON (".canvas.json", the object template format), widgets are components. Every field may be
// left out (the defaults are the class members below); colours are "#RRGGBB" or "#RRGGBBAA"; object paths
// are relative to the template's root ("" is the root itself) and resolved once the whole template exists.
//   {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"pivot":[0.5,0.5],"pos":[0,0],"size":[0,0]}
//       pos is the anchored position, size the size delta (the size minus the anchors' span), design units.
//       The object's local scale and rotation apply as authored; its local position follows pos.
//   {"type":"Canvas","order":10,"mode":"overlay|camera","camera":"path","planeDistance":1,"enabled":true}
//   {"type":"CanvasScaler","reference":[320,480],"match":0.5,"expand":false}
//       expand: the whole reference area fits the screen (the smaller of the two ratios), and match is unused;
//       a taller screen gives the canvas more height, a wider one more width.
//   {"type":"Image","sprite":"Images/ui/panel","color":"#FFFFFFFF","imageType":"simple|sliced|filled",
//    "fillMethod":"horizontal|vertical|radial360","fillOrigin":0,"fill":1,"preserveAspect":false,
//    "raycast":true,"enabled":true}
//       fillOrigin: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom, 1 right, 2 top,
//       3 left, filling clockwise. No sprite: a plain rectangle of the colour.
//   {"type":"RawImage","texture":"Images/x","uv":[0,0,1,1],"color":"#..","raycast":true}
//   {"type":"Text","text":"...","font":"Fonts/Display","size":24,"bestFit":[10,24],"align":"center",
//    "color":"#..","outline":"#..","outlineWidth":1.5,"wrap":true,"lineSpacing":1,"rich":true,"raycast":false}
//       align: upperLeft upperCenter upperRight middleLeft center middleRight lowerLeft lowerCenter lowerRight
//       (also left, right, top, bottom). An outline without a width is 1 unit wide.
//   {"type":"Button","onClick":[{"target":"path","method":"HS_Pause","arg":3}],"interactable":true,
//    "targetGraphic":"path","sinkBy":3}
//       arg may be left out, or be an int, a float, a bool (as 0/1) or a string.
//   {"type":"Toggle","isOn":false,"group":"path","checkmark":"path","onValueChanged":[...],"interactable":true}
//   {"type":"ToggleGroup","allowSwitchOff":false}
//   {"type":"ScrollRect","content":"path","viewport":"path","horizontal":false,"vertical":true,
//    "elastic":true,"elasticity":0.1,"inertia":true,"decelerationRate":0.135,"wheelSensitivity":30}
//   {"type":"Mask","showGraphic":true,"enabled":true}
//   {"type":"VerticalLayout","spacing":0,"padding":[left,right,top,bottom],"controlChildWidth":false,
//    "controlChildHeight":false,"expandWidth":false,"childAlign":"upperCenter","enabled":true}
//   {"type":"SizeFitter","fitWidth":false,"fitHeight":true}
//   {"type":"CanvasGroup","alpha":1,"interactable":true,"blocksRaycasts":true}
//   {"type":"InputField","text":"","characterLimit":0,"textComponent":"path","placeholder":"path",
//    "onEndEdit":[...],"interactable":true}
// A call's target must carry a behaviour that lists the method in its describe(); otherwise the template
// fails to load, naming the file and the method. Fonts are "Fonts/Display" (heavy, for titles and buttons)
// and "Fonts/Body"; both fall back to a Japanese face.
//
// Clicks: a press over a widget that takes clicks (the topmost enabled graphic with raycast on, under
// groups that block raycasts) goes to the nearest Button, Toggle or InputField at or above it; it sinks
// while held, and fires when released over it. A press on a scroll view that travels becomes a drag.

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core.h"
#include "engine/scene/behaviour.h"

namespace eng {

class Texture;
class Camera;

// A picture cut from a texture, with borders for slicing (pixels: left, bottom, right, top).
class Sprite : public Tracked {
public:
    std::string name;
    Texture* texture = nullptr;
    Rect rect;  // pixels within the texture, origin bottom left
    Vec4 border{0};
    float pixelsPerUnit = 100;
};

// A font face with fallbacks (Japanese comes from a fallback face); glyphs are rasterised on demand.
class Font : public Tracked {
public:
    std::string name;
    std::vector<std::string> files;  // the main face first, then fallbacks
    // Width in pixels of a UTF-8 string at a pixel size (no markup), for layouts and tests.
    float measure(std::string_view utf8, int pixelSize) const;
    bool hasGlyph(char32_t c) const;
    void* native = nullptr;
};

// What one opened font's glyph atlas holds now, for the scripted player's stats.
struct GlyphAtlasUse {
    std::string font;
    int atlasSize = 0;      // pixels a side
    size_t glyphs = 0;      // glyphs with pixels in the atlas
    size_t pixelSizes = 0;  // distinct pixel sizes among them
    uint32_t starts = 0;    // times the atlas was started: 1 until it first fills
};
std::vector<GlyphAtlasUse> glyphAtlasUse();

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f}, anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};  // design units from the anchor reference point to the pivot
    Vec2 sizeDelta{100};       // size minus the anchors' span
    // Size in design units as laid out now.
    Vec2 size() const;
    // The rectangle in its own space (origin at the pivot), design units.
    Rect rect() const;
    // Corners in screen pixels, origin bottom left: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> screenCorners() const;
    bool containsScreenPoint(Vec2 pixel) const;
    void setSizeWithCurrentAnchors(int axis, float size);
    std::unique_ptr<Component> clone() const override;
    const char* kindName() const override { return "RectTransform"; }

private:
    // The object's local position and the anchored position describe the same place; whichever the game
    // wrote last wins when they are next brought together (before layout, drawing and clicks).
    friend struct RectSync;
    mutable Vec2 syncedAnchored_{NAN};
    mutable Vec2 syncedLocal_{NAN};
};

enum class CanvasMode { Overlay, Camera };

namespace ui {
struct WidgetIndex;
}

class Canvas : public Component {
public:
    bool enabled = true;
    int sortingOrder = 0;
    CanvasMode mode = CanvasMode::Overlay;
    Ref<Camera> camera;
    float planeDistance = 1;
    Canvas();
    Canvas(const Canvas&);
    ~Canvas() override;
    Canvas& operator=(const Canvas&) = delete;
    uint64_t creationOrder() const { return creationOrder_; }
    std::unique_ptr<Component> clone() const override;
    void remap(const CloneMap&) override;
    const char* kindName() const override { return "Canvas"; }
    // For the canvases' own passes: the widgets below this canvas that they work on (ui_system.h).
    const ui::WidgetIndex& widgetIndex() const;

private:
    uint64_t creationOrder_ = 0;
    mutable std::unique_ptr<ui::WidgetIndex> index_;
};

class CanvasScaler : public Component {
public:
    Vec2 reference{320, 480};
    float match = 0.5f;   // 0 width, 1 height
    bool expand = false;  // fit the whole reference area inside the screen
    // Design units to pixels for the current screen.
    float scaleFactor() const;
    std::unique_ptr<Component> clone() const override;
    const char* kindName() const override { return "CanvasScaler"; }
};

class Graphic : public Component {
public:
    bool enabled = true;
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    // Fades the drawn alpha (a factor of its own, apart from color) from where it is now to alpha over
    // duration seconds of game time, or of real time with ignoreTimeScale. A new fade replaces the last.
    void crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    float drawnAlpha() const { return fadeAlpha_; }

private:
    friend class UiSystem;
    float fadeAlpha_ = 1, fadeFrom_ = 1, fadeTo_ = 1;
    float fadeElapsed_ = 0, fadeDuration_ = 0;
    bool fadeUnscaled_ = false;
};

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    Sprite* sprite = nullptr;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool preserveAspect = false;
    void setNativeSize();
    std::unique_ptr<Component> clone() const override;
    const char* kindName() const override { return "Image"; }
};

class RawImage : public Graphic {
public:
    Texture* texture = nullptr;
    Rect uv{0, 0, 1, 1};
    std::unique_ptr<Component> clone() const override;
    const char* kindName() const override { return "RawImage"; }
};

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    std::string text;  // UTF-8, with <b>..</b> and <color=#RRGGBB>..</color>
    Font* font = nullptr;
    int fontSize = 20;
    bool bestFit = false;
    int minSize = 8, maxSize = 40;
    TextAlign align = TextAlign::MiddleCenter;
    bool wrap = true;
    float lineSpacing = 1;
    bool richText = true;
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;  // design units; 0 none
    // Size the text would take at its font size (design units), for layouts.
    Vec2 preferredSize() const;
    std::unique_ptr<Component> clone() const override;
    const char* kindName() const override { return "Text"; }
    Text() { raycastTarget = false; }
};

// A call from a widget to a named method of a behaviour (checked when the canvas loads).
struct WidgetCall {
    Ref<Object> target;
    std::string method;
    Arg arg;
};

class Selectable : public Component {
public:
    bool interactable = true;
    // What pressing looks like: the target graphic sinks by this many design units and darkens.
    Ref<Graphic> targetGraphic;
    float sinkBy = 3;
    bool isPressed() const { return pressed_; }

protected:
    bool pressed_ = false;
    friend class UiSystem;
};

class Button : public Selectable {
public:
    std::vector<WidgetCall> onClick;
    std::vector<std::function<void()>> listeners;  // code-added, run after onClick
    void addListener(std::function<void()> f) { listeners.push_back(std::move(f)); }
    void removeAllListeners() { listeners.clear(); }
    // Fires as a release on it would (the scripted player presses through real touches instead).
    void click();
    std::unique_ptr<Component> clone() const override;
    void remap(const CloneMap&) override;
    const char* kindName() const override { return "Button"; }
};

class ToggleGroup;

class Toggle : public Selectable {
public:
    bool isOn = false;
    Ref<ToggleGroup> group;
    Ref<Graphic> checkmark;
    std::vector<WidgetCall> onValueChanged;  // the arg is replaced by isOn (int 0/1) when empty
    std::vector<std::function<void(bool)>> listeners;
    void setIsOn(bool on, bool notify = true);
    Toggle();
    Toggle(const Toggle&);
    ~Toggle() override;
    Toggle& operator=(const Toggle&) = delete;
    // The toggles that name this group, for switching the others off.
    static std::vector<Toggle*> inGroup(const ToggleGroup* group);
    std::unique_ptr<Component> clone() const override;
    void remap(const CloneMap&) override;
    const char* kindName() const override { return "Toggle"; }
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;
    std::unique_ptr<Component> clone() const override;
    const char* kindName() const override { return "ToggleGroup"; }
};

class ScrollRect final : public Component {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // empty: this object
    bool horizontal = false, vertical = true;
    bool elastic = true;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float wheelSensitivity = 30;
    Vec2 velocity{0};
    // 0..1 per axis; vertical 1 is the top.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 p);
    void stopMovement() { velocity = Vec2(0); }
    bool isDragging() const { return dragging_; }
    std::unique_ptr<Component> clone() const override;
    void remap(const CloneMap&) override;
    const char* kindName() const override { return "ScrollRect"; }

private:
    bool dragging_ = false;
    Vec2 previousPosition_{0};  // the content's anchored position a frame ago, for the drag's speed
    Vec2 dragStartContent_{0};
    Vec2 dragStartPointer_{0};  // viewport units
    friend class UiSystem;
};

// Clips the subtree, for drawing and for clicks, to this rectangle as it lies on the screen (turned and
// scaled with its object); masks inside masks clip to what they share.
class Mask : public Component {
public:
    bool enabled = true;
    bool showGraphic = true;
    std::unique_ptr<Component> clone() const override;
    const char* kindName() const override { return "Mask"; }
};

class VerticalLayout final : public Component {
public:
    bool enabled = true;
    float spacing = 0;
    float padLeft = 0, padRight = 0, padTop = 0, padBottom = 0;
    bool controlChildWidth = false, controlChildHeight = false;
    bool expandWidth = false;
    TextAlign childAlign = TextAlign::UpperCenter;
    std::unique_ptr<Component> clone() const override;
    const char* kindName() const override { return "VerticalLayout"; }
};

class SizeFitter final : public Component {
public:
    bool fitWidth = false, fitHeight = true;  // to the preferred size of the layout or text
    std::unique_ptr<Component> clone() const override;
    const char* kindName() const override { return "SizeFitter"; }
};

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    std::unique_ptr<Component> clone() const override;
    const char* kindName() const override { return "CanvasGroup"; }
};

class InputField final : public Selectable {
public:
    std::string text;        // UTF-8
    int characterLimit = 0;  // 0: none (counted in characters, not bytes)
    Ref<Text> textComponent;
    Ref<Text> placeholder;
    std::vector<WidgetCall> onEndEdit;  // the arg is replaced by the text when empty
    std::vector<std::function<void(const std::string&)>> endEditListeners;
    bool isFocused() const { return focused_; }
    void activate();
    void deactivate();
    std::unique_ptr<Component> clone() const override;
    void remap(const CloneMap&) override;
    const char* kindName() const override { return "InputField"; }

private:
    bool focused_ = false;
    friend class UiSystem;
};

class EventSystem {
public:
    static Object* selected();
    static void setSelected(Object* o);
    // True when the given screen pixel (origin bottom left) lies over a widget that takes clicks.
    static bool isOverUi(Vec2 pixel);
    // The topmost widget that would take a click at that pixel, for the scripted player's checks.
    static Object* hit(Vec2 pixel);
};

// The immediate-mode repaint pass: screen pixels, y growing downwards. Only valid inside repaint().
class Gui {
public:
    static void drawTexture(const Rect& r, Texture* t, Color tint = Color());
    static void drawTextureUv(const Rect& r, Texture* t, const Rect& uv, Color tint = Color());
    struct TextStyle {
        Font* font = nullptr;
        int size = 14;
        TextAlign align = TextAlign::UpperLeft;
        bool wrap = false;
        Color color{1, 1, 1, 1};
    };
    static void label(const Rect& r, std::string_view text, const TextStyle& style);
    // The pass transform: rotation about a pivot, kept until changed.
    static Mat4 matrix();
    static void setMatrix(const Mat4& m);
    static void rotateAroundPivot(float degrees, Vec2 pivot);
    static Color color();
    static void setColor(Color c);
    static bool inRepaint();
};

}  // namespace eng
