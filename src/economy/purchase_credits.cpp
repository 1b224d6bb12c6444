// The purchase flow of the hero controller: registering the products, starting a purchase, and what a
// reported success credits.

#include "economy/purchase_credits.h"

#include <array>
#include <memory>

#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "economy/balances.h"
#include "economy/life_calc.h"
#include "economy/purchase_bridge.h"
#include "economy/upgrade_table.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

namespace purchase {

namespace {

using G = Goods;

// The index is the store row, so entry 6 (120 keys) belongs to row 6 of pPurchaseItemsData_Store,
// which keeps the order of the data file. Moving a row in one place and not in the other makes a
// purchase credit the wrong goods. A data row beyond index 13 is registered and sold like the rest
// but has no entry here.
const std::array<std::vector<Credit>, 14> kStore = {{
    {{G::Coins, 6000}},
    {{G::Coins, 30000}},
    {{G::Coins, 125000}},
    {{G::Coins, 400000}},
    {{G::Coins, 1000000}},
    {{G::Keys, 30}},
    {{G::Keys, 120}},
    {{G::Keys, 300}},
    {{G::Keys, 750}},
    {{G::Lives, 5}},
    {{G::Lives, 25}},
    {{G::Lives, 100}},
    {{G::Spins, 5}},
    {{G::Spins, 25}},
}};

// Same pairing, with the deal rows. A row with several credits is applied one entry at a time,
// each to its own currency, and rows 4 and 5 are credited only while their combo flag is 1.
const std::array<std::vector<Credit>, 6> kDeals = {{
    {{G::Coins, 25000}, {G::Keys, 25}},
    {{G::Coins, 50000}, {G::Lives, 30}},
    {{G::Keys, 100}, {G::Lives, 50}},
    {{G::Coins, 150000}, {G::Keys, 150}, {G::Lives, 150}},
    {{G::Coins, 75000}, {G::Keys, 50}},
    {{G::Lives, 75}, {G::Keys, 75}},
}};

// Both lookups return references, so the empty answer has to be an object that outlives the call.
const std::vector<Credit> kNothing;

constexpr int kShopMode = 6;

// Null without a hero, and also while the hero has no life calculator; callers test the result
// before using it.
KRX_LifeCalc* lives() {
    return KRX_GameView::pHero ? KRX_GameView::pHero->pKRx_LifeCalc.get() : nullptr;
}

// Arms the shop's count-up of one currency; an amount arriving while one is still counting joins it.
void countUp(int type, int balance, int amount, bool armed, int src, int des) {
    // While armed, the start stays and only the target moves. A count from 1000 to 7000 that
    // receives 30000 more runs from 1000 to 37000, and the shop then credits the difference,
    // 36000. Starting again from the balance would lose the first 6000, because the balance does
    // not change until the count ends.
    if (armed)
        KRX_GameView::purchase_Items_Adding_Anim(type, src, balances::addClamped(des, amount));
    else
        KRX_GameView::purchase_Items_Adding_Anim(type, balance, balances::addClamped(balance, amount));
}

// Coins and keys go through balances and need no hero. Lives and spins are kept by the hero, so
// without one those two cases add nothing.
void addAtOnce(Credit c) {
    switch (c.goods) {
        case G::Coins:
            balances::addCoins(c.amount);
            break;
        case G::Keys:
            balances::addKeys(c.amount);
            break;
        case G::Lives:
            if (KRX_LifeCalc* l = lives()) l->forceAddLifeCount(c.amount);
            break;
        case G::Spins:
            if (KRX_GameView::pHero) KRX_GameView::pHero->add_LuckyWheel_SpinCount(c.amount);
            break;
    }
}

}  // namespace

// The range test comes before the indexing, so the -1 of a product that was not found, or a row
// past the table, yields the empty list and a caller's loop simply does nothing.
const std::vector<Credit>& storeCredits(int row) {
    return row >= 0 && row < int(kStore.size()) ? kStore[row] : kNothing;
}

const std::vector<Credit>& dealCredits(int row) {
    return row >= 0 && row < int(kDeals.size()) ? kDeals[row] : kNothing;
}

void creditPurchase(Credit c) {
    using V = KRX_GameView;
    // Spins have no counter in the shop's count-up, so they are added at once even there. The
    // Spins case in the switch below is therefore never reached and only completes the enum.
    if (V::nScreenMode != kShopMode || c.goods == G::Spins) return addAtOnce(c);
    switch (c.goods) {
        case G::Coins:
            // The first argument is the type number that purchase_Items_Adding_Anim switches on: 2
            // for coins, 1 for keys, 0 for lives. Nothing is added to the balance here; the shop's
            // countUps does that when its clock ends.
            countUp(2, KRX_Constants::nTotNoOfCoins, c.amount, V::bPurchaseWindow_coinAdd,
                    V::nPurchaseWindow_Anim_Coin_Src, V::nPurchaseWindow_Anim_Coin_Des);
            break;
        case G::Keys:
            countUp(1, KRX_Constants::nTotKeysCount, c.amount, V::bPurchaseWindow_KeyAdd,
                    V::nPurchaseWindow_Anim_Key_Src, V::nPurchaseWindow_Anim_Key_Des);
            break;
        case G::Lives:
            if (KRX_LifeCalc* l = lives())
                countUp(0, l->nCurLifeCount, c.amount, V::bPurchaseWindow_LifeAdd, V::nPurchaseWindow_Anim_Life_Src,
                        V::nPurchaseWindow_Anim_Life_Des);
            break;
        case G::Spins:
            break;
    }
}

void creditReward(Credit c) {
    addAtOnce(c);
}

}  // namespace purchase

