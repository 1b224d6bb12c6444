// Daily challenges: when they open, when one is due, what a new one holds, the stored list and its
// repair, playing a challenge without making a new one, and the count-down text.

#include "core/constants.h"
#include "core/preference.h"
#include "missions/daily_reward.h"
#include "missions/map_api.h"
#include "missions/missions.h"
#include "missions_fixture.h"

namespace {

// Exercises the daily challenges through the scene's hero `h`, with the stored preferences as the
// other half of the state. A test first writes the unlock level, the stored list and the
// last-added time, then calls `bCanPlayDailyChallenges`, which both answers whether the screen may
// open and loads or extends the list. The results are read from `pKRX_DailyChallenge`,
// `pMissionData` and the stored text. Seeding has to come before the call, since the call acts on
// whatever is stored at that moment.
class DailyChallenges : public missionstest::GameScene {
protected:
    KRX_Preference& pref() { return *KRX_Preference::getInstance(); }
    void unlock(int level) { pref()._Set(MapAPI::kUNLOCKLEVELPOINT, level); }
    double now() { return static_cast<double>(KRX_GameView::currentTimeSecs()); }
    void stampSecondsAgo(double seconds) {
        pref()._Set(KRX_Constants::playerPref_DailyChallenge_LastAddedTime, now() - seconds);
    }
    std::string listText() { return eng::Prefs::getString(KRX_Constants::playerPref_DailyChallengeDatas_New, ""); }
    // The stored list with one challenge of the given day, added that long ago.
    void storedList(int day, double secondsAgo) {
        // Replaces the whole stored text with one complete record; the closing "~" is what makes
        // the piece count when the list is read back.
        eng::Prefs::setString(KRX_Constants::playerPref_DailyChallengeDatas_New,
                              "{\"nDay\":" + std::to_string(day) +
                                  ",\"sDescription\":\"x\",\"nRewardCount\":500,\"nRewardType\":0,"
                                  "\"bFinished\":false,\"bClaimed\":false}~");
        stampSecondsAgo(secondsAgo);
    }
};

}  // namespace

TEST_F(DailyChallenges, OpenOnceTheMapIsFarEnoughOn) {
    // With badge 0 the challenges open at level 11, with badge 1 already at level 6; 10 and 5 are
    // the last closed levels.
    const struct {
        int unlocked;
        int badge;
        bool open;
    } cases[] = {{10, 0, false}, {11, 0, true}, {6, 1, true}, {5, 1, false}, {1, 0, false}};
    for (const auto& c : cases) {
        unlock(c.unlocked);
        h->nChaseNewBadge = c.badge;
        EXPECT_EQ(h->bCan_DC_Play(), c.open) << c.unlocked << " " << c.badge;
        EXPECT_EQ(h->bCanPlayDailyChallenges(), c.open);
    }
}

TEST_F(DailyChallenges, TheFirstRequestMakesDayOneFromThePrefilledTable) {
    unlock(11);
    // Set before the request because the request itself builds the mission; the throw kind and the
    // 0.9 speed factor below belong to selection 1.
    h->nDailyChallenge_PrefillLevSel = 1;
    ASSERT_TRUE(h->bCanPlayDailyChallenges());
    ASSERT_EQ(h->pKRX_DailyChallenge.size(), 1u);
    EXPECT_EQ(h->pKRX_DailyChallenge[0].nDay, 1);
    EXPECT_EQ(h->pMissionData->nMissionType, MT_Challenges);
    EXPECT_EQ(h->pMissionData->nChallengesInnerItemType, CT_Throw);
    EXPECT_FLOAT_EQ(h->pMissionData->spdFactor, 0.9f);
    // The counter stands one past the day just made: day 1 leaves it at 2.
    EXPECT_EQ(KRX_GameView::nDailyChallengeCount, 2);
    EXPECT_EQ(h->pKRX_DailyChallenge[0].sDescription, KRX_GameView::MissionInfo);

    // The list and the stamp are stored: a second request the same day adds nothing.
    ASSERT_TRUE(h->bCanPlayDailyChallenges());
    EXPECT_EQ(h->pKRX_DailyChallenge.size(), 1u);
}

TEST_F(DailyChallenges, OneChallengeIsAddedWhenTheIntervalHasPassedAndTheDayJumps) {
    unlock(11);
    storedList(4, 86400.0);
    // Called for its effect on the list; the answer is not needed here.
    h->bCanPlayDailyChallenges();
    EXPECT_EQ(h->pKRX_DailyChallenge.size(), 1u);  // exactly the interval: not yet

    storedList(4, 86401.0);
    h->bCanPlayDailyChallenges();
    ASSERT_EQ(h->pKRX_DailyChallenge.size(), 2u);
    EXPECT_EQ(h->pKRX_DailyChallenge[1].nDay, 5);

    // Three whole days and an hour make day 4 + 3 = 7, yet only one entry is added for the gap. A
    // size of 2 also shows that the list is reloaded from the store, not appended to the entries
    // of the previous step.
    storedList(4, 3 * 86400.0 + 3600);
    h->bCanPlayDailyChallenges();
    ASSERT_EQ(h->pKRX_DailyChallenge.size(), 2u);
    EXPECT_EQ(h->pKRX_DailyChallenge[1].nDay, 7);
}

