#pragma once
// Tuning numbers of the run and of course placement, reward bounds and share rewards.
// constexpr where nothing writes; plain inline variables where a level set-up, a robber row, an upgrade
// or the remote configuration replaces the start value at run time.

#include "content/object_placement_techniques.h"

namespace KRX_Constants {

// ---- reward bounds: fetched rewards and intervals (seconds) are clamped into these ----
inline int FireBase_shop_video_coins_min = 0;
inline int FireBase_shop_video_coins_max = 1000;
inline int FireBase_shop_video_interval_min = 60;
inline int FireBase_shop_video_interval_max = 43200;
inline int FireBase_shop_whatsapp_coins_min = 0;
inline int FireBase_shop_whatsapp_coins_max = 1000;
inline int FireBase_shop_whatsapp_interval_min = 3600;
inline int FireBase_shop_whatsapp_interval_max = 604800;
inline int FireBase_shop_twitter_coins_min = 0;
inline int FireBase_shop_twitter_coins_max = 1000;
inline int FireBase_shop_twitter_interval_min = 3600;
inline int FireBase_shop_twitter_interval_max = 604800;
inline int FireBase_shop_mail_coins_min = 0;
inline int FireBase_shop_mail_coins_max = 1000;
inline int FireBase_shop_mail_interval_min = 3600;
inline int FireBase_shop_mail_interval_max = 604800;
inline int FireBase_shop_msg_coins_min = 0;
inline int FireBase_shop_msg_coins_max = 1000;
inline int FireBase_shop_msg_interval_min = 3600;
inline int FireBase_shop_msg_interval_max = 604800;
inline int FireBase_shop_moregames_coins_min = 0;
inline int FireBase_shop_moregames_coins_max = 1000;
inline int FireBase_shop_moregames_interval_min = 3600;
inline int FireBase_shop_moregames_interval_max = 604800;

// ---- share rewards (lives per action) and bookkeeping nothing reads ----
inline constexpr int nFBLoginLife = 5;
inline constexpr int nFBInviteLife = 2;
inline constexpr int nFBShareLife = 2;
inline constexpr int nWhatsappShareLife = 1;
inline constexpr int nTwitterShareLife = 1;
inline constexpr int nSMSShareLife = 1;
inline constexpr int nInstaShareLife = 1;
inline constexpr int nMailShareLife = 1;
inline constexpr long long dFBShareTime = 1440;
inline constexpr long long dOtherShareTime = 1440;
inline constexpr long long dFBInviteTime = 720;
inline constexpr int fbMaxShareLife = 15;
inline constexpr int twitterMaxShareLife = 9;
inline constexpr int instaMaxShareLife = 10;
inline constexpr int whatsappMaxShareLife = 5;
inline constexpr int mailMaxShareLife = 6;
inline constexpr int msgMaxShareLife = 5;

// ---- bodies and capacities ----
inline constexpr int nWAY_SEARCH_RADIUS = 5;     // street neighbour search radius
inline constexpr float HeroMinimumScale = 0.1f;  // smallest scale of a shrinking flying object
inline constexpr float HeroHeight = 0.487f;      // world units
inline constexpr float HeroWidth = 0.12f;
inline constexpr float AIPlayerHeight = 0.487f;
inline constexpr float AIPlayerWidth = 0.12f;
inline constexpr int OBJMAXSIZE = 250;  // capacity of a placed-object store
inline constexpr int nNoOfMovingObj = 4;
inline constexpr int nNoOfEnergyItems = 2;
inline constexpr int nNoOfSplPowers = 10;

// ---- course placement ----
// fRandValFrObjPlacing = fInitRandValfrObjPlacing / nDynamicObj_PlacingProb + nConsValFrRandValSelection
inline constexpr float fInitRandValfrObjPlacing = 30.0f;
inline float fRandValFrObjPlacing = 1.0f;
inline constexpr int nConsValFrRandValSelection = 1;
inline int nSumOfProb_DynamicObj = 0;
inline int nSumOfProb_StaticObj = 0;
inline int nSumOfProb_CoinObj = 0;
inline int nSumOfProb_SplPowersObj = 0;
inline int nDynamicObj_PlacingProb = 30;
inline float nKick_Throw_AdjFactor = 1.0f;
inline int nVehicle_SelProb = 50;     // per cent
inline int nSurpriseAI_SelProb = 90;  // per cent, per new street
inline int nSplPowers_PlacingProb = 100;
inline int nSplPow_Pos_AdjFactor = 1;
inline int nSplPow_Neg_AdjFactor = 1;
inline int nCoin_PlacingProb = 0;
inline constexpr int PartialObjPlacement_MaxStep = OPT_Count;
inline int nCollItemPlacingProb = 100;
inline float fMinDistBtwCollectionItems = 1.0f;
// Shares of extra items a level may let pass; the mission kinds overwrite them from the level's record.
inline float fMissionItemMissingProb = 0.2f;
inline float fChallengeItemCrossedProb = 0.5f;
inline constexpr int nZoneCount = 5;
inline constexpr int nDistBtwHero_MissionEndGate = 17;

// ---- robbers and the catch ----
inline constexpr double AI_dOffsetSwitchingTime = 30.0;
inline constexpr double AI_dTotHiddingTime = 5.0;
inline float ChasingRadius = 2.5f;  // replaced per robber by the chase set-up
inline float ChasingTime = 30.0f;   // replaced per robber
inline constexpr float fChasingStrtTime = -5.0f;
inline constexpr bool bChaseStrtd = false;
inline constexpr float fGapbtwChases = 15.0f;
inline constexpr float fLevelUpOuterRadius = 0.75f;
inline constexpr float fLevelUpInnerRadius = 0.5f;
inline constexpr float fAccelerationRadius_AiPlayer = 2.0f;
inline constexpr float fAccelerationRadius_Hero = 20.0f;
inline constexpr float fRadius_heroStrtToChaseNewAiPlayer = 4.0f;

// ---- revive, pause and the catch sequence (seconds) ----
inline constexpr float useKeyTotLifeTime = 5.0f;  // see-through grace after a key revive
inline constexpr float fUseKeyCountDownTotTime = 3.0f;
inline constexpr float fResumeCountDownTotTime = 3.0f;
inline constexpr float fLevelUpAnimTotTime = 5.0f;
inline constexpr float fLifeDecreasingTotTime = 0.5f;
inline int nNoOfKeysToRevive = 1;
inline constexpr float LIFE_DECREASE_MIN_TIME = 30.0f;  // least play before an abandoned run costs a life
inline int REWARD_VIDEO_TOTAL_TIME = 3;

// ---- speed ----
inline constexpr float fGlobal_Spd_Multiplier_Min = 0.85f;
inline constexpr float fGlobal_Spd_Multiplier_Max = 1.6f;
inline constexpr float fGlobal_Spd_Multiplier_Interval = 300.0f;  // seconds from start to end of the ramp
inline float fDiffSpd_CurVal_Mission = 0.8f;
inline constexpr float fDiffSpd_MinVal_Mission = 0.6f;
inline constexpr float fDiffSpd_MaxVal_Mission = 1.2f;
inline float fMission_Spd_Multiplier = 1.0f;
inline constexpr float nAnimation_Default_Spd = 1.1f;

// ---- powers (seconds; upgrades raise some durations) ----
inline float fMagnetPowerTotTime = 10.0f;
inline float fCoin_2x_TotTime = 10.0f;
inline float fCoin_3x_TotTime = 10.0f;
inline float fInvisbleMode_TotTime = 10.0f;
inline float fSpdInc_TotTime = 10.0f;
inline float fSpdDec_TotTime = 10.0f;
inline constexpr float fMagnetPowerRadius = 2.0f;
inline constexpr float splPowers_Chase_Interval = 30.0f;
inline float Interval_Coin = 120.0f;
inline float Interval_Magnet = 180.0f;
inline float Interval_Shield = 120.0f;

// ---- camera, scores, offers ----
inline constexpr float fDist_GroundTo_HeroHead = 0.42f;
inline constexpr float GAME_TO_REAL_WORLD_DIST_MULTIPLIER = 2.2f;  // metres per world unit
inline int Multiplier_Score = 1;

inline constexpr int INAP_ALERT_OFFER_Life1 = 0;
inline constexpr int INAP_ALERT_OFFER_Life2 = 1;
inline constexpr int INAP_ALERT_OFFER_Life3 = 2;
inline constexpr int INAP_ALERT_OFFER_Key1 = 3;
inline constexpr int INAP_ALERT_OFFER_Key2 = 4;
inline constexpr int INAP_ALERT_OFFER_Key3 = 5;
inline constexpr int INAP_ALERT_OFFER_Coin1 = 6;
inline constexpr int INAP_ALERT_OFFER_Coin2 = 7;
inline constexpr int INAP_ALERT_OFFER_Coin3 = 8;
inline constexpr int INAP_ALERT_OFFER_Combo1 = 9;
inline constexpr int INAP_ALERT_OFFER_Combo2 = 10;
inline constexpr int INAP_ALERT_OFFER_Combo3 = 11;
inline constexpr int nBB_Demo_LevelID = 13;                   // the bring-back demo level
inline constexpr float WF_ORIGINAL_CHAR_ELAPSE_TIME = 20.0f;  // seconds, word missions

// The app's identifiers in the two platform stores.
inline constexpr const char* GooglePlayStoreID = "com.rookrun.chase";
inline constexpr const char* AppStoreID = "1400000001";

}  // namespace KRX_Constants
