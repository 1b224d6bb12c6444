/*
 * Turns the JSON of an animator controller into states and transitions that refer to each other by
 * index, and runs state machines over the result. Parsing reads the parameters first, then each
 * layer's states before its transitions, because each step looks up names the one before it
 * stored. A running machine holds only parameter values and playback per layer: advance() moves
 * the current state, then either moves a cross-fade's target too or looks for a transition to
 * start. It keeps a bare pointer to the controller, which must outlive it.
 */
#include "engine/animation/controller.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/animation/clip_set.h"
#include "engine/render/model.h"
#include "engine/resources/resources.h"

namespace eng {

namespace {

using Op = AnimatorController::Op;

struct OpName {
    const char* text;
    Op op;
};
constexpr OpName kOps[] = {{"==", Op::Equals}, {"!=", Op::NotEquals},      {">", Op::Greater},
                           {"<", Op::Less},    {">=", Op::GreaterOrEqual}, {"<=", Op::LessOrEqual}};

// Lets a condition be written with true or false, matching the 1 and 0 that bool parameters are
// stored as.
float numberOrBool(const nlohmann::json& v) {
    return v.is_boolean() ? (v.get<bool>() ? 1.0f : 0.0f) : v.get<float>();
}

// Holds while the source's normalised time is past the exit time; for a looping source, only in the
// advance that crossed the exit point of some pass.
bool exitReached(float exitTime, bool loop, float before, float now) {
    // Time is not wrapped at the end of a pass, so an exit time above 1 means "after that many
    // passes" and stays reached from then on.
    if (!loop || exitTime > 1) return now >= exitTime;
    // The first exit point after "before". With exitTime 0.75, going from 1.7 to 1.8 gives
    // floor(0.95) + 1 + 0.75 = 1.75, which is crossed; going from 1.8 to 1.9 gives 2.75, which is
    // not.
    float crossing = std::floor(before - exitTime) + 1 + exitTime;
    // A source that starts exactly on its exit point counts as well; the formula above would make
    // it wait a whole pass.
    return now >= crossing || before == exitTime;
}

using Controller = AnimatorController;

// The key gives the type and its value the default: {"int": 3} is an Int starting at 3. Values of
// all three types are kept as floats, so ints beyond 2^24 lose exactness.
Controller::Parameter readParameter(const std::string& name, const nlohmann::json& def, std::string_view file) {
    Controller::Parameter p;
    p.name = name;
    if (def.contains("int")) {
        p.type = ParameterType::Int;
        p.defaultValue = float(def["int"].get<int>());
    } else if (def.contains("bool")) {
        p.type = ParameterType::Bool;
        p.defaultValue = def["bool"].get<bool>() ? 1.0f : 0.0f;
    } else if (def.contains("float")) {
        p.type = ParameterType::Float;
        p.defaultValue = def["float"].get<float>();
    } else {
        failf("{}: parameter {} needs a type (int, bool or float)", file, name);
    }
    return p;
}

// A state's clip gives its name, length and looping unless the state sets them itself.
Controller::State readState(const std::string& name, const nlohmann::json& s, const Controller& c,
                            std::string_view file, const Controller::ClipResolver& resolve) {
    Controller::State state;
    state.name = name;
    state.speed = s.value("speed", 1.0f);
    state.speedParameter = s.value("speedParameter", std::string());
    // stateSpeed() later looks this name up without checking the result, so an unknown one has to
    // fail here.
    if (!state.speedParameter.empty() && c.findParameter(state.speedParameter) < 0)
        failf("{}: state {} names an unknown speed parameter {}", file, name, state.speedParameter);
    std::string clipPath = s.value("clip", std::string());
    if (!clipPath.empty()) {
        state.clip = resolve ? resolve(clipPath) : nullptr;
        if (!state.clip) failf("{}: state {} names a missing clip {}", file, name, clipPath);
        state.clipName = state.clip->name;
        state.length = state.clip->length;
        state.loop = state.clip->loop;
    }
    state.clipName = s.value("clipName", state.clipName);
    state.length = s.value("length", state.length);
    // advance() divides by the length. The negated test also catches NaN, which "length <= 0"
    // would let through.
    if (!(state.length > 0)) state.length = 1;
    state.loop = s.value("loop", state.loop);
    if (s.contains("events")) {
        for (const auto& e : s["events"]) {
            ClipEvent ev;
            ev.time = e.at("time").get<float>();
            ev.function = e.at("function").get<std::string>();
            ev.argument = e.value("int", 0);
            state.events.push_back(ev);
        }
    }
    return state;
}

// ["parameter"] (a bare boolean that must be true), ["parameter", value] or ["parameter", "op", value].
Controller::Condition readCondition(const nlohmann::json& cond, const Controller& c, std::string_view file) {
    Controller::Condition k;
    std::string param = cond.at(0).get<std::string>();
    k.parameter = c.findParameter(param);
    if (k.parameter < 0) failf("{}: a transition tests an unknown parameter {}", file, param);
    if (cond.size() == 1) {
        // The operator keeps its default, Equals, so a lone name tests for exactly 1: an int
        // parameter at 2 does not pass.
        k.value = 1;
    } else if (cond.size() == 2) {
        k.value = numberOrBool(cond[1]);
    } else {
        std::string op = cond.at(1).get<std::string>();
        bool known = false;
        for (const auto& o : kOps)
            if (op == o.text) k.op = o.op, known = true;
        if (!known) failf("{}: a transition uses an unknown operator {}", file, op);
        k.value = numberOrBool(cond[2]);
    }
    return k;
}

// A transition from a state of the layer ("*": from any) to another.
Controller::Transition readTransition(const nlohmann::json& t, const Controller::Layer& layer, const Controller& c,
                                      std::string_view file) {
    Controller::Transition tr;
    std::string from = t.value("from", std::string("*"));
    std::string to = t.at("to").get<std::string>();
    // -1 stands for any state but is also what find() gives for an unknown name, so the check
    // below looks at the text as well.
    tr.from = from == "*" ? -1 : layer.find(from);
    tr.to = layer.find(to);
    if (from != "*" && tr.from < 0) failf("{}: a transition leaves an unknown state {}", file, from);
    if (tr.to < 0) failf("{}: a transition enters an unknown state {}", file, to);
    tr.duration = t.value("duration", 0.0f);
    tr.offset = t.value("offset", 0.0f);
    tr.canTransitionToSelf = t.value("canTransitionToSelf", false);
    // Absent or null leaves the optional empty, which is not the same as 0: checkTransitions()
    // looks at the exit point only when one is set.
    if (t.contains("exitTime") && !t["exitTime"].is_null()) tr.exitTime = t["exitTime"].get<float>();
    if (t.contains("conditions"))
        for (const auto& cond : t["conditions"]) tr.conditions.push_back(readCondition(cond, c, file));
    return tr;
}

Controller::Layer readLayer(const nlohmann::json& l, const Controller& c, std::string_view file,
                            const Controller::ClipResolver& resolve) {
    Controller::Layer layer;
    layer.name = l.value("name", std::string("Base"));
    layer.weight = l.value("weight", 1.0f);
    for (const auto& [name, s] : l.at("states").items()) layer.states.push_back(readState(name, s, c, file, resolve));
    if (layer.states.empty()) failf("{}: layer {} has no states", file, layer.name);
    // nlohmann::json sorts object keys by default, so without "default" the layer starts in its
    // alphabetically first state, not the first one written.
    std::string def = l.value("default", layer.states.front().name);
    layer.defaultState = layer.find(def);
    if (layer.defaultState < 0) failf("{}: layer {} has no default state {}", file, layer.name, def);
    if (l.contains("transitions"))
        for (const auto& t : l["transitions"]) layer.transitions.push_back(readTransition(t, layer, c, file));
    return layer;
}

}  // namespace

int AnimatorController::Layer::find(std::string_view state) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return int(i);
    return -1;
}

