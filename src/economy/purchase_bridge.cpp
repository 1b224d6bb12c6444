/*
 * This base class drops the listener it is given, so startPurchase() returns without a started,
 * success or failure call; only the price lookup reads data.
 */
#include "economy/purchase_bridge.h"

#include "engine/engine.h"

KRX_IAPManagerAssist::KRX_IAPManagerAssist(const std::string&) {}

void KRX_IAPManagerAssist::AddProduct(const std::string&, const std::string&, int) {}

void KRX_IAPManagerAssist::startPurchase(const std::string&) {}

void KRX_IAPManagerAssist::setPurchaseListner(KRX_PurchaseFlowListner*) {}

std::string KRX_IAPManagerAssist::GetPriceforEachProduct(const std::string& productID) {
    return eng::Prefs::getString(productID, "");
}
