// The immediate-mode repaint pass: screen pixels with y growing downwards, a transform that rotates about a
// pivot, and a colour that tints what follows. Calls are recorded and drawn over the canvases.

#include "engine/ui/gui_pass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/input.h"
#include "engine/render/render.h"
#include "engine/ui/canvas_draw.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_draw_list.h"

namespace eng {

namespace {

struct PassState {
    Mat4 matrix{1};
    Color color{1, 1, 1, 1};
    bool inRepaint = false;
};

PassState& pass() {
    static PassState p;
    return p;
}

// What one call drew; turned into triangles when the frame is drawn.
struct Recorded {
    enum class Kind { Texture, Label } kind;
    Vec2 corners[4];  // y down, after the pass transform
    Rect uv;
    Texture* texture = nullptr;
    Color tint;
    Rect rect;
    std::string text;
    Gui::TextStyle style;
    Mat4 matrix;
};

std::vector<Recorded>& recorded() {
    static std::vector<Recorded> r;
    return r;
}

Vec2 through(const Mat4& m, Vec2 p) {
    return Vec2(m * Vec4(p, 0, 1));
}

Color times(const Color& a, const Color& b) {
    return Color(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a);
}

// From the pass's y-down pixels to the screen's y-up ones.
Vec2 flip(Vec2 p) {
    return Vec2(p.x, float(Screen::height()) - p.y);
}

void recordTexture(const Rect& r, Texture* t, const Rect& uv, Color tint) {
    if (!t) return;
    Recorded rec;
    rec.kind = Recorded::Kind::Texture;
    const Mat4& m = pass().matrix;
    rec.corners[0] = through(m, {r.x, r.y + r.height});  // bottom left on screen
    rec.corners[1] = through(m, {r.x, r.y});
    rec.corners[2] = through(m, {r.x + r.width, r.y});
    rec.corners[3] = through(m, {r.x + r.width, r.y + r.height});
    rec.uv = uv;
    rec.texture = t;
    rec.tint = times(tint, pass().color);
    recorded().push_back(std::move(rec));
}

}  // namespace

void Gui::drawTexture(const Rect& r, Texture* t, Color tint) {
    recordTexture(r, t, Rect{0, 0, 1, 1}, tint);
}

// uv as given has its origin at the bottom left of the texture; a negative width mirrors.
void Gui::drawTextureUv(const Rect& r, Texture* t, const Rect& uv, Color tint) {
    recordTexture(r, t, uv, tint);
}

void Gui::label(const Rect& r, std::string_view text, const TextStyle& style) {
    if (!style.font || text.empty()) return;
    Recorded rec;
    rec.kind = Recorded::Kind::Label;
    rec.rect = r;
    rec.text = std::string(text);
    rec.style = style;
    rec.style.size = std::max(style.size, 1);
    rec.tint = times(style.color, pass().color);
    rec.matrix = pass().matrix;
    recorded().push_back(std::move(rec));
}

Mat4 Gui::matrix() {
    return pass().matrix;
}

void Gui::setMatrix(const Mat4& m) {
    pass().matrix = m;
}

void Gui::rotateAroundPivot(float degrees, Vec2 pivot) {
    // Applied on the screen's side of the current transform, as a turn of everything drawn after it.
    Mat4 turn = glm::translate(Mat4(1), Vec3(pivot, 0));
    turn = glm::rotate(turn, degrees * math::kDegToRad, Vec3(0, 0, 1));
    turn = glm::translate(turn, Vec3(-pivot, 0));
    pass().matrix = turn * pass().matrix;
}

Color Gui::color() {
    return pass().color;
}

void Gui::setColor(Color c) {
    pass().color = c;
}

bool Gui::inRepaint() {
    return pass().inRepaint;
}

namespace ui {

void beginRepaintPass() {
    pass().inRepaint = true;
}

void endRepaintPass() {
    pass().inRepaint = false;
}

void resetGuiPass() {
    recorded().clear();
    pass().matrix = Mat4(1);
    pass().color = Color(1, 1, 1, 1);
}

namespace {

void fill(DrawList& list) {
    for (const Recorded& rec : recorded()) {
        if (rec.kind == Recorded::Kind::Texture) {
            list.setTexture(rec.texture);
            const Vec2 p[4] = {flip(rec.corners[0]), flip(rec.corners[1]), flip(rec.corners[2]), flip(rec.corners[3])};
            // Texture rows are stored from the top: uv's bottom is the texture's last row.
            const Rect& uv = rec.uv;
            const Vec2 t[4] = {{uv.x, 1 - uv.y},
                               {uv.x, 1 - uv.y - uv.height},
                               {uv.x + uv.width, 1 - uv.y - uv.height},
                               {uv.x + uv.width, 1 - uv.y}};
            list.quad(p, t, rec.tint);
            continue;
        }
        FontFace& face = faceOf(*rec.style.font);
        TextSettings s;
        s.pixelSize = rec.style.size;
        s.wrap = rec.style.wrap;
        s.align = rec.style.align;
        s.box = Vec2(rec.rect.width, rec.rect.height);
        s.color = rec.tint;
        const TextLayout layout = layoutText(face, rec.text, s);
        list.setAtlas(face.atlas());
        for (const GlyphQuad& q : layout.quads) {
            // Layout is y up from the box's bottom; the pass is y down from the box's top.
            const float left = rec.rect.x + q.rect.x, right = left + q.rect.width;
            const float top = rec.rect.y + rec.rect.height - (q.rect.y + q.rect.height), bottom = top + q.rect.height;
            const Vec2 p[4] = {flip(through(rec.matrix, {left, bottom})), flip(through(rec.matrix, {left, top})),
                               flip(through(rec.matrix, {right, top})), flip(through(rec.matrix, {right, bottom}))};
            const Rect& uv = q.uv;
            const Vec2 t[4] = {
                {uv.x, uv.y + uv.height}, {uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height}};
            list.quad(p, t, q.color);
        }
    }
}

}  // namespace

void drawGuiPass(FrameStats& stats) {
    DrawList list;
    // A font atlas that starts over on the way takes the glyphs of the labels already in the list: once more.
    const uint32_t starts = FontFace::atlasStartsAnywhere();
    fill(list);
    if (FontFace::atlasStartsAnywhere() != starts) {
        list.clear();
        fill(list);
    }
    // Kept until the next frame starts: reading the frame back draws it once more.
    list.flush(false, &stats);
}

}  // namespace ui

}  // namespace eng
