// Timed routines for static code: they outlive a scene load and take their runner object with them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "../streets/engine_session.h"
#include "engine/engine.h"
#include "ui/coroutiner.h"

namespace {

namespace fs = std::filesystem;

// The counter is passed by pointer and written after each wait, so it must outlive the routine;
// the other arguments are kept by value.
eng::Routine countTicks(int* ticks, int upTo, double gap) {
    for (int i = 0; i < upTo; ++i) {
        co_await eng::wait(gap);
        ++*ticks;
    }
}

class RoutineRunner : public fixtures::EngineSession {
protected:
    void SetUp() override {
        // The scene files are written before the base SetUp so that they exist when the session
        // starts.
        fs::create_directories(assets / "Scenes");
        std::ofstream(assets / "Scenes/index.json") << R"(["Scenes/one", "Scenes/two"])";
        std::ofstream(assets / "Scenes/one.scene.json") << R"({"objects": [{"name": "First"}]})";
        std::ofstream(assets / "Scenes/two.scene.json") << R"({"objects": [{"name": "Second"}]})";
        EngineSession::SetUp();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) eng::App::stepFrame(0.1);
    }
};

TEST_F(RoutineRunner, ARoutineOutlivesASceneLoadAndItsObjectGoesWhenItEnds) {
    int ticks = 0;
    Coroutiner::StartCoroutine(countTicks(&ticks, 5, 0.25));
    // 0.2 s pass before the load and the first tick is due at 0.25 s, so the routine is still
    // waiting when the scene changes.
    frames(2);
    EXPECT_NE(eng::Object::find("Coroutiner"), nullptr);
    eng::Scenes::load(1);
    frames(2);
    ASSERT_NE(eng::Object::find("Second"), nullptr);
    EXPECT_NE(eng::Object::find("Coroutiner"), nullptr);
    // Five waits of 0.25 s need at least 1.25 s; the cap of 30 frames ends the test if ticks stop
    // coming.
    for (int i = 0; i < 30 && ticks < 5; ++i) frames(1);
    EXPECT_EQ(ticks, 5);
    frames(2);
    EXPECT_EQ(eng::Object::find("Coroutiner"), nullptr);
}

}  // namespace
