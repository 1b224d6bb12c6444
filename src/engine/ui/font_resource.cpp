// Font resources: "Fonts/NAME.font.json" names font files from Debian's packages, the main face first and
// then fallbacks. A relative file name is taken from the asset folder.

#include <filesystem>

#include "engine/resources/resources.h"
#include "engine/systems.h"
#include "engine/ui/font_face.h"
#include "engine/ui/ui.h"

namespace eng {

namespace {

std::string located(const std::string& file) {
    const std::filesystem::path p(file);
    return p.is_absolute() ? file : (std::filesystem::path(Resources::root()) / p).string();
}

std::shared_ptr<void> loadFont(std::string_view path) {
    const std::string file = std::string(path) + ".font.json";
    const std::optional<std::string> text = Resources::text(file);
    if (!text) return nullptr;
    auto font = std::make_shared<Font>();
    font->name = std::string(path);
    try {
        const nlohmann::json j = nlohmann::json::parse(*text);
        font->files.push_back(located(j.at("file").get<std::string>()));
        if (auto it = j.find("fallback"); it != j.end())
            for (const auto& f : *it) font->files.push_back(located(f.get<std::string>()));
    } catch (const nlohmann::json::exception& e) {
        failf("{}: malformed font: {}", file, e.what());
    }
    for (const std::string& face : font->files)
        if (!std::filesystem::exists(face)) failf("{}: font file missing: {}", file, face);
    ui::faceOf(*font);
    return font;
}

const bool registered = [] {
    systems::addResourceLoader(systems::ResourceKind::Font, loadFont);
    return true;
}();

}  // namespace

}  // namespace eng