// A linear scan. Conditions keep the index found at load, but stateSpeed() repeats the scan on
// each call for a state with a speed parameter.
int AnimatorController::findParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return int(i);
    return -1;
}

AnimationClip* AnimatorController::resourceClip(std::string_view path) {
    size_t hash = path.find('#');
    // A path without '#' names no clip; readState() reports the nullptr as a missing clip.
    if (hash == std::string_view::npos) return nullptr;
    std::string file(path.substr(0, hash));
    std::string_view name = path.substr(hash + 1);
    // A model found under this path settles the matter: if it lacks the clip, a clip set of the
    // same path is not tried.
    if (Model* model = Resources::model(file)) return model->clip(name);
    if (ClipSet* set = Resources::clips(file)) return set->find(name);
    return nullptr;
}

std::unique_ptr<AnimatorController> AnimatorController::parse(const nlohmann::json& json, std::string_view file,
                                                              const ClipResolver& resolve) {
    auto c = std::make_unique<AnimatorController>();
    c->file = std::string(file);
    try {
        if (json.contains("parameters"))
            for (const auto& [name, def] : json["parameters"].items())
                c->parameters.push_back(readParameter(name, def, file));
        const auto& layers = json.at("layers");
        if (layers.empty() || layers.size() > size_t(StateMachine::kMaxLayers))
            failf("{}: a controller has one or two layers", file);
        for (const auto& l : layers) c->layers.push_back(readLayer(l, *c, file, resolve));
    } catch (const nlohmann::json::exception& e) {
        // Missing keys and wrong types, which the readers leave to the JSON library to detect,
        // gain the file's name here.
        failf("{}: malformed controller: {}", file, e.what());
    }
    return c;
}

