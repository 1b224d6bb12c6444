#pragma once
// The surprise runner: a bystander on the hero's next street who stands and tackles, stands and throws a
// bottle, or runs at the hero and slide-tackles. One at a time, so its state is static.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/obj_info.h"
#include "engine/engine.h"
#include "streets/human_animation_types.h"

class KRX_Hero;
class KRX_PathInfo;
struct KRX_RunnerWalk;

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

    // ---- this runner ----
    eng::Ref<KRX_Hero> phero;
    eng::Vec3 Standing_Pos{0};
    eng::Ref<eng::Object> Wrist;    // right hand (throwing runner)
    eng::Ref<eng::Object> ThrwObj;  // the bottle in that hand, then in flight
    std::array<float, 3> offsetRange{};
    std::array<int, 6> nxtPathDet{};
    float fTimeOffsetChange = 0;  // seconds into the running lane change
    eng::Vec3 AI_crossProductVal{0}, AI_movOffset{0}, AI_movingDirOfPlayer{0}, AI_animPointVec_Spline{0};
    float AI_fDistBw2Points = 0;
    bool AI_bNxtPathAvail = true;
    int AI_pathIDFrFindingPosBasedGivenDist = -1;
    int AI_StrtPosIDFrFindingPosBasedGivenDist = -1;
    int nInputFrAIPlayer = 0;
    bool AI_bSelectDataFrMovingBWPath = false;
    std::vector<KRX_ObjInfo> ObjListInCurPathOfAIPlayer;
    std::array<eng::Vec3, 6> NeededPos{};

    // Writes the animator integer "SurpriseAIstate".
    static void setSurprisePlayerAction(int action);

    // Set-up on its own copy of the street network; runs once, before the first frame.
    void firstStep() override;
    void setUp(std::shared_ptr<KRX_PathInfo> mover);
    void step() override;
    void destroyed() override;
    // Clip events: 2 back to running after a jump or slide, 3 the bottle leaves the hand.
    void EndOfAnimCheck(int val);

    // Choosing the action and the standing place (surprise_set_up.cpp).
    int playerActionSel();
    void idle_StandingPos_Selection();
    float DistanceSel(int street);

    // Acting (surprise_actions.cpp).
    void SlideTacklingWithRunnigAction();
    bool bCanAttack();
    bool bCanThrow();
    void surprisePlayerThrowobj();

    // On the streets, as the robber runs them with the differences of a runner (surprise_streets.cpp).
    void Movement_AiPlayer();
    void AI_PlayerMovement();
    int selectpathNearToAI();
    int AI_CheckCollisions(float PlayerdistFrmStrtPnt, float offset, bool TravRev, float TotPathLength,
                           int AIPlayerPathID);
    float FindDestinationOffset(float curOff, float objOff, float objLen, bool TravRev);

    // Set-up of a running runner; the three ways of acting, once a frame.
    void setUpRunning();
    void standAndTackle();
    void standAndThrow();
    void runAtTheHero();

private:
    KRX_RunnerWalk walk();
    void faceHero();
    bool heroOnMyStreetWithin(float distance);
    int animatorState() const;
    void playOwnSound(int soundIdx);

    bool setUpDone_ = false;
    bool thrown_ = false;
    float measuredSpeed_ = 0;
};
