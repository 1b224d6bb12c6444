/*
 * Covers the score lists and score posting of the game view, its player id and checksum, and the
 * unlocking of achievements. Lists, display states and the service pointers are statics: tests
 * call static methods and read the outcome back from them. SetUp therefore makes new lists and
 * detaches the game service before each test.
 */
#include <vector>

#include "../core/core_fixture.h"
#include "core/preference.h"
#include "missions/map_api.h"
#include "social/achievements.h"
#include "social/score_data.h"
#include "ui/game_view.h"

namespace {

using V = KRX_GameView;

class Social : public coretest::CoreTest {
protected:
    void SetUp() override {
        start();
        V::pHero = &hero();
        V::createScoreLists();
        // The player's own row is recognised by this id, so the lists below call that row "me".
        V::strDeviceID = "me";
        V::bCanGetScoreFrmInternet = false;
        KRX_LeaderboardAchievements::pLeaderBoardObj = nullptr;
    }
    // Ranks follow the order given, not the scores, so a row that is out of place starts with a
    // rank the sort must correct. The id doubles as the name.
    static std::vector<KRX_ScrollData> rows(std::vector<std::pair<const char*, int>> idAndScore) {
        std::vector<KRX_ScrollData> out;
        int rank = 1;
        for (auto [id, score] : idAndScore)
            out.emplace_back(id, std::to_string(rank++), id, std::to_string(score), nullptr);
        return out;
    }
};

TEST_F(Social, TheOwnRowClimbsPastLowerScoresAndRenumbersTheRowsBelowItInTheTopThree) {
    // With 450 the own row passes 400 but not 500: it moves from index 2 to 1, b drops to rank 3
    // and c keeps rank 4.
    auto list = rows({{"a", 500}, {"b", 400}, {"me", 450}, {"c", 300}});
    V::SelectionSort(list);
    EXPECT_EQ(list[1].Id, "me");
    EXPECT_EQ(list[1].Rank, "2");
    EXPECT_EQ(list[2].Id, "b");
    EXPECT_EQ(list[2].Rank, "3");
    EXPECT_EQ(list[3].Rank, "4");
}

TEST_F(Social, BestScoresAreKeptOnlyWhenBeaten) {
    // Offline, the best score is still stored locally, and the display state tells the player why
    // no list appears.
    eng::App::setReachable(false);
    V::gameMissionsLeveUpItems(3, 0, 1200, 0);
    V::gameMissionsLeveUpItems(3, 0, 900, 0);
    EXPECT_EQ(KRX_Preference::getInstance()->_Get(achievements::kChaseBoard, 0), 1200);
    EXPECT_EQ(V::nLeaderBoard_Chase_DispState, NoInternet);
}

TEST_F(Social, AnEmptyListOnlineShowsLoadingAndABothListsRequestIsNotRepeated) {
    V::getScoreFromInternet(2);
    EXPECT_TRUE(V::bCanGetScoreFrmInternet);
    EXPECT_EQ(V::nLeaderBoard_Mission_DispState, Loading);
    // A repeated request would set Loading again, so a state that stays ConnectionFailed shows
    // that the second call did nothing.
    V::nLeaderBoard_Mission_DispState = ConnectionFailed;  // a panel timed it out
    V::getScoreFromInternet(2);
    EXPECT_EQ(V::nLeaderBoard_Mission_DispState, ConnectionFailed);
}

TEST_F(Social, FreshChaseListsAreReadyAndStaleOnesLoadAgain) {
    *V::pKRX_ScrollData_GameOver_Topchase = rows({{"a", 10}, {"me", 5}});
    // 20 beats both the listed 5 and the leader's 10, so the own row must come out first.
    hero().nHigh_Score_Chase = 20;
    frames(1);
    V::fLeaderBoard_Chase_LastUpdatedTime = eng::Time::time();
    // A thousand frames of 0.1 are about 100 seconds, which still counts as fresh; the second
    // thousand makes about 200, which is stale.
    frames(1000, 0.1);
    V::getScoreFromInternet(0);
    EXPECT_EQ(V::nLeaderBoard_Chase_DispState, Success);
    EXPECT_EQ((*V::pKRX_ScrollData_GameOver_Topchase)[0].Id, "me");
    frames(1000, 0.1);
    V::getScoreFromInternet(0);
    EXPECT_EQ(V::nLeaderBoard_Chase_DispState, Loading);
}

TEST_F(Social, AMissionTotalAboveFiftyThousandPerUnlockedLevelIsNotPostedAndAPostMakesThePlayerId) {
    // Without a map object the level counts as 1, giving a limit of 50000. The limit itself is
    // still posted; one more is not, and then the state stays Loading and no id is made.
    int limit = (V::pMapObj ? V::pMapObj->getUnlockedLevel() : 1) * 50000;
    V::strDeviceID.clear();
    V::gameMissionsLeveUpItems(0, 1, limit + 1, 1);
    EXPECT_EQ(V::nLeaderBoard_Mission_DispState, Loading);
    EXPECT_TRUE(V::strDeviceID.empty());
    V::gameMissionsLeveUpItems(0, 1, limit, 1);
    EXPECT_EQ(V::nLeaderBoard_Mission_DispState, Success);
    EXPECT_EQ(V::strDeviceID, V::getDeviceID());
}

TEST_F(Social, ADownloadedWorldPictureNamesItsRowAndARowNumberOutsideTheListIsIgnored) {
    *V::pKRX_ScrollData_GameOver_Topchase = rows({{"a", 10}});
    // The list has one row, so 1 is just past its end and -1 just before its start.
    V::chaseglobalimgsuccess(1, {}, "far");
    V::chaseglobalimgsuccess(-1, {}, "far");
    V::chaseglobalimgsuccess(0, {1, 2, 3}, "Ann");
    EXPECT_EQ((*V::pKRX_ScrollData_GameOver_Topchase)[0].Name, "Ann");
    EXPECT_EQ((*V::pKRX_ScrollData_GameOver_Topchase)[0].pTexture, nullptr);  // the bytes were no picture
}

TEST_F(Social, TheChecksumIsAdlerOverTheTextsCodeUnits) {
    EXPECT_EQ(V::CRC(""), 1);
    // The low half, 0x0398 or 920, is 1 plus the character codes, which add up to 919; the high
    // half, 0x11E6 or 4582, is the sum of the running totals.
    EXPECT_EQ(V::CRC("Wikipedia"), 0x11E60398);
}

// A game service that reports the player signed in.
class SignedIn : public KRX_LeaderboardAchievements {
public:
    bool isLogInSucess() override { return true; }
    void OnCompleteAchievements(const std::string& id, double) override { unlocked.push_back(id); }
    std::vector<std::string> unlocked;
};

TEST_F(Social, AchievementsUnlockOnceEachAndOnlyWhileSignedIn) {
    KRX_Achivements::completeAchivements(AchiveRobbersCaught, 1, -1);
    // A refused unlock must leave no stored mark, because a mark counts as already unlocked.
    EXPECT_FALSE(KRX_Preference::getInstance()->_isKey_AlreadyPresent("krxGsvcIdPrefix_EA"));

    SignedIn service;
    KRX_LeaderboardAchievements::pLeaderBoardObj = &service;
    V::pLeaderBoard = &service;
    // Marked beforehand, this one is skipped, and the score unlocks just the five others expected
    // below.
    KRX_Preference::getInstance()->_Set("krxGsvcIdPrefix_CQ", 1);
    KRX_Achivements::completeAchivements(AchiveChaseScore, 10000000, -1);
    EXPECT_EQ(service.unlocked,
              (std::vector<std::string>{"krxGsvcIdPrefix_Jg", "krxGsvcIdPrefix_JQ", "krxGsvcIdPrefix_JA",
                                        "krxGsvcIdPrefix_DA", "krxGsvcIdPrefix_Cw"}));
    service.unlocked.clear();
    KRX_Achivements::completeAchivements(AchiveThrowKick, 50, 4);  // 50 kicks is no achievement
    KRX_Achivements::completeAchivements(AchiveRobbersCaught, 2, -1);
    KRX_Achivements::completeAchivements(AchiveChaseScore, 2000000, -1);
    EXPECT_TRUE(service.unlocked.empty());
    // The last argument selects the kind of action: the same count of 50 unlocks nothing with 4
    // but one achievement with 6.
    KRX_Achivements::completeAchivements(AchiveThrowKick, 50, 6);
    EXPECT_EQ(service.unlocked, (std::vector<std::string>{"krxGsvcIdPrefix_GQ"}));
    // The service is a local object, so both static pointers must be cleared before it goes out of
    // scope.
    V::pLeaderBoard = nullptr;
    KRX_LeaderboardAchievements::pLeaderBoardObj = nullptr;
}

}  // namespace
