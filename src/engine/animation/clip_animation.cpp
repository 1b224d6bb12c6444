/*
 * Plays one clip at a time from a shared clip set on an object and its bound targets. Starting a
 * clip poses its first frame at once; each advance then moves the clock, samples every curve and
 * writes the values to the targets. The first showing records the values that the set's clips can
 * change, and later showings write them back before the default clip starts. Construction and
 * destruction keep the registry's list in step, which is how the frame's pass reaches the
 * component.
 */
#include "engine/animation/clip_animation.h"

#include <algorithm>
#include <map>

#include "engine/animation/animation_registry.h"
#include "engine/animation/clip_set.h"

namespace eng {

struct ClipAnimation::Impl {
    // Null means stopped. It points at a clip owned elsewhere.
    const AnimationClip* playing = nullptr;
    // Seconds since the start, not wrapped for loops; advance() wraps a copy.
    float time = 0;
    bool shownOnce = false;
    std::map<const AnimationClip*, ClipBinding> bindings;
    // The starting pose, taken at the first showing: (target, property) -> value.
    std::vector<std::tuple<Ref<Object>, ClipProperty, Vec4>> startPose;
};

ClipAnimation::ClipAnimation() : impl_(std::make_unique<Impl>()) {
    animationRegistry().add(this);
}

// The copy gets a fresh Impl, because bindings and start pose refer to the other object's targets;
// it begins stopped and never shown.
ClipAnimation::ClipAnimation(const ClipAnimation& other)
    : Component(other),
      clips(other.clips),
      defaultClip(other.defaultClip),
      playAutomatically(other.playAutomatically),
      impl_(std::make_unique<Impl>()) {
    animationRegistry().add(this);
}

ClipAnimation::~ClipAnimation() {
    animationRegistry().remove(this);
}

std::unique_ptr<Component> ClipAnimation::clone() const {
    return std::make_unique<ClipAnimation>(*this);
}

static const AnimationClip* lookUp(const ClipSet* set, std::string_view name) {
    return set ? set->find(name) : nullptr;
}

// Each clip is bound once, on first use, and curves without a target are skipped.
static void pose(ClipAnimation::Impl& impl, Object& root, const AnimationClip& clip, float time) {
    auto [binding, fresh] = impl.bindings.try_emplace(&clip);
    if (fresh) binding->second.bind(root, clip);
    for (size_t i = 0; i < clip.curves.size(); ++i)
        if (Object* target = binding->second.target(i))
            applyCurveValue(*target, clip.curves[i].property, clip.curves[i].sample(time));
}

bool ClipAnimation::play(std::string_view clip) {
    const AnimationClip* c = lookUp(clips, clip.empty() ? std::string_view(defaultClip) : clip);
    if (!c) return false;
    impl_->playing = c;
    impl_->time = 0;
    pose(*impl_, object(), *c, 0);
    return true;
}

void ClipAnimation::stop() {
    impl_->playing = nullptr;
}

bool ClipAnimation::isPlaying() const {
    return impl_->playing != nullptr;
}

bool ClipAnimation::isPlaying(std::string_view clip) const {
    return impl_->playing && impl_->playing->name == clip;
}

float ClipAnimation::length(std::string_view clip) const {
    const AnimationClip* c = lookUp(clips, clip);
    return c ? c->length : 0;
}

bool ClipAnimation::has(std::string_view clip) const {
    return lookUp(clips, clip) != nullptr;
}

// Leaves the playing clip and its clock alone, so a running clip writes its own pose again at the
// next advance.
void ClipAnimation::sample(std::string_view clip, float time) {
    if (const AnimationClip* c = lookUp(clips, clip)) pose(*impl_, object(), *c, time);
}

void ClipAnimation::advance(float dt) {
    // Covers a component advanced before any activation reached it: the start pose must be
    // recorded before a clip moves anything.
    if (!impl_->shownOnce) onActiveChanged(true);
    const AnimationClip* c = impl_->playing;
    if (!c) return;
    impl_->time += dt;
    bool done = !c->loop && impl_->time >= c->length;
    // A looping clip of 2 s at time 5 samples 1; a one-shot of 1 s at 1.1 samples 1, so its last
    // frame is shown exactly. A zero length skips fmod, which would give NaN.
    float t = c->loop && c->length > 0 ? std::fmod(impl_->time, c->length) : std::min(impl_->time, c->length);
    Ref<ClipAnimation> self(this);
    pose(*impl_, object(), *c, t);
    // Rechecked since posing may have destroyed this component or switched clips.
    if (done && self && impl_->playing == c) impl_->playing = nullptr;
}

// Showing: the first time, remember the pose every clip starts from; after that, put it back, so a popup
// that was closed halfway opens from its start. Then the default clip plays if asked to.
void ClipAnimation::onActiveChanged(bool active) {
    if (!active) {
        impl_->playing = nullptr;
        return;
    }
    if (!impl_->shownOnce) {
        impl_->shownOnce = true;
        if (clips) {
            for (const auto& [name, clip] : clips->clips) {
                auto [binding, fresh] = impl_->bindings.try_emplace(clip.get());
                if (fresh) binding->second.bind(object(), *clip);
                for (size_t i = 0; i < clip->curves.size(); ++i)
                    if (Object* target = binding->second.target(i))
                        impl_->startPose.emplace_back(target, clip->curves[i].property,
                                                      readCurveValue(*target, clip->curves[i].property));
            }
        }
    } else {
        for (auto& [target, property, value] : impl_->startPose)
            if (Object* o = target.get()) applyCurveValue(*o, property, value);
    }
    if (playAutomatically && !defaultClip.empty()) play();
}

}  // namespace eng
