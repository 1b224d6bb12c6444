// The animator's state machine on a small controller: the hero's run, jump and a looping idle.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/animation/controller.h"

namespace {

using eng::AnimatorController;
using eng::ClipEvent;
using eng::StateMachine;

// The "*" transitions apply from any state and stay true for as long as AnimState keeps its value.
// Jump leaves by its exit time, without a parameter. Running lasts half a second, so its time runs
// at two passes a second at speed 1.
const char* kHeroController = R"({
  "parameters": {"AnimState": {"int": 0}, "Isgameover": {"bool": false}, "RunSpeed": {"float": 1}},
  "layers": [{
    "name": "Base", "default": "Idle",
    "states": {
      "Idle":    {"length": 1, "loop": true, "events": [{"time": 0.25, "function": "AnimEvent", "int": 7}]},
      "Running": {"length": 0.5, "loop": true, "speedParameter": "RunSpeed",
                  "events": [{"time": 0.5, "function": "Step", "int": 1}]},
      "Jump":    {"length": 1, "events": [{"time": 0.3, "function": "AnimEvent", "int": 3},
                                          {"time": 0.9, "function": "AnimEvent", "int": 2}]},
      "Fall":    {"length": 1}
    },
    "transitions": [
      {"from": "*", "to": "Running", "duration": 0.2, "conditions": [["AnimState", "==", 1]]},
      {"from": "*", "to": "Jump", "duration": 0.1, "conditions": [["AnimState", "==", 2]]},
      {"from": "Jump", "to": "Running", "duration": 0, "exitTime": 1},
      {"from": "Running", "to": "Fall", "conditions": [["Isgameover"]]}
    ]}]
})";

// The state machine is built on the controller, which is declared first and so destroyed last.
// Fired events pile up over all runs until a test clears them.
struct Machine {
    std::unique_ptr<AnimatorController> controller;
    std::unique_ptr<StateMachine> machine;
    std::vector<ClipEvent> fired;

    explicit Machine(const char* json = kHeroController) {
        eng::throwOnFail();
        // No clip lookup is needed, because the states in these controllers give their length
        // directly.
        controller = AnimatorController::parse(nlohmann::json::parse(json), "Controller/hero", nullptr);
        machine = std::make_unique<StateMachine>(*controller);
    }
    // Integers and booleans are set through the same float, so 1 stands for true.
    void set(const char* name, float v) { machine->setParameter(controller->findParameter(name), v); }
    // The speed scales every step, and 0 freezes the machine while it is still being advanced. The
    // number of steps rounds up: 1 s at 0.3 takes four steps, 1.2 s.
    void run(float seconds, float step = 0.02f, float speed = 1) {
        for (float t = 0; t < seconds - 1e-6f; t += step) machine->advance(step, speed, fired);
    }
    std::string current() const { return name(machine->current(0).state); }
    std::string next() const { return name(machine->next(0).state); }
    // A negative index stands for no state and gives an empty name, before it could be used to
    // index the list. Names are looked up in layer 0, so other layers are compared by index.
    std::string name(int state) const { return state < 0 ? "" : controller->layers[0].states[size_t(state)].name; }
    int state(const char* n) const { return controller->layers[0].find(n); }
    int count(const char* function, int argument) const {
        int n = 0;
        for (const auto& e : fired) n += e.function == function && e.argument == argument;
        return n;
    }
};

TEST(AnimatorStateMachine, AParameterPushedEveryFrameDoesNotRestartItsClip) {
    Machine m;
    for (int frame = 0; frame < 50; ++frame) {
        // The condition holds on every frame, also while Running is already playing, so the
        // transition from any state must not enter its own target again.
        m.set("AnimState", 1);
        m.run(0.02f);
    }
    EXPECT_EQ(m.current(), "Running");
    EXPECT_FALSE(m.machine->inTransition(0));
    // One second in, 0.2 s of it fading in: 0.8 s of a 0.5 s clip is 1.6 passes, never restarted.
    EXPECT_NEAR(m.machine->current(0).time, 1.6f + 0.2f / 0.5f, 0.05f);
}

