#pragma once
// The robber being chased: the behaviour on the current robber's model and the relay that pushes its
// animation state and turns its clip events into flags. One robber at a time, so nearly all of its state
// is static and outlives the replacement of the robber object.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/obj_info.h"
#include "engine/engine.h"
#include "streets/human_animation_types.h"

class KRX_Hero;
class KRX_PathInfo;
class KRX_AIPlayerAnimStateCtrl;
struct KRX_RunnerWalk;

class KRX_AIPlayer : public eng::Behaviour {
    ENG_BEHAVIOUR(KRX_AIPlayer)
public:
    static void describe(eng::Describer<KRX_AIPlayer>& d);

    // ---- the current robber ----
    static inline std::shared_ptr<KRX_PathInfo> AI_PlayerObj;  // a new mover per set-up
    static inline eng::Ref<KRX_Hero> pHero;
    static inline eng::Ref<eng::Object> AI_Player;
    static inline eng::Ref<KRX_AIPlayerAnimStateCtrl> pAIPlayerAnimController;
    static inline eng::Ref<eng::Object> AI_Wrist;  // carry point of the bag, on the left hand
    static inline eng::Ref<eng::Object> AI_Headforshadow;

    // ---- lane (offsets across the robber's direction of travel, positive to the right) ----
    static inline float AI_offset_Laneoffset = 0;
    static inline float AI_DestinationOffset = 0;
    static inline float AI_fprevOffet = 0;
    static inline float fTimeOffsetChange = 0;  // seconds into the running lane change
    static inline float fTarTime = 0.75f;       // seconds a lane change takes

    // ---- path following ----
    static inline int nInputFrAIPlayer = 0;  // side chosen for the next junction, -1 none
    static inline bool AI_bNxtPathAvail = false;
    static inline bool AI_bSelectDataFrMovingBWPath = false;
    static inline bool AI_bGameOver = false;
    static inline eng::Vec3 AI_prevAnimpointVec{0}, AI_animPointVec{0}, AI_animPointVec_Spline{0};
    static inline eng::Vec3 AI_nextExpectedPos{0}, AI_crossProductVal{0}, AI_movingDirOfPlayer{0};
    static inline float AI_fDistBw2Points = 0;
    static inline eng::Vec3 AI_PlayerprevPos{0}, AI_PlayerCurPos{0};
    static inline float fCurVelocity = 0, fAvgVelocity = 0;
    static inline bool bUTurnAnimationPlaying = false;
    static inline int nIntelligenceValue = 0;
    static inline std::vector<KRX_ObjInfo> ObjListInCurPathOfAIPlayer;  // a snapshot of the robber's street

    // ---- hits and break-away ----
    static inline bool bAttacked = false;
    static inline float dAttackedStartTime = 0, dAttackedTotTime = 0;
    static inline bool bRobberDisconnect = false;
    static inline bool bRobberHighSpd = false;
    static inline float fRobberHighSpdStrtTime = 0;

    // ---- per robber object ----
    int AI_playerCollisionStates = 11;  // the last look-ahead answer
    int AI_pathIDFrFindingPosBasedGivenDist = -1;
    int AI_StrtPosIDFrFindingPosBasedGivenDist = -1;
    eng::Vec3 lastCollidedEnergyItemPos{0};  // where the last object that hit the robber stood
    std::array<eng::Vec3, 6> NeededPos{};    // the last walk along the network
    eng::Ref<eng::Object> lastHitBy;         // the last ball or bottle that counted, and when (game seconds)
    double lastHitTime = 0;

    // Set-up of a robber spawned mid-run or by a mission start, and of the chase-start robber, which waits
    // for the robbery scene.
    void init(int strtPath, int strtPoint);
    void init_AiPlayerDatas(int strtPath, int strtPoint);
    static void AI_player_Restart(int StrtPath, int StrtPoint);
    static void init_AiplayerComponents();
    static void setDatas(int path, int point);
    // A robber's model from its template, with its material, tag, the characters' layer and its record's
    // name; not yet set up.
    static eng::Object* instantiateRobberModel(const KRX_Hero& hero, int number, eng::Vec3 position);

    // Speed and energy, once a frame by the run kind (robber_speed.cpp).
    void SpeedCalc_AI();
    void AI_EnergyMeterChanges(float distBTWHerotoAI);
    void energyMeterChanges_ChallengeMode();
    // The robber breaks away: a 5-second burst at 1.25 times the hero's base speed, then his base speed.
    static void setDissconnectSpdCalc();

    // Hits by a kicked ball or a thrown bottle (robber_hits.cpp).
    void onCollisionEnter(const eng::Collision& c) override;
    void EnergyMeterCalcFrEnemy(const std::string& tag);
    void spdCalc_inAttackedState(int type);  // 0 throw, 1 kick

    // The per-frame step and the lane motion (robber_step.cpp, robber_lanes.cpp).
    void step() override;
    void Movement_AiPlayer();
    void OffsetFixing_AIPlayer();

    // Street following, junction choice and the U-turn (robber_streets.cpp, robber_junction_choice.cpp).
    void AI_PlayerMovement();
    bool MovingInPath_AIPlayer(eng::Vec3 curpos, eng::Vec3 nextpos, eng::Vec3 prevpos, eng::Vec3 endpos);
    bool MovingInBetweenPath_AIPlayer(eng::Vec3 curpos, eng::Vec3 nextpos, eng::Vec3 prevpos, eng::Vec3 endpos);
    int chooseStreetEndSide();
    int SelectNextPathIDBasedOnIntelligence();
    void UTurn();

    // Look-ahead and dodging (robber_look_ahead.cpp). Answers Collision_Based_Anim_Type 0, 1 or 11.
    int AI_CheckCollisions(float PlayerdistFrmStrtPnt, eng::Vec3 playerPos, float offset, bool TravRev,
                           float TotPathLength, float playerSpd, int AIPlayerPathID);
    static float FindDestinationOffset(float curOff, float objOff, float objLen, bool TravRev);
    // Starts a lane change to the given offset and postpones the periodic switch.
    static void orderLaneChange(float destination);

private:
    KRX_RunnerWalk walk();
    void runningFrame();
    void speedAndEnergy();
    void stoppedRunReactions();
    void carryBag();
    static void setState(int state);
};

class KRX_AIPlayerAnimStateCtrl : public eng::Behaviour {
    ENG_BEHAVIOUR(KRX_AIPlayerAnimStateCtrl)
public:
    static void describe(eng::Describer<KRX_AIPlayerAnimStateCtrl>& d);

    eng::Ref<eng::Animator> AIHeroAnimator;
    int nHeroAnimState = 0;  // Human_Animation_Types

    void step() override;
    void EndOfAnimCheck(int val);
};
