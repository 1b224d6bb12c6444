// The start sequence: the transition mode, the stored timers created on a first start and read back later,
// the nickname, the player id.

#include "../shipped_engine.h"
#include "core/constants.h"
#include "core/preference.h"
#include "shell_fixture.h"
#include "ui/screen_modes.h"

namespace {

using V = KRX_GameView;

}  // namespace

TEST_F(ShellTest, AFirstStartStoresTheVideoAndMoreGamesTimersItWillReadNextTime) {
    boot();
    KRX_Preference& prefs = *KRX_Preference::getInstance();
    EXPECT_EQ(prefs._Get(KRX_Constants::playerPref_rewardedTimeInterVal, -1), KRX_Constants::REWARD_VIDEO_TOTAL_TIME);
    EXPECT_EQ(prefs._Get(KRX_Constants::playerPref_RewardedVideoLastShow, -1), 0);
    EXPECT_EQ(prefs._Get(KRX_Constants::playerPref_RewardedVideoLastShow_Shop, -1), 0);
    EXPECT_EQ(prefs._Get(KRX_Constants::playerPref_MoregamesLastShow, -1.0f), float(V::currentTimeSecs()));
    EXPECT_EQ(V::dRewardedVideoLastShowTimeIntervelMin, KRX_Constants::REWARD_VIDEO_TOTAL_TIME);
}

TEST_F(ShellTest, AStoredVideoIntervalReplacesTheBuiltInOne) {
    ASSERT_TRUE(eng::App::init(shipped::config(profile)));
    KRX_Preference::getInstance()->_Set(KRX_Constants::playerPref_rewardedTimeInterVal, 7);
    KRX_Preference::getInstance()->_SaveAll();
    eng::App::shutdown();
    boot();
    EXPECT_EQ(KRX_Constants::REWARD_VIDEO_TOTAL_TIME, 7);
    EXPECT_EQ(V::dRewardedVideoLastShowTimeIntervelMin, 7);
}

TEST_F(ShellTest, TheBootEndsItsStartInTheTransitionModeWithTheRunHudAtItsStartValues) {
    boot();
    EXPECT_EQ(V::nScreenMode, Screen_None);
    EXPECT_EQ(V::nPrevScreenMode, Screen_HomeScreen);
    EXPECT_EQ(V::nHealth_hero, 1.0f);
    EXPECT_EQ(V::fDirMapDist, 0.2f);
    EXPECT_EQ(V::nArrowAnimType, -1);
    EXPECT_EQ(V::sAlertText, " Time's Up ");
    EXPECT_EQ(V::nDailyChallengeCurIndex, -1);
    EXPECT_TRUE(V::pMapObj);
    EXPECT_TRUE(V::terrianObj);
}

// A first start has never shown the more-games page: its badge on home and its row in the shop's free tab
// are both offered. The game-service bridge is bound, and its sign-in alert stays down.
TEST_F(ShellTest, AFirstStartOffersTheMoreGamesBadgeAndShopRow) {
    boot();
    EXPECT_TRUE(V::bNewBadgeInMoreGames);
    EXPECT_TRUE(V::bMoreGameEnableInPurchaseWindow);
    EXPECT_TRUE(V::pLeaderBoard);
    EXPECT_FALSE(V::bIsShowGPluseLoginAlert);
}

TEST_F(ShellTest, ANicknameFlagWithoutTheStoredNameKeepsTheNameEmpty) {
    ASSERT_TRUE(eng::App::init(shipped::config(profile)));
    KRX_Preference::getInstance()->_Set(V::kNickNameAvailable, 1);
    KRX_Preference::getInstance()->_SaveAll();
    eng::App::shutdown();
    V::strNickName.clear();
    boot();
    EXPECT_EQ(V::strNickName, "");
}

TEST(PlayerId, IsMadeFromTheChecksumsOfTheIdentifiersTwoHalves) {
    struct Case {
        std::string identifier, id;
    };
    // Adler-32 of "" is 1, of "a" 6422626, of "b" 6488163, of "ab" 19267780.
    const Case cases[] = {{"", "11"},
                          {"ab", "64226266488163"},
                          {"aab", "642262619267780"}};  // an odd length puts the extra character second
    for (const Case& c : cases) EXPECT_EQ(V::playerIdOf(c.identifier), c.id) << c.identifier;
    const std::string longId(64, 'z');
    EXPECT_LE(V::playerIdOf(longId).size(), 19u);
}