TEST(AnimatorStateMachine, DuringATransitionTheCurrentStateIsStillTheSource) {
    Machine m;
    m.run(0.3f);
    m.set("AnimState", 2);
    // 0.04 s is inside the 0.1 s fade. The next run brings it to 0.14 s, so the fade is over and
    // Jump is current.
    m.run(0.04f);
    EXPECT_EQ(m.current(), "Idle");
    EXPECT_EQ(m.next(), "Jump");
    EXPECT_TRUE(m.machine->inTransition(0));
    m.run(0.1f);
    EXPECT_EQ(m.current(), "Jump");
    EXPECT_FALSE(m.machine->inTransition(0));
    // Entered at 0 when the fade began, not where Idle was.
    EXPECT_NEAR(m.machine->current(0).time, 0.12f, 0.03f);
}

TEST(AnimatorStateMachine, PlayingAStateFromAFractionCancelsTheTransition) {
    Machine m;
    m.set("AnimState", 2);
    m.run(0.04f);
    ASSERT_TRUE(m.machine->inTransition(0));
    // AnimState is still 2, so the results are read before another advance could test the
    // transitions again.
    m.machine->play(0, m.state("Running"), 0.35f);
    EXPECT_FALSE(m.machine->inTransition(0));
    EXPECT_EQ(m.current(), "Running");
    EXPECT_FLOAT_EQ(m.machine->current(0).time, 0.35f);
}

TEST(AnimatorStateMachine, PlayingTheCurrentStateWithoutAFractionKeepsItsTime) {
    Machine m;
    m.run(0.5f);
    float before = m.machine->current(0).time;
    // A negative fraction means none was given: the current state goes on from where it is, while
    // a different state starts at 0.
    m.machine->play(0, m.state("Idle"), -1);
    EXPECT_FLOAT_EQ(m.machine->current(0).time, before);
    m.machine->play(0, m.state("Jump"), -1);
    EXPECT_FLOAT_EQ(m.machine->current(0).time, 0);
}

TEST(AnimatorStateMachine, EventsFireOnceAPass) {
    Machine m;
    m.run(3.0f, 0.05f);  // three passes of the looping idle
    EXPECT_EQ(m.count("AnimEvent", 7), 3);
    m.fired.clear();
    // Four steps of 0.3 go from about 3.0 to 4.2 passes. They cross 3.25 but do not reach 4.25, so
    // a single event is due.
    m.run(1.0f, 0.3f);  // big steps still fire each pass once
    EXPECT_EQ(m.count("AnimEvent", 7), 1);
}

TEST(AnimatorStateMachine, NoEventFiresBeforeTheStartFraction) {
    Machine m;
    m.machine->play(0, m.state("Jump"), 0.5f);
    m.run(0.45f);
    EXPECT_EQ(m.count("AnimEvent", 3), 0);  // at 0.3, before where it started
    EXPECT_EQ(m.count("AnimEvent", 2), 1);  // at 0.9
}

TEST(AnimatorStateMachine, AnEventAtTheStartFractionFires) {
    Machine m;
    // The stretch a step covers includes its starting point, otherwise an event placed exactly at
    // the start fraction would be lost.
    m.machine->play(0, m.state("Jump"), 0.3f);
    m.run(0.02f);
    EXPECT_EQ(m.count("AnimEvent", 3), 1);
}

TEST(AnimatorStateMachine, NoEventFiresWhileFrozen) {
    Machine m;
    // The start lies just below the event at 0.3. Fifty frozen steps must not creep over it, and
    // then one step of 0.02 at full speed reaches 0.31 and fires it.
    m.machine->play(0, m.state("Jump"), 0.29f);
    m.run(1.0f, 0.02f, 0.0f);
    EXPECT_TRUE(m.fired.empty());
    EXPECT_FLOAT_EQ(m.machine->current(0).time, 0.29f);
    m.run(0.02f);
    EXPECT_EQ(m.count("AnimEvent", 3), 1);
}

