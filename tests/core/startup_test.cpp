// The hero controller's start-up sequence on the shipped game scene.

#include "../shipped_engine.h"
#include "core/constants.h"
#include "core/preference.h"
#include "core/sound_ids.h"
#include "core_fixture.h"
#include "missions/missions.h"
#include "streets/cam_control.h"
#include "streets/path_info.h"

namespace {

class GameSceneStartUp : public coretest::CoreTest {
protected:
    KRX_Hero* boot() {
        config.assetDir = ROOKRUN_TEST_ASSETS;
        eng::throwOnFail();
        config.profileDir = profile.string();
        config.window = false;
        config.draw = false;
        config.sound = false;
        config.simulatedClock = true;
        config.seed = 1;
        if (!eng::App::init(config)) return nullptr;
        started = true;
        return shipped::loadGameScene();
    }
};

}  // namespace

TEST_F(GameSceneStartUp, TheGameSceneStartsWithItsTablesProgressLanguageAndMusic) {
    KRX_Hero* h = boot();
    ASSERT_TRUE(h);
    EXPECT_EQ(KRX_Hero::Character_DisplayOrder[1], 6);
    EXPECT_EQ(h->nTargetFrameRate, 60);
    ASSERT_EQ(h->pHeroData.size(), 13u);
    ASSERT_EQ(h->pAIPlayerData.size(), 10u);
    EXPECT_EQ(KRX_Constants::Wanted_Throw_Count[8], 15);
    EXPECT_EQ(h->ZoneData[2].size(), 20u);
    EXPECT_EQ(h->nPreDefinedMissionLevelInfo[12], (std::array<int, 2>{5, 0}));

    // Hero 0 is selected and his speeds are on his path mover; no robber is chosen yet.
    EXPECT_EQ(h->nHeroIndex, 0);
    ASSERT_TRUE(h->PlayerObj);
    EXPECT_EQ(h->PlayerObj->BaseSpeed, h->pHeroData[0].BaseSpeed);
    EXPECT_EQ(h->PlayerObj->MaxSpeed, h->pHeroData[0].MaxSpeed);
    EXPECT_EQ(h->nAIPlayerIndex, -1);
    ASSERT_TRUE(h->pMissionData);
    EXPECT_EQ(h->pMissionData->nMissionType, 0);
    EXPECT_TRUE(h->pKRx_LifeCalc);
    EXPECT_TRUE(h->pKrxCamControl);

    // Stored progress of a new player, the language's texts, the swipe threshold of the screen.
    EXPECT_EQ(KRX_Constants::nTotNoOfCoins, 100);
    EXPECT_TRUE(KRX_Preference::getInstance()->_isKey_AlreadyPresent(KRX_Constants::playerPref_CaugthDatas));
    EXPECT_EQ(KRX_Constants::Play, "Play");
    EXPECT_EQ(KRX_Hero::nPixelFrTouchCalc, KRX_Hero::swipeThresholdPixels(eng::Screen::width(), eng::Screen::height()));
    EXPECT_TRUE(h->pGetMissionInfo);
    EXPECT_TRUE(h->bCanShowAdOnForeGround);
    EXPECT_TRUE(h->bDontShowAdOnAppPause);

    // The music fades in from silence: the first small raises are under way.
    ASSERT_TRUE(h->_AudioSource);
    EXPECT_TRUE(h->_AudioSource->loop);
    EXPECT_TRUE(h->isInvoking("PlayMusicWithFade"));
    EXPECT_GE(h->_AudioSource->volume(), 0.0f);
    EXPECT_LT(h->_AudioSource->volume(), 0.4f);
    ASSERT_EQ(h->_AudioClips.size(), size_t(Sound_Count));
    ASSERT_EQ(h->_AudioClips_BGM.size(), size_t(BG_Count));
}
