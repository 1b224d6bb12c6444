/*
 * Follows an upgrade from its stored level to its price, its payment and its effect on a run.
 * PurchaseItemsDataSelectionFromFile reads the stored levels, builds the shop rows and sets the
 * multipliers and times in KRX_Constants. Buying takes two calls in a fixed order: payNextLevel
 * takes the price, then applyPaidLevel raises and stores the level. Balances and levels are
 * globals, so a test sets those it depends on.
 */
#include "core/preference.h"
#include "economy/upgrade_payment.h"
#include "economy_fixture.h"

namespace {

using economytest::EconomyTest;
namespace C = KRX_Constants;

class Catalogue : public EconomyTest {};

TEST_F(Catalogue, AFreshInstallStoresEveryLevelAtZeroAndRunsWithTheFirstColumn) {
    ASSERT_EQ(hero().pPurchaseItemsData_Boost.size(), 9u);
    EXPECT_EQ(hero().pPurchaseItemsData_Store.size(), 14u);
    EXPECT_EQ(hero().pPurchaseItemsData_Free[3].DefaultPrice, "");  // free rows translate their price key
    for (const std::string& key : C::playerPref_Upgrade_CurStateKey) {
        EXPECT_TRUE(KRX_Preference::getInstance()->_isKey_AlreadyPresent(key));
        // With -1 as the default, a missing key cannot pass for a stored level 0.
        EXPECT_EQ(KRX_Preference::getInstance()->_Get(key, -1), 0);
    }
    EXPECT_FLOAT_EQ(C::Multiplier_Bottle, 1);
    EXPECT_EQ(C::Multiplier_Score, 1);
    EXPECT_FLOAT_EQ(C::fMagnetPowerTotTime, 10);
    EXPECT_FLOAT_EQ(C::Multiplier_MedPlus, 0.25f);
    EXPECT_FLOAT_EQ(C::Multiplier_MedKit, 0.5f);
}

TEST_F(Catalogue, StoredLevelsTurnIntoTheirEffectsAndOutOfRangeLevelsIntoTheFirstColumn) {
    struct Case {
        int level;
        float bottle, medPlus, magnet, shield;
        int score;
    };
    // Level 5 is the last step, 3 lies between and 7 is out of range. At 7 the bottle, med plus
    // and magnet return to their level 0 values, 1, 0.25 and 10, while the score follows level + 1
    // and gives 8.
    for (Case c : {Case{5, 5, 0.38f, 90, 40, 6}, Case{3, 1.9f, 0.31f, 45, 25, 4}, Case{7, 1, 0.25f, 10, 10, 8}}) {
        for (int i = 0; i < 9; ++i) KRX_Preference::getInstance()->_Set(C::playerPref_Upgrade_CurStateKey[i], c.level);
        hero().PurchaseItemsDataSelectionFromFile();
        SCOPED_TRACE(c.level);
        EXPECT_FLOAT_EQ(C::Multiplier_Bottle, c.bottle);
        EXPECT_FLOAT_EQ(C::Multiplier_MedPlus, c.medPlus);
        EXPECT_FLOAT_EQ(C::fMagnetPowerTotTime, c.magnet);
        EXPECT_FLOAT_EQ(C::fInvisbleMode_TotTime, c.shield);
        EXPECT_EQ(C::Multiplier_Score, c.score);
        // The row keeps the stored level as it is, even 7.
        EXPECT_EQ(hero().pPurchaseItemsData_Boost[8].nCurUpgradeState, c.level);
    }
}

TEST_F(Catalogue, BoostDescriptionsFillTheirValueAndKeepThePricesAsDigits) {
    // Set before the rows are built again, because that is when 99 is replaced in both places; row
    // 3 gets 300.
    C::IncreasesByPercent = "Increases by 99% (99)";
    hero().PurchaseItemsDataSelectionFromFile();
    const auto& bottle = hero().pPurchaseItemsData_Boost[0].pKRX_UpgradeData;
    ASSERT_EQ(bottle.size(), 5u);
    EXPECT_EQ(bottle[3].Description, "Increases by 300% (300)");
    EXPECT_EQ(bottle[0].Amount, "20");
    EXPECT_EQ(hero().pPurchaseItemsData_Boost[4].pKRX_UpgradeData[4].Amount, "5000000");
}

TEST_F(Catalogue, AnUpgradeIsPaidInItsOwnCurrencyOrReportsTheShortfall) {
    KRX_Constants::nTotKeysCount = 19;
    upgrades::Payment p = upgrades::payNextLevel(upgrades::Bottle);  // 20 keys
    EXPECT_FALSE(p.paid);
    EXPECT_EQ(p.currency, upgrades::Currency::Keys);
    EXPECT_EQ(p.shortfall, 1);
    EXPECT_EQ(keys(), 19);

    hero().pKRx_LifeCalc->forceAddLifeCount(15);  // 40 lives: exactly the health booster's first level
    p = upgrades::payNextLevel(upgrades::HealthBooster);
    EXPECT_TRUE(p.paid);
    EXPECT_EQ(lives(), 0);
    EXPECT_EQ(hero().pKRx_LifeCalc->getRemainingTimeFrLifeAdding(), 180);  // the refill clock restarted
    // The payment alone leaves the level unchanged. This second step raises it and stores it under
    // the upgrade's key.
    EXPECT_EQ(upgrades::applyPaidLevel(upgrades::HealthBooster), 1);
    EXPECT_EQ(KRX_Preference::getInstance()->_Get(C::playerPref_Upgrade_CurStateKey[2], -1), 1);
}

TEST_F(Catalogue, ALevelOutsideTheFiveStepsCountsAsCompleteAndTakesNothing) {
    // Plenty of coins, so that a refusal can only come from the level. The price of -1 then means
    // that there is no next step.
    KRX_Constants::nTotNoOfCoins = 10000000;
    for (int level : {5, 7, -1}) {
        C::nUpgrade_CurState[upgrades::Ball] = level;
        EXPECT_EQ(upgrades::nextPrice(upgrades::Ball), -1);
        EXPECT_FALSE(upgrades::payNextLevel(upgrades::Ball).paid);
    }
    EXPECT_EQ(coins(), 10000000);
}

TEST_F(Catalogue, EveryLevelOfEveryUpgradeCanBeBoughtAndChangesTheRun) {
    KRX_Constants::nTotNoOfCoins = 100000000;
    KRX_Constants::nTotKeysCount = 100000;
    hero().pKRx_LifeCalc->forceAddLifeCount(100000);
    float magnetBefore = C::fMagnetPowerTotTime;
    for (int row = 0; row < upgrades::kCount; ++row)
        for (int level = 1; level <= upgrades::kLevels; ++level) {
            // Stops at the first refusal, since the levels expected after it would all be off by
            // one.
            ASSERT_TRUE(upgrades::payNextLevel(row).paid) << row << " " << level;
            EXPECT_EQ(upgrades::applyPaidLevel(row), level);
        }
    EXPECT_FLOAT_EQ(C::fMagnetPowerTotTime, 90);
    EXPECT_GT(C::fMagnetPowerTotTime, magnetBefore);
    EXPECT_EQ(C::Multiplier_Score, 6);
    // The levels are read from the profile again, so nine fives prove that every purchase was
    // stored.
    restart();
    begin();
    EXPECT_EQ(C::nUpgrade_CurState, std::vector<int>(9, 5));
}

}  // namespace
