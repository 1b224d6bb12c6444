// The game view's side of purchases: arming the shop's count-up, starting the purchase of an offer's row,
// and the names of the offer buttons.

#include <array>

#include "core/hero.h"
#include "economy/upgrade_payment.h"
#include "ui/game_view.h"

// The type numbers must agree with the Counted enum of the shop's count-up. The clock is not reset
// here, so an amount that joins a running count shares the time left. A target not above its start
// is disarmed by countUps without a credit.
void KRX_GameView::purchase_Items_Adding_Anim(int type, int src, int dest) {
    switch (type) {
        case 2:
            nPurchaseWindow_Anim_Coin_Src = src, nPurchaseWindow_Anim_Coin_Des = dest;
            bPurchaseWindow_coinAdd = true, bPurchaseWindow_CoinCountScroll = false;
            break;
        case 1:
            nPurchaseWindow_Anim_Key_Src = src, nPurchaseWindow_Anim_Key_Des = dest;
            bPurchaseWindow_KeyAdd = true, bPurchaseWindow_KeyCountScroll = false;
            break;
        case 0:
            nPurchaseWindow_Anim_Life_Src = src, nPurchaseWindow_Anim_Life_Des = dest;
            bPurchaseWindow_LifeAdd = true, bPurchaseWindow_LifeCountScroll = false;
            break;
        default:
            break;
    }
}

void KRX_GameView::checkAlertScreens_Purchase_for_GivenIDs(int purchaseType, int id) {
    KRX_Hero* hero = pHero;
    if (!hero || id < 0) return;
    // Any type other than 0 picks the deals for the moment; the next line turns away everything
    // except 0 and 1 before a row is read.
    const auto& rows = purchaseType == 0 ? hero->pPurchaseItemsData_Store : hero->pPurchaseItemsData_Deals;
    if ((purchaseType != 0 && purchaseType != 1) || size_t(id) >= rows.size()) return;
    hero->StartPurchase(rows[id].ProductID_GooglePlayStore);
}

// Three names per group, so index 3 is Key_1 and index 11 is Combo_3; 12 or a negative index gives
// Others.
std::string KRX_GameView::getInappAlertButtonName(int index) {
    static const std::array<const char*, 12> names = {"Life_1", "Life_2", "Life_3", "Key_1",   "Key_2",   "Key_3",
                                                      "Coin_1", "Coin_2", "Coin_3", "Combo_1", "Combo_2", "Combo_3"};
    return index >= 0 && index < int(names.size()) ? names[index] : "Others";
}

// More than a question: payNextLevel makes the payment when it can. The alert's item and shortfall
// are written in either case, and the word list has to follow the order of the payment's currency
// enum.
bool KRX_GameView::canUpgrade(int idx) {
    static const std::array<const char*, 3> words = {"Coins", "Lives", "Keys"};
    upgrades::Payment p = upgrades::payNextLevel(idx);
    sUpgradeAlertItemName = words[int(p.currency)];
    sUpgradeAlertItemCount = std::to_string(p.shortfall);
    return p.paid;
}
