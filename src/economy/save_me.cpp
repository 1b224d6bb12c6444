/*
 * Runs the revive offer from its opening to one of three ends: a revive for keys, a revive for a
 * video, or a failed level. The parts are looked up once on creation, and each showing resets the
 * panels and the clock. Every step then derives the fill, the visible buttons and the back key
 * from shared state in KRX_GameView and KRX_Constants. Too few keys lead to the shop under a
 * screen mode of its own, and the shop's back button returns through RestoreOffer. The clock is a
 * start time, so restarting the offer means storing the current time again.
 */
#include "economy/save_me.h"

#include <algorithm>
#include <array>

#include "core/constants.h"
#include "core/hero.h"
#include "economy/host_bridge.h"
#include "economy/pack_price.h"
#include "economy/purchase_bridge.h"
#include "economy/shop_screen.h"
#include "economy/shop_texts.h"
#include "economy/widgets.h"
#include "streets/anim_states_cntrler.h"
#include "ui/game_view.h"
#include "ui/popup_parts.h"
#include "ui/screen_modes.h"

ENG_REGISTER(SaveMeScript)

namespace {

using V = KRX_GameView;
namespace C = KRX_Constants;
using widgets::find;
using widgets::show;

// The key packs of the not-enough-keys panel: store rows.
constexpr std::array<int, 3> kKeyPackRows = {5, 6, 7};

using popup::click;

// Without a hero there are no product rows to read, so the price is an empty string.
std::string storePackPrice(int storeRow) {
    return V::pHero ? packPrice(V::pHero, V::pHero->pPurchaseItemsData_Store, storeRow) : std::string();
}

void setFill(const eng::Ref<eng::Image>& img, float fill) {
    if (img) img->fillAmount = fill;
}

}  // namespace

// These strings are the names by which methods are reached from outside; the shop's back button
// sends "RestoreOffer", for one. Renaming a method must leave its string alone, or change the
// senders too.
void SaveMeScript::describe(eng::Describer<SaveMeScript>& d) {
    d.method("UseKey", &SaveMeScript::UseKey)
        .method("WatchVideo", &SaveMeScript::WatchVideo)
        .method("SaveMeCallBack", &SaveMeScript::SaveMeCallBack)
        .method("HS_surviveClosebtn", &SaveMeScript::HS_surviveClosebtn)
        .method("HS_NotEnoughKeys", &SaveMeScript::HS_NotEnoughKeys)
        .method("HS_CloseNotEnoughKeys", &SaveMeScript::HS_CloseNotEnoughKeys)
        .method("HS_BuyKeys", &SaveMeScript::HS_BuyKeys)
        .method("RestoreOffer", &SaveMeScript::RestoreOffer);
}

// The paths have to match the object tree of the canvas. They are resolved only here, so a renamed
// child must be renamed in its path as well.
void SaveMeScript::created() {
    eng::Object& root = object();
    SaveMeBg = eng::Ref<eng::Object>(widgets::child(root, "ParentObj/SaveMeBG"));
    OfferTint = eng::Ref<eng::Object>(widgets::child(root, "Tint"));
    SaveMeAnimationObj = find<eng::ClipAnimation>(root, "ParentObj/SaveMeBG");
    const std::string bg = "ParentObj/SaveMeBG/";
    SaveMeRedImg = find<eng::Image>(root, bg + "SaveMeRed");
    SaveMeGreenImg = find<eng::Image>(root, bg + "SaveMeGreen");
    SmileyRedImg = find<eng::Image>(root, bg + "SmileyRed");
    SaveMeTxtObj = eng::Ref<eng::Object>(widgets::child(root, bg + "SaveMeTxt"));
    SaveMeTxt = widgets::textBelow(root, bg + "SaveMeTxt");
    UseKeyBtnOne = eng::Ref<eng::Object>(widgets::child(root, bg + "UseKeyBtnOne"));
    UseKeyCountOneText = widgets::textBelow(root, bg + "UseKeyBtnOne");
    UseKeyBtn = eng::Ref<eng::Object>(widgets::child(root, bg + "UseKeyBtn"));
    UseKeyCountText = widgets::textBelow(root, bg + "UseKeyBtn");
    WatchVideoBtn = eng::Ref<eng::Object>(widgets::child(root, bg + "WatchVideoBtn"));
    WatchVideoTxt = widgets::textBelow(root, bg + "WatchVideoBtn");
    KeyCount = widgets::textBelow(root, bg + "CornerBtn");
    NotEnoughKeys = eng::Ref<eng::Object>(widgets::child(root, "ParentObj/NotEnoughKeys"));
    NotEnoughKeysTxt = widgets::textBelow(root, "ParentObj/NotEnoughKeys/NotEnoughKeysTitle");
    priceVal1 = widgets::textBelow(root, "ParentObj/NotEnoughKeys/1/BtnTxt");
    priceVal2 = widgets::textBelow(root, "ParentObj/NotEnoughKeys/2/BtnTxt");
    priceVal3 = widgets::textBelow(root, "ParentObj/NotEnoughKeys/3/BtnTxt");
    show(NotEnoughKeys.get(), false);
}

