// The drawing components' own behaviour: registration, copies, bounds, camera maths, trails and
// particles as they age. Drawing itself starts in gl_renderer.cpp.

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh.h"
#include "engine/render/render.h"
#include "engine/render/render_registry.h"

namespace eng {

// Built on the first call, so a component constructed during static initialisation still finds a
// registry to join.
RenderRegistry& renderRegistry() {
    static RenderRegistry registry;
    return registry;
}

// --- World-wide settings ------------------------------------------------------------------------------

namespace {
constexpr Color kDefaultFog{0.75f, 0.82f, 0.9f, 1};
constexpr Color kDefaultSkyLight{0.62f, 0.7f, 0.85f, 1};
constexpr Color kDefaultGroundLight{0.35f, 0.3f, 0.28f, 1};
int gQuality = 2;
}  // namespace

bool RenderSettings::fog = false;
Color RenderSettings::fogColor = kDefaultFog;
float RenderSettings::fogStart = 10, RenderSettings::fogEnd = 20;
Color RenderSettings::ambientSky = kDefaultSkyLight;
Color RenderSettings::ambientGround = kDefaultGroundLight;
Material* RenderSettings::sky = nullptr;

// These values repeat the initialisers above, so change both together. The sky material is only
// let go of here, not deleted.
void RenderSettings::reset() {
    fog = false;
    fogColor = kDefaultFog;
    fogStart = 10;
    fogEnd = 20;
    ambientSky = kDefaultSkyLight;
    ambientGround = kDefaultGroundLight;
    sky = nullptr;
}

int Quality::level() {
    return gQuality;
}
void Quality::setLevel(int level) {
    gQuality = std::clamp(level, 0, count() - 1);
}
int Quality::samples() {
    // Indexed by level without a check: setLevel keeps the level below count(), so the table needs
    // an entry for each level that count() allows.
    constexpr int kSamplesByLevel[] = {0, 2, 4};
    return kSamplesByLevel[gQuality];
}

// --- Renderers ----------------------------------------------------------------------------------------

Renderer::Renderer() {
    renderRegistry().renderers.push_back(this);
}
// A copy has its own address and must list itself. own_ is left out, so material() on the copy
// makes a separate material instead of editing the source's.
Renderer::Renderer(const Renderer& o)
    : Component(o), enabled(o.enabled), castShadow(o.castShadow), sharedMaterials(o.sharedMaterials) {
    renderRegistry().renderers.push_back(this);
}
Renderer::~Renderer() {
    unlist(renderRegistry().renderers, this);
    // The forget hook may be unset, hence the test. It gets the address while the object is still
    // being destroyed, so anything kept under that address can be dropped before it is reused.
    if (renderRegistry().forget) renderRegistry().forget(this);
}

// Replaces the first slot only; further materials of the renderer stay as they are.
void Renderer::setSharedMaterial(Material* m) {
    if (sharedMaterials.empty())
        sharedMaterials.push_back(m);
    else
        sharedMaterials[0] = m;
    own_.clear();
}

// The first call copies the shared material for this renderer alone; later calls return the same copy.
Material* Renderer::material() {
    if (sharedMaterials.empty()) sharedMaterials.push_back(nullptr);
    // The private copy counts only while slot 0 still points at it. If other code has put a
    // different material in the slot, a new copy is made from that one; a null slot gets a default
    // Material.
    if (own_.empty() || own_[0].get() != sharedMaterials[0]) {
        auto copy =
            sharedMaterials[0] ? std::shared_ptr<Material>(sharedMaterials[0]->copy()) : std::make_shared<Material>();
        // own_ holds the ownership and the slot only a plain pointer, so own_ must keep the copy
        // for as long as the slot names it.
        own_.assign(1, copy);
        sharedMaterials[0] = copy.get();
    }
    return sharedMaterials[0];
}

namespace {

// Takes a box in local space and returns the upright world box around it, as centre and full size.
// All eight corners are needed because a rotation can make any of them the outermost: a unit cube
// turned 45 degrees about y becomes about 1.41 wide in x and z.
Renderer::Bounds worldBounds(const Mat4& toWorld, Vec3 lo, Vec3 hi) {
    Vec3 wlo(1e30f), whi(-1e30f);
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose the corner: i = 5 takes hi.x, lo.y and hi.z.
        Vec3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        Vec3 w = Vec3(toWorld * Vec4(corner, 1));
        wlo = glm::min(wlo, w);
        whi = glm::max(whi, w);
    }
    return {(wlo + whi) * 0.5f, whi - wlo};
}

}  // namespace

