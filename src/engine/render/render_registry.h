#pragma once
// Inside the render folder: the live drawing components, which register themselves when made and leave
// when destroyed, and the screen the renderer last drew to (cameras need its size for their matrices).

#include <vector>

#include "engine/render/render.h"

namespace eng {

struct RenderRegistry {
    std::vector<Renderer*> renderers;
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<BlobShadow*> shadows;
    std::vector<TrailRenderer*> trails;
    std::vector<ParticleSystem*> particles;
    static constexpr int kStartWidth = 320, kStartHeight = 480;
    int screenWidth = kStartWidth, screenHeight = kStartHeight;  // pixels
    // Called with a renderer that is going away, so its buffers can be freed.
    void (*forget)(const Renderer*) = nullptr;
};
RenderRegistry& renderRegistry();

template <class T>
void unlist(std::vector<T*>& list, const T* item) {
    std::erase(list, item);
}

// The camera's viewport in pixels, clamped to the screen.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};
PixelRect pixelViewport(const Camera& camera);

}  // namespace eng
