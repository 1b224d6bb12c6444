#pragma once
// The shipped game scene with its hero controller started, on a fresh profile and a simulated clock, for
// the tests of level set-up, level choice and daily challenges.

#include "../core/core_fixture.h"
#include "../shipped_engine.h"
#include "core/hero.h"
#include "engine/engine.h"
#include "ui/game_view.h"

namespace missionstest {

class GameScene : public coretest::CoreTest {
protected:
    KRX_Hero* h = nullptr;

    void SetUp() override {
        config.assetDir = ROOKRUN_TEST_ASSETS;
        eng::throwOnFail();
        config.profileDir = profile.string();
        config.window = false;
        config.draw = false;
        config.sound = false;
        config.simulatedClock = true;
        config.startUtc = 1735689600;  // 2025-01-01 00:00 UTC
        config.seed = 1;
        ASSERT_TRUE(eng::App::init(config));
        started = true;
        h = shipped::loadGameScene();
        ASSERT_TRUE(h);
        KRX_GameView::bDailyChallenge = false;
    }
};

}  // namespace missionstest
