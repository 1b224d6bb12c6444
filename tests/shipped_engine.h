#pragma once
// The engine on the shipped assets for tests: a fresh profile folder, the settings of a run with no
// window, drawing or sound, on a simulated clock, and the game scene loaded as the game loads it.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/hero.h"
#include "engine/engine.h"

namespace shipped {

// A new empty folder in the temporary folder, "rookrun-<what>-…"; its test removes it.
inline std::filesystem::path freshProfile(const char* what) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string("rookrun-") + what + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    return pattern;
}

// The settings to start the engine on the shipped assets with this profile; a size of 0 is the engine's own.
inline eng::AppConfig config(const std::filesystem::path& profile, int width = 0, int height = 0) {
    eng::AppConfig c;
    c.assetDir = ROOKRUN_TEST_ASSETS;
    c.profileDir = profile.string();
    c.window = c.draw = c.sound = false;
    c.simulatedClock = true;
    c.width = width;
    c.height = height;
    return c;
}

// Loads the game scene on the started engine and runs its first two frames, in which the hero controller
// runs its start-up; its controller, or nullptr without one.
inline KRX_Hero* loadGameScene() {
    eng::Scenes::load(1);
    for (int i = 0; i < 2; ++i) eng::App::stepFrame(1.0 / 60);
    eng::Object* player = eng::Object::findWithTag("Player");
    return player ? player->get<KRX_Hero>() : nullptr;
}

}  // namespace shipped
