#pragma once
// The engine with a simulated clock and no window or sound, an empty asset folder and a fresh profile,
// for tests that need scene objects.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/engine.h"

namespace fixtures {

class EngineSession : public testing::Test {
protected:
    void SetUp() override {
        eng::throwOnFail();
        eng::AppConfig config;
        config.assetDir = assets.string();
        config.profileDir = profile.string();
        config.window = config.draw = config.sound = false;
        config.simulatedClock = true;
        config.seed = 1;
        ASSERT_TRUE(eng::App::init(config));
    }
    void TearDown() override {
        eng::App::shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(assets, ignored);
        std::filesystem::remove_all(profile, ignored);
    }

    static std::filesystem::path tempDir(const char* what) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (std::string("rookrun-streets-") + what + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        return pattern;
    }

    std::filesystem::path assets = tempDir("assets");
    std::filesystem::path profile = tempDir("profile");
};

}  // namespace fixtures
