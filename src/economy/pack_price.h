#pragma once
// What an offer's pack button shows as its price: the store's price once the purchase bridge is up,
// else the row's own default.

#include <string>
#include <vector>

#include "core/hero.h"
#include "economy/purchase_bridge.h"

inline std::string packPrice(const KRX_Hero* hero, const std::vector<KRX_PurchaseItemsData>& rows, int row) {
    if (!hero || row < 0 || size_t(row) >= rows.size()) return "";
    const KRX_PurchaseItemsData& r = rows[size_t(row)];
    if (hero->pKRX_IAPManagerAssist && hero->pKRX_IAPManagerAssist->isInitialisedSuccess())
        return hero->pKRX_IAPManagerAssist->GetPriceforEachProduct(r.ProductID_GooglePlayStore);
    return r.DefaultPrice;
}
