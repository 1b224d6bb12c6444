#pragma once
// On the selected hero model: pushes the wanted animation state to the animator every frame, follows the
// jump and slide to track where the feet and head are (the collision test compares obstacles with these
// heights), ends kick and throw flights after a second, and takes the clips' end-of-action events.
// KRX_EnergyItemCollision relays the trigger contacts of two body boxes to the hero's pickup handler.

#include <string>

#include "engine/engine.h"
#include "streets/human_animation_types.h"

class KRX_Hero;

class KRX_AnimStatesCntrler : public eng::Behaviour {
    ENG_BEHAVIOUR(KRX_AnimStatesCntrler)
public:
    static void describe(eng::Describer<KRX_AnimStatesCntrler>& d);

    // The parameter of the characters' animators that takes the wanted state (Human_Animation_Types).
    static constexpr const char* kStateParameter = "AnimState";

    // One hero at a time: the run rules, the collision test and the robber read these.
    static inline eng::Ref<eng::Animator> HeroAnimator;
    static inline int nHeroAnimState = 0;         // Human_Animation_Types
    static inline float feetPos = 0;              // world y
    static inline float HeadPos = 0;              // world y
    static inline float fjmpFeetPosFrPit = 0;     // world y of the feet as pits see them
    static inline bool bAnimstrtNorTime = false;  // the current jump or slide's start is recorded
    static inline int nGameOverAnimFinshd = 0;
    static inline double objFlyTrueTime = 0, objMovTrueTime = 0;  // seconds since the level was loaded
    static inline double dThrowObjTrueTime = 0, dThrowObjMovTrueTime = 0;
    static inline float fKickThrowObjDuration = 1;  // seconds

    eng::Ref<KRX_Hero> pHero;
    float fJumpNormalizeTime = 0.464f;  // clip lengths in normalised animation time
    float fSlideNormalizeTime = 0.526f;
    float fAnimNormStrtTime = 0.3f;
    float fJumpIncreseFactor = 0;  // height steps per frame
    float fslideIncreseFactor = 0;

    // Clip events: 1 game-over ended, 2 end of an action, 3 throw release, 5 level-up walk, 49 run blend,
    // 50 footstep.
    void EndOfAnimCheck(int val);

    void firstStep() override;
    void step() override;
    void fixedStep() override;

private:
    void trackHeights();
    void updateHeightSteps();
    void endFlights(double now);
    void stopKickedObject();
    void endOfAction();
    int stateForAnimator();

    std::string endedAction;  // the action whose end event put the state back to running, until it is left
};

class KRX_EnergyItemCollision : public eng::Behaviour {
    ENG_BEHAVIOUR(KRX_EnergyItemCollision)
public:
    static void describe(eng::Describer<KRX_EnergyItemCollision>& d);

    eng::Ref<KRX_Hero> pHero;

    void firstStep() override;
    void onTriggerEnter(eng::Collider& other) override;
};