namespace {

// Forwards the bridge's reports to the hero controller.
class HeroPurchaseListener : public KRX_PurchaseFlowListner {
public:
    void PurchaseStarted(const std::string& id) override {
        // The hero is looked up for each report and not remembered, because a report can come when
        // there is none; it is then dropped.
        if (KRX_GameView::pHero) KRX_GameView::pHero->PurchaseStarted(id);
    }
    void PurchaseSuccess(const std::string& id) override {
        if (KRX_GameView::pHero) KRX_GameView::pHero->PurchaseSuccess(id);
    }
    void PurchaseFailed(const std::string& id, const std::string& reason) override {
        if (KRX_GameView::pHero) KRX_GameView::pHero->PurchaseFailed(id, reason);
    }
};

// The bridge is handed this object's address, so it has static lifetime and needs no owner.
HeroPurchaseListener heroListener;

// Either platform's id is accepted, so the search works whichever of the two the bridge reports.
bool matches(const KRX_PurchaseItemsData& row, const std::string& id) {
    return row.ProductID_IOSAppStore == id || row.ProductID_GooglePlayStore == id;
}

}  // namespace

// Expects the store and deal lists to be filled already by PurchaseItemsDataSelectionFromFile,
// since only rows present now are registered. All products are added before the builder is
// initialised. Free rewards and boosts are not registered, as they are not sold through the
// bridge.
void KRX_Hero::INAPP_Init() {
    pKRX_IAPManagerAssist = std::make_shared<KRX_IAPManagerAssist>(puplicKey);
    for (const auto& row : pPurchaseItemsData_Store)
        pKRX_IAPManagerAssist->AddProduct(row.ProductID_GooglePlayStore, row.ProductID_IOSAppStore, row.ProductType);
    for (const auto& row : pPurchaseItemsData_Deals)
        pKRX_IAPManagerAssist->AddProduct(row.ProductID_GooglePlayStore, row.ProductID_IOSAppStore, row.ProductType);
    pKRX_IAPManagerAssist->InitializeBuilder();
    pKRX_IAPManagerAssist->setPurchaseListner(&heroListener);
}

// Returns silently when there is no bridge, when it has not initialised, or when another purchase
// is running. The caller learns nothing from the call itself; the outcome comes later through the
// listener.
void KRX_Hero::StartPurchase(const std::string& productID) {
    if (!pKRX_IAPManagerAssist) return;
    if (pKRX_IAPManagerAssist->isInitialisedSuccess() && !pKRX_IAPManagerAssist->isAnyPurchaseInProgress())
        pKRX_IAPManagerAssist->startPurchase(productID);
}

void KRX_Hero::PurchaseStarted(const std::string&) {
    bCanShowAdOnForeGround = false;
}

// Credits are given only on success, so a failed purchase leaves nothing to take back.
void KRX_Hero::PurchaseFailed(const std::string&, const std::string&) {}

