/*
 * Checks what a reported purchase credits, from the product id to coins, keys, lives and spins.
 * The helper report takes the balances before and after PurchaseSuccess and returns the
 * difference, so one test can report many products in a row. The screen mode decides the path:
 * outside the shop the goods arrive at once, while in the shop coins, keys and lives wait in the
 * game view's count-up fields.
 */
#include <climits>

#include "core/preference.h"
#include "economy/balances.h"
#include "economy_fixture.h"

namespace {

using economytest::EconomyTest;

class Purchases : public EconomyTest {
protected:
    struct Gains {
        // The order matters, because the expected values below are written by position.
        int coins, keys, lives, spins;
        bool operator==(const Gains&) const = default;
    };
    Gains report(const std::string& id) {
        Gains before{coins(), keys(), lives(), spins()};
        hero().PurchaseSuccess(id);
        return {coins() - before.coins, keys() - before.keys, lives() - before.lives, spins() - before.spins};
    }
};

TEST_F(Purchases, EveryProductCreditsItsGoodsAtOnceOutsideTheShop) {
    const Gains store[14] = {{6000, 0, 0, 0},    {30000, 0, 0, 0}, {125000, 0, 0, 0}, {400000, 0, 0, 0},
                             {1000000, 0, 0, 0}, {0, 30, 0, 0},    {0, 120, 0, 0},    {0, 300, 0, 0},
                             {0, 750, 0, 0},     {0, 0, 5, 0},     {0, 0, 25, 0},     {0, 0, 100, 0},
                             {0, 0, 0, 5},       {0, 0, 0, 25}};
    for (int i = 0; i < 14; ++i) EXPECT_EQ(report("store." + std::to_string(i)), store[i]) << i;
    // The last two deals can be credited once, so each is reported a single time here.
    const Gains deals[6] = {{25000, 25, 0, 0},     {50000, 0, 30, 0}, {0, 100, 50, 0},
                            {150000, 150, 150, 0}, {75000, 50, 0, 0}, {0, 75, 75, 0}};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(report("deal." + std::to_string(i)), deals[i]) << i;
    EXPECT_TRUE(hero().bRemoveAds);
    // Stored with the credit, so a restart keeps it.
    EXPECT_EQ(KRX_Preference::getInstance()->_Get(KRX_Constants::playerPref_TotCoins, 0), coins());
}

TEST_F(Purchases, TheOtherStoresIdIsCreditedAndAnUnknownIdOnlySetsTheAdsFlag) {
    // A product row carries two ids, here "store.5" and "ios.store.5", and both lead to the same
    // 30 keys.
    EXPECT_EQ(report("ios.store.5"), (Gains{0, 30, 0, 0}));
    EXPECT_EQ(report("no.such.product"), (Gains{0, 0, 0, 0}));
    EXPECT_TRUE(hero().bRemoveAds);
}

TEST_F(Purchases, AOneTimeComboIsCreditedOnceAndLiftsItsUpgradeOnlyFromBelowTwo) {
    // The combo lifts its upgrade to level 2, so a level of 3 has to stay. The second combo's
    // upgrade starts at 0 and does rise to 2.
    KRX_Constants::nUpgrade_CurState[4] = 3;
    EXPECT_EQ(report("deal.4"), (Gains{75000, 50, 0, 0}));
    EXPECT_EQ(KRX_Constants::nUpgrade_CurState[4], 3);
    // The first credit cleared the offer's flag, so the same report now pays nothing.
    EXPECT_EQ(report("deal.4"), (Gains{0, 0, 0, 0}));
    EXPECT_EQ(hero().nDealComboOffer_1, 0);

    EXPECT_EQ(report("deal.5"), (Gains{0, 75, 75, 0}));
    EXPECT_EQ(KRX_Constants::nUpgrade_CurState[2], 2);
    EXPECT_EQ(hero().pPurchaseItemsData_Boost[2].nCurUpgradeState, 2);
    EXPECT_EQ(KRX_Preference::getInstance()->_Get(KRX_Constants::playerPref_Upgrade_CurStateKey[2], 0), 2);
    EXPECT_EQ(KRX_Preference::getInstance()->_Get(KRX_Constants::playerPref_Combo2, 1), 0);
}

TEST_F(Purchases, InTheShopCoinsKeysAndLivesWaitForTheCountUpWhileSpinsArriveAtOnce) {
    // This mode sends the credit to the count-up, so the balances stay unchanged during the
    // report.
    KRX_GameView::nScreenMode = 6;
    EXPECT_EQ(report("deal.3"), (Gains{0, 0, 0, 0}));
    EXPECT_TRUE(KRX_GameView::bPurchaseWindow_coinAdd);
    EXPECT_EQ(KRX_GameView::nPurchaseWindow_Anim_Coin_Des - KRX_GameView::nPurchaseWindow_Anim_Coin_Src, 150000);
    EXPECT_EQ(KRX_GameView::nPurchaseWindow_Anim_Life_Src, 25);
    // 25 lives plus the deal's 150.
    EXPECT_EQ(KRX_GameView::nPurchaseWindow_Anim_Life_Des, 175);
    // A second pack before the count-up has ended joins it instead of replacing it.
    report("store.0");
    // The distance grows by the second pack: 150000 + 6000.
    EXPECT_EQ(KRX_GameView::nPurchaseWindow_Anim_Coin_Des - KRX_GameView::nPurchaseWindow_Anim_Coin_Src, 156000);
    EXPECT_EQ(report("store.13"), (Gains{0, 0, 0, 25}));
}

TEST_F(Purchases, NoPurchaseStartsWithTheBridgeThisGameShips) {
    KRX_GameView::checkAlertScreens_Purchase_for_GivenIDs(0, 3);
    hero().StartPurchase("store.0");
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(KRX_GameView::getInappAlertButtonName(-1), "Others");
    EXPECT_EQ(KRX_GameView::getInappAlertButtonName(11), "Combo_3");
}

TEST_F(Purchases, BalancesStayWithinZeroAndTheLargestCount) {
    // Ten below the limit, while the pack brings 1000000, so a plain sum would overflow.
    balances::setCoins(INT_MAX - 10);
    hero().PurchaseSuccess("store.4");
    EXPECT_EQ(coins(), INT_MAX);
    EXPECT_FALSE(balances::payKeys(1));
    // Subtracting a negative price would raise the balance, so such a payment is refused.
    EXPECT_FALSE(balances::payKeys(-5));
    EXPECT_EQ(keys(), 0);
    hero().add_LuckyWheel_SpinCount(INT_MAX);
    hero().add_LuckyWheel_SpinCount(INT_MAX);
    EXPECT_EQ(spins(), INT_MAX);
}

}  // namespace
