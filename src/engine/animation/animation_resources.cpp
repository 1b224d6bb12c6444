// How animator controllers ("Controller/hero" is Controller/hero.ctrl.json) and popup clip files
// ("Anim/popup" is Anim/popup.anim.json) are found by resource path.

#include <nlohmann/json.hpp>

#include "engine/animation/clip_set.h"
#include "engine/animation/controller.h"
#include "engine/resources/resources.h"
#include "engine/systems.h"

namespace eng {

namespace {

// An absent file gives an empty optional, which both loaders below turn into a null resource,
// while text that is there but doesn't parse goes to failf with the file name and the parser's
// message.
std::optional<nlohmann::json> readJson(const std::string& file) {
    auto text = Resources::text(file);
    if (!text) return std::nullopt;
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        failf("{}: not valid JSON: {}", file, e.what());
    }
}

// The full file name goes into the parser along with the JSON, and resourceClip is handed over as
// the function that resolves clip paths.
std::unique_ptr<Tracked> loadController(std::string_view path) {
    std::string file = std::string(path) + ".ctrl.json";
    auto json = readJson(file);
    if (!json) return nullptr;
    return AnimatorController::parse(*json, file, AnimatorController::resourceClip);
}

std::unique_ptr<Tracked> loadClips(std::string_view path) {
    std::string file = std::string(path) + ".anim.json";
    auto json = readJson(file);
    if (!json) return nullptr;
    return ClipSet::parse(*json, file);
}

// The initialiser runs for its side effect: static initialisation registers both loaders, with no
// call from elsewhere.
const bool registered = [] {
    systems::addResourceLoader(systems::ResourceKind::Controller, loadController);
    systems::addResourceLoader(systems::ResourceKind::Clips, loadClips);
    return true;
}();

}  // namespace

}  // namespace eng
