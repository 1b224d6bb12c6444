#include "engine/ui/layout_report.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "engine/platform/input.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget_walk.h"

namespace eng::ui {

namespace {

// What drawing did with one text in a frame.
struct TextNote {
    int draws = 0, layouts = 0;
    int pixelSize = 0;
    bool fits = true;
    Vec2 layoutScale{1}, widgetScale{1};
    std::vector<float> glyphX;  // each glyph's left edge, layout pixels, in drawing order
    ScreenBox ink;
};

bool gWatching = false;
std::unordered_map<const Text*, TextNote> gThisFrame, gLastFrame;

// The box around points given in screen pixels from the bottom left, as pixels from the top left.
struct Bounds {
    float x0 = std::numeric_limits<float>::max(), y0 = x0;
    float x1 = std::numeric_limits<float>::lowest(), y1 = x1;
    void add(Vec2 p) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    bool empty() const { return x1 < x0 || y1 < y0; }
    ScreenBox onScreen() const {
        if (empty()) return {};
        const float h = float(Screen::height());
        return {x0, h - y1, x1 - x0, y1 - y0};
    }
};

ScreenBox cornersBox(const Placement& p) {
    const Rect& r = p.rect;
    Bounds b;
    for (Vec2 local :
         {Vec2(r.x, r.y), Vec2(r.x, r.y + r.height), Vec2(r.x + r.width, r.y + r.height), Vec2(r.x + r.width, r.y)})
        b.add(Vec2(p.toScreen * Vec4(local, 0, 1)));
    return b.onScreen();
}

ScreenBox intersect(const ScreenBox& a, const ScreenBox& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

// The box around what masks leave of the screen.
ScreenBox clipBox(const ClipArea& clip) {
    if (clip.isWhole()) return {0, 0, float(Screen::width()), float(Screen::height())};
    if (clip.isEmpty()) return {};
    Bounds b;
    for (Vec2 c : clip.corners()) b.add(c);
    return b.onScreen();
}

// Where a widget lies and what its masks leave of it.
void place(WidgetReport& w, const Placement& p, const ClipArea& clip) {
    w.rect = cornersBox(p);
    w.clip = clipBox(clip);
    w.shown = clip.isWhole() ? w.rect : intersect(w.rect, w.clip);
    w.clipped = w.shown.w < w.rect.w - 0.5f || w.shown.h < w.rect.h - 0.5f;
}

std::string pathOf(const Object& o) {
    std::string path = o.name;
    for (const Object* p = o.parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path;
}

bool isBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0x3000 || c == 0xA0;
}

// Splits the text's characters into its drawn lines: each glyph is one character that is not blank, and a
// glyph left of the one before starts a line.
void addLines(WidgetReport& w, const TextNote& note) {
    const std::u32string chars = decodeUtf8(w.text);
    std::vector<size_t> inked;
    for (size_t i = 0; i < chars.size(); ++i)
        if (!isBlank(chars[i])) inked.push_back(i);
    w.linesKnown = inked.size() == note.glyphX.size();
    if (!w.linesKnown) return;
    constexpr float kBack = 1.0f;  // layout pixels a glyph lies left of the one before to start a line
    size_t lineStart = 0;
    auto close = [&](size_t endGlyph) {
        if (endGlyph <= lineStart) return;
        const size_t first = inked[lineStart], last = inked[endGlyph - 1];
        DrawnLine line;
        line.text = encodeUtf8(std::u32string_view(chars).substr(first, last - first + 1));
        line.afterSpace = lineStart == 0 || first == 0 || isBlank(chars[first - 1]);
        w.lines.push_back(std::move(line));
    };
    for (size_t g = 1; g < inked.size(); ++g)
        if (note.glyphX[g] < note.glyphX[g - 1] - kBack) {
            close(g);
            lineStart = g;
        }
    close(inked.size());
}

}  // namespace

void watchTextDrawing(bool on) {
    gWatching = on;
    gThisFrame.clear();
    gLastFrame.clear();
}

bool watchingTextDrawing() {
    return gWatching;
}

void noteTextLaidOut(const Text& t) {
    if (gWatching) ++gThisFrame[&t].layouts;
}

void noteTextDrawn(const Text& t, const TextLayout& laid, const Rect& box, Vec2 layoutScale, Vec2 widgetScale,
                   const Mat4& toScreen, bool counts) {
    if (!gWatching) return;
    TextNote& n = gThisFrame[&t];
    if (counts) ++n.draws;
    n.pixelSize = laid.pixelSize;
    n.fits = laid.fits;
    n.layoutScale = layoutScale;
    n.widgetScale = widgetScale;
    n.glyphX.clear();
    Bounds ink;
    for (const GlyphQuad& q : laid.quads) {
        n.glyphX.push_back(q.rect.x);
        const float x0 = box.x + q.rect.x / layoutScale.x, y0 = box.y + q.rect.y / layoutScale.y;
        const float x1 = x0 + q.rect.width / layoutScale.x, y1 = y0 + q.rect.height / layoutScale.y;
        for (Vec2 local : {Vec2(x0, y0), Vec2(x1, y1), Vec2(x0, y1), Vec2(x1, y0)})
            ink.add(Vec2(toScreen * Vec4(local, 0, 1)));
    }
    n.ink = ink.onScreen();
}

void noteCanvasFrameDrawn() {
    if (!gWatching) return;
    gLastFrame.swap(gThisFrame);
    gThisFrame.clear();
}

std::vector<CanvasReport> reportLayout() {
    constexpr float kUnseen = 0.02f;  // a graphic fainter than this is an invisible touch catcher
    std::vector<CanvasReport> out;
    for (Canvas* canvas : canvasesInOrder()) {
        if (!canvas->enabled || !canvas->object().activeInHierarchy()) continue;
        CanvasReport report;
        report.name = pathOf(canvas->object());
        report.sortingOrder = canvas->sortingOrder;
        report.camera = canvas->mode == CanvasMode::Camera;
        report.scaleFactor = scaleFactorOf(canvas->object());
        std::vector<const Object*> buttonsSeen;
        walkWidgets(*canvas, [&](const WidgetVisit& v) {
            if (!v.visible || v.alpha < kUnseen || v.graphic->color.a < kUnseen) return;
            WidgetReport w;
            const Object& o = v.graphic->object();
            w.path = pathOf(o);
            place(w, v.placement, v.clip);
            if (w.shown.w <= 0 || w.shown.h <= 0) return;
            if (auto* text = dynamic_cast<const Text*>(v.graphic)) {
                if (!text->font || text->text.empty()) return;
                w.kind = WidgetReport::Kind::Text;
                w.text = plainText(text->text);
                if (auto it = gLastFrame.find(text); it != gLastFrame.end()) {
                    const TextNote& n = it->second;
                    w.draws = n.draws;
                    w.layouts = n.layouts;
                    w.pixelSize = n.pixelSize;
                    w.overflows = !n.fits;
                    w.ink = n.ink;
                    const float drawnPixels = float(n.pixelSize) * n.widgetScale.y / n.layoutScale.y;
                    w.size = drawnPixels / report.scaleFactor;
                    addLines(w, n);
                }
            } else if (dynamic_cast<const RawImage*>(v.graphic)) {
                w.kind = WidgetReport::Kind::RawImage;
            } else {
                w.kind = WidgetReport::Kind::Image;
            }
            report.widgets.push_back(w);
            // A button is reported with the first graphic drawn at or below it, and shown as far as that is.
            for (const Object* p = &o; p && p != &canvas->object(); p = p->parent()) {
                if (!p->get<Button>() || !p->get<RectTransform>()) continue;
                if (std::find(buttonsSeen.begin(), buttonsSeen.end(), p) != buttonsSeen.end()) continue;
                buttonsSeen.push_back(p);
                WidgetReport b;
                b.kind = WidgetReport::Kind::Button;
                b.path = pathOf(*p);
                place(b, placementOf(*p->get<RectTransform>()), v.clip);
                report.widgets.push_back(b);
            }
        });
        out.push_back(std::move(report));
    }
    return out;
}

}  // namespace eng::ui
