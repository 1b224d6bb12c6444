#pragma once
// An animator controller as loaded from ".ctrl.json" (the format is described in animator.h), and the
// state machine that runs one: parameters, layers, timed states, transitions and clip events. The
// machine knows nothing of objects; the Animator component poses joints and delivers events from it.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/animation_clip.h"

namespace eng {

enum class ParameterType { Int, Bool, Float };

struct ClipEvent {
    float time = 0;  // normalised, 0..1 of one pass
    std::string function;
    int argument = 0;
};

class AnimatorController : public Tracked {
public:
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Int;
        float defaultValue = 0;
    };
    struct State {
        std::string name;
        std::string clipName;  // the clip's own name, which overrides replace
        AnimationClip* clip = nullptr;
        float length = 1;  // seconds at speed 1 (the clip's, else authored, else 1)
        float speed = 1;
        bool loop = false;
        std::string speedParameter;  // a float parameter multiplying the speed
        std::vector<ClipEvent> events;
    };
    enum class Op { Equals, NotEquals, Greater, Less, GreaterOrEqual, LessOrEqual };
    struct Condition {
        int parameter = -1;
        Op op = Op::Equals;
        float value = 0;
    };
    struct Transition {
        int from = -1;  // -1: from any state
        int to = 0;
        float duration = 0;                // cross-fade, seconds
        float offset = 0;                  // where the target starts, normalised
        std::optional<float> exitTime;     // normalised time of the source
        bool canTransitionToSelf = false;  // any-state transitions only
        std::vector<Condition> conditions;
    };
    struct Layer {
        std::string name;
        float weight = 1;
        int defaultState = 0;
        std::vector<State> states;
        std::vector<Transition> transitions;
        int find(std::string_view state) const;  // -1 when absent
    };

    std::string file;
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    int findParameter(std::string_view name) const;  // -1 when absent

    // Clip paths "Models/hero#Run" (a model's clip) or "Anim/buttons#Pressed" (a clip set's clip).
    using ClipResolver = std::function<AnimationClip*(std::string_view path)>;
    // Fails naming the file and the name at fault (unknown state, parameter, clip or operator).
    static std::unique_ptr<AnimatorController> parse(const nlohmann::json& json, std::string_view file,
                                                     const ClipResolver& resolve);
    // Resolves clips through Resources.
    static AnimationClip* resourceClip(std::string_view path);
};

// One running copy of a controller.
class StateMachine {
public:
    static constexpr int kMaxLayers = 2;

    explicit StateMachine(const AnimatorController& controller);
    const AnimatorController& controller() const { return *controller_; }

    void setParameter(int index, float value);
    float parameter(int index) const { return values_[size_t(index)]; }

    void play(int layer, int state, float from);
    void crossFade(int layer, int state, float duration, float from);
    void reset();

    // Advances by dt seconds at the given overall speed; appends the events passed over.
    void advance(float dt, float speed, std::vector<ClipEvent>& fired);

    struct Playing {
        int state = -1;
        float time = 0;  // normalised
    };
    Playing current(int layer) const { return layers_[size_t(layer)].current; }
    Playing next(int layer) const { return layers_[size_t(layer)].next; }
    bool inTransition(int layer) const { return layers_[size_t(layer)].next.state >= 0; }
    float transitionWeight(int layer) const;  // 0 at the start of a cross-fade, towards 1
    int layerCount() const { return int(layers_.size()); }
    float stateSpeed(int layer, int state) const;

private:
    struct LayerRun {
        Playing current, next;
        float fadeElapsed = 0, fadeDuration = 0;
    };
    void advanceState(const AnimatorController::State& state, Playing& playing, float step,
                      std::vector<ClipEvent>& fired, float& before);
    bool conditionsHold(const AnimatorController::Transition& t) const;
    void startTransition(LayerRun& run, const AnimatorController::Transition& t);
    void checkTransitions(int layer, float sourceBefore);

    const AnimatorController* controller_;
    std::vector<float> values_;
    std::vector<LayerRun> layers_;
};

}  // namespace eng