TEST_F(DailyChallenges, ADamagedOrEmptyListStartsOverWithAFirstChallenge) {
    unlock(11);
    // The first text is a terminated record without its reward and state fields, the second a
    // terminated piece that is no record.
    const std::string broken[] = {"{\"nDay\":1,\"sDescription\":\"x\"}~", "garbage~", ""};
    for (const auto& text : broken) {
        SCOPED_TRACE(text);
        eng::Prefs::setString(KRX_Constants::playerPref_DailyChallengeDatas_New, text);
        stampSecondsAgo(10);  // a fresh stamp must not keep the screen waiting on an empty list
        ASSERT_TRUE(h->bCanPlayDailyChallenges());
        ASSERT_EQ(h->pKRX_DailyChallenge.size(), 1u);
        EXPECT_EQ(h->pKRX_DailyChallenge[0].nDay, 1);
    }
    // The marker text makes a first challenge at once; a piece without its "~" is dropped.
    eng::Prefs::setString(KRX_Constants::playerPref_DailyChallengeDatas_New, "null");
    // Emptied first so that the size counts only what this direct call brings in.
    h->pKRX_DailyChallenge.clear();
    h->retrive_DailyChallenge_Details();
    EXPECT_EQ(h->pKRX_DailyChallenge.size(), 1u);
    storedList(2, 10);
    eng::Prefs::setString(KRX_Constants::playerPref_DailyChallengeDatas_New, listText() + "{\"nDay\":3");
    h->pKRX_DailyChallenge.clear();
    h->retrive_DailyChallenge_Details();
    ASSERT_EQ(h->pKRX_DailyChallenge.size(), 1u);
    EXPECT_EQ(h->pKRX_DailyChallenge[0].nDay, 2);
}

TEST_F(DailyChallenges, PlayingAndRetryingAChallengeMakesNoNewOne) {
    unlock(11);
    h->nDailyChallenge_PrefillLevSel = 1;
    h->bCanPlayDailyChallenges();
    // Both stored values are captured before play, so any rewrite by a start or a retry shows up
    // below.
    const std::string list = listText();
    const double stamp = pref()._Get(KRX_Constants::playerPref_DailyChallenge_LastAddedTime, 0.0);

    KRX_GameView::bDailyChallenge = true;
    for (int start = 0; start < 3; ++start) {
        // Set on each pass so that all three starts ask for the same, first challenge.
        h->nMissionID = 0;
        h->chooseMissionRecord();
        EXPECT_EQ(h->pMissionData->nMissionType, MT_Challenges);
        EXPECT_EQ(h->pMissionData->nChallengesInnerItemType, CT_Throw);
        EXPECT_EQ(h->pKrxZoneData.nPathID, h->pMissionData->nStartPathID);
    }
    EXPECT_EQ(listText(), list);
    EXPECT_EQ(pref()._Get(KRX_Constants::playerPref_DailyChallenge_LastAddedTime, 0.0), stamp);
    EXPECT_EQ(h->pKRX_DailyChallenge.size(), 1u);
}

TEST_F(DailyChallenges, AChallengeWhoseRecordIsLostGetsOneWithoutAListEntry) {
    unlock(11);
    h->bCanPlayDailyChallenges();
    const std::string list = listText();
    KRX_GameView::bDailyChallenge = true;
    h->nMissionID = 3;  // no record was ever made for it
    h->chooseMissionRecord();
    // Which mission stands in is left open; only a non-negative type is required.
    EXPECT_GE(h->pMissionData->nMissionType, 0);
    EXPECT_EQ(listText(), list);
}

TEST_F(DailyChallenges, TheCountDownReadsTheRestOfTheDay) {
    // The argument is the seconds already gone: 86400 - 3601 = 82799, which is 22 h 59 min 59 s.
    // Zero gives a full 24 hours, not 00.
    EXPECT_EQ(KRX_Hero::remainingTimeText(3601), "22 : 59 : 59");
    EXPECT_EQ(KRX_Hero::remainingTimeText(3600), "23 : 00 : 00");
    EXPECT_EQ(KRX_Hero::remainingTimeText(0), "24 : 00 : 00");
    EXPECT_EQ(KRX_Hero::remainingTimeText(86399), "00 : 00 : 01");
}

// Both draws are passed in, so no scene or random source is involved. The first picks the kind: 39
// still gives type 0, 40 to 69 type 2, and 70 type 1. The second picks the size within that kind,
// stepping up between 34 and 35 and again between 84 and 85.
TEST(DailyReward, TheDrawsPickTheKindAndTheAmount) {
    const struct {
        int r, c, type, count;
    } cases[] = {{39, 34, 0, 500}, {0, 85, 0, 2000}, {40, 34, 2, 1}, {69, 84, 2, 2}, {70, 85, 1, 5}, {99, 35, 1, 3}};
    for (const auto& c : cases) {
        const DailyReward reward = dailyReward(c.r, c.c);
        EXPECT_EQ(reward.type, c.type) << c.r << " " << c.c;
        EXPECT_EQ(reward.count, c.count) << c.r << " " << c.c;
    }
}
