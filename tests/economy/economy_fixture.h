#pragma once
// A hero controller with the shop's rows, a lives counter and the game view's pointer to it, on a fresh
// profile with a simulated clock.

#include <memory>
#include <string>
#include <vector>

#include "../core/core_fixture.h"
#include "core/constants.h"
#include "core/file_reading.h"
#include "core/hero.h"
#include "economy/life_calc.h"
#include "ui/game_view.h"

namespace economytest {

// Rows in the data file's form: ids "store.N" / "ios.store.N", "deal.N" / "ios.deal.N", "free.N".
inline std::vector<std::string> rows(const std::string& kind, int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i)
        out.push_back(kind + "." + std::to_string(i) + "~ios." + kind + "." + std::to_string(i) + "~Title~Desc~" +
                      std::to_string(i) + ".99~Img~0~0");
    return out;
}

class EconomyTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        start();
        begin();
    }
    // The hero as the start-up leaves it: catalogue, bridge and lives.
    void begin() {
        KRX_FileReading::purchaseItemsDatas_store = rows("store", 14);
        KRX_FileReading::purchaseItemsDatas_Deals = rows("deal", 6);
        KRX_FileReading::purchaseItemsDatas_Free = rows("free", 7);
        KRX_GameView::pHero = &hero();
        KRX_GameView::nScreenMode = 0;
        KRX_GameView::bPurchaseWindow_coinAdd = KRX_GameView::bPurchaseWindow_KeyAdd = false;
        KRX_GameView::bPurchaseWindow_LifeAdd = false;
        hero().pHeroData.resize(13);
        hero().pHeroData[0].EnergyIncreasingMaxVal = 0.25f;
        hero().nDealComboOffer_1 = hero().nDealComboOffer_2 = 1;
        hero().pKRx_LifeCalc = std::make_shared<KRX_LifeCalc>(25, 3.0f, KRX_Constants::playerPref_currentLifeCount,
                                                              KRX_Constants::playerPref_LifeLastAddedTime);
        hero().PurchaseItemsDataSelectionFromFile();
        hero().INAPP_Init();
        KRX_Constants::nTotNoOfCoins = 0;
        KRX_Constants::nTotKeysCount = 0;
    }
    int lives() { return hero().pKRx_LifeCalc->nCurLifeCount; }
    int spins() { return hero().nLuckyWheel_SpinCount; }
    int coins() { return KRX_Constants::nTotNoOfCoins; }
    int keys() { return KRX_Constants::nTotKeysCount; }
};

}  // namespace economytest
