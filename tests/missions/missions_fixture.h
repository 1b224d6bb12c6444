#pragma once
// The shipped game scene with its hero controller started, on a fresh profile and a simulated clock, for
// the tests of level set-up, level choice and daily challenges.

#include "../core/core_fixture.h"
#include "core/hero.h"
#include "engine/engine.h"
#include "ui/canvas_manager.h"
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
        freshProcessState();
        ASSERT_TRUE(eng::App::init(config));
        started = true;
        eng::Scenes::load(1);
        frames(2);
        eng::Object* player = eng::Object::findWithTag("Player");
        ASSERT_TRUE(player);
        h = player->get<KRX_Hero>();
        ASSERT_TRUE(h);
        KRX_GameView::bDailyChallenge = false;
    }
    // The game boots once a process; a test boots it again in the same one, so what lives for the whole
    // process starts as it would: an empty canvas registry, no map animation under way.
    static void freshProcessState() {
        CanvasManager::canvasList.clear();
        KRX_GameView::bMapButtonAnim = false;
    }
};

}  // namespace missionstest
