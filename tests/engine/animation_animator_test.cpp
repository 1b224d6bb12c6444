// The Animator component on objects: joints posed from clips and blended through cross-fades, clip
// overrides, events delivered to the object's behaviours, and the reset that deactivating brings.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/animation/clip_set.h"
#include "engine/animation/controller.h"
#include "engine/engine.h"
#include "model_fixture.h"

namespace {

using eng::Vec3;

// Records the clip events it receives; may hide its object on one of them.
class EventCatcher : public eng::Behaviour {
    ENG_BEHAVIOUR(EventCatcher)
public:
    std::vector<int> received;
    // No event in these controllers carries -1, so by default the catcher records codes and never
    // hides its object.
    int hideOn = -1;
    void animEvent(int code) {
        received.push_back(code);
        // This runs while the event is still being delivered. The code is recorded first, so the
        // event that hides the object is itself in the received list.
        if (code == hideOn) object().setActive(false);
    }
    // The string must match the "function" value in the controller's events, since the controller
    // knows the handler by that name and not by the C++ method.
    static void describe(eng::Describer<EventCatcher>& d) { d.method("AnimEvent", &EventCatcher::animEvent); }
};
ENG_REGISTER(EventCatcher)

const char* kRigController = R"({
  "parameters": {"AnimState": {"int": 0}},
  "layers": [{"default": "Idle", "states": {
      "Idle": {"length": 1, "loop": true},
      "Running": {"clip": "Models/rig#Run", "loop": true},
      "Hold": {"clip": "Anim/rig#Hold"},
      "Jump": {"length": 1, "events": [{"time": 0.2, "function": "AnimEvent", "int": 3},
                                       {"time": 0.4, "function": "AnimEvent", "int": 2}]}},
    "transitions": [{"from": "*", "to": "Jump", "duration": 0.1, "conditions": [["AnimState", "==", 2]]}]}]
})";

// Hold pins the hips at x -1, y 0, so any height seen in a test comes from another clip. Stride
// moves them from z 0 to 2 and from y 0 to 0.5 in one second, which makes every expected value a
// simple multiple of the time.
const char* kHoldClips = R"({"clips": {"Hold": {"length": 1, "curves": [
    {"path": "Armature/Hips", "property": "position", "keys": [[0, [-1, 0, 0]], [1, [-1, 0, 0]]]}]},
  "Stride": {"length": 1, "curves": [
    {"path": "Armature/Hips", "property": "position", "keys": [[0, [-1, 0, 0]], [1, [-1, 0.5, 2]]]}]}}})";

class AnimatorOnObjects : public ::testing::Test {
protected:
    // The order matters: the controller's clip lookup reads the model and the clip set, so both
    // are loaded before it is parsed, and the hips joint can be found only after the model has
    // been instantiated under the rig.
    void SetUp() override {
        eng::throwOnFail();
        model = eng::Model::load(modeltest::riggedQuadGlb(), "Models/rig.glb");
        clips = eng::ClipSet::parse(nlohmann::json::parse(kHoldClips), "Anim/rig.anim.json");
        // The lookup hands out raw pointers to clips that the model and the clip set own. The
        // controller is declared after both as a member, so it is destroyed before them.
        controller = eng::AnimatorController::parse(nlohmann::json::parse(kRigController), "Controller/rig",
                                                    [this](std::string_view path) -> eng::AnimationClip* {
                                                        if (path == "Models/rig#Run") return model->clip("Run");
                                                        if (path == "Anim/rig#Hold") return clips->find("Hold");
                                                        return nullptr;
                                                    });
        rig = eng::Object::create("Rig");
        model->instantiate(*rig);
        hips = rig->transform().find("Armature/Hips");
        animator = rig->add<eng::Animator>();
        animator->controller = controller.get();
        catcher = rig->add<EventCatcher>();
    }
    // Advances in whole steps, so a length that is no multiple of the step rounds up: 0.05 s at
    // 0.02 takes three steps, 0.06 s in all. The small margin stops rounding in t from adding one
    // more step.
    void run(float seconds, float step = 0.02f) {
        for (float t = 0; t < seconds - 1e-6f; t += step) animator->advance(step);
    }
    std::unique_ptr<eng::Model> model;
    std::unique_ptr<eng::ClipSet> clips;
    std::unique_ptr<eng::AnimatorController> controller;
    eng::Object* rig = nullptr;
    eng::Transform* hips = nullptr;
    eng::Animator* animator = nullptr;
    EventCatcher* catcher = nullptr;
};

