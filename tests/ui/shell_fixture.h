#pragma once
// The game scene booted on the shipped assets, for the tests of the screen shell: the hero controller has run
// its start-up, so the game view exists with every canvas created and bound.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../fresh_process.h"
#include "../phone_shapes.h"
#include "../shipped_engine.h"
#include "core/hero.h"
#include "engine/engine.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

class ShellTest : public testing::Test {
protected:
    static std::filesystem::path tempDir(const char* what) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (std::string("rookrun-shell-") + what + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        return pattern;
    }
    void boot() {
        eng::throwOnFail();
        config.assetDir = ROOKRUN_TEST_ASSETS;
        config.profileDir = profile.string();
        config.window = config.draw = config.sound = false;
        config.simulatedClock = true;
        config.seed = 1;
        if (config.startUtc == 0) config.startUtc = 1735689600;  // 2025-01-01 00:00 UTC
        ASSERT_TRUE(eng::App::init(config));
        started = true;
        hero = shipped::loadGameScene();
        ASSERT_TRUE(hero);
        view = hero->object().get<KRX_GameView>();
        ASSERT_TRUE(view);
    }
    void bootAt(const PhoneShape& shape) {
        config.width = shape.w;
        config.height = shape.h;
        boot();
    }
    void frames(int n, double seconds = 1.0 / 60) {
        for (int i = 0; i < n; ++i) eng::App::stepFrame(seconds);
    }
    void seconds(double s) { frames(int(s * 60 + 0.5)); }
    // The boot's robbery scene ends on the home screen, where a player can first choose anything.
    void untilHome() {
        for (int i = 0; i < 1200 && KRX_GameView::nScreenMode != Screen_HomeScreen; ++i) frames(1);
        ASSERT_EQ(KRX_GameView::nScreenMode, Screen_HomeScreen);
    }
    // Ends the game as its process ends: a boot after it starts as in a new process, on the same profile.
    void endGame() {
        freshprocess::reset();
        started = false;
    }
    static bool shown(const eng::Ref<eng::Object>& o) { return o && o->activeInHierarchy(); }
    void TearDown() override {
        if (started) eng::App::shutdown();
        std::error_code ec;
        std::filesystem::remove_all(profile, ec);
    }

    eng::AppConfig config;
    std::filesystem::path profile = tempDir("profile");
    bool started = false;
    KRX_Hero* hero = nullptr;
    KRX_GameView* view = nullptr;
};
