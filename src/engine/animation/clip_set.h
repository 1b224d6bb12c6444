#pragma once
// The clips of one ".anim.json" file (format in clip_animation.h), by name, with the file's default clip
// and whether a popup plays it when shown.

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/animation_clip.h"

namespace eng {

class ClipSet : public Tracked {
public:
    std::map<std::string, std::unique_ptr<AnimationClip>, std::less<>> clips;
    std::string defaultClip;
    bool playAutomatically = true;

    AnimationClip* find(std::string_view name) const;  // nullptr when absent
    // Fails naming the file and the clip at fault.
    static std::unique_ptr<ClipSet> parse(const nlohmann::json& json, std::string_view file);
};

}  // namespace eng
