#pragma once
// The save-me offer of a failing run: for five seconds a revive for keys or, once a level, for a video;
// when the time runs out or the player closes it, the run ends as failed.

#include "engine/engine.h"

class SaveMeScript : public eng::Behaviour {
    ENG_BEHAVIOUR(SaveMeScript)
public:
    static void describe(eng::Describer<SaveMeScript>& d);

    static inline bool canShowWatchVideoOnce = true;

    void created() override;
    void shown() override;
    void step() override;

    void UseKey();
    void WatchVideo();
    void SaveMeCallBack();
    void HS_surviveClosebtn(bool sound);
    void HS_NotEnoughKeys();
    void HS_CloseNotEnoughKeys(bool sound);
    void HS_BuyKeys();
    // Back from the shop the key button opened: the offer shows again with a fresh clock.
    void RestoreOffer();

private:
    void restartOffer();
    bool videoOffered();
    // The offer panel with the dim backdrop behind it: the shop opened for keys lies under this canvas
    // and must take the player's taps while the panel is away.
    void showOfferPanel(bool on);

    eng::Ref<eng::Object> SaveMeBg, OfferTint, NotEnoughKeys, SaveMeTxtObj, UseKeyBtnOne, UseKeyBtn, WatchVideoBtn;
    eng::Ref<eng::Image> SaveMeRedImg, SaveMeGreenImg, SmileyRedImg;
    eng::Ref<eng::Text> SaveMeTxt, UseKeyCountOneText, UseKeyCountText, WatchVideoTxt, KeyCount, NotEnoughKeysTxt;
    eng::Ref<eng::Text> priceVal1, priceVal2, priceVal3;
    eng::Ref<eng::ClipAnimation> SaveMeAnimationObj;
};
