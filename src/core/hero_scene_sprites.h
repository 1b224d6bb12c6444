#pragma once
// Sprites that the scene sets on the hero controller (the game never writes them), the refresh interval
// of friends' pictures, and the testing switches, all off after start-up.

#include <vector>

#include "engine/engine.h"

struct HeroSceneSprites {
    std::vector<eng::Sprite*> CanvasBringBack;      // by bring-back item type
    std::vector<eng::Sprite*> CanvasCollectionImg;  // by collection item type
    std::vector<eng::Sprite*> heroFaceSprites;      // by hero index
    std::vector<eng::Sprite*> enemyFaceSprite;      // by robber index
    eng::Sprite* Coin_Img = nullptr;
    eng::Sprite* Life_Img = nullptr;
    eng::Sprite* Key_Img = nullptr;
    eng::Sprite* LuckyWheel_Img = nullptr;
    eng::Sprite* Coin_2X_Img = nullptr;
    eng::Sprite* Coin_3X_Img = nullptr;
    eng::Sprite* Magnet_Img = nullptr;
    eng::Sprite* Shield_Img = nullptr;
    eng::Sprite* SpeedInc_Img = nullptr;
    eng::Sprite* SpeedDec_Img = nullptr;
    eng::Sprite* MedkitPlus_Img = nullptr;
    eng::Sprite* MedBox_Img = nullptr;
    eng::Sprite* LearnToChase_Img = nullptr;
    eng::Sprite* Ball_Img = nullptr;
    eng::Sprite* Bottle_Img = nullptr;
    eng::Sprite* Jump_Img = nullptr;
    eng::Sprite* Slide_Img = nullptr;

    static constexpr double fbProPicRefreshInterval = 21600.0;  // seconds
    bool bTestingTeamPurpose = false;
    bool bAutoMaticModefrTesting = false;
    bool bAnalyticsDisabled = false;
    bool bFpsTest = false;
};
