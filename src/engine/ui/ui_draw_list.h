#pragma once
// Inside the canvases: triangles in screen pixels, cut to the masks' area as they come in, gathered by
// texture, then drawn with one small shader. Canvases and the repaint pass both fill a list like this.

#include <vector>

#include "engine/app.h"
#include "engine/core.h"
#include "engine/ui/clip_area.h"

namespace eng {
class Texture;
}

namespace eng::ui {

struct Atlas;

struct UiVertex {
    float x, y, z;  // screen pixels (origin bottom left) and depth in clip space
    float u, v;
    float r, g, b, a;
};

class DrawList {
public:
    void setTexture(Texture* t);  // nullptr: plain colour
    void setAtlas(Atlas& a);      // glyph coverage
    void setClip(const ClipArea& clip);
    void setDepth(float ndcZ) { depth_ = ndcZ; }
    // A quad from four corners (bottom-left, top-left, top-right, bottom-right) with uv corners to match.
    void quad(const Vec2 (&corners)[4], const Vec2 (&uv)[4], const Color& c);
    void triangle(const Vec2 (&p)[3], const Vec2 (&uv)[3], const Color& c);
    bool empty() const { return vertices_.empty(); }
    // Draws into the current framebuffer and viewport; depthTest for camera canvases.
    void flush(bool depthTest, FrameStats* stats);
    void clear();

private:
    struct Batch {
        unsigned texture;
        bool coverage;
        size_t first, count;
    };
    void begin();
    // A convex polygon, cut to the clip area and laid down as a fan of triangles.
    void polygon(std::vector<UiVertex>& corners);
    std::vector<UiVertex> vertices_;
    std::vector<Batch> batches_;
    std::vector<UiVertex> corners_;  // the shape being laid down, reused
    unsigned texture_ = 0;
    bool coverage_ = false;
    ClipArea clip_ = ClipArea::whole();
    float depth_ = 0;
};

// Lets the list's shader and buffers go with the GL context they were made in; the next draw makes them anew.
void releaseDrawListGpu();

}  // namespace eng::ui