TEST_F(AnimatorOnObjects, ClipsPoseJointsFoundByName) {
    animator->play("Running");
    run(0.5f);
    EXPECT_NEAR(hips->localPosition().y, 1, 1e-3f);
    EXPECT_NEAR(hips->localPosition().x, -1, 1e-5f) << "the clip's keys are mirrored like the nodes";
}

TEST_F(AnimatorOnObjects, ACrossFadeBlendsFromTheSourcePoseToTheTarget) {
    animator->play("Running", 0, 0.5f);
    animator->crossFade("Hold", 0.2f);
    // One step of 0.1 s is exactly half of the 0.2 s fade.
    run(0.1f, 0.1f);
    EXPECT_TRUE(animator->isInTransition());
    EXPECT_EQ(animator->currentState().name, "Running");
    EXPECT_EQ(animator->nextState().name, "Hold");
    // Running has reached 0.6 (y 1.2); halfway through the fade towards Hold's 0.
    EXPECT_NEAR(hips->localPosition().y, 0.6f, 0.02f);
    // Now 0.3 s have passed since the fade was asked for, more than its 0.2 s, so Hold has become
    // the current state and poses the joint alone.
    run(0.2f, 0.1f);
    EXPECT_EQ(animator->currentState().name, "Hold");
    EXPECT_NEAR(hips->localPosition().y, 0, 1e-4f);
}

TEST_F(AnimatorOnObjects, AnOverrideReplacesAClipByNameForThisAnimatorOnly) {
    // The override is keyed by the clip's name, "Run", not by the state's name, "Running". Without
    // it the hips would stand above y 1 here.
    animator->overrideClip("Run", clips->find("Hold"));
    animator->play("Running", 0, 0.5f);
    run(0.1f);
    EXPECT_NEAR(hips->localPosition().y, 0, 1e-4f);
}

TEST_F(AnimatorOnObjects, EventsCallTheNamedMethodWithTheirNumber) {
    animator->setInteger("AnimState", 2);
    run(1.0f);
    EXPECT_EQ(catcher->received, (std::vector<int>{3, 2}));
}

TEST_F(AnimatorOnObjects, AHandlerThatHidesTheAnimatorStopsTheEventsLeftInThatFrame) {
    catcher->hideOn = 3;
    // Starting at 0.1 and moving half of a one-second clip ends at 0.6, past the events at 0.2 and
    // 0.4. The first hides the object, so code 2 must not arrive.
    animator->play("Jump", 0, 0.1f);
    animator->advance(0.5f);  // passes both events at once
    EXPECT_EQ(catcher->received, (std::vector<int>{3}));
}

TEST_F(AnimatorOnObjects, DeactivatingResetsTheAnimator) {
    animator->setInteger("AnimState", 2);
    run(0.5f);
    ASSERT_EQ(animator->currentState().name, "Jump");
    rig->setActive(false);
    rig->setActive(true);
    EXPECT_EQ(animator->currentState().name, "Idle");
    EXPECT_FLOAT_EQ(animator->currentState().normalizedTime, 0);
    // If the parameter stayed at 2, the transition from any state would lead straight back to
    // Jump.
    EXPECT_EQ(animator->getInteger("AnimState"), 0);
}

TEST_F(AnimatorOnObjects, RootMotionMovesTheObjectAndKeepsTheRootJointInPlace) {
    animator->overrideClip("Hold", clips->find("Stride"));
    animator->applyRootMotion = true;
    animator->play("Hold");
    // The first step is taken before the start is measured, so the distance covers ten steps in
    // the middle of the clip.
    run(0.05f, 0.05f);
    float start = rig->transform().position().z;
    run(0.5f, 0.05f);
    // Stride covers 2 units a second, so 0.5 s moves the object by 1. The hips keep z 0 because
    // that motion has gone to the object, while their height follows the clip: 0.55 s of 0.5 a
    // second is 0.275.
    EXPECT_NEAR(rig->transform().position().z - start, 1, 1e-4f);
    EXPECT_NEAR(hips->localPosition().z, 0, 1e-5f);
    EXPECT_NEAR(hips->localPosition().y, 0.275f, 1e-4f) << "height stays with the joint";
    // The delta belongs to the last step alone: 0.05 s at 2 units a second.
    EXPECT_NEAR(animator->rootDelta().z, 0.1f, 1e-4f);
}

TEST_F(AnimatorOnObjects, ACopyGetsTheControllerButStartsFresh) {
    // The source is halfway through Jump when it is copied, so a copy that took over its playback
    // would not report Idle.
    animator->play("Jump", 0, 0.5f);
    eng::Object* copy = eng::Object::instantiate(*rig);
    auto* other = copy->get<eng::Animator>();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->controller, controller.get());
    EXPECT_EQ(other->currentState().name, "Idle");
}

}  // namespace
