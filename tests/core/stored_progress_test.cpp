/*
 * Checks how saved progress is written on a first start, read back after a restart and recovered
 * from damaged text. The fixture starts the engine, gives the hero ten robbers and leaves the
 * load, getSavedDatas, to the tests, because that call is the step under test. The store is
 * reached in two ways: through KRX_Preference, as the game does, and through eng::Prefs, which
 * shows or plants the raw stored text. The load also refills globals in KRX_Constants such as the
 * coin total, so they are checked after it.
 */
#include <set>

#include "core/constants.h"
#include "core/data_row.h"
#include "core/preference.h"
#include "core_fixture.h"
#include "ui/game_view.h"

namespace {

KRX_Preference& prefs() {
    return *KRX_Preference::getInstance();
}

// The keys a first start writes.
const std::vector<const char*> kFirstStartKeys = {KRX_Constants::playerPref_HighScore_Chase,
                                                  KRX_Constants::playerPref_HighScore_Mission,
                                                  KRX_Constants::playerPref_TotScore_Chase,
                                                  KRX_Constants::playerPref_TotScore_Mission,
                                                  KRX_Constants::playerPref_TotCoins,
                                                  KRX_Constants::playerPref_Music,
                                                  KRX_Constants::playerPref_Sound,
                                                  KRX_Constants::playerPref_Notification,
                                                  KRX_Constants::playerPref_TotKeyCount,
                                                  KRX_Constants::playerPref_Tutorial,
                                                  KRX_Constants::playerPref_chaseNewBadge,
                                                  KRX_Constants::playerPref_Combo1,
                                                  KRX_Constants::playerPref_Combo2,
                                                  KRX_Constants::playerPref_KickCount,
                                                  KRX_Constants::playerPref_ThrowCount,
                                                  KRX_Constants::playerPref_CaugthDatas,
                                                  KRX_Constants::playerPref_RemoveAds,
                                                  KRX_Constants::playerPref_AdsIgonreFirstInstall,
                                                  KRX_Constants::playerPref_AdsIgonreFirstInstall_StrtTime,
                                                  KRX_Constants::playerPref_Tot3StarCount,
                                                  KRX_Constants::playerPref_chaseTotAttempts,
                                                  KRX_Constants::playerPref_SpinCount,
                                                  KRX_Constants::playerPref_SpinTime,
                                                  KRX_Constants::playerPref_LW_HandAnim,
                                                  KRX_Constants::playerPref_ChaseUnlockAlert,
                                                  KRX_Constants::playerPref_CoinWatchvideo_HandAnim,
                                                  KRX_Constants::playerPref_Mission_NewBadge,
                                                  KRX_Constants::playerPref_DailyChallenge_HandAnim,
                                                  KRX_Constants::playerPref_DailyChallenge_PreFilledLev};

class StoredProgress : public coretest::CoreTest {
protected:
    void SetUp() override {
        start();
        // The robbers must be in place before the load, which makes one catch record per robber
        // and takes its name from the list.
        for (int i = 0; i < 10; ++i) {
            KRX_AIPlayerData r;
            r.Name = "Robber" + std::to_string(i);
            hero().pAIPlayerData.push_back(r);
        }
    }
    // Takes a raw snapshot of the first-start keys, so that two moments can be compared in one
    // step. A missing key reads as "absent", which makes a key that appears or vanishes between
    // two snapshots show up as a difference.
    std::map<std::string, std::string> storedValues() {
        std::map<std::string, std::string> values;
        for (const char* k : kFirstStartKeys) values[k] = eng::Prefs::getString(k, "absent");
        return values;
    }
};

}  // namespace

