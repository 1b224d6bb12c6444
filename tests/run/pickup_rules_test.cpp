/*
 * Checks the rules for touching coins, letters and magnet targets, for dropping a picked object's
 * record and for the coins a run finally earns. The functions are called directly with small
 * hand-made inputs and no engine frames. Several of them work through state the caller keeps, such
 * as the last touched position, the clip index and the record list.
 */
#include <gtest/gtest.h>

#include "run/mission_score.h"
#include "run/pickup_rules.h"

using namespace pickup;

TEST(Pickups, BothBodyBoxesTouchingOneCoinCountItOnce) {
    eng::Vec3 last{0};
    // The call also stores the position in last, which is why the identical second call reports a
    // repeat.
    EXPECT_FALSE(sameObjectAgain(last, {1, 0, 5}));
    EXPECT_TRUE(sameObjectAgain(last, {1, 0, 5}));
    EXPECT_FALSE(sameObjectAgain(last, {1, 0, 5.5f}));
    EXPECT_EQ(coinCount(false, false), 1);
    EXPECT_EQ(coinCount(true, false), 2);
    EXPECT_EQ(coinCount(false, true), 3);
}

TEST(Pickups, CoinClipsZeroToFourPlayInTurnThreeCoinsEach) {
    int idx = 0;
    std::vector<int> played;
    for (int coins = 1; coins <= 18; ++coins) {
        played.push_back(idx);
        // The index for the next coin is worked out after this one has played, so coin 3 still
        // plays clip 0 and coin 4 is the first with clip 1; after coin 15 it wraps to 0.
        idx = nextCoinSoundIndex(idx, coins);
    }
    const std::vector<int> expected = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 0, 0, 0};
    EXPECT_EQ(played, expected);
}

TEST(Pickups, ALetterLightsTheLastUnlitSlotAndOneNotNeededLightsNothing) {
    std::vector<KRX_CharArray> word;
    for (char16_t c : std::u16string(u"ANNA")) word.emplace_back(c, false, 0, 0, 0, 0, 0);
    EXPECT_EQ(letterSlotFor(word, u'A'), 3);
    word[3].isEnable = true;
    // With the last A lit, the search from the end goes on to the first one; with both lit it
    // finds no slot.
    EXPECT_EQ(letterSlotFor(word, u'A'), 0);
    word[0].isEnable = true;
    EXPECT_EQ(letterSlotFor(word, u'A'), -1);
    EXPECT_EQ(letterSlotFor(word, u'Z'), -1);
}

TEST(Pickups, OnAReversedStreetTheMagnetCountsFromTheEndTheHeroEntered) {
    const float length = 30, hero = 10, radius = 2;
    // The stored distance 18.5 on a street of 30 is 11.5 from the hero's end, 1.5 ahead of him.
    // Both bounds are exclusive: level with the hero or exactly 2 ahead is out of reach.
    EXPECT_TRUE(magnetReaches(length - (hero + 1.5f), length, true, hero, radius));
    EXPECT_FALSE(magnetReaches(length - hero, length, true, hero, radius));
    EXPECT_FALSE(magnetReaches(length - (hero + 2), length, true, hero, radius));
    EXPECT_TRUE(magnetReaches(hero + 1.5f, length, false, hero, radius));
}

TEST(Pickups, TheRemovedRecordIsFoundByGroundPositionFromEitherEnd) {
    std::vector<KRX_ObjInfo> list(3);
    list[0].ObjPos = {1, 0, 2};
    list[0].objID = 10;
    list[1].ObjPos = {1, 0.5f, 2};  // same spot, another height
    list[1].objID = 11;
    list[2].ObjPos = {4, 0, 2};
    EXPECT_TRUE(removeRecordAt(list, {1, 0, 2}, true));
    ASSERT_EQ(list.size(), 2u);
    // Height is ignored, so both records match, and searching from the back removed ID 11. A call
    // drops one record at most, and the next one takes ID 10 despite the height of 9.
    EXPECT_EQ(list[0].objID, 10);
    EXPECT_TRUE(removeRecordAt(list, {1, 9, 2}, false));
    EXPECT_EQ(list.size(), 1u);
    EXPECT_FALSE(removeRecordAt(list, {7, 0, 7}, false));
}

TEST(RunCoinsBanked, ByModeKindAndWhetherTheLevelHasStars) {
    RunCoins chase;
    chase.streetCoins = 40;
    EXPECT_EQ(coinsEarned(chase), 40);

    RunCoins replay;
    replay.missionMode = true;
    replay.missionType = MT_Challenges;
    replay.levelHasStars = true;
    replay.streetCoins = 40;
    // A replayed challenge earns nothing, whereas a replayed collection below still earns its 5
    // street coins and loses only the 30 collected items.
    EXPECT_EQ(coinsEarned(replay), 0);

    RunCoins firstCoinCollection;
    firstCoinCollection.missionMode = true;
    firstCoinCollection.missionType = MT_Collection;
    firstCoinCollection.streetCoins = 5;
    firstCoinCollection.collectedItems = 30;
    EXPECT_EQ(coinsEarned(firstCoinCollection), 35);
    firstCoinCollection.levelHasStars = true;
    EXPECT_EQ(coinsEarned(firstCoinCollection), 5);
}
