#pragma once
// The live global state that many parts of the game read and write in place: balances, run clocks,
// run values, upgrade values and a few tables made empty at start.

#include <array>
#include <string>
#include <vector>

#include "core/character_counts.h"

namespace eng {
class Sprite;
}

namespace KRX_Constants {

// ---- balances (a new player's until stored progress is loaded) ----
inline int nTotNoOfCoins = 100;
inline int nTotKeysCount = 3;
inline int nNoOfCollectedCoins = 0;  // coins of the current run

// ---- run clocks, engine seconds; the end of a count-down moves them on by the pause's length ----
inline float useKeyLifeStartTime = 0;
inline float fPauseScreenStrtTime = 0;
inline float fSurviveScreenStrtTime = 0;
inline float fUseKeyCountDownStrtTime = 0;
inline float fResumeCountDownStartTime = 0;
inline float fLevelUpStartTime = 0;
inline float fMagnetPowerStartTime = 0;
inline float fCoin_2x_StartTime = 0;
inline float fCoin_3x_StartTime = 0;
inline float fInvisbleMode_StartTime = 0;
inline float fSpdInc_StartTime = 0;
inline float fSpdDec_StartTime = 0;
inline float splPowers_Chase_LastPlacedTime = 0;
inline float fWF_OriginalCharPlacedTime = 0;
inline double AI_dStrtTimefrOffsetSwitchng = 0;
inline double AI_dStrtTimeFrAIPlayerHiding = 0;

// ---- run values ----
inline float fGlobal_Spd_Multiplier = 0;
inline float INITIAL_DISTGAP_BTW_HERO_ENEMY = 0;  // world units, set by the level set-up
inline int nNoOfStaticObj = 0;
inline int nNoOfDynamicObj = 0;
inline int nValfrStaticObjEnablingInPath = 0;  // per cent chance that a street gets its static objects
inline std::string hero_purchase_id;
inline int play_hero_idx = 0;
inline bool isButtonClicked = false;

// ---- upgrade values ----
inline float Multiplier_MedPlus = 0;
inline float Multiplier_MedKit = 0;
inline float Multiplier_Ball = 0;
inline float Multiplier_Bottle = 0;
inline std::vector<int> nUpgrade_CurState;

// ---- tables made empty at start ----
inline std::array<int, 3> nValArrForEachStaticObjEnableProbability{};
// Power placement record of a chase; the level set-up makes it a fresh 4 x 4 table of zeros.
inline std::vector<std::vector<float>> splPowers_Chase_placedObj(3, std::vector<float>(3, 0.0f));
inline std::array<std::string, KRX_DataTables::kRobberCount> AIPlayer_FacePicx{};
inline std::array<std::string, KRX_DataTables::kHeroCount> Hero_FacePicx{};
inline std::vector<int> Wanted_Kick_Count;             // one per robber, made by the robber table
inline std::vector<int> Wanted_Throw_Count;            // one per robber, made by the robber table
inline std::vector<std::string> collectionItemsImg;    // set by the game view
inline std::vector<std::string> BringBackItemsImg;     // set by the game view
inline std::vector<eng::Sprite*> CanvasBringBack;      // by bring-back item type, set by the game view
inline std::vector<eng::Sprite*> CanvasCollectionImg;  // by collection item type, set by the game view

// Display names of the filler entries of the score lists.
extern const std::array<std::string, 100> MISSION_GLOBAL_VIRTUAL_NAMES;
extern const std::array<std::string, 20> CHASE_GLOBAL_VIRTUAL_NAMES;

}  // namespace KRX_Constants
