#pragma once
// Small plain records that several parts of the game exchange: shop rows and upgrade levels, the letter
// slots of a word mission, coin flights, active power icons, score-list entries and a line segment.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine.h"

class KRX_UpgradeData {
public:
    std::string Description;  // the level's text with its value filled in
    std::string Amount;       // its cost, as text

    KRX_UpgradeData() = default;
    KRX_UpgradeData(std::string description, std::string amount)
        : Description(std::move(description)), Amount(std::move(amount)) {}
};

// PRODUCT_TYPE of a shop row.
enum PRODUCT_TYPE { PT_Consumable = 0, PT_NonConsumable = 1, PT_Subscription = 2 };

// A shop product (product form) or a boost upgrade with its levels (upgrade form).
class KRX_PurchaseItemsData {
public:
    std::string ProductID_GooglePlayStore;
    std::string ProductID_IOSAppStore;
    std::string ProductTitle;
    std::string ProductDescription;
    std::string DefaultPrice;  // shown until the store reports a price
    std::string ImageName;
    std::string priceNotationImg;
    int ProductType = 0;  // PRODUCT_TYPE
    int PurchaseType = 0;
    std::vector<KRX_UpgradeData> pKRX_UpgradeData;  // empty for a product
    int nCurUpgradeState = 0;                       // 0 to 5

    KRX_PurchaseItemsData() = default;
    KRX_PurchaseItemsData(std::string idAndroid, std::string idOther, std::string title, std::string description,
                          std::string defaultPrice, std::string imageName, int productType, int purchaseType)
        : ProductID_GooglePlayStore(std::move(idAndroid)),
          ProductID_IOSAppStore(std::move(idOther)),
          ProductTitle(std::move(title)),
          ProductDescription(std::move(description)),
          DefaultPrice(std::move(defaultPrice)),
          ImageName(std::move(imageName)),
          ProductType(productType),
          PurchaseType(purchaseType) {}
    KRX_PurchaseItemsData(std::string title, std::string imageName, std::string priceIcon, int curLevel,
                          std::vector<KRX_UpgradeData> levels)
        : ProductTitle(std::move(title)),
          ImageName(std::move(imageName)),
          priceNotationImg(std::move(priceIcon)),
          pKRX_UpgradeData(std::move(levels)),
          nCurUpgradeState(curLevel) {}
};

// One letter slot of a word mission and its box on the screen.
class KRX_CharArray {
public:
    char16_t character = 0;
    bool isEnable = false;  // collected
    float X = 0, Y = 0, fwidth = 0, fHeight = 0;
    int fFontSize = 0;

    KRX_CharArray() = default;
    KRX_CharArray(char16_t letter, bool enabled, float x, float y, float width, float height, int fontSize)
        : character(letter), isEnable(enabled), X(x), Y(y), fwidth(width), fHeight(height), fFontSize(fontSize) {}
};

// One flight along a quadratic curve (coins to the hand, the bag to the next robber).
class KRX_CoinAnimation {
public:
    eng::Vec3 StrtPos{0}, IntermediatePos{0}, TarPos{0};
    float fTime = 0;  // start time

    KRX_CoinAnimation() = default;
    KRX_CoinAnimation(eng::Vec3 start, eng::Vec3 control, eng::Vec3 target, float startTime)
        : StrtPos(start), IntermediatePos(control), TarPos(target), fTime(startTime) {}
};

// One active special-power icon of the run's HUD.
class KRX_DisplayProperties {
public:
    int ID = 0;  // object id of the power (900-909)
    eng::Rect drawPos;
    eng::Sprite* pSprite = nullptr;
    float fStrtTime = 0, fTotTime = 0;
    float fAnimStrtTime = 0, fAnimTotTime = 1;

    KRX_DisplayProperties() = default;
    KRX_DisplayProperties(int id, eng::Rect rect, eng::Sprite* sprite, float startTime, float totalTime)
        : ID(id), drawPos(rect), pSprite(sprite), fStrtTime(startTime), fTotTime(totalTime) {}
};

// A friend's score entry.
class KRX_FacebookData {
public:
    std::string userID;
    std::string UserName;
    int64_t nUserTotScore = 0;

    KRX_FacebookData() = default;
    KRX_FacebookData(std::string name, int64_t totalScore, std::string userId)
        : userID(std::move(userId)), UserName(std::move(name)), nUserTotScore(totalScore) {}
};

class KRX_PlayerInfo {
public:
    std::string Name;
    int DistanceTraveled = 0;

    KRX_PlayerInfo() = default;
    KRX_PlayerInfo(std::string name, int distance) : Name(std::move(name)), DistanceTraveled(distance) {}
};

// Orders players by distance, largest first.
class KRX_Comparator {
public:
    int Compare(const KRX_PlayerInfo& a, const KRX_PlayerInfo& b) const {
        if (a.DistanceTraveled < b.DistanceTraveled) return 1;
        if (a.DistanceTraveled > b.DistanceTraveled) return -1;
        return 0;
    }
};

class KRX_JsonAnimData {
public:
    eng::Vec3 location{0}, rotation{0}, scaling{0}, dimensions{0};
    int framestep = 0;

    KRX_JsonAnimData() = default;
    KRX_JsonAnimData(eng::Vec3 loc, eng::Vec3 rot, eng::Vec3 scale, eng::Vec3 dims, int step)
        : location(loc), rotation(rot), scaling(scale), dimensions(dims), framestep(step) {}
};

class KRX_LineVector {
public:
    eng::Vec3 strtLinePnts{0}, endLinePnts{0};

    KRX_LineVector() = default;
    KRX_LineVector(eng::Vec3 start, eng::Vec3 end) : strtLinePnts(start), endLinePnts(end) {}
};
