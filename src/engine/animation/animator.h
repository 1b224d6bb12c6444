#pragma once
// Skeletal (and widget) animation driven by controllers that are data (".ctrl.json"):
//   {"parameters":{"AnimState":{"int":0},"Isgameover":{"bool":false},"RunSpeed":{"float":1}},
//    "layers":[{"name":"Base","weight":1,"default":"Idle",
//      "states":{"Running":{"clip":"Models/hero#Run","speed":1,"loop":true,"speedParameter":"RunSpeed",
//                 "events":[{"time":0.5,"function":"AnimEvent","int":2}]},
//                "Wait":{"length":0.5}, ...},
//      "transitions":[{"from":"*","to":"Jump","duration":0.1,"offset":0,"exitTime":null,
//                      "conditions":[["AnimState","==",3]]},
//                     {"from":"Jump","to":"Running","duration":0.1,"exitTime":1},
//                     {"from":"Running","to":"Fall","conditions":[["Isgameover"]]}]}]}
// A state's clip is a model's clip ("Models/hero#Run") or a clip file's ("Anim/buttons#Pressed"); a state
// without one just keeps time over "length" seconds. "loop" defaults to the clip's own; "clipName" names the
// clip for overrides (default: the clip's name). Event times are normalised (0..1 of a pass).
// A transition leaves one state, or "*" (any state); its "duration" is the cross-fade in seconds, "offset"
// where the target starts (normalised), "exitTime" the normalised time the source must reach (a looping
// source: in each pass), and all conditions must hold: [parameter, op, value] with op one of == != > < >= <=,
// or [boolParameter] for true. Any-state transitions are tried first and never re-enter the state already
// playing (unless "canTransitionToSelf"); no transition starts while a cross-fade runs.
// Two layers at most; the second overrides the first by its weight where both move a joint.
// A parameter pushed every frame does not restart its clip. A state can be played by name from a
// fraction, which cancels a transition. During a transition the current state is still the source.
// Events call a named method (with an int) on the animator's object; they fire once a pass, none before the
// start fraction, none while frozen (speed 0); a handler that resets the animator drops the rest of that
// frame's events. Deactivating resets the animator to its default states and parameters. With root motion
// on, the object travels by the root joint's horizontal movement and the joint stays in place.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace eng {

class AnimationClip;  // keyframes for joints by name, loaded from glTF
class AnimatorController;

struct StateInfo {
    std::string name;
    float normalizedTime = 0;  // grows past 1 for looping states
    float length = 0;          // seconds at speed 1
    float speed = 1;
    bool loop = false;
    bool is(std::string_view stateName) const { return name == stateName; }
};

class Animator : public Component {
public:
    bool enabled = true;
    float speed = 1;
    bool applyRootMotion = false;
    AnimatorController* controller = nullptr;

    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    bool hasParameter(std::string_view name) const;

    // Plays a state by name; layer -1 finds the layer that has it; from < 0 keeps the time when the
    // state is already current, else starts at 0. Cancels a transition.
    void play(std::string_view state, int layer = -1, float from = -1);
    void crossFade(std::string_view state, float duration, int layer = -1, float from = 0);
    StateInfo currentState(int layer = 0) const;
    StateInfo nextState(int layer = 0) const;  // the target of a running transition
    bool isInTransition(int layer = 0) const;
    bool hasState(std::string_view state, int layer = -1) const;
    // Replaces a clip of the controller by clip name for this animator only.
    void overrideClip(std::string_view clipName, AnimationClip* clip);
    // Back to the default states with parameters at their defaults.
    void reset();
    // Advances by dt and poses the joints (the engine calls it; tests may too).
    void advance(float dt);
    // Root travel of the last advance, for applyRootMotion.
    Vec3 rootDelta() const;

    std::unique_ptr<Component> clone() const override;
    void onActiveChanged(bool active) override;
    const char* kindName() const override { return "Animator"; }

    struct Impl;
    ~Animator() override;
    Animator();
    Animator(const Animator&);

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
