#pragma once
// Drawing components and settings: cameras, lights, mesh renderers (plain and skinned), materials,
// blob shadows, trails, particles, fog, sky and the three quality levels. A small forward renderer on
// OpenGL ES 3 draws what these describe; it culls and batches to stay within the frame budget.

#include <memory>
#include <string>
#include <vector>

#include "engine/core.h"
#include "engine/scene/object.h"

namespace eng {

// A texture read from a picture file holds its pixels only while someone needs them (the GPU's upload, a
// caller of pixels()), reading them from the file again each time; one made from pixels or bytes in
// memory keeps them.
class Texture : public Tracked {
public:
    int width() const { return width_; }
    int height() const { return height_; }
    std::string name;
    // A texture made at run time from encoded image bytes (PNG/JPEG); nullptr when they do not decode.
    static std::unique_ptr<Texture> decode(const std::vector<uint8_t>& bytes);
    static std::unique_ptr<Texture> fromPixels(int w, int h, std::vector<uint8_t> rgba);
    // A texture from a PNG file below the asset folder; nullptr when the file is missing, and an error
    // naming it when it does not decode.
    static std::unique_ptr<Texture> load(const std::string& file);
    const std::vector<uint8_t>& pixels() const;  // RGBA rows from the top
    void setPixels(std::vector<uint8_t> rgba);   // same size
    uint32_t gpuId = 0;                          // for the renderer
    bool dirty = true;
    // For the renderers, once the GPU holds the pixels.
    void uploaded();
    bool holdsPixels() const { return !rgba_.empty(); }
    Texture() = default;
    Texture(const Texture& o)
        : Tracked(o), name(o.name), width_(o.width_), height_(o.height_), file_(o.file_), rgba_(o.rgba_) {}
    ~Texture() override;  // frees its GL texture

protected:
    int width_ = 0, height_ = 0;
    std::string file_;  // where the pixels can be read again; empty when they are kept
    mutable std::vector<uint8_t> rgba_;
};

enum class Shader { Lit, Unlit, Transparent, Sky, Ui, Additive };

class Material : public Tracked {
public:
    std::string name;
    Shader shader = Shader::Lit;
    Color color{1, 1, 1, 1};
    Texture* mainTexture = nullptr;
    Vec2 tiling{1, 1};
    Vec2 offset{0, 0};
    Color emission{0, 0, 0, 0};
    bool doubleSided = false;
    std::unique_ptr<Material> copy() const { return std::make_unique<Material>(*this); }
};

class Mesh;  // vertices, indices, skin; loaded from glTF (render/mesh.h)

class Renderer : public Component {
public:
    bool enabled = true;
    bool castShadow = true;
    // Shared materials as authored; material() makes and returns this renderer's own copy (once).
    std::vector<Material*> sharedMaterials;
    Material* sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials[0]; }
    void setSharedMaterial(Material* m);
    Material* material();
    // World-space bounds of what is drawn.
    struct Bounds {
        Vec3 center{0}, size{0};
    };
    virtual Bounds bounds() const = 0;
    bool isVisible() const { return visible_; }  // was drawn by some camera in the last drawn frame

    Renderer();
    Renderer(const Renderer&);
    ~Renderer() override;

protected:
    std::vector<std::shared_ptr<Material>> own_;
    bool visible_ = false;
    friend class RenderSystem;
};

class MeshRenderer : public Renderer {
public:
    Mesh* mesh = nullptr;
    Bounds bounds() const override;
    std::unique_ptr<Component> clone() const override;
    const char* kindName() const override { return "MeshRenderer"; }
};

class SkinnedMeshRenderer : public Renderer {
public:
    Mesh* mesh = nullptr;
    std::vector<Ref<Object>> bones;  // joint objects, in the skin's order
    Ref<Object> rootBone;
    Bounds bounds() const override;
    std::unique_ptr<Component> clone() const override;
    void remap(const CloneMap& map) override;
    const char* kindName() const override { return "SkinnedMeshRenderer"; }
};

enum class ClearMode { Sky, SolidColor, DepthOnly, Nothing };

class Camera : public Component {
public:
    bool enabled = true;
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.05f, farClip = 20;
    bool orthographic = false;
    float orthographicSize = 5;
    int depth = 0;               // lower draws first
    uint32_t cullingMask = ~0u;  // layers drawn
    ClearMode clear = ClearMode::Sky;
    Color background{0.5f, 0.7f, 0.9f, 1};
    Rect viewport{0, 0, 1, 1};  // normalised, clamped to the screen