// Resets the fills as well as the start time, so no old fill is visible before the next step
// calculates a new one.
void SaveMeScript::restartOffer() {
    setFill(SaveMeRedImg, 0);
    setFill(SmileyRedImg, 0);
    C::useKeyLifeStartTime = eng::Time::time();
}

void SaveMeScript::shown() {
    show(NotEnoughKeys.get(), false);
    // Every showing offers the revive, whatever an earlier one left hidden.
    showOfferPanel(true);
    // English uses the two SaveMe images, while other languages hide them and show a text label
    // with the translated words. The smiley is shown in both cases.
    bool first = V::bIsEnglishLanguage;
    show(SaveMeTxtObj.get(), !first);
    show(SaveMeRedImg, first);
    show(SmileyRedImg, true);
    show(SaveMeGreenImg, first);
    if (!first) widgets::setText(SaveMeTxt, C::SaveMe);
    restartOffer();
    // Prices come from the hero's store rows, so the texts below wait for hero and bridge. The
    // clock has been restarted by now, so the offer runs even when this returns early.
    if (!V::pHero || !V::pHero->pKRX_IAPManagerAssist) return;
    widgets::setText(priceVal1, storePackPrice(kKeyPackRows[0]));
    widgets::setText(priceVal2, storePackPrice(kKeyPackRows[1]));
    widgets::setText(priceVal3, storePackPrice(kKeyPackRows[2]));
    widgets::setText(UseKeyCountOneText, std::to_string(C::nNoOfKeysToRevive));
    widgets::setText(UseKeyCountText, std::to_string(C::nNoOfKeysToRevive));
}

void SaveMeScript::showOfferPanel(bool on) {
    show(SaveMeBg.get(), on);
    show(OfferTint.get(), on);
}

// All three conditions must hold: the once-only flag is still set, a video is available, and the
// waiting time has run down to the text "00:00". The answer is asked for in every step, so the
// video button can appear or vanish during an offer.
bool SaveMeScript::videoOffered() {
    return canShowWatchVideoOnce && V::bSuriviveRewardedVideoAvailable && V::getRewardedVideoTimeIntervel() == "00:00";
}

