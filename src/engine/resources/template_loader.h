#pragma once
// Inside the engine: builds objects from template JSON (see resources.h for the format). Templates are
// cached as parked prototypes; scenes use the same reader for their root objects.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/scene/object.h"
#include "engine/systems.h"

namespace eng {

// Parses JSON or fails naming the file and the place.
nlohmann::json parseJson(const std::string& text, std::string_view file);
// Reads a file below the asset folder by its full name, uncached.
std::optional<std::string> readAssetFile(std::string_view nameWithExtension);

Object* loadTemplate(std::string_view path);
void clearTemplates();

// Builds one object and its subtree under parent (nullptr: no parent). Work that needs the whole tree
// (object references) is queued on ctx.later; the caller runs it.
Object* buildObject(const nlohmann::json& j, Object* parent, systems::LoadContext& ctx);

}  // namespace eng
