// The shop's four tabs: the heading buttons that switch them, the selected heading's size, and the slide
// of a tab's rows into place when it opens.

#include <algorithm>

#include "economy/shop_screen.h"
#include "economy/shop_screen_parts.h"
#include "economy/widgets.h"

using namespace shop;

namespace {

// Where each tab's rows start their slide in, design units.
constexpr std::array<float, 4> kTabScrollFrom = {570, 79, 299, 30};
constexpr float kTabScrollTime = 0.6f;
constexpr float kSelectedHeadingScale = 1.1f;
// Where the store's list starts, and how softly it springs back, when its heading is pressed.
constexpr float kStoreListFrom = -300, kStoreElasticity = 0.2f;
// The store's rows of each currency: coins at the top, then keys and lives further down.
constexpr std::array<float, 3> kStoreScrollTo = {0, 322.5917f, 502.1296f};

}  // namespace

void ShopScreenManager::setScrollValInTab(float src, float dest, float duration, int tabVal) {
    srcY = src, destY = dest, scrollDuration = duration, scrollTimer = 0;
    isScrolling = true;
    scrollInTabVal = tabVal;
    currentTab = tabVal;
}

void ShopScreenManager::showTab(int tab) {
    for (int t = 0; t < kShopTabs; ++t) show(contents_[t].get(), t == tab);
}

void ShopScreenManager::scaleHeadings(int tab) {
    for (int t = 0; t < kShopTabs; ++t)
        if (headings_[t]) headings_[t]->transform().setLocalScale(eng::Vec3(t == tab ? kSelectedHeadingScale : 1.0f));
}

void ShopScreenManager::stepScroll(float dt) {
    if (isScrolling) {
        scrollTimer += dt;
        // A scroll of no duration is already at its end.
        float t = scrollDuration > 0 ? scrollTimer / scrollDuration : 2.0f;
        if (eng::RectTransform* c =
                scrollInTabVal >= 0 && scrollInTabVal < kShopTabs ? rowContainers_[scrollInTabVal].get() : nullptr) {
            eng::Vec3 p = c->transform().localPosition();
            float y = srcY + (destY - srcY) * std::clamp(t, 0.0f, 1.0f);
            c->transform().setLocalPosition(eng::Vec3(p.x, y, 0));
        }
        if (t > 1 || scrollDuration <= 0) isScrolling = false, scrollTimer = 0;
    }
}

void ShopScreenManager::tabButton(int tab, float src) {
    if (currentTab == tab) return;
    stopFlyIn();
    click();
    showTab(tab);
    scaleHeadings(tab);
    setScrollValInTab(src, 0, kTabScrollTime, tab);
}

void ShopScreenManager::StorebtnEvent() {
    if (currentTab == STORETAB) return;
    if (rowContainers_[STORETAB])
        rowContainers_[STORETAB]->transform().setLocalPosition(eng::Vec3(0, kStoreListFrom, 0));
    if (scrollBars_[STORETAB]) scrollBars_[STORETAB]->elasticity = kStoreElasticity;
    tabButton(STORETAB, kTabScrollFrom[STORETAB]);
}
void ShopScreenManager::CombobtnEvent() {
    tabButton(COMBOTAB, kTabScrollFrom[COMBOTAB]);
}
void ShopScreenManager::BoostbtnEvent() {
    tabButton(BOOSTTAB, kTabScrollFrom[BOOSTTAB]);
}
void ShopScreenManager::FreebtnEvent() {
    tabButton(FREETAB, kTabScrollFrom[FREETAB]);
}

void ShopScreenManager::AlertStoreBtnEvent() {
    click();
    show(notEnoughAlert.get(), false);
    if (showItemInShopVal >= 0 && showItemInShopVal <= 2) {
        setScrollValInTab(kTabScrollFrom[STORETAB], kStoreScrollTo[showItemInShopVal], kTabScrollTime, STORETAB);
        currentTab = STORETAB;
    }
    showTab(STORETAB);
    scaleHeadings(STORETAB);
}
