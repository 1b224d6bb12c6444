#pragma once
// The robber being chased: the behaviour on the current robber's model and the relay that pushes its
// animation state and turns its clip events into flags. One robber at a time, so nearly all of its state
// is static and outlives the replacement of the robber object.

#include <memory>
#include <vector>

#include "content/obj_info.h"
#include "engine/engine.h"

class KRX_Hero;
class KRX_PathInfo;
class KRX_AIPlayerAnimStateCtrl;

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

    // Set-up of a robber spawned mid-run or by a mission start, and of the chase-start robber, which waits
    // for the robbery scene.
    void init(int strtPath, int strtPoint);
    void init_AiPlayerDatas(int strtPath, int strtPoint);
    static void AI_player_Restart(int StrtPath, int StrtPoint);
    static void init_AiplayerComponents();

    // The robber breaks away: a 5-second burst at 1.25 times the hero's base speed, then his base speed.
    static void setDissconnectSpdCalc();
};

class KRX_AIPlayerAnimStateCtrl : public eng::Behaviour {
    ENG_BEHAVIOUR(KRX_AIPlayerAnimStateCtrl)
public:
    static void describe(eng::Describer<KRX_AIPlayerAnimStateCtrl>& d);

    eng::Ref<eng::Animator> AIHeroAnimator;
    int nHeroAnimState = 0;  // Human_Animation_Types

    void EndOfAnimCheck(int val);
};
