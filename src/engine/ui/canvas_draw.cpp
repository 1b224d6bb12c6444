// Turns the widgets of each canvas into triangles: images (simple, sliced, filled), raw images and texts
// with their outlines, clipped by masks and faded by canvas groups.

#include "engine/ui/canvas_draw.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/render/render.h"
#include "engine/ui/gui_pass.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/widget_walk.h"

namespace eng::ui {

namespace {

constexpr float kPi = 3.14159265358979f;
// Outlines are drawn as copies of the text around it, in these directions.
constexpr Vec2 kOutlineDirections[] = {{1, 0},
                                       {-1, 0},
                                       {0, 1},
                                       {0, -1},
                                       {0.7071f, 0.7071f},
                                       {-0.7071f, 0.7071f},
                                       {0.7071f, -0.7071f},
                                       {-0.7071f, -0.7071f}};

long gFrame = 0;  // frames whose overlays were drawn; the one being drawn is gFrame + 1
bool gCountingDraws = true;
bool gOverlaysDrawn = false;  // since the canvases' own draw hook last looked
// Camera canvases their camera drew since the last overlays; those are not drawn again over the top.
std::vector<const Canvas*> gDrawnWithCamera;

Color tinted(const Color& c, const WidgetVisit& v) {
    return Color(c.r * v.shade, c.g * v.shade, c.b * v.shade, c.a * v.alpha);
}

Vec2 toScreen(const WidgetVisit& v, Vec2 local) {
    return Vec2(v.placement.toScreen * Vec4(local, 0, 1));
}

// A rectangle in the widget's space, with its uv rectangle (v from the top of the texture).
void rectQuad(DrawList& list, const WidgetVisit& v, const Rect& r, const Rect& uv, const Color& c) {
    if (r.width <= 0 || r.height <= 0) return;
    const Vec2 p[4] = {toScreen(v, {r.x, r.y}), toScreen(v, {r.x, r.y + r.height}),
                       toScreen(v, {r.x + r.width, r.y + r.height}), toScreen(v, {r.x + r.width, r.y})};
    const Vec2 t[4] = {
        {uv.x, uv.y + uv.height}, {uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height}};
    list.quad(p, t, c);
}

// The sprite's rectangle as texture coordinates, v from the top.
Rect spriteUv(const Sprite& s) {
    const Texture* t = s.texture;
    if (!t || t->width() <= 0 || t->height() <= 0) return Rect{0, 0, 1, 1};
    const float w = float(t->width()), h = float(t->height());
    return Rect{s.rect.x / w, 1 - (s.rect.y + s.rect.height) / h, s.rect.width / w, s.rect.height / h};
}

Rect sub(const Rect& r, float x0, float y0, float x1, float y1) {  // fractions of r, y from the bottom
    return Rect{r.x + r.width * x0, r.y + r.height * y0, r.width * (x1 - x0), r.height * (y1 - y0)};
}

Rect subUv(const Rect& uv, float x0, float y0, float x1, float y1) {  // fractions, y from the bottom
    return Rect{uv.x + uv.width * x0, uv.y + uv.height * (1 - y1), uv.width * (x1 - x0), uv.height * (y1 - y0)};
}

void drawSliced(DrawList& list, const WidgetVisit& v, const Image& img, const Rect& r, const Rect& uv, const Color& c) {
    const Sprite& s = *img.sprite;
    const float unitsPerPixel = 100.0f / (s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 100.0f);
    // Borders in design units; a rectangle smaller than its borders squeezes them evenly.
    float left = s.border.x * unitsPerPixel, bottom = s.border.y * unitsPerPixel;
    float right = s.border.z * unitsPerPixel, top = s.border.w * unitsPerPixel;
    if (left + right > r.width && left + right > 0) {
        const float k = r.width / (left + right);
        left *= k, right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        const float k = r.height / (bottom + top);
        bottom *= k, top *= k;
    }
    const float xs[4] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
    const float ys[4] = {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
    const float sw = std::max(s.rect.width, 1.0f), sh = std::max(s.rect.height, 1.0f);
    const float us[4] = {0, s.border.x / sw, 1 - s.border.z / sw, 1};
    const float vs[4] = {0, s.border.y / sh, 1 - s.border.w / sh, 1};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            rectQuad(list, v, Rect{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                     subUv(uv, us[i], vs[j], us[i + 1], vs[j + 1]), c);
}

// Radial fill: a fan from the centre, clockwise as seen on screen from the origin side (0 bottom,
// 1 right, 2 top, 3 left). Angles are degrees clockwise from straight down.
void drawRadial(DrawList& list, const WidgetVisit& v, const Image& img, const Rect& r, const Rect& uv, const Color& c) {
    const float amount = math::clamp01(img.fillAmount);
    if (amount <= 0) return;
    constexpr float kOriginAngle[4] = {0, 270, 180, 90};
    constexpr float kCornerAngles[4] = {45, 135, 225, 315};
    const float start = kOriginAngle[(img.fillOrigin % 4 + 4) % 4];
    const float sweep = amount * 360.0f;
    // The point where a ray from the centre leaves the rectangle, as fractions of it.
    auto onEdge = [](float degrees) {
        const float a = degrees * kPi / 180.0f;
        const Vec2 dir{-std::sin(a), -std::cos(a)};
        return Vec2(0.5f) + dir * (0.5f / std::max(std::fabs(dir.x), std::fabs(dir.y)));
    };
    std::vector<Vec2> rim{onEdge(start)};
    for (int turn = 0; turn < 2; ++turn)
        for (float corner : kCornerAngles) {
            const float along = corner + 360.0f * float(turn) - start;
            if (along > 0 && along < sweep) rim.push_back(onEdge(corner));
        }
    std::sort(rim.begin() + 1, rim.end(), [&](Vec2 a, Vec2 b) {
        auto angleOf = [&](Vec2 p) {
            float deg = std::atan2(-(p.x - 0.5f), -(p.y - 0.5f)) * 180.0f / kPi - start;
            while (deg <= 0) deg += 360;
            return deg;
        };
        return angleOf(a) < angleOf(b);
    });
    rim.push_back(onEdge(start + sweep));
    const Vec2 centre{0.5f, 0.5f};
    for (size_t i = 0; i + 1 < rim.size(); ++i) {
        const Vec2 f[3] = {centre, rim[i], rim[i + 1]};
        Vec2 p[3], t[3];
        for (int k = 0; k < 3; ++k) {
            p[k] = toScreen(v, Vec2(r.x + r.width * f[k].x, r.y + r.height * f[k].y));
            t[k] = Vec2(uv.x + uv.width * f[k].x, uv.y + uv.height * (1 - f[k].y));
        }
        list.triangle(p, t, c);
    }
}

void drawImage(DrawList& list, const WidgetVisit& v, const Image& img) {
    const Color c = tinted(img.color, v);
    list.setTexture(img.sprite ? img.sprite->texture : nullptr);
    Rect r = v.placement.rect;
    const Rect uv = img.sprite ? spriteUv(*img.sprite) : Rect{0, 0, 1, 1};
    if (img.preserveAspect && img.sprite && img.sprite->rect.height > 0 && r.height > 0) {
        const float aspect = img.sprite->rect.width / img.sprite->rect.height;
        if (r.width / r.height > aspect) {
            const float w = r.height * aspect;
            r = Rect{r.x + (r.width - w) / 2, r.y, w, r.height};
        } else {
            const float h = r.width / aspect;
            r = Rect{r.x, r.y + (r.height - h) / 2, r.width, h};
        }
    }
    if (img.type == ImageType::Sliced && img.sprite && img.sprite->border != Vec4(0)) {
        drawSliced(list, v, img, r, uv, c);
    } else if (img.type == ImageType::Filled) {
        const float f = math::clamp01(img.fillAmount);
        switch (img.fillMethod) {
            case FillMethod::Horizontal:
                // Origin 0 fills from the left, 1 from the right.
                if (img.fillOrigin == 1)
                    rectQuad(list, v, sub(r, 1 - f, 0, 1, 1), subUv(uv, 1 - f, 0, 1, 1), c);
                else
                    rectQuad(list, v, sub(r, 0, 0, f, 1), subUv(uv, 0, 0, f, 1), c);
                break;
            case FillMethod::Vertical:
                // Origin 0 fills from the bottom, 1 from the top.
                if (img.fillOrigin == 1)
                    rectQuad(list, v, sub(r, 0, 1 - f, 1, 1), subUv(uv, 0, 1 - f, 1, 1), c);
                else
                    rectQuad(list, v, sub(r, 0, 0, 1, f), subUv(uv, 0, 0, 1, f), c);
                break;
            case FillMethod::Radial360:
                drawRadial(list, v, img, r, uv, c);
                break;
        }
    } else {
        rectQuad(list, v, r, uv, c);
    }
}

void drawRawImage(DrawList& list, const WidgetVisit& v, const RawImage& img) {
    list.setTexture(img.texture);
    // uv as authored has its origin at the bottom left.
    const Rect uv{img.uv.x, 1 - img.uv.y - img.uv.height, img.uv.width, img.uv.height};
    rectQuad(list, v, v.placement.rect, uv, tinted(img.color, v));
}

// Pixels per design unit along each axis of the widget, from its placement.
Vec2 pixelScale(const Placement& p) {
    return Vec2(glm::length(Vec3(p.toScreen[0])), glm::length(Vec3(p.toScreen[1])));
}

// A text whose scale changes from frame to frame, as a pulsing or popping label's does, would be rasterised at
// every pixel size it passes through, and over an hour those fill its font's atlas. While it moves it is laid
// out at the next size up on a short ladder and drawn scaled down to where it is; once its scale has held
// still for a few frames it is laid out at its own size again and draws crisp.
constexpr int kLadderStepsPerOctave = 6;  // about 12% from one size to the next
constexpr int kFramesToSettle = 12;
constexpr float kStillScale = 1e-4f;  // a relative change in scale below this is no move

int ladderSizeAt(int step) {
    return int(std::lround(std::exp2(float(step) / float(kLadderStepsPerOctave))));
}

// The smallest size on the ladder, round(2^(k / steps)) pixels, that is at least `pixels`.
int ladderSize(float pixels) {
    const int wanted = std::max(int(std::ceil(pixels - 0.01f)), 1);
    int step = int(std::floor(std::log2(float(wanted)) * float(kLadderStepsPerOctave)));
    while (ladderSizeAt(step) < wanted) ++step;
    return ladderSizeAt(step);
}

// The largest size on the ladder that is at most `pixels` (1 at least).
int ladderSizeBelow(int pixels) {
    int step = int(std::ceil(std::log2(float(std::max(pixels, 1))) * float(kLadderStepsPerOctave)));
    while (step > 0 && ladderSizeAt(step) > pixels) --step;
    return ladderSizeAt(step);
}

bool moved(Vec2 before, Vec2 now) {
    return std::fabs(now.x - before.x) > kStillScale * std::fabs(before.x) ||
           std::fabs(now.y - before.y) > kStillScale * std::fabs(before.y);
}

struct CachedText {
    Ref<Text> text;
    std::string key;                 // the words and settings laid out
    const FontFace* face = nullptr;  // a text that changes font is laid out again, in its new atlas
    uint32_t epoch = 0;
    TextLayout layout;
    Vec2 layoutScale{1};  // layout pixels per design unit: the widget's own scale, or the ladder's while moving
    // What the layout was made for: the box in pixels at the widget's scale, and whether it moved.
    Vec2 box{-1};
    float sizeScale = -1;
    bool moving = false;
    float grow = 1;    // layout pixels per pixel at the widget's scale
    Vec2 laidBox{-1};  // the box it was laid out in, at layoutScale
    Vec2 lastScale{0};
    int stillFrames = 0;  // draws since its scale last changed
    // For the facts: the words and rectangle laid out, and the frame's counts.
    std::string laidText;
    Vec2 laidRect{0};
    long frame = 0;
    int draws = 0, layouts = 0;
    bool factsStale = true;  // laid out anew since the facts were last made
    DrawnText facts;
};
std::unordered_map<const Text*, CachedText> gTextCache;

// The facts of a text from what drawing kept, made when they are asked for.
const DrawnText& factsOf(CachedText& c) {
    DrawnText& f = c.facts;
    if (c.factsStale) {
        const Vec2 k = c.layoutScale;
        f.shown = plainText(c.laidText);
        f.lines = c.layout.lineSpans;
        for (TextLine& l : f.lines) l.width /= k.x;
        f.pixelSize = c.layout.pixelSize;
        f.size = float(c.layout.pixelSize) / k.y;
        f.box = c.laidRect;
        f.extent = c.layout.extent / k;
        f.layoutScale = k;
        f.glyphs.clear();
        for (const GlyphQuad& q : c.layout.quads)
            f.glyphs.push_back({q.rect.x / k.x, q.rect.y / k.y, q.rect.width / k.x, q.rect.height / k.y});
        f.brokeInsideWord = c.layout.brokeInsideWord;
        f.overflows = !c.layout.fits;
        c.factsStale = false;
    }
    f.frame = c.frame;
    f.drawsInFrame = c.draws;
    f.layoutsInFrame = c.layouts;
    return f;
}

// The text's layout for this draw: from its cache, or laid out anew (then `laidOut` is set).
CachedText& layoutFor(const Text& t, FontFace& face, const Rect& r, Vec2 scale, bool& laidOut) {
    CachedText& c = gTextCache[&t];
    if (c.text.get() != &t) {
        // New, or a dead text's slot: taken as at rest, so a text that appears still is crisp at once.
        c = CachedText{};
        c.stillFrames = kFramesToSettle;
    } else if (moved(c.lastScale, scale)) {
        c.stillFrames = 0;
    } else {
        c.stillFrames = std::min(c.stillFrames + 1, kFramesToSettle);
    }
    c.text = const_cast<Text*>(&t);
    c.lastScale = scale;
    const bool moving = c.stillFrames < kFramesToSettle;
    const Vec2 box(r.width * scale.x, r.height * scale.y);
    const std::string key = fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}", t.text, t.fontSize, t.bestFit, t.minSize,
                                        t.maxSize, int(t.align), t.wrap, t.richText, t.lineSpacing);
    const bool sameText = c.key == key && c.face == &face && c.epoch == face.atlasEpoch();
    if (sameText && c.box == box && c.sizeScale == scale.y && c.moving == moving) {
        c.layoutScale = scale * c.grow;
        return c;
    }

    TextSettings s;
    s.richText = t.richText;
    s.wrap = t.wrap;
    s.align = t.align;
    s.lineSpacing = t.lineSpacing;
    s.box = box;
    s.color = Color(1, 1, 1, 1);
    // The size it would have at rest; best fit only measures, so trying sizes puts nothing in the atlas.
    float exact = float(t.fontSize) * scale.y;
    if (t.bestFit) {
        // Never below the readable floor, whatever the text asks for.
        const int floor = int(std::ceil(kTextFloor * scale.y - 0.01f));
        const int smallest = std::max(int(std::lround(float(t.minSize) * scale.y)), floor);
        const int largest = std::max(int(std::lround(float(t.maxSize) * scale.y)), smallest);
        TextFit fit = fitText(face, t.text, s, smallest, largest);
        if (!fit.fits && !s.wrap) {
            // A one-line text that would need less than the floor takes a second line where its box has room.
            TextSettings wrapped = s;
            wrapped.wrap = true;
            if (const TextFit onLines = fitText(face, t.text, wrapped, smallest, largest); onLines.fits) {
                s.wrap = true;
                fit = onLines;
            }
        }
        // A text shrunk to fit takes the ladder's size at or below its fit, so counts and translations of
        // every length share a few sizes; one that fits at its largest keeps that size.
        if (fit.pixelSize > smallest && fit.pixelSize < largest)
            fit.pixelSize = std::max(ladderSizeBelow(fit.pixelSize), smallest);
        exact = float(fit.pixelSize);
    }
    s.pixelSize = moving ? ladderSize(exact) : std::max(int(std::lround(exact)), 1);
    const float grow = moving ? float(s.pixelSize) / std::max(exact, 1.0f) : 1.0f;
    s.box = box * grow;
    c.box = box;
    c.sizeScale = scale.y;
    c.moving = moving;
    c.grow = grow;
    c.layoutScale = scale * grow;
    if (!sameText || c.layout.pixelSize != s.pixelSize || c.laidBox != s.box) {
        laidOut = true;
        c.layout = layoutText(face, t.text, s);
        c.laidBox = s.box;
        c.key = key;
        c.face = &face;
        c.epoch = face.atlasEpoch();
        c.laidText = t.text;
    }
    c.laidRect = Vec2(r.width, r.height);
    c.factsStale = true;
    return c;
}

void drawText(DrawList& list, const WidgetVisit& v, const Text& t) {
    if (!t.font || t.text.empty()) return;
    FontFace& face = faceOf(*t.font);
    const Vec2 scale = pixelScale(v.placement);
    if (scale.x <= 0 || scale.y <= 0) return;
    const Rect& r = v.placement.rect;
    bool laidOut = false;
    CachedText& laid = layoutFor(t, face, r, scale, laidOut);
    if (laid.frame != gFrame + 1) {
        laid.frame = gFrame + 1;
        laid.draws = laid.layouts = 0;
    }
    const Vec2 k = laid.layoutScale;
    if (gCountingDraws) {
        ++laid.draws;
        if (laidOut) ++laid.layouts;
    }
    list.setAtlas(face.atlas());
    auto emit = [&](Vec2 offsetPixels, const Color* only) {
        for (const GlyphQuad& q : laid.layout.quads) {
            const Rect g{r.x + (q.rect.x + offsetPixels.x) / k.x, r.y + (q.rect.y + offsetPixels.y) / k.y,
                         q.rect.width / k.x, q.rect.height / k.y};
            const Color base = only ? *only
                                    : Color(q.color.r * t.color.r, q.color.g * t.color.g, q.color.b * t.color.b,
                                            q.color.a * t.color.a);
            rectQuad(list, v, g, q.uv, tinted(base, v));
        }
    };
    if (t.outlineWidth > 0 && t.outlineColor.a > 0) {
        const Color outline(t.outlineColor.r, t.outlineColor.g, t.outlineColor.b, t.outlineColor.a * t.color.a);
        for (Vec2 d : kOutlineDirections) emit(d * t.outlineWidth * k.y, &outline);
    }
    emit(Vec2(0), nullptr);
}

// Depth in clip space of the plane a camera canvas lies on, through the camera's own matrices.
float planeDepth(const Camera& cam, float distance) {
    const float d = std::clamp(distance, cam.nearClip, cam.farClip);
    const Vec3 onPlane = cam.transform().position() + cam.transform().forward() * d;
    const Vec4 clip = cam.projectionMatrix() * cam.viewMatrix() * Vec4(onPlane, 1);
    return clip.w != 0 ? std::clamp(clip.z / clip.w, -1.0f, 1.0f) : 0.0f;
}

void drawCanvas(Canvas& canvas, DrawList& list) {
    walkWidgets(canvas, [&](const WidgetVisit& v) {
        if (!v.visible || v.alpha <= 0) return;
        list.setClip(v.clip);
        if (auto* img = dynamic_cast<Image*>(v.graphic))
            drawImage(list, v, *img);
        else if (auto* raw = dynamic_cast<RawImage*>(v.graphic))
            drawRawImage(list, v, *raw);
        else if (auto* text = dynamic_cast<Text*>(v.graphic))
            drawText(list, v, *text);
    });
}

// Fills the list by `fill`. A font atlas that starts over on the way (full, or growing) takes away the
// glyphs of the texts already in the list, which would then draw pieces of other glyphs: the list is then
// filled once more, every text laid out in the new atlas, and the second time counts no draws or layouts
// (the frame shows each text once).
template <typename Fill>
void drawOnce(DrawList& list, const Fill& fill) {
    const uint32_t starts = FontFace::atlasStartsAnywhere();
    fill();
    if (FontFace::atlasStartsAnywhere() == starts) return;
    list.clear();
    gCountingDraws = false;
    fill();
    gCountingDraws = true;
}

bool drawable(const Canvas& c) {
    return c.enabled && c.object().activeInHierarchy();
}

void dropDeadTexts() {
    std::erase_if(gTextCache, [](const auto& entry) { return entry.second.text.get() != entry.first; });
}

}  // namespace

void drawCameraCanvases(const Camera& camera, FrameStats& stats) {
    DrawList list;
    std::vector<Canvas*> drawn;
    for (Canvas* c : canvasesInOrder()) {
        if (!drawable(*c) || c->mode != CanvasMode::Camera || c->camera.get() != &camera) continue;
        layoutCanvas(*c);
        drawn.push_back(c);
        gDrawnWithCamera.push_back(c);
    }
    drawOnce(list, [&] {
        for (Canvas* c : drawn) {
            list.setDepth(planeDepth(camera, c->planeDistance));
            drawCanvas(*c, list);
        }
    });
    list.flush(true, &stats);
}

void drawOverlays(FrameStats& stats) {
    DrawList list;
    std::vector<Canvas*> drawn;
    for (Canvas* c : canvasesInOrder()) {
        if (!drawable(*c)) continue;
        if (c->mode == CanvasMode::Camera) {
            if (std::find(gDrawnWithCamera.begin(), gDrawnWithCamera.end(), c) != gDrawnWithCamera.end()) continue;
        }
        layoutCanvas(*c);
        drawn.push_back(c);
    }
    drawOnce(list, [&] {
        for (Canvas* c : drawn) drawCanvas(*c, list);
    });
    list.flush(false, &stats);
    drawGuiPass(stats);
    gOverlaysDrawn = true;
    gDrawnWithCamera.clear();
    if (++gFrame % 600 == 0) dropDeadTexts();
}

const DrawnText* drawnText(const Text& t) {
    const auto it = gTextCache.find(&t);
    return it != gTextCache.end() && it->second.text.get() == &t ? &factsOf(it->second) : nullptr;
}

long drawnFrame() {
    return gFrame;
}

bool takeOverlaysDrawn() {
    const bool drawn = gOverlaysDrawn;
    gOverlaysDrawn = false;
    return drawn;
}

}  // namespace eng::ui