    // Screen pixels have their origin at the bottom left.
    Ray screenPointToRay(Vec2 pixel) const;
    Vec3 worldToScreenPoint(Vec3 world) const;  // z = distance along the view
    Vec3 screenToWorldPoint(Vec3 pixelAndDepth) const;
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;
    // The enabled camera tagged "MainCamera", or nullptr.
    static Camera* main();
    std::unique_ptr<Component> clone() const override;
    const char* kindName() const override { return "Camera"; }
    Camera();
    Camera(const Camera&);
    ~Camera() override;
};

class Light : public Component {
public:
    bool enabled = true;
    Color color{1, 0.96f, 0.88f, 1};
    float intensity = 1;  // directional: along the object's +z
    std::unique_ptr<Component> clone() const override;
    const char* kindName() const override { return "Light"; }
    Light();
    Light(const Light&);
    ~Light() override;
};

// A soft round shadow projected down onto what lies below, skipping the layers in ignoreLayers.
class BlobShadow : public Component {
public:
    bool enabled = true;
    float size = 0.3f;
    float strength = 0.5f;
    float farDistance = 2;
    uint32_t ignoreLayers = 0;
    std::unique_ptr<Component> clone() const override;
    const char* kindName() const override { return "BlobShadow"; }
    BlobShadow();
    BlobShadow(const BlobShadow&);
    ~BlobShadow() override;
};

class TrailRenderer : public Component {
public:
    bool enabled = true;
    bool emitting = true;
    float time = 0.3f;  // seconds a point lives
    float startWidth = 0.05f, endWidth = 0;
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};
    Material* material = nullptr;
    void clear();
    // For the renderer: the points laid so far (world space, with their age in seconds).
    struct Point {
        Vec3 position{0};
        float age = 0;
    };
    std::vector<Point> points;
    void simulate(float dt);
    std::unique_ptr<Component> clone() const override;
    const char* kindName() const override { return "TrailRenderer"; }
    TrailRenderer();
    TrailRenderer(const TrailRenderer&);
    ~TrailRenderer() override;
};

class ParticleSystem : public Component {
public:
    // Authored settings
    float duration = 1;
    bool loop = false;
    bool playOnAwake = true;
    float rate = 20;  // per second
    int burst = 0;    // at start
    float lifetime = 0.6f;
    float startSpeed = 1;
    float startSize = 0.1f, endSize = 0.0f;
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};
    float gravity = 0;
    float spread = 30;  // cone half-angle, degrees
    Texture* texture = nullptr;

    void play();
    void stop(bool clear = false);
    void emit(int count);
    bool isPlaying() const;
    bool isAlive() const;  // playing, or particles still in the air
    std::unique_ptr<Component> clone() const override;
    const char* kindName() const override { return "ParticleSystem"; }
    ParticleSystem();
    ParticleSystem(const ParticleSystem&);
    ~ParticleSystem() override;

    // For the renderer: the particles in the air (world space) and the emitter's clock.
    struct Particle {
        Vec3 position{0}, velocity{0};
        float age = 0, lifetime = 1;
    };
    std::vector<Particle> particles;
    void simulate(float dt);
    void onActiveChanged(bool active) override;

private:
    bool playing_ = false, awake_ = false;
    float clock_ = 0, owed_ = 0;
    uint32_t seed_ = 12345;  // its own random source, so effects never move the game's
};

// World-wide drawing settings.
class RenderSettings {
public:
    static bool fog;
    static Color fogColor;
    static float fogStart, fogEnd;  // linear fog
    static Color ambientSky, ambientGround;
    // Drawn by cameras that clear with ClearMode::Sky: a vertical gradient from its emission (horizon; the
    // fog colour when its alpha is 0) up to its colour (zenith); without one the camera's background.
    static Material* sky;
    static void reset();  // back to the defaults (scene loads)
};

// Three quality levels (0 low, 1 medium, 2 high): anti-aliasing and particle density.
class Quality {
public:
    static int level();
    static void setLevel(int level);
    static int count() { return 3; }
    // Multisampling of the frames drawn from now on (0: none; fewer where the driver has fewer); particle
    // density follows the level at once too. Shadows are the game's to show or hide, at every level.
    static int samples();
    static float particleDensity() { return level() == 0 ? 0.5f : 1.0f; }
};

}  // namespace eng
