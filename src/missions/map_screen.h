#pragma once
// The map screen's canvas: the key, coin and life counters, the shop's add buttons, and Back (its button
// and the back key). The map itself, its camera and the level start live with the game view's map glue.

#include "engine/engine.h"

class KRX_GameView;

class MapScreenManager : public eng::Behaviour {
    ENG_BEHAVIOUR(MapScreenManager)
public:
    static void describe(eng::Describer<MapScreenManager>& d);
    static inline eng::Ref<eng::Text> keyCount, coinCount, lifeCount;
    static inline eng::Ref<KRX_GameView> gameViewObj;

    void created() override;
    void shown() override;
    void step() override;
    void HS_KeyAdd();
    void HS_CoinAdd();
    void HS_AddLife();
    void mapBackButtonEvents(bool sound);
    void backButton() { mapBackButtonEvents(true); }  // the canvas's Back button, with its click

private:
    void refreshCounters();
    // The shop from the map: the host's page notice, the click, the shop screen over the map.
    void openShop(bool scrollTab, float scrollTo);
};
