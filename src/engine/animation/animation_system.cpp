// The frame's animation pass and the animation components that templates can name.
//   {"type":"Animator","controller":"Controller/hero","speed":1,"applyRootMotion":false,"enabled":true,
//    "overrides":{"ButtonOnPressAnim":"Anim/buttons#Pressed"}}
//   {"type":"ClipAnimation","clips":"Anim/popup","default":"PopupOpen","playAutomatically":true}

#include <nlohmann/json.hpp>

#include "engine/animation/animation_registry.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_animation.h"
#include "engine/animation/clip_set.h"
#include "engine/animation/controller.h"
#include "engine/resources/resources.h"
#include "engine/systems.h"

namespace eng {

AnimationRegistry& animationRegistry() {
    static AnimationRegistry registry;
    return registry;
}

bool liveInScene(const Object& o) {
    if (!o.activeInHierarchy()) return false;
    for (const Object* p = &o; p; p = p->parent())
        if (p->isTemplate()) return false;
    return true;
}

namespace {

// Steps a snapshot: clip events and popups create and destroy animated objects while the pass runs.
template <class T>
void advanceAll(const std::vector<T*>& live, float dt) {
    std::vector<Ref<T>> snapshot(live.begin(), live.end());
    for (const Ref<T>& ref : snapshot) {
        T* item = ref.get();
        if (!item || !liveInScene(item->object()) || item->object().isPendingDestroy()) continue;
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
        advanceAll(animationRegistry().animators, dt);
        advanceAll(animationRegistry().clipAnimations, dt);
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
