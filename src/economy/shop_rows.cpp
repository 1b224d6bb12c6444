// The shop's rows filled from the catalogue: titles, descriptions and prices of the store, deal and boost
// rows, the tab headings and the free rows in the current language.

#include <algorithm>
#include <cmath>

#include "core/constants.h"
#include "economy/shop_screen.h"
#include "economy/shop_screen_parts.h"
#include "economy/upgrade_payment.h"
#include "economy/widgets.h"
#include "engine/ui/font_face.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_system.h"

using namespace shop;

namespace {

constexpr float kSpentDealAlpha = 0.4f;
// Design units: a row's texts keep this far inside its rim (and clear of a boost row's progress bar)...
constexpr float kRowTextInset = 3.5f;
// ...and a block already within this of the row's middle stays where it was authored.
constexpr float kCentredEnough = 1.5f;

// The height of a text's lines in its box, design units, laid out at the size it is drawn on this screen (a
// title that just fits one line at one size may take two at another); a text shrunk to its box fills it.
float linesHeight(const eng::Text& t, const eng::RectTransform& box) {
    if (!t.font || t.text.empty()) return 0;
    const float scale = std::max(eng::ui::scaleFactorOf(t.object()), 0.01f);
    eng::ui::TextSettings s;
    s.pixelSize = std::max(int(std::lround(float(t.fontSize) * scale)), 1);
    s.richText = t.richText;
    s.wrap = t.wrap;
    s.lineSpacing = t.lineSpacing;
    s.box = eng::Vec2(box.size().x * scale, 1e9f);
    const float height = eng::ui::measureText(eng::ui::faceOf(*t.font), t.text, s).extent.y / scale;
    return std::min(height, box.size().y);
}

void fill(eng::Object* r, const std::string& title, const std::string& description) {
    if (!r) return;
    setText(find<eng::Text>(*r, "Heading1"), title);
    setText(find<eng::Text>(*r, "Heading2"), description);
}

// The lone title's box: anchored at the row's left middle, two lines high, its lines centred in it.
constexpr float kLoneTitleHeight = 40;

}  // namespace

// A title of one line or two and a description of one line or two stand as one block in the middle of the
// row's height: as authored, a title of two lines over one line of description touched the row's top rim
// and one of one line over two lines sat low.
void ShopScreenManager::centreRowTexts(int tab) {
    for (int i = 0; eng::Object* r = row(tab, i); ++i) centreRowTexts(*r);
}

void ShopScreenManager::centreRowTexts(eng::Object& r) {
    eng::Ref<eng::Text> title = find<eng::Text>(r, "Heading1"), description = find<eng::Text>(r, "Heading2");
    auto* rowRect = r.get<eng::RectTransform>();
    if (!title || !description || !rowRect || title->align != eng::TextAlign::LowerLeft) return;
    auto* titleRect = title->object().get<eng::RectTransform>();
    auto* descriptionRect = description->object().get<eng::RectTransform>();
    if (!titleRect || !descriptionRect) return;
    // Whether the description is on in its row, whichever tab shows now.
    const bool described = description->object().activeSelf() && !description->text.empty();
    // Lines break by the size drawn, so a screen of another size places them anew.
    const std::string placedFor = title->text + '\n' + (described ? description->text : std::string()) + '\n' +
                                  std::to_string(eng::ui::scaleFactorOf(r));
    auto [it, first] =
        rowTexts_.try_emplace(&r, RowTexts{titleRect->anchoredPosition, descriptionRect->anchoredPosition, {}});
    RowTexts& at = it->second;
    if (!first && at.placedFor == placedFor) return;
    at.placedFor = placedFor;
    // Design units up from the row's bottom edge, as authored.
    const float height = rowRect->size().y;
    auto bottomOf = [height](const eng::RectTransform& t, eng::Vec2 pos) {
        return t.anchorMin.y * height + pos.y + t.rect().y;
    };
    const float titleBottom = bottomOf(*titleRect, at.title);
    const float top = titleBottom + linesHeight(*title, *titleRect);
    float low = titleBottom;
    if (described)
        low = bottomOf(*descriptionRect, at.description) + descriptionRect->size().y -
              linesHeight(*description, *descriptionRect);
    float lowest = kRowTextInset;
    if (eng::Ref<eng::Image> bar = find<eng::Image>(r, "HeadingFilledImg"))
        if (auto* barRect = bar->object().get<eng::RectTransform>())
            lowest = std::max(lowest, bottomOf(*barRect, barRect->anchoredPosition) + barRect->size().y);
    const float highest = height - kRowTextInset;
    float shift = 0;
    // A block taller than the room keeps its authored place, which shares what there is.
    if (top - low <= highest - lowest) {
        shift = std::clamp(height / 2 - (top + low) / 2, lowest - low, highest - top);
        if (std::abs(shift) < kCentredEnough) shift = 0;
    }
    titleRect->anchoredPosition = at.title + eng::Vec2(0, shift);
    descriptionRect->anchoredPosition = at.description + eng::Vec2(0, shift);
}

void shop::standTitleAlone(eng::Object& r) {
    eng::Ref<eng::Text> title = find<eng::Text>(r, "Heading1");
    if (!title) return;
    title->align = eng::TextAlign::MiddleLeft;
    if (auto* rect = title->object().get<eng::RectTransform>()) {
        rect->anchorMin.y = rect->anchorMax.y = 0.5f;
        rect->pivot.y = 0.5f;
        rect->anchoredPosition.y = 0;
        rect->sizeDelta.y = kLoneTitleHeight;
    }
}

