#pragma once
// A small engine for the foundation's tests: a temporary asset folder, a fresh profile, a simulated clock,
// no window and no sound, and a hero controller on an object tagged "Player" whose start-up has not run.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "../fresh_process.h"
#include "core/hero.h"
#include "engine/engine.h"

namespace coretest {

namespace fs = std::filesystem;

inline fs::path makeTempDir(const char* what) {
    std::string pattern = (fs::temp_directory_path() / (std::string("rookrun-core-") + what + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    return pattern;
}

inline std::string readSource(const std::string& relative) {
    std::ifstream in(std::string(ROOKRUN_SOURCE_DIR) + "/" + relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class CoreTest : public ::testing::Test {
protected:
    fs::path assets = makeTempDir("assets");
    fs::path profile = makeTempDir("profile");
    eng::AppConfig config;

    // Starts the engine with these asset files (name with extension -> contents).
    void start(const std::map<std::string, std::string>& files = {}) {
        eng::throwOnFail();
        for (auto& [name, text] : files) {
            fs::create_directories((assets / name).parent_path());
            std::ofstream(assets / name, std::ios::binary) << text;
        }
        config.assetDir = assets.string();
        config.profileDir = profile.string();
        config.window = false;
        config.draw = false;
        config.sound = false;
        config.simulatedClock = true;
        if (config.startUtc == 0) config.startUtc = 1735689600;  // 2025-01-01 00:00 UTC
        config.seed = 1;
        ASSERT_TRUE(eng::App::init(config));
        started = true;
    }
    // Ends the engine and starts it again on the same profile, as a restart of the game does: in a new
    // process, with only what the profile kept.
    void restart() {
        freshprocess::reset();
        ASSERT_TRUE(eng::App::init(config));
    }
    void frames(int n, double seconds = 1.0 / 60) {
        for (int i = 0; i < n; ++i) eng::App::stepFrame(seconds);
    }
    KRX_Hero& hero() {
        if (!hero_) {
            eng::Object* player = eng::Object::create("Player");
            player->tag = "Player";
            hero_ = player->add<KRX_Hero>();
            // Disabled, the controller never runs its start-up sequence; its calls by name still run.
            hero_->setEnabled(false);
        }
        return *hero_;
    }
    void TearDown() override {
        if (started) eng::App::shutdown();
        std::error_code ec;
        fs::remove_all(assets, ec);
        fs::remove_all(profile, ec);
    }
    bool started = false;

private:
    eng::Ref<KRX_Hero> hero_;
};

}  // namespace coretest