TEST_F(StoredProgress, AFirstStartWritesEveryKeyWithTheValuesOfANewPlayer) {
    KRX_Hero& h = hero();
    h.getSavedDatas();
    for (const char* k : kFirstStartKeys) EXPECT_TRUE(prefs()._isKey_AlreadyPresent(k)) << k;
    EXPECT_EQ(KRX_Constants::nTotNoOfCoins, 100);
    EXPECT_EQ(KRX_Constants::nTotKeysCount, 3);
    // The stored copy is checked apart from the global, which could hold 100 without anything
    // having been written. The default of 0 would give a missing key away.
    EXPECT_EQ(prefs()._Get(KRX_Constants::playerPref_TotCoins, 0), 100);
    EXPECT_EQ(h.nLuckyWheel_SpinCount, 0);
    EXPECT_EQ(h.nMusic, 0);
    EXPECT_EQ(h.nSound, 0);
    EXPECT_EQ(h.nChaseNewBadge, 1);
    EXPECT_EQ(h.nChaseUnlockAlert, 1);
    EXPECT_EQ(h.nDealComboOffer_1, 1);
    EXPECT_EQ(h.nDealComboOffer_2, 1);
    EXPECT_FALSE(h.bRemoveAds);
    EXPECT_EQ(h.nDailyChallenge_PrefillLevSel, 1);
    // The first-install time goes through the float code: seven significant digits of the game clock.
    float installed = prefs()._Get(KRX_Constants::playerPref_AdsIgonreFirstInstall_StrtTime, 0.0f);
    // Equality cannot be asked after that rounding: with seven digits a count such as 123456789
    // comes back as 123456800, 11 s off.
    EXPECT_NEAR(installed, float(KRX_GameView::currentTimeSecs()), 100.0f);
    EXPECT_EQ(h.nTutorialLevelCount, 5);
    EXPECT_EQ(h.nTutorialStartPath, (std::array<int, 5>{25, 25, 25, 29, 15}));
    EXPECT_EQ(h.nTutorialAIindex, (std::array<int, 5>{0, 1, 2, 0, 0}));

    // One zero catch record per robber, each followed by "~": eleven parts, the last empty.
    ASSERT_EQ(h.pKRX_CaughtDet.size(), 10u);
    // The default holds no "~", so a missing key would fail at the size check. That check is an
    // ASSERT because parts[10] is read further down.
    std::string caught = prefs()._Get(KRX_Constants::playerPref_CaugthDatas, "null");
    std::vector<std::string> parts = KRX_DataRow::split(caught, '~');
    ASSERT_EQ(parts.size(), 11u);
    EXPECT_EQ(parts[0], "{\"nCaughtCount\":0,\"nAttempts\":0,\"Name\":\"Robber0\"}");
    EXPECT_EQ(parts[10], "");
}

TEST_F(StoredProgress, ProgressSurvivesARestartAndASecondLoadWritesNothingNew) {
    hero().getSavedDatas();
    prefs()._Set(KRX_Constants::playerPref_TotCoins, 1500);
    prefs()._Set(KRX_Constants::playerPref_Music, 1);
    // The record is changed in memory first; without the save call after it, the restart would
    // bring back the zeros of the first load.
    hero().pKRX_CaughtDet[3].nCaughtCount = 2;
    hero().pKRX_CaughtDet[3].nAttempts = 5;
    hero().save_CaugthDetails();
    // Taken after the last write and before the restart, so that the comparison at the end shows
    // whatever the second load rewrites.
    auto before = storedValues();

    restart();
    KRX_Hero& again = *eng::Object::create("Player")->add<KRX_Hero>();
    again.setEnabled(false);
    // These robbers are given no names, so "Robber3" below has to come from the stored record.
    // There must still be ten, as a stored list of another length is started again from zero.
    again.pAIPlayerData = std::vector<KRX_AIPlayerData>(10);
    again.getSavedDatas();
    EXPECT_EQ(KRX_Constants::nTotNoOfCoins, 1500);
    EXPECT_EQ(again.nMusic, 1);
    EXPECT_EQ(again.pKRX_CaughtDet[3].nCaughtCount, 2);
    EXPECT_EQ(again.pKRX_CaughtDet[3].nAttempts, 5);
    EXPECT_EQ(again.pKRX_CaughtDet[3].Name, "Robber3");
    EXPECT_EQ(storedValues(), before);
}