eng::Object* ShopScreenManager::row(int tab, int index) const {
    if (tab < 0 || tab >= kShopTabs || !rowContainers_[tab]) return nullptr;
    eng::Transform* t = rowContainers_[tab]->object().transform().find(std::to_string(index));
    return t ? &t->object() : nullptr;
}

bool ShopScreenManager::spentCombo(int index) const {
    if (!V::pHero) return false;
    int n = int(V::pHero->pPurchaseItemsData_Deals.size());
    return (index == n - 2 && V::pHero->nDealComboOffer_1 == 0) || (index == n - 1 && V::pHero->nDealComboOffer_2 == 0);
}

void ShopScreenManager::InitPricesAndValues() {
    KRX_Hero* hero = V::pHero;
    if (!hero) return;
    fillStoreRows(*hero);
    fillComboRows(*hero);
    fillBoostRows(*hero);
}

void ShopScreenManager::fillStoreRows(const KRX_Hero& hero) {
    const std::string free = shoptext::tr("ShopFree");
    for (size_t j = 0; j < hero.pPurchaseItemsData_Store.size(); ++j) {
        const auto& item = hero.pPurchaseItemsData_Store[j];
        eng::Object* r = row(STORETAB, int(j));
        fill(r, item.ProductTitle, item.ProductDescription);
        if (r) setText(widgets::textBelow(*r, "PriceButton"), free);
    }
}

// A deal already taken stays, faded and without its price button.
void ShopScreenManager::fillComboRows(const KRX_Hero& hero) {
    const std::string free = shoptext::tr("ShopFree");
    for (size_t j = 0; j < hero.pPurchaseItemsData_Deals.size(); ++j) {
        const auto& item = hero.pPurchaseItemsData_Deals[j];
        eng::Object* r = row(COMBOTAB, int(j));
        fill(r, item.ProductTitle, item.ProductDescription);
        if (!r) continue;
        bool spent = spentCombo(int(j));
        if (auto* b = r->get<eng::Button>()) b->interactable = !spent;
        if (auto* img = r->get<eng::Image>()) img->color.a = spent ? kSpentDealAlpha : 1.0f;
        show(widgets::child(*r, "PriceButton"), !spent);
        if (!spent) setText(widgets::textBelow(*r, "PriceButton"), free);
    }
}

// An upgrade shows its next level's text and price, and none once complete.
void ShopScreenManager::fillBoostRows(const KRX_Hero& hero) {
    for (size_t k = 0; k < hero.pPurchaseItemsData_Boost.size(); ++k) {
        const auto& item = hero.pPurchaseItemsData_Boost[k];
        eng::Object* r = row(BOOSTTAB, int(k));
        if (!r) continue;
        int level = size_t(k) < C::nUpgrade_CurState.size() ? C::nUpgrade_CurState[k] : 0;
        bool complete = level < 0 || level >= upgrades::kLevels || size_t(level) >= item.pKRX_UpgradeData.size();
        setText(find<eng::Text>(*r, "Heading1"), item.ProductTitle);
        if (auto fillImg = find<eng::Image>(*r, "HeadingFilledImg"))
            fillImg->fillAmount = std::clamp(level, 0, upgrades::kLevels) / float(upgrades::kLevels);
        show(widgets::child(*r, "Heading2"), !complete);
        show(widgets::child(*r, "PriceButton"), !complete);
        if (complete) standTitleAlone(*r);
        if (!complete) {
            setText(find<eng::Text>(*r, "Heading2"), item.pKRX_UpgradeData[level].Description);
            setText(widgets::textBelow(*r, "PriceButton"), item.pKRX_UpgradeData[level].Amount);
        }
    }
}

void ShopScreenManager::ChangeShopLanguage() {
    nameTabs();
    nameFreeRows();
}

void ShopScreenManager::nameTabs() {
    const std::array<const std::string*, 4> names = {&C::StoreLableName, &C::ComboLableName, &C::BoostLableName,
                                                     &C::FreeLableName};
    for (int t = 0; t < kShopTabs; ++t)
        if (headings_[t]) setText(eng::Ref<eng::Text>(headings_[t]->getInChildren<eng::Text>(true)), *names[t]);
}

void ShopScreenManager::nameFreeRows() {
    for (int k = 0; k < FreeRows; ++k) {
        eng::Object* r = row(FREETAB, k);
        const KRX_PurchaseItemsData* data = freeRow(k);
        if (!r || !data) continue;
        // The mail row takes its title and button from its own data row and its text from the message row.
        setText(find<eng::Text>(*r, "Heading1"), k == FreeWhatsApp ? std::string("Whatsapp") : data->ProductTitle);
        eng::Ref<eng::Text> price = widgets::textBelow(*r, "PriceButton");
        switch (k) {
            case FreeVideo:
                setText(find<eng::Text>(*r, "Heading2"), stars(data->ProductDescription, videocoins));
                break;
            case FreeWheel:
                show(widgets::child(*r, "Heading2"), false);
                break;
            case FreeMoreGames:
                setText(find<eng::Text>(*r, "Heading2"), stars(data->ProductDescription, moregamescoins));
                if (auto img = find<eng::Image>(*r, "PriceButton")) img->enabled = V::bMoreGameEnableInPurchaseWindow;
                break;
            case FreeLike:
                setText(price, C::Like);
                continue;
            case FreeWhatsApp:
                setText(price, C::Invite);
                continue;
            default:
                break;
        }
        setText(price, data->DefaultPrice);
    }
}
