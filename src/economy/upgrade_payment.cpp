/*
 * Charges for and applies one boost level at a time, with the same row index picking the stored
 * level, the currency and the price. The price comes from the hero's boost data, while the
 * currency comes from the shared upgrade table. Payment and level change are separate calls:
 * payNextLevel only touches the balance, and applyPaidLevel raises the level without checking that
 * anything was paid, so it belongs after a Payment whose paid is true.
 */
#include "economy/upgrade_payment.h"

#include <algorithm>

#include "core/constants.h"
#include "core/data_row.h"
#include "core/hero.h"
#include "core/preference.h"
#include "economy/balances.h"
#include "economy/life_calc.h"
#include "economy/shop_texts.h"
#include "ui/game_view.h"

namespace upgrades {

namespace {

int level(int row) {
    return row >= 0 && size_t(row) < KRX_Constants::nUpgrade_CurState.size() ? KRX_Constants::nUpgrade_CurState[row]
                                                                             : -1;
}

}  // namespace

int nextPrice(int row) {
    KRX_Hero* hero = KRX_GameView::pHero;
    // The stored level doubles as the index of the next step: level 0 reads steps[0], level 4
    // reads steps[4], and level 5 has no next step.
    int l = level(row);
    if (!hero || row < 0 || size_t(row) >= hero->pPurchaseItemsData_Boost.size() || l < 0 || l >= kLevels) return -1;
    const auto& steps = hero->pPurchaseItemsData_Boost[row].pKRX_UpgradeData;
    if (size_t(l) >= steps.size()) return -1;
    int price = 0;
    // Amounts may carry thousands separators, so "50,000" is parsed as 50000; text that doesn't
    // parse gives -1, the same as a finished row.
    if (!KRX_DataRow::parseInt(shoptext::replaced(steps[l].Amount, ",", ""), price) || price < 0) return -1;
    return price;
}

Payment payNextLevel(int row) {
    Payment p;
    if (row < 0 || row >= kCount) return p;
    p.currency = table()[row].paidIn;
    int price = nextPrice(row);
    if (price < 0) return p;
    switch (p.currency) {
        case Currency::Coins:
            p.paid = balances::payCoins(price);
            // The balance is read after the attempt, so shortfall tells what is lacking only when
            // paid is false: 30 held against a price of 40 gives 10.
            p.shortfall = price - KRX_Constants::nTotNoOfCoins;
            break;
        case Currency::Keys:
            p.paid = balances::payKeys(price);
            p.shortfall = price - KRX_Constants::nTotKeysCount;
            break;
        case Currency::Lives: {
            // pHero needs no check here, because nextPrice returns -1 without a hero.
            KRX_LifeCalc* lives = KRX_GameView::pHero->pKRx_LifeCalc.get();
            if (!lives) return p;
            if (lives->nCurLifeCount >= price) {
                lives->decreaseLifeCount(price);
                if (lives->nCurLifeCount < lives->nTotGivenLifeCount) lives->setLastLifeAddedTime();
                p.paid = true;
            }
            p.shortfall = price - lives->nCurLifeCount;
            break;
        }
    }
    return p;
}

int applyPaidLevel(int row) {
    KRX_Hero* hero = KRX_GameView::pHero;
    if (!hero || level(row) < 0) return -1;
    // Level 4 becomes 5, and a row already at 5 stays there, though it is still saved again.
    int next = std::min(level(row) + 1, kLevels);
    KRX_Constants::nUpgrade_CurState[row] = next;
    if (size_t(row) < hero->pPurchaseItemsData_Boost.size())
        hero->pPurchaseItemsData_Boost[row].nCurUpgradeState = next;
    KRX_Preference& prefs = *KRX_Preference::getInstance();
    prefs._Set(KRX_Constants::playerPref_Upgrade_CurStateKey[row], next);
    prefs._SaveAll();
    // Comes last, once the new level is in both the shared state and the hero's own boost row.
    hero->update_UpgradeInfo();
    return next;
}

}  // namespace upgrades
