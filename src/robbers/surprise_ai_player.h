#pragma once
// The surprise runner: a bystander on the hero's next street who stands and tackles, stands and throws a
// bottle, or runs at the hero and slide-tackles. One at a time, so its state is static.

#include <memory>

#include "engine/engine.h"

class KRX_PathInfo;

enum SurpriseAIplayerActions { Idle_Distraction = 0, stand_Throw = 1, Run_Slide = 2 };

class KRX_SurpriseAIplayer : public eng::Behaviour {
    ENG_BEHAVIOUR(KRX_SurpriseAIplayer)
public:
    static void describe(eng::Describer<KRX_SurpriseAIplayer>& d);

    static constexpr const char* ANIMATOR_VALUE = "SurpriseAIstate";

    static inline eng::Ref<eng::Animator> surpriseAIAnimator;
    static inline eng::Ref<eng::Object> SurpriseAI;
    static inline int playerAction = Idle_Distraction;  // SurpriseAIplayerActions
    static inline bool bCanStart = false;               // set by the hero's rules
    static inline int nCurPathID = 0;                   // the street chosen at set-up
    static inline float fDistfrmStart = 0;
    static inline std::shared_ptr<KRX_PathInfo> Surprise_PlayerObj;
    static inline float offset_Laneoffset = 0;  // across the runner's direction of travel
    static inline float fDestinationLaneOffset = 0;
    static inline float fprevOffet = 0;
    static inline float centerOffset = 0;
    static inline eng::Vec3 AI_PlayerprevPos{0}, AI_PlayerCurPos{0};

    // Writes the animator integer "SurpriseAIstate".
    static void setSurprisePlayerAction(int action);

    void EndOfAnimCheck(int val);
};
