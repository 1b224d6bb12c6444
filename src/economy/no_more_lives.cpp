/*
 * Drives the popup shown when lives run out: it fills in texts and pack prices when shown, then
 * refreshes the life count and countdown in each frame. The popup closes in two steps, an
 * animation and then a delayed switch-off. The buttons leading to the free tab or to the friends
 * list switch it off at once. V::bNoMoreLiveAlert is cleared on each of these ways out.
 */
#include "economy/no_more_lives.h"

#include <array>

#include "core/constants.h"
#include "core/hero.h"
#include "economy/life_calc.h"
#include "economy/pack_price.h"
#include "economy/purchase_bridge.h"
#include "economy/shop_screen.h"
#include "economy/widgets.h"
#include "screens/home_screen.h"
#include "social/popup_back_key.h"
#include "ui/game_view.h"
#include "ui/popup_parts.h"
#include "ui/screen_modes.h"

ENG_REGISTER(NoMoreLives)

namespace {

using V = KRX_GameView;
namespace C = KRX_Constants;
using widgets::show;

// Rows in the hero's store list, in button order: "1" takes row 9, "2" row 10 and "3" row 11. The
// price labels and the purchases both use this table, so a button sells the pack whose price it
// shows.
constexpr std::array<int, 3> kLifePackRows = {9, 10, 11};
constexpr float kCloseDelay = 1;

using popup::click;

KRX_LifeCalc* lives() {
    return V::pHero ? V::pHero->pKRx_LifeCalc.get() : nullptr;
}

std::string storePackPrice(int storeRow) {
    return V::pHero ? packPrice(V::pHero, V::pHero->pPurchaseItemsData_Store, storeRow) : std::string();
}

}  // namespace

// CloseNoMoreLives() reaches CloseAlertAfterTime through invoke() by name, so the string here must
// match the one there.
void NoMoreLives::describe(eng::Describer<NoMoreLives>& d) {
    d.method("CloseNoMoreLives", &NoMoreLives::CloseNoMoreLives)
        .method("CloseAlertAfterTime", &NoMoreLives::CloseAlertAfterTime)
        .method("HS_ShopBtnClick", &NoMoreLives::HS_ShopBtnClick)
        .method("HS_GetFree", &NoMoreLives::HS_GetFree)
        .method("HS_AskFriends", &NoMoreLives::HS_AskFriends);
    d.field("EnglishLangFont", &NoMoreLives::EnglishLangFont);
    d.field("NonEnglishLangFont", &NoMoreLives::NonEnglishLangFont);
}

void NoMoreLives::created() {
    eng::Object& root = object();
    MasterObj = eng::Ref<eng::Object>(widgets::child(root, "MasterObj"));
    CurrAnim = widgets::find<eng::ClipAnimation>(root, "MasterObj");
    RemainingLivesTxt = widgets::textBelow(root, "MasterObj/RemainingLives");
    LifeTxt = widgets::textBelow(root, "MasterObj/Life/LifeCnt");
    TimeTxt = widgets::textBelow(root, "MasterObj/TimeForNextLife");
    Pricetxt1 = widgets::textBelow(root, "MasterObj/1/Price1");
    Pricetxt2 = widgets::textBelow(root, "MasterObj/2/Price1");
    Pricetxt3 = widgets::textBelow(root, "MasterObj/3/Price1");
    AskFriendstxt = widgets::textBelow(root, "MasterObj/AskFriendsBtn/AskFriendsTxt");
    GetFreeTxt = widgets::textBelow(root, "MasterObj/WatchVideoBtn/GetFreeTxt");
    LifePlusOne = eng::Ref<eng::Object>(widgets::child(root, "MasterObj/LifePlusOne"));
}

void NoMoreLives::shown() {
    // Without the purchase bridge the popup is not filled in, and the three home buttons are not
    // hidden either.
    if (!V::pHero || !V::pHero->pKRX_IAPManagerAssist) return;
    HomeScreenManager::Hide3Buttons(true);
    // Language 0 takes the English font and any other the second one. A font that was not set
    // leaves the text's own in place.
    eng::Font* font = V::selectedLanguage != 0 ? NonEnglishLangFont : EnglishLangFont;
    for (auto* t : {AskFriendstxt.get(), GetFreeTxt.get()})
        if (t && font) t->font = font;
    widgets::setText(AskFriendstxt, C::AskFriends);
    widgets::setText(GetFreeTxt, C::GetFree);
    widgets::setText(Pricetxt1, storePackPrice(kLifePackRows[0]));
    widgets::setText(Pricetxt2, storePackPrice(kLifePackRows[1]));
    widgets::setText(Pricetxt3, storePackPrice(kLifePackRows[2]));
    refresh();
}

