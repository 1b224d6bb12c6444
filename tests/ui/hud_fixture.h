/*
 * Starts the engine without window, drawing or sound for each test and shuts it down afterwards.
 * Time moves only when a test steps a frame, and the random seed is fixed, so runs repeat exactly.
 * Derived fixtures call this SetUp before their own work and this TearDown after it, since objects
 * can be created only while the engine is up.
 */
#pragma once
// A booted engine with a hero controller that has run no start-up, and helpers that make bare widgets, for
// the tests of the run HUD and its popups.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/hero.h"
#include "engine/engine.h"
#include "missions/missions.h"
#include "streets/path_info.h"
#include "ui/game_view.h"

inline std::filesystem::path hudTempDir(const char* what) {
    // mkdtemp replaces the six X characters in place, so `pattern` holds the real folder name once
    // it returns.
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string("rookrun-hud-") + what + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    return pattern;
}

class HudFixture : public testing::Test {
protected:
    explicit HudFixture(bool shippedAssets = false) : shippedAssets_(shippedAssets) {}
    void SetUp() override {
        // Set before init so that it already applies while the engine starts.
        eng::throwOnFail();
        eng::AppConfig config;
        // By default the assets come from an empty temporary folder, so a test sees only the
        // objects it creates itself.
        config.assetDir = shippedAssets_ ? std::string(ROOKRUN_TEST_ASSETS) : assets.string();
        config.profileDir = profile.string();
        config.window = config.draw = config.sound = false;
        config.simulatedClock = true;
        config.seed = 1;
        ASSERT_TRUE(eng::App::init(config));
        eng::Object* player = eng::Object::create("Player");
        hero = player->add<KRX_Hero>();
        hero->setEnabled(false);  // no start-up: the tests set what they need
        // An empty path and fresh mission data stand ready because the hero's own start-up, which
        // is switched off, does not run.
        hero->PlayerObj = std::make_shared<KRX_PathInfo>(std::vector<StreetPath>{});
        hero->pMissionData = std::make_shared<KRX_Missions>();
        KRX_GameView::pHero = hero;
    }
    void TearDown() override {
        // The static pointer is cleared before shutdown, as it would otherwise point to a
        // destroyed hero.
        KRX_GameView::pHero = nullptr;
        eng::App::shutdown();
        // With an error code remove_all reports failure instead of throwing, so a leftover folder
        // does not fail a test.
        std::error_code ignored;
        std::filesystem::remove_all(assets, ignored);
        std::filesystem::remove_all(profile, ignored);
    }
    template <class T>
    T* widget(const std::string& name) {
        eng::Object* o = eng::Object::create(name);
        o->add<eng::RectTransform>();
        return o->add<T>();
    }
    // Stores the new widget in the caller's field, so code under test that reads the field finds
    // it, and returns it for direct use.
    eng::Text* text(eng::Ref<eng::Text>& field, const std::string& name) {
        field = widget<eng::Text>(name);
        return field;
    }
    eng::Image* image(eng::Ref<eng::Image>& field, const std::string& name) {
        field = widget<eng::Image>(name);
        return field;
    }
    eng::RectTransform* rect(eng::Ref<eng::RectTransform>& field, const std::string& name) {
        eng::Object* o = eng::Object::create(name);
        field = o->add<eng::RectTransform>();
        return field;
    }
    static float now() { return static_cast<float>(eng::Time::time()); }
    KRX_Missions& mission() { return *hero->pMissionData; }

    bool shippedAssets_ = false;
    std::filesystem::path assets = hudTempDir("assets");
    std::filesystem::path profile = hudTempDir("profile");
    KRX_Hero* hero = nullptr;
};
