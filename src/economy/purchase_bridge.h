#pragma once
// The only contact with an in-app purchase service. This game ships without one: the bridge registers
// nothing and always reports a purchase in progress, so no purchase starts. A bridge that completes a
// purchase reports it to its listener with the product id that was started.

#include <string>

class KRX_PurchaseFlowListner {
public:
    virtual ~KRX_PurchaseFlowListner() = default;
    virtual void PurchaseStarted(const std::string& productID) = 0;
    virtual void PurchaseSuccess(const std::string& productID) = 0;
    virtual void PurchaseFailed(const std::string& productID, const std::string& purchaseFailureReason) = 0;
};

class KRX_IAPManagerAssist {
public:
    explicit KRX_IAPManagerAssist(const std::string& googlePlayConfigKey);
    virtual ~KRX_IAPManagerAssist() = default;

    virtual void AddProduct(const std::string& productID_Android, const std::string& productID_IOS, int productType);
    virtual void restorePurchasesManually() {}
    virtual void InitializeBuilder() {}
    virtual bool isInitialisedSuccess() { return true; }
    virtual bool isAnyPurchaseInProgress() { return true; }
    virtual void startPurchase(const std::string& productId);
    virtual void setPurchaseListner(KRX_PurchaseFlowListner* listener);
    // The price text kept in the engine's plain preference store under the product id, else "".
    virtual std::string GetPriceforEachProduct(const std::string& productID);
};
