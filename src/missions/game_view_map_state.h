#pragma once
// The game view's shared state of the daily challenges, the mission map and the lucky wheel's flags.

#include "engine/engine.h"

class KRX_Animator;

struct GameViewMapState {
    static inline bool bDailyChallenge = false;  // a mission run that is today's challenge
    static inline int nDailyChallengeCount = 0;
    static inline int nDailyChallengeCurIndex = -1;
    static inline bool bMapButtonAnim = false;
    static inline bool bStartAnimMapBtn = false;
    static inline float fMapBtnAnimTimeInter = 0.8f;
    static inline bool bLuckyWheel = false;
    static inline bool bLuckywheelAddingAnimEnabled = false;
    static inline KRX_Animator* pAnim_NoSpin = nullptr;
};