void KRX_Hero::PurchaseSuccess(const std::string& productID) {
    KRX_Preference& prefs = *KRX_Preference::getInstance();
    const KRX_PurchaseItemsData* found = nullptr;
    bool isDeal = false;
    int row = -1;
    // The first match wins and the store is searched before the deals. The row is an index within
    // its own list, which is why isDeal has to travel with it: row 5 is 30 keys in the store but
    // the second combo among the deals.
    for (size_t i = 0; i < pPurchaseItemsData_Store.size() && !found; ++i)
        if (matches(pPurchaseItemsData_Store[i], productID)) found = &pPurchaseItemsData_Store[i], row = int(i);
    for (size_t i = 0; i < pPurchaseItemsData_Deals.size() && !found; ++i)
        if (matches(pPurchaseItemsData_Deals[i], productID))
            found = &pPurchaseItemsData_Deals[i], row = int(i), isDeal = true;

    if (found && !isDeal) {
        for (purchase::Credit c : purchase::storeCredits(row)) purchase::creditPurchase(c);
    } else if (found && (row == purchase::kComboOneRow || row == purchase::kComboTwoRow)) {
        bool one = row == purchase::kComboOneRow;
        const char* key = one ? KRX_Constants::playerPref_Combo1 : KRX_Constants::playerPref_Combo2;
        // A reference, so clearing it below changes the hero's own member and not a copy.
        int& flag = one ? nDealComboOffer_1 : nDealComboOffer_2;
        if (prefs._isKey_AlreadyPresent(key))
            flag = prefs._Get(key, 1);
        else
            prefs._Set(key, 1);
        // The combo is credited only while its flag is 1. The flag is cleared afterwards in memory
        // and in the preferences, so a second report of the same combo credits nothing.
        if (flag == 1) {
            for (purchase::Credit c : purchase::dealCredits(row)) purchase::creditPurchase(c);
            int upgrade = one ? upgrades::ScoreMultiplier : upgrades::HealthBooster;
            // The combo lifts its upgrade to level 2 but never lowers it: level 0 or 1 becomes 2,
            // while level 3 stays 3. The size test covers levels that have not been loaded yet.
            if (size_t(upgrade) < KRX_Constants::nUpgrade_CurState.size() &&
                KRX_Constants::nUpgrade_CurState[upgrade] <= 1) {
                KRX_Constants::nUpgrade_CurState[upgrade] = 2;
                prefs._Set(KRX_Constants::playerPref_Upgrade_CurStateKey[upgrade], 2);
                // The boost rows hold their own copy of the level, so they are brought in line
                // before update_UpgradeInfo recalculates the effects. For the first combo, that
                // call also requests the score multiplier's level 2 achievement.
                for (size_t i = 0; i < pPurchaseItemsData_Boost.size() && i < KRX_Constants::nUpgrade_CurState.size();
                     ++i)
                    pPurchaseItemsData_Boost[i].nCurUpgradeState = KRX_Constants::nUpgrade_CurState[i];
                update_UpgradeInfo();
            }
            flag = 0;
            prefs._Set(key, 0);
        }
    } else if (found) {
        for (purchase::Credit c : purchase::dealCredits(row)) purchase::creditPurchase(c);
    }
    prefs._SaveAll();
    bRemoveAds = true;
    prefs._Set(KRX_Constants::playerPref_RemoveAds, 1);
}

// The screen a purchase starts from: the shop, the not-enough-keys alert, the no-more-lives alert, or one
// of the four pack alerts (coins, keys, lives, combo) by KRX_GameView::nAlertWin.
int KRX_Hero::getCurPurchaseScreenName() {
    using V = KRX_GameView;
    enum PurchaseScreen { FromShop = 0, FromNotEnoughKeys = 1, FromNoMoreLives = 2 };
    constexpr int kPackAlerts = 4;
    // The screen mode is tested before the alert flags, so the shop is reported even if an alert
    // flag is still set.
    if (V::nScreenMode == Screen_PurchaseScreen) return FromShop;
    if (V::nScreenMode == Screen_NotEnoughKeys) return FromNotEnoughKeys;
    if (V::bNoMoreLiveAlert) return FromNoMoreLives;
    // Pack alerts 1 to 4 follow the three named values and give 3 to 6; the keys alert, nAlertWin
    // 2, returns 2 + 2 = 4.
    if (V::bInappAlert && V::nAlertWin >= 1 && V::nAlertWin <= kPackAlerts) return FromNoMoreLives + V::nAlertWin;
    return FromShop;  // as is every other screen
}

void KRX_Hero::setActivitySpinner(bool) {}