Renderer::Bounds MeshRenderer::bounds() const {
    if (!mesh) return {transform().position(), Vec3(0)};
    return worldBounds(transform().localToWorld(), mesh->boundsMin, mesh->boundsMax);
}

std::unique_ptr<Component> MeshRenderer::clone() const {
    auto c = std::make_unique<MeshRenderer>(*this);
    c->own_.clear();
    return c;
}

// A skinned mesh is bounded by its bones, with room for the flesh around them.
Renderer::Bounds SkinnedMeshRenderer::bounds() const {
    constexpr float kFleshRatio = 0.25f;  // of the skeleton's largest extent, added on every side
    Vec3 lo(1e30f), hi(-1e30f);
    for (const auto& bone : bones)
        if (Object* b = bone.get()) {
            Vec3 p = b->transform().position();
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    // Still inverted means that no bone was found, so the box shrinks to the object's own
    // position.
    if (lo.x > hi.x) return {transform().position(), Vec3(0)};
    Vec3 size = hi - lo;
    // Bones spanning 1 x 2 x 0.5 get a margin of 0.5 on every side, giving 2 x 3 x 1.5. The 0.05
    // floor keeps the box from having zero size when there is a single bone.
    float margin = std::max({size.x, size.y, size.z, 0.05f}) * kFleshRatio;
    return {(lo + hi) * 0.5f, size + Vec3(margin * 2)};
}

std::unique_ptr<Component> SkinnedMeshRenderer::clone() const {
    auto c = std::make_unique<SkinnedMeshRenderer>(*this);
    c->own_.clear();
    return c;
}

// Points the cloned renderer at the cloned skeleton. A bone for which the map has no copy keeps
// its old target, so a skeleton outside the cloned objects stays shared.
void SkinnedMeshRenderer::remap(const CloneMap& map) {
    for (auto& bone : bones)
        if (Object* copy = map.map(bone.get())) bone = copy;
    if (Object* copy = map.map(rootBone.get())) rootBone = copy;
}

// --- Cameras ------------------------------------------------------------------------------------------

Camera::Camera() {
    renderRegistry().cameras.push_back(this);
}
// Fields are copied by hand because the copy must also register itself. A field added to the class
// has to be added here too, or clones silently get its default; the same holds for the other copy
// constructors below.
Camera::Camera(const Camera& o)
    : Component(o),
      enabled(o.enabled),
      fieldOfView(o.fieldOfView),
      nearClip(o.nearClip),
      farClip(o.farClip),
      orthographic(o.orthographic),
      orthographicSize(o.orthographicSize),
      depth(o.depth),
      cullingMask(o.cullingMask),
      clear(o.clear),
      background(o.background),
      viewport(o.viewport) {
    renderRegistry().cameras.push_back(this);
}
Camera::~Camera() {
    unlist(renderRegistry().cameras, this);
}
std::unique_ptr<Component> Camera::clone() const {
    return std::make_unique<Camera>(*this);
}

// Rounds the edges and takes the size as their difference, so neighbouring viewports meet without
// a gap or overlap: on a 101 pixel wide screen split at 0.5, the left half covers 0 to 51 and the
// right starts at 51 with width 50.
PixelRect pixelViewport(const Camera& camera) {
    const auto& r = renderRegistry();
    float x0 = std::clamp(camera.viewport.x, 0.0f, 1.0f);
    float y0 = std::clamp(camera.viewport.y, 0.0f, 1.0f);
    float x1 = std::clamp(camera.viewport.x + camera.viewport.width, 0.0f, 1.0f);
    float y1 = std::clamp(camera.viewport.y + camera.viewport.height, 0.0f, 1.0f);
    PixelRect p;
    p.x = int(std::lround(x0 * float(r.screenWidth)));
    p.y = int(std::lround(y0 * float(r.screenHeight)));
    p.width = std::max(0, int(std::lround(x1 * float(r.screenWidth))) - p.x);
    p.height = std::max(0, int(std::lround(y1 * float(r.screenHeight))) - p.y);
    return p;
}

// View space is the camera's own left-handed frame: +x right, +y up, looking along +z. Scale is ignored.
Mat4 Camera::viewMatrix() const {
    Mat4 world = glm::translate(Mat4(1), transform().position()) * glm::mat4_cast(transform().rotation());
    return glm::inverse(world);
}

Mat4 Camera::projectionMatrix() const {
    PixelRect p = pixelViewport(*this);
    // A viewport with no height would divide by zero, so it falls back to a square aspect.
    float aspect = p.height > 0 ? float(p.width) / float(p.height) : 1.0f;
    if (orthographic) {
        // orthographicSize is half the visible height: 5 shows 10 units from bottom to top, and
        // the width follows from the aspect.
        float h = orthographicSize, w = orthographicSize * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(fieldOfView * math::kDegToRad, aspect, nearClip, farClip);
}

// Unprojects the pixel on the near and the far plane and joins the two points, which serves
// perspective and orthographic cameras alike. The ray starts on the near plane, not at the
// camera's position.
Ray Camera::screenPointToRay(Vec2 pixel) const {
    PixelRect p = pixelViewport(*this);
    // Maps the viewport's left edge to -1, its middle to 0 and its right edge to 1; an empty
    // viewport uses the middle.
    Vec2 ndc(p.width > 0 ? (pixel.x - float(p.x)) / float(p.width) * 2 - 1 : 0,
             p.height > 0 ? (pixel.y - float(p.y)) / float(p.height) * 2 - 1 : 0);
    Mat4 inverse = glm::inverse(projectionMatrix() * viewMatrix());
    Vec4 nearPoint = inverse * Vec4(ndc, -1, 1);
    Vec4 farPoint = inverse * Vec4(ndc, 1, 1);
    Vec3 a = Vec3(nearPoint) / nearPoint.w, b = Vec3(farPoint) / farPoint.w;
    return {a, math::normalized(b - a)};
}

// Returns pixels in x and y and the depth along the view direction in z. Check z before using the
// pixel: behind a perspective camera it is negative, and x and y come out mirrored.
Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    PixelRect p = pixelViewport(*this);
    Vec4 view = viewMatrix() * Vec4(world, 1);
    Vec4 clip = projectionMatrix() * view;
    // A point in the plane of a perspective camera has w = 0 and no place on screen; it is
    // reported at the viewport's middle.
    Vec2 ndc = std::abs(clip.w) > 1e-12f ? Vec2(clip) / clip.w : Vec2(0);
    return {float(p.x) + (ndc.x + 1) * 0.5f * float(p.width), float(p.y) + (ndc.y + 1) * 0.5f * float(p.height),
            view.z};
}

// Undoes worldToScreenPoint, taking z as depth in world units. It works from the view's size at
// that depth instead of inverting the projection, so the clip planes play no part.
Vec3 Camera::screenToWorldPoint(Vec3 pixelAndDepth) const {
    PixelRect p = pixelViewport(*this);
    float aspect = p.height > 0 ? float(p.width) / float(p.height) : 1.0f;
    Vec2 ndc(p.width > 0 ? (pixelAndDepth.x - float(p.x)) / float(p.width) * 2 - 1 : 0,
             p.height > 0 ? (pixelAndDepth.y - float(p.y)) / float(p.height) * 2 - 1 : 0);
    float z = pixelAndDepth.z;
    // Half the visible height at that depth: a 60 degree field of view at depth 10 gives about
    // 5.77.
    float halfH = orthographic ? orthographicSize : z * std::tan(fieldOfView * 0.5f * math::kDegToRad);
    Vec3 view(ndc.x * halfH * aspect, ndc.y * halfH, z);
    return Vec3(glm::inverse(viewMatrix()) * Vec4(view, 1));
}

// The first match in the registry's list wins when several cameras carry the tag. Callers must be
// ready for null, as during a scene without an active tagged camera.
Camera* Camera::main() {
    for (Camera* c : renderRegistry().cameras)
        if (c->enabled && c->object().tag == "MainCamera" && c->object().activeInHierarchy() &&
            !c->object().isPendingDestroy())
            return c;
    return nullptr;
}

// --- Lights and shadows -------------------------------------------------------------------------------

Light::Light() {
    renderRegistry().lights.push_back(this);
}
Light::Light(const Light& o) : Component(o), enabled(o.enabled), color(o.color), intensity(o.intensity) {
    renderRegistry().lights.push_back(this);
}
Light::~Light() {
    unlist(renderRegistry().lights, this);
}
std::unique_ptr<Component> Light::clone() const {
    return std::make_unique<Light>(*this);
}

BlobShadow::BlobShadow() {
    renderRegistry().shadows.push_back(this);
}
BlobShadow::BlobShadow(const BlobShadow& o)
    : Component(o),
      enabled(o.enabled),
      size(o.size),
      strength(o.strength),
      farDistance(o.farDistance),
      ignoreLayers(o.ignoreLayers) {
    renderRegistry().shadows.push_back(this);
}
BlobShadow::~BlobShadow() {
    unlist(renderRegistry().shadows, this);
}
std::unique_ptr<Component> BlobShadow::clone() const {
    return std::make_unique<BlobShadow>(*this);
}

// --- Trails -------------------------------------------------------------------------------------------

TrailRenderer::TrailRenderer() {
    renderRegistry().trails.push_back(this);
}
// The laid points are not copied, so a clone does not inherit the streak its source has drawn.
TrailRenderer::TrailRenderer(const TrailRenderer& o)
    : Component(o),
      enabled(o.enabled),
      emitting(o.emitting),
      time(o.time),
      startWidth(o.startWidth),
      endWidth(o.endWidth),
      startColor(o.startColor),
      endColor(o.endColor),
      material(o.material) {
    renderRegistry().trails.push_back(this);
}
TrailRenderer::~TrailRenderer() {
    unlist(renderRegistry().trails, this);
}
std::unique_ptr<Component> TrailRenderer::clone() const {
    return std::make_unique<TrailRenderer>(*this);
}
void TrailRenderer::clear() {
    points.clear();
}

// Points age and fall off the tail; a new one is laid where the object stands once it moved a little.
void TrailRenderer::simulate(float dt) {
    constexpr float kMinSpacing = 0.02f;  // world units between laid points
    // Ageing comes before the emitting test, so a trail that has stopped emitting still fades out
    // from its tail.
    for (auto& p : points) p.age += dt;
    std::erase_if(points, [&](const Point& p) { return p.age > time; });
    if (!emitting) return;
    Vec3 here = transform().position();
    if (points.empty() || glm::length(here - points.back().position) >= kMinSpacing)
        points.push_back({here, 0});
    else
        points.back().position = here;
}

// --- Particles ----------------------------------------------------------------------------------------

ParticleSystem::ParticleSystem() {
    renderRegistry().particles.push_back(this);
}
// Only the settings are copied; live particles and the playback state stay with the source.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Component(o),
      duration(o.duration),
      loop(o.loop),
      playOnAwake(o.playOnAwake),
      rate(o.rate),
      burst(o.burst),
      lifetime(o.lifetime),
      startSpeed(o.startSpeed),
      startSize(o.startSize),
      endSize(o.endSize),
      startColor(o.startColor),
      endColor(o.endColor),
      gravity(o.gravity),
      spread(o.spread),
      texture(o.texture) {
    renderRegistry().particles.push_back(this);
}
ParticleSystem::~ParticleSystem() {
    unlist(renderRegistry().particles, this);
}
std::unique_ptr<Component> ParticleSystem::clone() const {
    return std::make_unique<ParticleSystem>(*this);
}

// Starts the cycle again without removing particles still in flight. The burst comes once per
// play(), not once per loop, and unlike the steady rate it is not scaled by the quality's particle
// density.
void ParticleSystem::play() {
    playing_ = true;
    clock_ = 0;
    owed_ = 0;
    emit(burst);
}

// Without clearing, particles already out live to their end, and isAlive() stays true until the
// last one is gone.
void ParticleSystem::stop(bool clearParticles) {
    playing_ = false;
    if (clearParticles) particles.clear();
}

bool ParticleSystem::isPlaying() const {
    return playing_;
}

bool ParticleSystem::isAlive() const {
    return playing_ || !particles.empty();
}

// Particles leave the object's position in a cone of half-angle spread around its up (+y).
void ParticleSystem::emit(int count) {
    // A small generator of the system's own, so effects do not shift the sequence of Random. The
    // low 8 bits, the weakest in this kind of generator, are dropped.
    auto random01 = [this] {
        seed_ = seed_ * 1664525u + 1013904223u;
        return float(seed_ >> 8) / float(1u << 24);
    };
    Vec3 origin = transform().position();
    Quat facing = transform().rotation();
    for (int i = 0; i < count; ++i) {
        // The square root spreads particles evenly over the cone's cross-section instead of
        // crowding them at the axis: a draw of 0.25 gives half the spread, so a quarter of them
        // fall within the inner half.
        float cone = spread * math::kDegToRad * std::sqrt(random01());
        float around = random01() * 6.2831853f;
        Vec3 local(std::sin(cone) * std::cos(around), std::cos(cone), std::sin(cone) * std::sin(around));
        Particle p;
        p.position = origin;
        // Position and velocity are in world space, so particles do not follow the object once
        // they have left it.
        p.velocity = facing * local * startSpeed;
        p.lifetime = lifetime;
        particles.push_back(p);
    }
}

void ParticleSystem::onActiveChanged(bool active) {
    if (!active) {
        stop(true);
        // Lets the first simulate() after reactivation apply playOnAwake again.
        awake_ = false;
    }
}

void ParticleSystem::simulate(float dt) {
    if (!awake_) {
        awake_ = true;
        if (playOnAwake) play();
    }
    // Runs even when playback has stopped, so that leftover particles finish. Particles emitted at
    // the end of a step start moving in the next one.
    for (auto& p : particles) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    clock_ += dt;
    if (!loop && clock_ >= duration) {
        playing_ = false;
        return;
    }
    // Carries the fraction of a particle over between steps: 25 per second at full density and
    // 0.02 s steps owes 0.5 each time, so one leaves every second step. Without the carry, low
    // rates would never emit.
    owed_ += rate * Quality::particleDensity() * dt;
    int whole = int(owed_);
    owed_ -= float(whole);
    emit(whole);
    // Keeps the overshoot, so loops do not drift: 2.01 with a duration of 2 continues at 0.01. A
    // duration of zero is replaced by 1, as fmod by zero gives NaN.
    if (loop && clock_ >= duration) clock_ = std::fmod(clock_, duration > 0 ? duration : 1.0f);
}

}  // namespace eng
