// An upgrade bought on the boost tab: paid for, its row moved on to the next level with the paid currency's
// icons flying from the counter to the row, or the not-enough alert saying what is missing and leading to
// the store's packs of that currency.

#include "core/constants.h"
#include "economy/icon_flight.h"
#include "economy/shop_screen.h"
#include "economy/shop_screen_parts.h"
#include "economy/upgrade_payment.h"
#include "economy/widgets.h"
#include "ui/collection_anim.h"

using namespace shop;

namespace {

// The icons that fly from a counter to the row whose upgrade they paid.
constexpr IconFlight kUpgradeFlight{.size = 35.0f};
constexpr eng::Vec2 kCoinBend{100, 30}, kOtherBend{40, 30};  // screen units taken from the counter

// Seconds between starting the disappearing clip and hiding the alert.
constexpr float kAlertCloseDelay = 1.1f;

}  // namespace

// Goes through payNextLevel, so it is more than a query: call it once per press. The alert's texts
// are filled in whatever the outcome, and only the returned flag tells whether the level was paid.
bool ShopScreenManager::canUpgrade(int idx) {
    upgrades::Payment p = upgrades::payNextLevel(idx);
    struct Words {
        const std::string& word;
        const char* descriptionKey;
    };
    // This order, coins 0, keys 1 and lives 2, is shared by the words table below and by
    // kStoreScrollTo, which AlertStoreBtnEvent indexes with showItemInShopVal. Reordering one
    // means reordering all of them.
    int shown = p.currency == upgrades::Currency::Coins ? 0 : p.currency == upgrades::Currency::Keys ? 1 : 2;
    const Words words[] = {{C::Coins, "WantMoreCoins"}, {C::Keys, "WantMoreKeys"}, {C::Lives, "WantMoreLives"}};
    showItemInShopVal = shown;
    setText(notEnoughAlert_Heading, shoptext::tr("NotEnoughNeed") + "<color=\"yellow\"><b> " +
                                        std::to_string(p.shortfall) + " </b></color>" + words[shown].word);
    setText(notEnoughAlert_Description, shoptext::tr(words[shown].descriptionKey));
    return p.paid;
}

// Call only after canUpgrade returned true. V::pHero must be set and index must lie within the
// boost list, as both are used directly.
void ShopScreenManager::applyUpgrade(int index) {
    int level = upgrades::applyPaidLevel(index);
    eng::Object* r = row(BOOSTTAB, index);
    const auto& item = V::pHero->pPurchaseItemsData_Boost[index];
    if (r) {
        setText(find<eng::Text>(*r, "Heading1"), item.ProductTitle);
        bool complete = level >= upgrades::kLevels;
        show(widgets::child(*r, "Heading2"), !complete);
        show(widgets::child(*r, "PriceButton"), !complete);
        if (complete) standTitleAlone(*r);
        if (!complete) {
            // level counts the levels already bought, so as an index it points at the next one for
            // sale: with 2 bought, entry 2 is the third. A complete boost has no such entry, hence
            // the guard.
            setText(find<eng::Text>(*r, "Heading2"), item.pKRX_UpgradeData[level].Description);
            setText(widgets::textBelow(*r, "PriceButton"), item.pKRX_UpgradeData[level].Amount);
        }
        // The cast keeps the fraction; integer division would leave the bar empty until the last
        // level.
        if (auto fillImg = find<eng::Image>(*r, "HeadingFilledImg"))
            fillImg->fillAmount = level / float(upgrades::kLevels);
    }
    if (level >= upgrades::kLevels) return;
    refreshCounters();
    flyInPaidCurrency(index, r);
}

// Flies the icon of the currency paid from its counter to the row's price image. Without an
// animation or a row there is nothing to draw and it returns.
void ShopScreenManager::flyInPaidCurrency(int index, eng::Object* r) {
    if (!pCoinAnim || !r) return;
    KRX_Hero* hero = V::pHero;
    upgrades::Currency paidIn = upgrades::table()[index].paidIn;
    eng::Sprite* icon = paidIn == upgrades::Currency::Coins  ? hero->Coin_Img
                        : paidIn == upgrades::Currency::Keys ? hero->Key_Img
                                                             : hero->Life_Img;
    const eng::Ref<eng::RectTransform>& counter = paidIn == upgrades::Currency::Coins  ? coinCountRT
                                                  : paidIn == upgrades::Currency::Keys ? keyCountRT
                                                                                       : lifeCountRT;
    eng::Vec2 from = widgets::screenMiddle(counter.get());
    // The bend lies below and to the left in screen units: a coin counter at (600, 400) bends the
    // path at (500, 370).
    eng::Vec2 bend = from - (paidIn == upgrades::Currency::Coins ? kCoinBend : kOtherBend);
    eng::Object* priceImage = widgets::child(*r, "PriceButton/Image");
    eng::Vec2 to = widgets::screenMiddle(priceImage ? priceImage->get<eng::RectTransform>() : nullptr);
    flyIcons(*pCoinAnim, kUpgradeFlight, from, bend, to, icon);
}

void ShopScreenManager::ShowNotEnoughAlert() {
    show(notEnoughAlert.get(), true);
}

// The alert stays active while its clip plays; closeAlertAfterTime, found by its name as a string,
// hides it afterwards.
void ShopScreenManager::CloseNotEnoughAlert() {
    click();
    if (notEnoughAlertAnim) notEnoughAlertAnim->play("AlertDisappearToRight");
    invoke("closeAlertAfterTime", kAlertCloseDelay);
}

void ShopScreenManager::closeAlertAfterTime() {
    show(notEnoughAlert.get(), false);
}

// tabButton calls this before it switches tabs, because the flight ends at a row of the boost tab.
void ShopScreenManager::stopFlyIn() {
    if (pCoinAnim) pCoinAnim->HideCanvas();
}