// --- The running machine ------------------------------------------------------------------------------

StateMachine::StateMachine(const AnimatorController& controller) : controller_(&controller) {
    reset();
}

// Also serves the constructor: it sizes both arrays so that their indices match the controller's
// parameters and layers.
void StateMachine::reset() {
    values_.clear();
    for (const auto& p : controller_->parameters) values_.push_back(p.defaultValue);
    layers_.assign(controller_->layers.size(), LayerRun{});
    for (size_t i = 0; i < layers_.size(); ++i) layers_[i].current = {controller_->layers[i].defaultState, 0};
}

void StateMachine::setParameter(int index, float value) {
    const auto& p = controller_->parameters[size_t(index)];
    // Truncates towards zero, so 2.7 becomes 2 and -2.7 becomes -2; Equals conditions can then
    // compare exactly.
    if (p.type == ParameterType::Int) value = float(int(value));
    if (p.type == ParameterType::Bool) value = value != 0 ? 1.0f : 0.0f;
    values_[size_t(index)] = value;
}

void StateMachine::play(int layer, int state, float from) {
    LayerRun& run = layers_[size_t(layer)];
    bool same = run.current.state == state;
    // An unfinished cross-fade is dropped, and its target does not become current.
    run.next = {};
    run.fadeElapsed = run.fadeDuration = 0;
    run.current.state = state;
    // A negative "from" leaves the start open: a state already current keeps its time, any other
    // begins at 0.
    if (from >= 0)
        run.current.time = from;
    else if (!same)
        run.current.time = 0;
}

void StateMachine::crossFade(int layer, int state, float duration, float from) {
    LayerRun& run = layers_[size_t(layer)];
    // With no duration or no source there is nothing to blend, so this is a plain switch. "from"
    // is passed on unclamped, so a negative one keeps its meaning in play().
    if (duration <= 0 || run.current.state < 0) {
        play(layer, state, from);
        return;
    }
    // A fade already under way is replaced: the current state stays the source, the earlier target
    // is forgotten and the weight starts again from 0.
    run.next = {state, from > 0 ? from : 0};
    run.fadeElapsed = 0;
    run.fadeDuration = duration;
}

float StateMachine::stateSpeed(int layer, int state) const {
    const auto& s = controller_->layers[size_t(layer)].states[size_t(state)];
    float speed = s.speed;
    // A parameter at 0 freezes the state, and one at 1 leaves its authored speed.
    if (!s.speedParameter.empty()) speed *= values_[size_t(controller_->findParameter(s.speedParameter))];
    return speed;
}

float StateMachine::transitionWeight(int layer) const {
    const LayerRun& run = layers_[size_t(layer)];
    if (run.next.state < 0 || run.fadeDuration <= 0) return 0;
    return math::clamp01(run.fadeElapsed / run.fadeDuration);
}

// Moves one state's normalised time and collects the events whose point lies in [before, after): so an
// event at the starting fraction fires, one before it does not, and a frozen state fires none.
void StateMachine::advanceState(const AnimatorController::State& state, Playing& playing, float step,
                                std::vector<ClipEvent>& fired, float& before) {
    // Set even when the state does not move, because checkTransitions() needs it to find the exit
    // points crossed.
    before = playing.time;
    // A zero or negative speed holds the state where it is; nothing plays backwards.
    if (step <= 0) return;
    float after = before + step;
    for (const ClipEvent& e : state.events) {
        if (!state.loop) {
            // The end is left out because the next step begins there; an event on the boundary
            // thus fires once, not twice.
            if (e.time >= before && e.time < after) fired.push_back(e);
            continue;
        }
        // One firing for every pass whose event point falls in the interval.
        for (float pass = std::ceil(before - e.time); pass + e.time < after; ++pass) {
            // For an event at 0.25 and a step from 0.9 to 2.3, the passes are 1 and 2, firing at
            // 1.25 and 2.25. The lower bound is tested again because the subtraction above may
            // round.
            if (pass + e.time >= before) fired.push_back(e);
        }
    }
    // Not wrapped or clamped: 2.3 means 30% into the third pass of a looping state.
    playing.time = after;
}

