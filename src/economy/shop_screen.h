#pragma once
// The shop screen's statics that the other screens set before they open the shop on a tab.

class ShopScreenManager {
public:
    static inline int currentTab = 0;  // ShopScreenTab: 0 store, 1 combo, 2 boost, 3 free
    // When the shop next shows, the list of that tab scrolls from src to dest over duration seconds.
    static void setScrollValInTab(float src, float dest, float duration, int tab);
};