// Drops a pending CloseAlertAfterTime, so that an old timer cannot close the popup after it has
// been opened again.
void NoMoreLives::hidden() {
    cancelInvoke();
}

void NoMoreLives::refresh() {
    KRX_LifeCalc* l = lives();
    if (!l) return;
    widgets::setText(RemainingLivesTxt, l->nCurLifeCount > 0 ? C::RemainingLives : C::NoMoreLives);
    widgets::setText(LifeTxt, std::to_string(l->nCurLifeCount));
    // A life is on its way only below the given total: with 3 of 5 the countdown and the plus-one
    // mark show, with 5 of 5 or more both are hidden.
    bool coming = l->nCurLifeCount < l->nTotGivenLifeCount;
    show(TimeTxt, coming);
    show(LifePlusOne.get(), coming);
    if (coming) widgets::setText(TimeTxt, KRX_LifeCalc::remainingTimeText(l->getRemainingTimeFrLifeAdding()));
}

void NoMoreLives::step() {
    refresh();
    if (!social::popupBackKey(object())) return;
    // The friends list lies on top, so the back key closes it first and leaves this popup open.
    if (widgets::shown(V::AskFriendsCanvas.get())) {
        HomeScreenManager::Hide8Buttons(false);
        show(V::AskFriendsCanvas.get(), false);
        return;
    }
    // The key is ignored while an animation plays, so a second press during the slide out does not
    // restart it.
    if (!(CurrAnim && CurrAnim->isPlaying())) CloseNoMoreLives(false);
}

void NoMoreLives::CloseNoMoreLives(bool sound) {
    if (sound) click();
    if (CurrAnim) CurrAnim->play("AlertDisappearToTop");
    invoke("CloseAlertAfterTime", kCloseDelay);
}

// Brings back the buttons that shown() hid, and only then switches the popup off.
void NoMoreLives::CloseAlertAfterTime() {
    HomeScreenManager::Hide3Buttons(false);
    V::bNoMoreLiveAlert = false;
    object().setActive(false);
}

void NoMoreLives::HS_ShopBtnClick() {
    click();
    eng::Object* pressed = eng::EventSystem::selected();
    std::string name = pressed ? pressed->name : "";
    // The three pack buttons share this handler and are told apart by object name. Any other name,
    // or no selected object, falls to the last pack.
    int row = name == "1" ? kLifePackRows[0] : name == "2" ? kLifePackRows[1] : kLifePackRows[2];
    KRX_Hero* hero = V::pHero;
    if (!hero) return;
    if (!hero->isConnectedInternet()) return V::HS_ShowNoInternetAlert();
    // A list too short for the row starts no purchase, but the analytics event below is still
    // sent.
    if (size_t(row) < hero->pPurchaseItemsData_Store.size())
        hero->StartPurchase(hero->pPurchaseItemsData_Store[row].ProductID_GooglePlayStore);
    hero->post_Analytics_PopupWithDetails("Name", "NoMoreLifeInApp", "ProductID", std::to_string(row));
}

void NoMoreLives::HS_GetFree() {
    click();
    // The tab and its scroll position are set before the shop canvas is shown at the end.
    ShopScreenManager::currentTab = FREETAB;
    ShopScreenManager::setScrollValInTab(30, 0, 0.6f, FREETAB);
    V::setScreenMode(Screen_PurchaseScreen);
    V::bNoMoreLiveAlert = false;
    object().setActive(false);
    show(V::MapScreenCanvas.get(), false);
    show(V::HomeScreenCanvas.get(), false);
    // The result screen below would take the shop's back key too; coming back to its mode shows it again.
    show(V::ChaseEndCanvas.get(), false);
    show(V::MissionEndCanvas.get(), false);
    show(V::ShopScreenCanvas.get(), true);
    if (V::pHero) V::pHero->post_Analytics_Screen_Button_Datas("HomeScreen", "FreeLives", false);
    V::setFreeTabLanguageSwitching();
}

void NoMoreLives::HS_AskFriends() {
    click();
    V::refreshFBListIfneeded();
    KRX_Hero* hero = V::pHero;
    // When offline, the popup stays open beneath the notice, since it is switched off only after
    // this check.
    if (!hero || !hero->isConnectedInternet()) return V::HS_ShowNoInternetAlert();
    HomeScreenManager::Hide8Buttons(true);
    V::bNoMoreLiveAlert = false;
    object().setActive(false);
    show(V::AskFriendsCanvas.get(), true);
}
