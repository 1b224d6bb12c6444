#pragma once
// A small engine for tests: a temporary asset folder holding the given files, a fresh profile, a
// simulated clock and no window. Each test starts as in a process of its own (fresh_process.h).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/engine.h"

namespace enginetest {

namespace fs = std::filesystem;

inline fs::path makeTempDir(const char* what) {
    std::string pattern = (fs::temp_directory_path() / (std::string("rookrun-") + what + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    return pattern;
}

inline void writeFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

class EngineTest : public ::testing::Test {
protected:
    fs::path assets = makeTempDir("assets");
    fs::path profile = makeTempDir("profile");

    // Starts the engine with these asset files (name with extension -> contents), on a screen of this size
    // (0: the engine's own).
    void start(const std::map<std::string, std::string>& files = {}, int width = 0, int height = 0) {
        eng::throwOnFail();
        for (auto& [name, text] : files) writeFile(assets / name, text);
        eng::AppConfig c;
        c.assetDir = assets.string();
        c.profileDir = profile.string();
        c.window = false;
        c.draw = false;
        c.sound = false;
        c.simulatedClock = true;
        c.seed = 1;
        c.width = width;
        c.height = height;
        ASSERT_TRUE(eng::App::init(c));
        started = true;
    }
    // Runs frames of the given length (default: a 60th of a second).
    void frames(int n, double seconds = 1.0 / 60) {
        for (int i = 0; i < n; ++i) eng::App::stepFrame(seconds);
    }
    void TearDown() override {
        if (started) eng::App::shutdown();
        std::error_code ec;
        fs::remove_all(assets, ec);
        fs::remove_all(profile, ec);
    }
    bool started = false;
};

}  // namespace enginetest
