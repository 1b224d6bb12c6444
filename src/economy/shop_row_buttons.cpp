// A row's button pressed: a pack or deal starts its purchase, an upgrade is paid for, a free row does
// what it offers. The row is known by the name of the pressed button's parent.

#include "core/constants.h"
#include "economy/lucky_wheel.h"
#include "economy/shop_screen.h"
#include "economy/shop_screen_parts.h"
#include "economy/upgrade_payment.h"

using namespace shop;

// Rows are named by their index, so the parent's name turns straight into the row: a button under
// "3" gives 3. With nothing selected, no parent or an unreadable name the answer is -1, which
// ShopBtnClick drops.
int ShopScreenManager::pressedRow() {
    eng::Object* pressed = eng::EventSystem::selected();
    eng::Object* parent = pressed ? pressed->parent() : nullptr;
    if (!parent) return -1;
    int index = -1;
    // std::stoi throws on a name that doesn't start with a number and on one too large for an int;
    // both end as "no row".
    try {
        index = std::stoi(parent->name);
    } catch (...) {
        return -1;
    }
    return index;
}

void ShopScreenManager::ShopBtnClick() {
    int index = pressedRow();
    if (index >= 0) rowPressed(currentTab, index);
}

// The hero is tested here once, and pressPackRow and freeAction then use it without a test of
// their own, so they should be reached through this method.
void ShopScreenManager::rowPressed(int tab, int index) {
    KRX_Hero* hero = V::pHero;
    if (!hero) return;
    stopFlyIn();
    // Only the last two deals can be spent: with five deals, rows 3 and 4. Such a press ends
    // before click() and the purchase.
    if (tab == COMBOTAB && spentCombo(index)) return;
    if (tab == BOOSTTAB) return pressBoostRow(index);
    if (tab == STORETAB || tab == COMBOTAB) return pressPackRow(tab, index);
    if (tab == FREETAB) pressFreeRow(index);
}

void ShopScreenManager::pressBoostRow(int index) {
    int level = size_t(index) < C::nUpgrade_CurState.size() ? C::nUpgrade_CurState[index] : 5;
    // A completed upgrade ignores the press silently; the alert is kept for one that can't be paid
    // for.
    if (level < 0 || level >= upgrades::kLevels) return;
    click();
    if (canUpgrade(index))
        applyUpgrade(index);
    else
        ShowNotEnoughAlert();
}

void ShopScreenManager::pressPackRow(int tab, int index) {
    KRX_Hero* hero = V::pHero;
    click();
    // A row's index is also its place in the catalogue, as fillStoreRows and fillComboRows lay
    // them out, so both must keep the same order.
    const auto& rows = tab == STORETAB ? hero->pPurchaseItemsData_Store : hero->pPurchaseItemsData_Deals;
    if (!online()) return noInternet();
    if (index < int(rows.size())) hero->StartPurchase(rows[index].ProductID_GooglePlayStore);
}

// Offline only the wheel and the message row work; the video row clicks only once it is ready.
void ShopScreenManager::pressFreeRow(int index) {
    if (online() || index == FreeWheel || index == FreeMessage) return freeAction(index);
    if (index == FreeVideo) {
        // The comma joins both calls under the one condition.
        if (bRewardedVideoTimeUpShop) click(), noInternet();
        return;
    }
    click();
    noInternet();
}

void ShopScreenManager::freeAction(int index) {
    KRX_Hero* hero = V::pHero;
    switch (index) {
        case FreeWheel:
            KRX_LuckyWheel::cameFromShop = true;
            click();
            object().setActive(false);
            KRX_LuckyWheel::setLuckyWheelActive(true);
            V::LuckyWheel_Setup(true);
            hero->post_Analytics_Screen_Button_Datas("LuckyWheel", "", false);
            break;
        case FreeMoreGames:
            if (V::bMoreGameEnableInPurchaseWindow)
                hero->post_Analytics_PopupWithDetails("Name", "Free Tab", "ID", "More Game");
            break;
        case FreeLike:
            click();
            V::bLikeReGamePage = true;
            hero->post_Analytics_PopupWithDetails("Name", "Free Tab", "ID", "FB LIke");
            break;
        case FreeWhatsApp:
        case FreeMail: {
            // Each share row has its own flag, cleared while its interval runs; freeTabStep sets
            // it again.
            bool available = index == FreeWhatsApp ? V::canwhatsappShare : V::canmailShare;
            if (!available) break;
            click();
            if (!online()) {
                noInternet();
                break;
            }
            hero->post_Analytics_PopupWithDetails("Name", "Free Tab", "ID",
                                                  index == FreeWhatsApp ? "WhatsApp" : "Mail");
            hero->bCanShowAdOnForeGround = false;
            break;
        }
        case FreeMessage:
            // No online test here, in keeping with pressFreeRow, which lets this row through
            // offline.
            if (!V::cansmsShare) break;
            click();
            hero->post_Analytics_PopupWithDetails("Name", "Free Tab", "ID", "SMS");
            hero->bCanShowAdOnForeGround = false;
            break;
        default:
            break;
    }
}
