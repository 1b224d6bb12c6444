// The frame's animation pass and the animation components that templates can name.
//   {"type":"Animator","controller":"Controller/hero","speed":1,"applyRootMotion":false,"enabled":true,
//    "overrides":{"ButtonOnPressAnim":"Anim/buttons#Pressed"}}
//   {"type":"ClipAnimation","clips":"Anim/popup","default":"PopupOpen","playAutomatically":true}

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/animation/animation_registry.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_animation.h"
#include "engine/animation/clip_set.h"
#include "engine/animation/controller.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/systems.h"

namespace eng {

AnimationRegistry& animationRegistry() {
    static AnimationRegistry registry;
    return registry;
}

namespace {

template <class T>
void listIn(std::vector<T*>& list, T* item) {
    list.push_back(item);
    ++animationRegistry().listed;
}

template <class T>
void strikeOut(std::vector<T*>& list, std::vector<std::vector<T*>*>& passes, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
    for (std::vector<T*>* pass : passes) std::replace(pass->begin(), pass->end(), item, static_cast<T*>(nullptr));
    ++animationRegistry().listed;
}

}  // namespace

void AnimationRegistry::add(Animator* a) {
    listIn(animators, a);
}
void AnimationRegistry::add(ClipAnimation* c) {
    listIn(clipAnimations, c);
}
void AnimationRegistry::remove(Animator* a) {
    strikeOut(animators, animatorPasses, a);
}
void AnimationRegistry::remove(ClipAnimation* c) {
    strikeOut(clipAnimations, clipPasses, c);
}

namespace {

// Which of a list were live in the scene when last asked; it holds while no object has changed its
// activity and none of the list was made or destroyed. Most animators sit on parked pool objects: asking
// each of them every frame, on memory the drawing had just pushed out of the caches, was most of the pass.
template <class T>
struct LiveSet {
    bool read = false;
    uint64_t activity = 0;
    uint64_t listed = 0;
    std::vector<char> live;  // by place in the list
};

template <class T>
void refresh(LiveSet<T>& kept, const std::vector<T*>& all) {
    const uint64_t activity = World::activityVersion(), listed = animationRegistry().listed;
    if (kept.read && kept.activity == activity && kept.listed == listed) return;
    kept.live.resize(all.size());
    for (size_t i = 0; i < all.size(); ++i) kept.live[i] = liveInScene(all[i]->object());
    kept.activity = activity;
    kept.listed = listed;
    kept.read = true;
}

// Steps what was listed when the pass began, in list order: clip events and popups create, destroy, show
// and hide animated objects while the pass runs. One that was not live then is looked at only once some
// object's activity has changed since.
template <class T>
void advanceAll(std::vector<T*>& all, std::vector<std::vector<T*>*>& passes, LiveSet<T>& kept, float dt) {
    refresh(kept, all);
    const uint64_t activityAtStart = World::activityVersion();
    std::vector<T*> pass = all;
    const std::vector<char> liveAtStart = kept.live;
    passes.push_back(&pass);  // one destroyed meanwhile is struck out of it
    struct Leave {
        std::vector<std::vector<T*>*>& passes;
        ~Leave() { passes.pop_back(); }
    } leave{passes};
    for (size_t i = 0; i < pass.size(); ++i) {
        T* item = pass[i];
        if (!item || (!liveAtStart[i] && World::activityVersion() == activityAtStart)) continue;
        if (!liveInScene(item->object()) || item->object().isPendingDestroy()) continue;
        if constexpr (std::is_same_v<T, Animator>)
            if (!item->enabled) continue;
        item->advance(dt);
    }
}

void readAnimator(Object& target, const nlohmann::json& j, systems::LoadContext& ctx) {
    auto* a = target.add<Animator>();
    a->enabled = j.value("enabled", true);
    a->speed = j.value("speed", 1.0f);
    a->applyRootMotion = j.value("applyRootMotion", false);
    if (j.contains("controller")) {
        std::string path = j["controller"].get<std::string>();
        a->controller = Resources::controller(path);
        if (!a->controller) failf("{}: missing animator controller {}", ctx.file, path);
    }
    if (j.contains("overrides")) {
        for (const auto& [clipName, path] : j["overrides"].items()) {
            AnimationClip* clip = AnimatorController::resourceClip(path.get<std::string>());
            if (!clip) failf("{}: missing clip {}", ctx.file, path.get<std::string>());
            a->overrideClip(clipName, clip);
        }
    }
}

void readClipAnimation(Object& target, const nlohmann::json& j, systems::LoadContext& ctx) {
    auto* c = target.add<ClipAnimation>();
    if (j.contains("clips")) {
        std::string path = j["clips"].get<std::string>();
        c->clips = Resources::clips(path);
        if (!c->clips) failf("{}: missing clip file {}", ctx.file, path);
        c->defaultClip = c->clips->defaultClip;
        c->playAutomatically = c->clips->playAutomatically;
    }
    c->defaultClip = j.value("default", c->defaultClip);
    c->playAutomatically = j.value("playAutomatically", c->playAutomatically);
    if (!c->defaultClip.empty() && !c->has(c->defaultClip))
        failf("{}: clip animation names a missing clip {}", ctx.file, c->defaultClip);
}

// A mistyped field is a malformed template: say which file and which component.
template <void (*Read)(Object&, const nlohmann::json&, systems::LoadContext&)>
void guarded(const char* kind, Object& o, const nlohmann::json& j, systems::LoadContext& ctx) {
    try {
        Read(o, j, ctx);
    } catch (const nlohmann::json::exception& e) {
        failf("{}: malformed {}: {}", ctx.file, kind, e.what());
    }
}

const bool registered = [] {
    systems::Hooks hooks;
    hooks.name = "animation";
    hooks.animate = [](float dt) {
        static LiveSet<Animator> animators;
        static LiveSet<ClipAnimation> clipAnimations;
        AnimationRegistry& r = animationRegistry();
        advanceAll(r.animators, r.animatorPasses, animators, dt);
        advanceAll(r.clipAnimations, r.clipPasses, clipAnimations, dt);
    };
    systems::add(std::move(hooks));
    systems::addComponentKind("Animator", [](Object& o, const nlohmann::json& j, systems::LoadContext& ctx) {
        guarded<readAnimator>("Animator", o, j, ctx);
    });
    systems::addComponentKind("ClipAnimation", [](Object& o, const nlohmann::json& j, systems::LoadContext& ctx) {
        guarded<readClipAnimation>("ClipAnimation", o, j, ctx);
    });
    return true;
}();

}  // namespace

}  // namespace eng
