#pragma once
// Inside the engine: the scene's objects and the frame's passes over their behaviours. It owns the root
// objects, keeps behaviours in creation order, runs the life-cycle steps, delayed calls, routines and
// deferred destruction. The app drives it; game code sees it only through object.h and behaviour.h.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"

namespace eng {

class World {
public:
    // --- Objects ---
    static std::vector<Object*>& roots();
    static void addRoot(Object* o);
    static void removeRoot(Object* o);
    // Registers the behaviours of a freshly built subtree and runs their creation and show steps.
    static void adopt(Object& root);
    // While a subtree is being built (cloning, loading), attached behaviours wait for adopt().
    struct Building {
        Building();
        ~Building();
    };
    static bool building();
    // An object's activity in the hierarchy changed.
    static void activityChanged(Object& o, bool active);
    static void behaviourEnabledChanged(Behaviour& b);
    // The object became active in the hierarchy: its behaviours may step again.
    static void mayStepAgain(Object& o);
    static void attached(Object& o, Component& c);
    static void destroyLater(Object* o, float delay);
    static void removeLater(Component* c);
    static void destroyTree(Object* o);  // at once
    // A copy of a subtree, parented nowhere and not yet adopted (call inside Building).
    static Object* cloneDetached(const Object& original);
    // Destroys every root not kept across scenes (loading a new scene), at once.
    static void clearScene();
    // Destroys everything, kept roots too (shutdown, tests).
    static void clearAll();
    static size_t liveObjectCount();
    // Moves on whenever the scene's tree changes: an object joins it, leaves it, is marked for destruction
    // or moves within it, or a component is added or removed. What is read off a walk of the scene keeps
    // while it stays the same.
    static uint64_t shapeVersion();
    static void shapeChanged();
    // Moves on whenever an object becomes active or inactive in the hierarchy, however that came about.
    static uint64_t activityVersion();
    static void activityMoved();

    // --- The frame's passes, in the app's order ---
    static void fixedPass();          // behaviours' fixedStep(), then FixedStep routines
    static void stepPass();           // first steps, step(), delayed calls, routines
    static void latePass();           // lateStep()
    static void repaintPass();        // repaint()
    static void afterFixedStep();     // routines waiting for a fixed step
    static void endOfFramePass();     // EndOfFrame routines
    static void destructionPass();    // what was destroyed or removed during the frame
    static void background(bool on);  // onAppPause on every behaviour
    static bool inStepPass();
    // Inside any pass that calls game code: destruction and scene loading wait for a safe point.
    struct InPass {
        InPass();
        ~InPass();
    };
    static bool inPass();
    // Every registered behaviour, in creation order (entries may be null until the frame's end).
    static const std::vector<Behaviour*>& behaviours();

    // --- Calls by name and routines ---
    static void invoke(Behaviour& b, std::string_view method, float delay, float period);
    static void cancelInvoke(Behaviour& b, std::string_view method);  // empty: all of them
    static bool isInvoking(const Behaviour& b, std::string_view method);
    static uint64_t startRoutine(Behaviour& b, Routine r);
    static void stopRoutine(Behaviour& b, uint64_t id);  // 0: all of the behaviour's

private:
    static void registerBehaviour(Behaviour& b);
    static bool steps(const Behaviour& b);
    static void mayStepAgain(Behaviour& b);
    static void wake(Behaviour& b);
    static void sleep(Behaviour& b);
    static void retire(Behaviour& b);
    static void markPending(Object& o);
    static void firstSteps(size_t count);
    static void eachStepping(size_t count, void (Behaviour::*step)());
    static void stepBehaviours();
    static void runDelayedCalls();
    static void resumeRoutines(int kind);
    static void sweepRoutines();
};

}  // namespace eng
