#pragma once
// The out-of-lives popup: the lives and the time to the next one, three life packs, and the ways to free
// lives (the shop's free tab, asking friends).

#include "engine/engine.h"

class NoMoreLives : public eng::Behaviour {
    ENG_BEHAVIOUR(NoMoreLives)
public:
    static void describe(eng::Describer<NoMoreLives>& d);

    eng::Font* EnglishLangFont = nullptr;
    eng::Font* NonEnglishLangFont = nullptr;

    void created() override;
    void shown() override;
    void hidden() override;
    void step() override;

    void CloseNoMoreLives(bool sound);
    void CloseAlertAfterTime();
    void HS_ShopBtnClick();
    void HS_GetFree();
    void HS_AskFriends();

private:
    void refresh();

    eng::Ref<eng::Object> MasterObj, LifePlusOne;
    eng::Ref<eng::Text> RemainingLivesTxt, LifeTxt, TimeTxt, Pricetxt1, Pricetxt2, Pricetxt3, AskFriendstxt, GetFreeTxt;
    eng::Ref<eng::ClipAnimation> CurrAnim;
};