void SaveMeScript::step() {
    if (widgets::shown(SaveMeBg.get())) widgets::setText(KeyCount, std::to_string(C::nTotKeysCount));
    V::fSaveMeTextFillingCurTime = eng::Time::time() - C::useKeyLifeStartTime;
    // With an offer time of five seconds, 2 seconds elapsed give a fill of 0.4. The clamp holds
    // the image at full when a step falls after the end, while the elapsed time stored above stays
    // unclamped.
    float fill = std::clamp(V::fSaveMeTextFillingCurTime / C::useKeyTotLifeTime, 0.0f, 1.0f);
    setFill(SmileyRedImg, fill);
    if (V::bIsEnglishLanguage) setFill(SaveMeRedImg, fill);
    bool video = videoOffered();
    // Two layouts of the key button: one for when it stands alone, the other for when it shares
    // the panel with the video button. Exactly one of them is on.
    show(UseKeyBtnOne.get(), !video);
    show(UseKeyBtn.get(), video);
    show(WatchVideoBtn.get(), video);
    if (video) widgets::setText(WatchVideoTxt, V::bIsEnglishLanguage ? shoptext::tr("Watch") : C::WatchVideo);
    // Only the offer's own mode takes the back key, and not the one that just closed the shop above it.
    bool shopJustClosed = ShopScreenManager::closedInFrame == long(eng::Time::frameCount());
    // The back key is ignored while the panel's clip plays, so an offer cannot be dismissed
    // halfway through its animation.
    bool animating = SaveMeAnimationObj && SaveMeAnimationObj->isPlaying();
    if (V::nScreenMode == Screen_SurviveScreen && !shopJustClosed && !animating && widgets::backReleased()) {
        if (widgets::shown(NotEnoughKeys.get()))
            HS_CloseNotEnoughKeys(false);
        else
            HS_surviveClosebtn(false);
    }
}

void SaveMeScript::UseKey() {
    click();
    // A balance equal to the price is enough: 3 keys for a price of 3 leaves 0 and passes.
    if (C::nTotKeysCount - C::nNoOfKeysToRevive < 0) return HS_NotEnoughKeys();
    object().setActive(false);
    // True marks a revive for keys, false one for a video. No key is deducted in this class.
    V::UsekeyButEvent(true);
}

void SaveMeScript::WatchVideo() {
    click();
    // Asking for a video starts the time afresh, so the seconds already used do not count against
    // it. The object stays active, and the revive itself waits for SaveMeCallBack.
    C::useKeyLifeStartTime = eng::Time::time();
    KRX_HostBridge::ShowAD("ShowVideo_SaveMe");
}

void SaveMeScript::SaveMeCallBack() {
    // A reply that comes after the offer has ended revives nothing.
    if (V::nScreenMode != Screen_SurviveScreen) return;
    object().setActive(false);
    V::UsekeyButEvent(false);
}

// The back key passes false to close without the click sound.
void SaveMeScript::HS_surviveClosebtn(bool sound) {
    if (sound) click();
    object().setActive(false);
    KRX_Hero::bLevelFailed = true;
    KRX_AnimStatesCntrler::nGameOverAnimFinshd = 0;
}

void SaveMeScript::HS_NotEnoughKeys() {
    click();
    showOfferPanel(false);
    // The mode does two jobs: step no longer takes the back key for the offer, and
    // ShopBackBtnEvent recognises by it that it must return here. Only the panel is hidden and the
    // object stays active.
    V::setScreenMode(Screen_NotEnoughKeys);
    show(V::ShopScreenCanvas.get(), true);
}

void SaveMeScript::HS_CloseNotEnoughKeys(bool sound) {
    if (sound) click();
    restartOffer();
    showOfferPanel(true);
    show(NotEnoughKeys.get(), false);
    V::setScreenMode(V::nPrevScreenMode);
}

// Leaves the screen mode alone, because the shop's back button has already set it before sending
// this message.
void SaveMeScript::RestoreOffer() {
    restartOffer();
    showOfferPanel(true);
}

void SaveMeScript::HS_BuyKeys() {
    click();
    eng::Object* pressed = eng::EventSystem::selected();
    if (!pressed) return;
    // The pressed button is told by its object name, "1" to "3". Button "2" gives store row 6, the
    // 120 keys; any other name starts no purchase.
    for (int i = 0; i < 3; ++i)
        if (pressed->name == std::to_string(i + 1))
            return V::checkAlertScreens_Purchase_for_GivenIDs(0, kKeyPackRows[i]);
}
