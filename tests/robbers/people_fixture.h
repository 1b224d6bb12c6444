/*
 * SetUp starts the engine on a fresh profile and builds the controller by hand, leaving the model
 * pools for each test to fill, and TearDown shuts the engine down and deletes the profile.
 */
#pragma once
// A hero controller on "Player" with the shipped people and thirteen hero rows, without the start-up
// and without running frames, for the character selection, shadows and see-through drawing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../shipped_engine.h"
#include "core/constants.h"
#include "core/data_tables.h"
#include "core/hero.h"
#include "engine/engine.h"
#include "streets/path_info.h"

namespace fixtures {

class People : public testing::Test {
protected:
    void SetUp() override {
        eng::throwOnFail();
        profile = shipped::freshProfile("people");
        eng::AppConfig config = shipped::config(profile);
        config.seed = 1;
        // If the engine does not start, SetUp ends here with hero still null; gtest then skips the
        // test body but still runs TearDown.
        ASSERT_TRUE(eng::App::init(config));
        eng::Object* playerObject = eng::Object::create("Player");
        playerObject->tag = "Player";
        hero = playerObject->add<KRX_Hero>();
        hero->PlayerObj = std::make_shared<KRX_PathInfo>(std::vector<StreetPath>{});
        hero->pHeroData.assign(13, KRX_HeroData());
        KRX_Hero::Character_DisplayOrder = KRX_DataTables::kCharacterDisplayOrder;
        eng::Object* voice = eng::Object::create("Voice");
        hero->_AudioSource5 = voice->add<eng::AudioSource>();
    }
    void TearDown() override {
        // These pointers are static, so without the reset they would reach the next test still
        // naming this session's objects.
        KRX_Hero::Hero_shadow_projector = nullptr;
        KRX_Hero::Hero_shadow_projector1 = nullptr;
        KRX_Hero::AI_shadow_projector = nullptr;
        eng::App::shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(profile, ignored);
    }

    // Call HeroCharInstantiation first: it fills the pool, and the index is not checked here.
    eng::Object& model(int heroNumber) const { return *hero->HeroCharacters_Low[size_t(heroNumber)].get(); }
    static eng::Object* under(eng::Object& o, const char* path) {
        eng::Transform* t = o.transform().find(path);
        return t ? &t->object() : nullptr;
    }

    std::filesystem::path profile;
    KRX_Hero* hero = nullptr;
};

}  // namespace fixtures