TEST(AnimatorStateMachine, AStateSpeedParameterScalesItsTime) {
    Machine m;
    m.machine->play(0, m.state("Running"), 0);
    m.set("RunSpeed", 0.5f);
    m.run(0.5f);
    // 0.5 s at speed 0.5 is 0.25 s of a 0.5 s clip, half a pass. Without the parameter it would be
    // a whole one.
    EXPECT_NEAR(m.machine->current(0).time, 0.5f, 1e-4f);
}

TEST(AnimatorStateMachine, ExitTimeLeavesAFinishedClipAndConditionsGateOthers) {
    Machine m;
    m.machine->play(0, m.state("Jump"), 0);
    // This stops at 0.98, just short of the exit time of 1. The next two steps pass it, and with a
    // duration of 0 Running is current at once.
    m.run(0.98f);
    EXPECT_EQ(m.current(), "Jump");
    m.run(0.04f);
    EXPECT_EQ(m.current(), "Running");
    m.set("Isgameover", 1);
    m.run(0.02f);
    // The transition to Fall gives no duration, and one step is enough to make it current.
    EXPECT_EQ(m.current(), "Fall");
}

TEST(AnimatorStateMachine, ResetReturnsToTheDefaultStateAndParameters) {
    Machine m;
    m.set("AnimState", 2);
    // Long enough to be fully in Jump, so the reset has a state, a time and a parameter to put
    // back.
    m.run(0.5f);
    m.machine->reset();
    EXPECT_EQ(m.current(), "Idle");
    EXPECT_FLOAT_EQ(m.machine->current(0).time, 0);
    EXPECT_EQ(m.machine->parameter(m.controller->findParameter("AnimState")), 0);
    EXPECT_FALSE(m.machine->inTransition(0));
}

TEST(AnimatorStateMachine, ASecondLayerRunsOnItsOwn) {
    Machine m(R"({"layers":[
        {"default":"A","states":{"A":{"length":1,"loop":true}}},
        {"default":"Wave","weight":0.5,"states":{"Wave":{"length":2,"loop":true},"Still":{"length":1}}}]})");
    // State indexes belong to their layer, so the index has to be looked up in the layer it is
    // played on.
    int still = m.controller->layers[1].find("Still");
    m.machine->play(1, still, 0);
    m.run(0.5f);
    EXPECT_EQ(m.machine->current(1).state, still);
    EXPECT_NEAR(m.machine->current(0).time, 0.5f, 1e-4f);
    // Still lasts 1 s, so half a second is 0.5. Wave, which lasts 2 s, would stand at 0.25.
    EXPECT_NEAR(m.machine->current(1).time, 0.5f, 1e-4f);
}

TEST(AnimatorControllerFile, MistakesAreNamedWithTheFile) {
    // In order: a transition to an unknown state, an unknown parameter, an unknown operator, a
    // default state that does not exist, no layers, a clip that cannot be found, and a speed that
    // is no number.
    const char* broken[] = {
        R"({"layers":[{"states":{"A":{}},"transitions":[{"from":"A","to":"Nowhere","exitTime":1}]}]})",
        R"({"layers":[{"states":{"A":{}},"transitions":[{"to":"A","conditions":[["Missing","==",1]]}]}]})",
        R"({"parameters":{"P":{"int":0}},"layers":[{"states":{"A":{}},
            "transitions":[{"to":"A","conditions":[["P","=~",1]]}]}]})",
        R"({"layers":[{"default":"Absent","states":{"A":{}}}]})",
        R"({"layers":[]})",
        R"({"layers":[{"states":{"A":{"clip":"Models/none#Run"}}}]})",
        R"({"layers":[{"states":{"A":{"speed":"fast"}}}]})",
    };
    eng::throwOnFail();
    for (const char* json : broken) {
        try {
            // With no lookup given, the clip named in one of the cases cannot be resolved. The
            // catch takes EngineError alone, so a wrong JSON type must also arrive as that error,
            // with the file's name in it.
            AnimatorController::parse(nlohmann::json::parse(json), "Controller/broken", nullptr);
            ADD_FAILURE() << "accepted " << json;
        } catch (const eng::EngineError& e) {
            EXPECT_NE(e.message.find("Controller/broken"), std::string::npos) << e.message;
        }
    }
}

}  // namespace