TEST_F(StoredProgress, ADamagedValueReadsAsItsDefaultAndHarmsNoOther) {
    // Both values differ from their defaults, 100 and 3. Reading 100 therefore proves that the
    // default was used, and reading 9 that the damage stayed with its own key.
    prefs()._Set(KRX_Constants::playerPref_TotCoins, 1500);
    prefs()._Set(KRX_Constants::playerPref_TotKeyCount, 9);
    // Planted past the wrapper, since _Set would store a well-formed value.
    eng::Prefs::setString(KRX_Constants::playerPref_TotCoins, "garbage@123");
    hero().getSavedDatas();
    EXPECT_EQ(KRX_Constants::nTotNoOfCoins, 100);
    EXPECT_EQ(KRX_Constants::nTotKeysCount, 9);
    // The damaged value is not repaired until its owner next writes it.
    EXPECT_EQ(eng::Prefs::getString(KRX_Constants::playerPref_TotCoins), "garbage@123");
}

TEST_F(StoredProgress, DamagedCatchRecordsStartAgainFromZero) {
    // Two kinds of damage: a valid record in a list that is too short for ten robbers, and a text
    // with separators but no record in it.
    for (const char* stored : {"{\"nCaughtCount\":1,\"nAttempts\":2,\"Name\":\"A\"}~", "not json~~~~~~~~~~"}) {
        prefs()._Set(KRX_Constants::playerPref_CaugthDatas, std::string(stored));
        hero().getSavedDatas();
        ASSERT_EQ(hero().pKRX_CaughtDet.size(), 10u) << stored;
        EXPECT_EQ(hero().pKRX_CaughtDet[0].nCaughtCount, 0);
        // The name shows that the record was rebuilt from the robber list, because the first
        // stored text calls its record "A" and gives it one catch.
        EXPECT_EQ(hero().pKRX_CaughtDet[0].Name, "Robber0");
        // Unlike a damaged coin count, the rebuilt list is written back at once: ten records and
        // the empty part after the last "~" make eleven.
        EXPECT_EQ(KRX_DataRow::split(prefs()._Get(KRX_Constants::playerPref_CaugthDatas, "null"), '~').size(), 11u);
    }
}

TEST_F(StoredProgress, TheOldDailyChallengeListMovesOnceToItsPlainKey) {
    using namespace KRX_Constants;
    const std::string list =
        "{\"nDay\":1,\"sDescription\":\"Collect the items\",\"nRewardCount\":50,\"nRewardType\":0,"
        "\"bFinished\":false,\"bClaimed\":false}~";

    // Nothing to move: the marker stays absent and the checks run again next time.
    hero().Copy_v111_DailyChallengeDatas();
    EXPECT_FALSE(prefs()._isKey_AlreadyPresent(playerPref_DailyChallengeDatas_v111));

    prefs()._Set(playerPref_DailyChallengeDatas, list);
    hero().Copy_v111_DailyChallengeDatas();
    EXPECT_EQ(prefs()._Get(playerPref_DailyChallengeDatas_v111, 0), 1);
    // Read raw, which shows that the new key holds the list as plain text.
    EXPECT_EQ(eng::Prefs::getString(playerPref_DailyChallengeDatas_New), list);

    // A list that does not parse is dropped with its renewal time.
    eng::Prefs::deleteKey(playerPref_DailyChallengeDatas_v111);
    // The marker is gone again, so the move runs a second time. A good record stands before the
    // broken one, which shows that one bad record drops the whole list.
    prefs()._Set(playerPref_DailyChallengeDatas, list + "{broken~");
    prefs()._Set(playerPref_DailyChallenge_LastAddedTime, 12.0f);
    hero().Copy_v111_DailyChallengeDatas();
    // This key still held the list from the first move, so its absence means that it was removed
    // and not just left unwritten.
    EXPECT_FALSE(eng::Prefs::hasKey(playerPref_DailyChallengeDatas_New));
    EXPECT_FALSE(eng::Prefs::hasKey(playerPref_DailyChallenge_LastAddedTime));
}