bool StateMachine::conditionsHold(const AnimatorController::Transition& t) const {
    // An empty list holds, which lets a transition with only an exit time through.
    for (const auto& c : t.conditions) {
        float v = values_[size_t(c.parameter)];
        bool ok = false;
        switch (c.op) {
            case Op::Equals:
                // Exact comparison suits Int and Bool, which setParameter() keeps whole; a Float
                // has to match to the last bit.
                ok = v == c.value;
                break;
            case Op::NotEquals:
                ok = v != c.value;
                break;
            case Op::Greater:
                ok = v > c.value;
                break;
            case Op::Less:
                ok = v < c.value;
                break;
            case Op::GreaterOrEqual:
                ok = v >= c.value;
                break;
            case Op::LessOrEqual:
                ok = v <= c.value;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void StateMachine::startTransition(LayerRun& run, const AnimatorController::Transition& t) {
    // Without a duration the target becomes current at once, and inTransition() does not report
    // the change.
    if (t.duration <= 0) {
        run.current = {t.to, t.offset};
        run.next = {};
        return;
    }
    run.next = {t.to, t.offset};
    run.fadeElapsed = 0;
    run.fadeDuration = t.duration;
}

// Any-state transitions first, then those of the current state, in authored order. A transition into the
// state already playing (or already being entered) is not taken, so a parameter pushed every frame leaves
// its clip running.
void StateMachine::checkTransitions(int layer, float sourceBefore) {
    LayerRun& run = layers_[size_t(layer)];
    // A running fade blocks further transitions until it ends; play() and crossFade() can still
    // replace it.
    if (run.next.state >= 0) return;
    const auto& def = controller_->layers[size_t(layer)];
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& t : def.transitions) {
            bool anyState = t.from < 0;
            // An any-state transition written last in the file therefore still beats the current
            // state's own first one.
            if ((pass == 0) != anyState) continue;
            if (!anyState && t.from != run.current.state) continue;
            // The flag counts only for any-state transitions; one authored from a state to itself
            // is skipped even with it set.
            if (t.to == run.current.state && !(anyState && t.canTransitionToSelf)) continue;
            if (t.exitTime) {
                bool loop = def.states[size_t(run.current.state)].loop;
                if (!exitReached(*t.exitTime, loop, sourceBefore, run.current.time)) continue;
            }
            if (t.conditions.empty() && !t.exitTime) continue;  // would fire forever
            if (!conditionsHold(t)) continue;
            // The first match ends the search, so a layer starts at most one transition in an
            // advance.
            startTransition(run, t);
            return;
        }
    }
}

void StateMachine::advance(float dt, float speed, std::vector<ClipEvent>& fired) {
    for (int l = 0; l < int(layers_.size()); ++l) {
        LayerRun& run = layers_[size_t(l)];
        const auto& def = controller_->layers[size_t(l)];
        float sourceBefore = run.current.time;
        float ignored = 0;
        if (run.current.state >= 0) {
            const auto& s = def.states[size_t(run.current.state)];
            // Seconds become a fraction of a pass: dt 0.1 at overall speed 1 and state speed 2,
            // with a length of 0.5, moves the time by 0.4.
            float step = dt * speed * stateSpeed(l, run.current.state) / s.length;
            advanceState(s, run.current, step, fired, sourceBefore);
        }
        // The source has already moved above, so both sides of a fade keep playing and both can
        // fire events.
        if (run.next.state >= 0) {
            const auto& s = def.states[size_t(run.next.state)];
            float step = dt * speed * stateSpeed(l, run.next.state) / s.length;
            advanceState(s, run.next, step, fired, ignored);
            // Only the overall speed scales the fade, so a state frozen by its own speed does not
            // hold it up.
            run.fadeElapsed += dt * speed;
            if (run.fadeElapsed >= run.fadeDuration) {
                // The target brings its time along and plays on without a jump.
                run.current = run.next;
                run.next = {};
                run.fadeElapsed = run.fadeDuration = 0;
            }
            // Transitions are skipped even on the advance that ends a fade. A looping state that
            // passed its exit point (1 or less) while fading in leaves at that point of a later
            // pass.
            continue;
        }
        checkTransitions(l, sourceBefore);
    }
}

}  // namespace eng
