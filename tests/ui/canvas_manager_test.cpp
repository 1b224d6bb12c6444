/*
 * Fills the CanvasManager with hidden canvases and checks how it switches them, reports them and
 * refuses indices without a canvas. A canvas is addressed by the position at which it was added,
 * so the fixture adds them in index order to a list that must start empty. HookCounter, attached
 * to a canvas, counts the show and hide hooks that a switch sets off.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../streets/engine_session.h"
#include "engine/engine.h"
#include "ui/canvas_manager.h"

namespace {

// Counts its canvas's show and hide hooks.
class HookCounter : public eng::Behaviour {
    ENG_BEHAVIOUR(HookCounter)
public:
    static void describe(eng::Describer<HookCounter>&) {}
    int shownCount = 0, hiddenCount = 0;
    void shown() override { ++shownCount; }
    void hidden() override { ++hiddenCount; }
};

class CanvasRegistry : public fixtures::EngineSession {
protected:
    void SetUp() override {
        EngineSession::SetUp();
        // Slots run from 0 to HandTapCanvas inclusive; FPSCanvas gets none, which the tests of
        // refused indices rely on.
        for (int i = 0; i <= HandTapCanvas; ++i) {
            eng::Object* canvas = eng::Object::create("Canvas" + std::to_string(i));
            canvas->setActive(false);
            CanvasManager::addCanvas(canvas);
        }
    }
};

}  // namespace

ENG_REGISTER(HookCounter)

TEST_F(CanvasRegistry, HidingAHiddenCanvasRunsItsShowAndHideHooksOnce) {
    eng::Object* powers = CanvasManager::getCanvas(SpecialPowerShowingCanvas);
    HookCounter* hooks = powers->add<HookCounter>();
    CanvasManager::enableCanvas(SpecialPowerShowingCanvas, false);
    EXPECT_FALSE(CanvasManager::isCanvasEnabled(SpecialPowerShowingCanvas));
    // Hiding turns the canvas on first and then off, so hide hooks run even if it was never
    // visible.
    EXPECT_EQ(hooks->shownCount, 1);
    EXPECT_EQ(hooks->hiddenCount, 1);

    CanvasManager::enableCanvas(CountDownCanvas, true);
    HookCounter* countDown = CanvasManager::getCanvas(CountDownCanvas)->add<HookCounter>();
    // The counter joins a canvas that is already visible, so its count is taken as a baseline
    // instead of being assumed zero.
    const int shownBefore = countDown->shownCount;
    CanvasManager::enableCanvas(CountDownCanvas, true);  // already visible: no hook runs
    EXPECT_EQ(countDown->shownCount, shownBefore);
    EXPECT_EQ(countDown->hiddenCount, 0);
}

TEST_F(CanvasRegistry, ACanvasUnderAHiddenParentIsNotEnabledAndBadIndicesAreRefused) {
    eng::Object* parent = eng::Object::create("Parent");
    CanvasManager::getCanvas(ChaseGameCanvas)->transform().setParent(&parent->transform());
    CanvasManager::enableCanvas(ChaseGameCanvas, true);
    // The canvas itself stays switched on; the answer has to take its parents into account.
    parent->setActive(false);
    EXPECT_FALSE(CanvasManager::isCanvasEnabled(ChaseGameCanvas));
    EXPECT_FALSE(CanvasManager::isCanvasEnabled(FPSCanvas));
    EXPECT_FALSE(CanvasManager::isCanvasEnabled(-1));
    EXPECT_EQ(CanvasManager::getCanvas(FPSCanvas), nullptr);
    CanvasManager::enableCanvas(FPSCanvas, true);  // nothing to show; no failure either
}

TEST_F(CanvasRegistry, AMissingCanvasIsNotRegistered) {
    const size_t before = CanvasManager::canvasList.size();
    // A null that took a slot would shift the index of every canvas added after it.
    CanvasManager::addCanvas(nullptr);
    EXPECT_EQ(CanvasManager::canvasList.size(), before);
}
