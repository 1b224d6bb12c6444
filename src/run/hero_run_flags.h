#pragma once
// The hero controller's static run flags, shared with every part of the game and polled each frame:
// the run's phase, the intro progress, the input code and queue, kick and throw, and the clocks.

#include <queue>

#include "engine/engine.h"

struct HeroRunFlags {
    static inline bool bGameOver = false;
    static inline bool bLevelUp = false;
    static inline bool bStrtButton = false;
    static inline bool bPauseButton = false;
    static inline bool bRobbingSceneFinished = false;
    static inline bool bAIplayerStart = false;
    static inline bool bBagInHeroinHand = false;
    static inline bool bCamStartFollow = false;
    static inline bool bMissionIntro = false;
    static inline bool bLevelFailed = false;
    static inline bool bBagMovingInCurve = false;

    // ---- intro progress ----
    static inline float fdist_robbingscene = 0;
    static inline float fTime_robbScene = 0;
    static inline float fTime_CamJoint = 0;  // seconds into the camera's move to the hero, 0 to 0.5

    // ---- input ----
    static inline int nUserInput = 0;  // Touch_Swipe_Action being acted on
    static inline std::queue<int> userInputQueue;

    // ---- kick and throw ----
    static inline bool bKickWithinAnimRange = false;
    static inline bool bKickAnimCanEnable = false;
    static inline bool bKickAnimMissed = false;
    static inline bool bkickObjFly = false;
    static inline bool bKickObjMoving = false;
    static inline bool bKickobjCanMove = true;
    static inline bool bThrwObjPicked = false;
    static inline bool bPickdObjCanThrow = false;
    static inline bool bThrowObjCanMove = true;
    static inline bool bThrowObjMoving = false;
    static inline bool bPickObjSelected = false;
    double dPickobjSelectdTime = 0;  // engine time the pick started

    // ---- tilt and touch ----
    static inline bool bAcceleroMeterEnabled = false;
    static inline int nPixelFrTouchCalc = 0;  // swipe threshold, pixels

    // ---- clocks (engine seconds) ----
    static inline double startFrame = 0;
    static inline double fLastFPSTick = 0;
    static inline double fTimeFrObjDiffculty = 0;

    // ---- shadows ----
    static inline eng::Ref<eng::Object> Hero_shadow_projector;
    static inline eng::Ref<eng::Object> Hero_shadow_projector1;
    static inline eng::Ref<eng::Object> AI_shadow_projector;

    // ---- coin textures, loaded at start-up ----
    static inline eng::Texture* CoinYellow = nullptr;
    static inline eng::Texture* CoinOrange_2X = nullptr;
    static inline eng::Texture* CoinBlue_3X = nullptr;
};
