#include "engine/ui/layout_report.h"

#include <algorithm>
#include <limits>

#include "engine/platform/input.h"
#include "engine/ui/canvas_draw.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget_walk.h"

namespace eng::ui {

namespace {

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

// The box around the glyphs as drawn: each glyph's corners, in the widget's rectangle, on the screen.
ScreenBox inkBox(const DrawnText& f, const Placement& p) {
    Bounds ink;
    for (const Rect& g : f.glyphs) {
        const float x0 = p.rect.x + g.x, y0 = p.rect.y + g.y;
        const float x1 = x0 + g.width, y1 = y0 + g.height;
        for (Vec2 local : {Vec2(x0, y0), Vec2(x1, y1), Vec2(x0, y1), Vec2(x1, y0)})
            ink.add(Vec2(p.toScreen * Vec4(local, 0, 1)));
    }
    return ink.onScreen();
}

// The text's lines as the layout broke them, each from its first to its last inked character. They are
// known when every inked character has its glyph drawn (a character the fonts lack draws none).
void addLines(WidgetReport& w, const DrawnText& f) {
    const std::u32string chars = decodeUtf8(f.shown);
    size_t inked = 0;
    for (char32_t c : chars) inked += !isBlank(c);
    w.linesKnown = inked == f.glyphs.size();
    if (!w.linesKnown) return;
    for (const TextLine& l : f.lines) {
        size_t first = std::min(l.begin, chars.size()), last = std::min(l.end, chars.size());
        while (first < last && isBlank(chars[first])) ++first;
        while (last > first && isBlank(chars[last - 1])) --last;
        if (first == last) continue;
        DrawnLine line;
        line.text = encodeUtf8(std::u32string_view(chars).substr(first, last - first));
        line.afterSpace = w.lines.empty() || first == 0 || isBlank(chars[first - 1]);
        w.lines.push_back(std::move(line));
    }
}

}  // namespace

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
                const DrawnText* f = drawnText(*text);
                if (f && f->frame == drawnFrame() && f->drawsInFrame > 0) {
                    w.draws = f->drawsInFrame;
                    w.layouts = f->layoutsInFrame;
                    w.pixelSize = f->pixelSize;
                    w.overflows = f->overflows;
                    w.ink = inkBox(*f, v.placement);
                    // The widget's pixels per design unit, over the layout's: a moving text shows smaller.
                    const float widgetScale = glm::length(Vec3(v.placement.toScreen[1]));
                    const float drawnPixels = float(f->pixelSize) * widgetScale / f->layoutScale.y;
                    w.size = drawnPixels / report.scaleFactor;
                    addLines(w, *f);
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
