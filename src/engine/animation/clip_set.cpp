/*
 * Builds a clip set from the JSON of an ".anim.json" file, handing each entry to parseClip, and
 * looks clips up by name.
 */
#include "engine/animation/clip_set.h"

#include <nlohmann/json.hpp>

namespace eng {

AnimationClip* ClipSet::find(std::string_view name) const {
    auto it = clips.find(name);
    return it == clips.end() ? nullptr : it->second.get();
}

std::unique_ptr<ClipSet> ClipSet::parse(const nlohmann::json& json, std::string_view file) {
    auto set = std::make_unique<ClipSet>();
    if (!json.is_object() || !json.contains("clips") || !json["clips"].is_object())
        failf("{}: a clip file needs a \"clips\" object", file);
    for (const auto& [name, clip] : json["clips"].items()) set->clips[name] = parseClip(name, clip, file);
    // Without "default" the alphabetically first clip is taken, since the map is sorted; a file
    // with no clips leaves the name empty, which the next check lets through.
    set->defaultClip = json.value("default", set->clips.empty() ? std::string() : set->clips.begin()->first);
    if (!set->defaultClip.empty() && !set->find(set->defaultClip))
        failf("{}: the default clip {} is not in the file", file, set->defaultClip);
    set->playAutomatically = json.value("playAutomatically", true);
    return set;
}

}  // namespace eng
