/*
 * Runs the popup from the choice of its panel to its closing. ChooseAlert records the kind in
 * CurrentAlert, which the back key, the buy buttons and the store button later read to decide what
 * they act on. The static panel references it uses are filled by created(), so that has to run
 * first. While the popup is open, step() keeps prices and the remove-ads lines current; hidden()
 * puts all panels away, so each opening needs a new ChooseAlert. The packs table ties a kind to
 * its data rows, price labels and analytics names.
 */
#include "economy/startup_alerts.h"

#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "economy/pack_price.h"
#include "economy/shop_screen.h"
#include "economy/widgets.h"
#include "screens/home_screen.h"
#include "social/popup_back_key.h"
#include "ui/game_view.h"
#include "ui/popup_parts.h"
#include "ui/screen_modes.h"

ENG_REGISTER(StartUpAlerts)

namespace {

using V = KRX_GameView;
namespace C = KRX_Constants;
using S = StartUpAlerts;
using widgets::setText;
using widgets::show;

constexpr int kInvite = 7;  // StartupAlertType::FInvite: the invitation panel, which no choice makes
constexpr float kCloseDelay = 1.1f;

// What each pack kind sells: store rows, or deal rows for the combo.
struct Pack {
    int kind;
    // Indices into the store list, or into the deals list when deals is true.
    std::array<int, 3> rows;
    bool deals;
    std::array<const char*, 3> analytics;
    // A reference to the static labels, so the table sees what created() puts there even if it was
    // built earlier.
    S::Prices& prices;
};
// Position i means the same button in rows, analytics and prices: the second key button is store
// row 6, Key_2 and KBtnTxt[1].
const std::array<Pack, 4>& packs() {
    static const std::array<Pack, 4> table = {{
        {Alert_Inapp_Coin, {1, 2, 4}, false, {"Coin_1", "Coin_2", "Coin_3"}, S::CBtnTxt},
        {Alert_Inapp_Key, {5, 6, 7}, false, {"Key_1", "Key_2", "Key_3"}, S::KBtnTxt},
        {Alert_Inapp_Life, {9, 10, 11}, false, {"Life_1", "Life_2", "Life_3"}, S::LBtnTxt},
        {Alert_Inapp_Combo, {0, 1, 3}, true, {"Combo_1", "Combo_2", "Combo_3"}, S::CMBtnTxt},
    }};
    return table;
}
// Returns nullptr for kinds that sell nothing, such as the consent notice or the invitation;
// callers test for it.
const Pack* packOf(int kind) {
    for (const Pack& p : packs())
        if (p.kind == kind) return &p;
    return nullptr;
}

// Store scroll positions of the offered goods, design units (the shop's long store list).
constexpr float kStoreScrollFrom = 570;
// The same positions as kStoreScrollTo in shop_tabs.cpp; change both together.
constexpr float kCoinsAt = 0, kKeysAt = 322.5917f, kLivesAt = 502.1296f;
constexpr float kComboScrollFrom = 79;
constexpr float kScrollSeconds = 0.6f;

using popup::click;

eng::Ref<eng::Object> at(const eng::Object& root, const std::string& path) {
    return eng::Ref<eng::Object>(widgets::child(root, path));
}

}  // namespace

// closeAlertAfterTime is invoked by its string name in CloseStartUpAlert, so the names here and
// there must match.
void StartUpAlerts::describe(eng::Describer<StartUpAlerts>& d) {
    d.method("HS_buyOffer", &S::HS_buyOffer)
        .method("GeneralStore", &S::GeneralStore)
        .method("CloseStartUpAlert", &S::CloseStartUpAlert)
        .method("closeAlertAfterTime", &S::closeAlertAfterTime)
        .method("GDPR_OK", &S::GDPR_OK)
        .method("HS_PrivacyPolicy", &S::HS_PrivacyPolicy)
        .method("HS_PrivacyClose", &S::HS_PrivacyClose)
        .method("AskFriendsBtn", &S::AskFriendsBtn)
        .method("FConnectBtn", &S::FConnectBtn);
}

void StartUpAlerts::created() {
    const eng::Object& root = object();
    const std::string m = "MasterObj/";
    currAnim = widgets::find<eng::ClipAnimation>(root, "MasterObj");
    CoinPack = at(root, m + "CoinPack"), KeyPack = at(root, m + "KeyPack"), LifePack = at(root, m + "LifePack");
    ComboPack = at(root, m + "ComboPack"), GeneralItems = at(root, m + "GeneralItems"), GDPR = at(root, m + "GDPR");
    FInvite = at(root, m + "FaceBookInviteAskFriends");
    const std::pair<const char*, Prices*> priced[] = {
        {"CoinPack", &CBtnTxt}, {"KeyPack", &KBtnTxt}, {"LifePack", &LBtnTxt}, {"ComboPack", &CMBtnTxt}};
    for (auto [panel, prices] : priced)
        for (int n = 1; n <= 3; ++n) {
            // The second key label, for example, is found at MasterObj/KeyPack/2/Price2/BtnTxt2
            // and kept in KBtnTxt[1].
            const std::string d = std::to_string(n);
            (*prices)[n - 1] = widgets::find<eng::Text>(root, m + panel + "/" + d + "/Price" + d + "/BtnTxt" + d);
        }
    CMBTitleTxt = widgets::find<eng::Text>(root, m + "ComboPack/TitleTxt");
    RemoveAdsCombotxt = widgets::find<eng::Text>(root, m + "ComboPack/RemoveAdsTxt");
    const std::string invite = m + "FaceBookInviteAskFriends/";
    FInviteMoreTxt = widgets::find<eng::Text>(root, invite + "TitleTxt");
    FInviteTxt = widgets::find<eng::Text>(root, invite + "FBConnect/InviteTxt");
    FGetFreeTxt = widgets::find<eng::Text>(root, invite + "GetFreeTxt");
    FAskFriendsTxt = widgets::find<eng::Text>(root, invite + "FEngAskFriends/FAskFriendsTxt");
    FBInviteHeartImg = at(root, invite + "FBConnect/LifeIcon");
    GeneralTitle = widgets::find<eng::Text>(root, m + "GeneralItems/TitleTxt");
    GeneralRemoveAdsTxt = widgets::find<eng::Text>(root, m + "GeneralItems/RemoveAdsTxt");
    // The same node as the text above, held as an object so that followRemoveAds can show or hide
    // it.
    GeneralRemoveAds = at(root, m + "GeneralItems/RemoveAdsTxt");
    ComboRemoveAds = at(root, m + "ComboPack/RemoveAdsTxt");
    GeneralMoreOffers = widgets::find<eng::Text>(root, m + "GeneralItems/ForMoreOffersTxt");
    GeneralStoreTxt = widgets::find<eng::Text>(root, m + "GeneralItems/StoreBtn/StoreTxt");
    PrivacyWebView = at(root, "PrivacyWebView");
}

// Switches panels on but does not switch off those of an earlier choice; it relies on hidden()
// having done that.
void StartUpAlerts::ChooseAlert(int index) {
    CurrentAlert = index;
    if (const Pack* p = packOf(index); p && !p->deals) {
        show((index == Alert_Inapp_Coin ? CoinPack : index == Alert_Inapp_Key ? KeyPack : LifePack).get(), true);
        show(GeneralItems.get(), true);
    } else if (index == Alert_Inapp_Combo) {
        show(ComboPack.get(), true);
        if (eng::Object* combo = ComboPack.get()) {
            setText(CMBTitleTxt, C::GrabOffer + "!!!");
            setText(RemoveAdsCombotxt, C::RemoveAds);
            setText(widgets::find<eng::Text>(*combo, "ForMoreOffersTxt"), C::MoreOffer);
            setText(widgets::find<eng::Text>(*combo, "StoreBtn/StoreTxt"), C::StoreLableName);
        }
        // The combo panel carries its own title, remove-ads line and store button, so the shared
        // ones are put away.
        show(GeneralItems.get(), false);
    } else if (index == Alert_FaceBook) {
        show(GeneralItems.get(), false);
    } else if (index == Alert_GDPR) {
        show(GDPR.get(), true);
    } else if (index == kInvite) {
        show(FInvite.get(), true);
        show(GeneralItems.get(), false);
    }
}

// The texts are set at every showing, not once in created(), so they follow the current values of
// the constants.
void StartUpAlerts::shown() {
    HomeScreenManager::Hide8Buttons(true);
    setText(GeneralTitle, C::GrabOffer + "!!!");
    setText(GeneralRemoveAdsTxt, C::RemoveAds);
    setText(GeneralMoreOffers, C::MoreOffer);
    setText(GeneralStoreTxt, C::StoreLableName);
    followRemoveAds();
    setText(FInviteMoreTxt, C::InviteMore);
    setText(FInviteTxt, C::Invite);
    setText(FGetFreeTxt, C::GetFreeLives);
    setText(FAskFriendsTxt, C::AskFriends);
    show(FBInviteHeartImg.get(), false);
}

void StartUpAlerts::hidden() {
    // Drops a delayed close that is still pending, which could otherwise shut the popup soon after
    // it is opened again.
    cancelInvoke();
    for (auto* panel : {&FInvite, &CoinPack, &LifePack, &KeyPack, &ComboPack, &GeneralItems, &GDPR})
        show(panel->get(), false);
    HomeScreenManager::Hide8Buttons(false);
}

void StartUpAlerts::step() {
    // While the ask-friends canvas lies on top, the back key is not handled here, so it cannot
    // close the popup underneath.
    if (!widgets::shown(V::AskFriendsCanvas.get()) && social::popupBackKey(object())) {
        // The consent notice is left only by its OK button.
        if (CurrentAlert != Alert_GDPR)
            CloseStartUpAlert(false);
        else if (widgets::shown(PrivacyWebView.get()))
            HS_PrivacyClose(false);
    }
    if (CurrentAlert == kInvite) show(FBInviteHeartImg.get(), false);
    followRemoveAds();
    followPrices();
}

void StartUpAlerts::followRemoveAds() {
    // Without a hero the ads count as not removed, and both lines stay visible.
    const bool removed = V::pHero && V::pHero->bRemoveAds;
    show(GeneralRemoveAds.get(), !removed);
    show(ComboRemoveAds.get(), !removed);
}

// Runs on every step, so a price that changes while the popup is open appears without reopening
// it.
void StartUpAlerts::followPrices() {
    KRX_Hero* hero = V::pHero;
    if (!hero) return;
    for (const Pack& p : packs()) {
        const auto& rows = p.deals ? hero->pPurchaseItemsData_Deals : hero->pPurchaseItemsData_Store;
        for (size_t i = 0; i < p.rows.size(); ++i) setText(p.prices[i], packPrice(hero, rows, p.rows[i]));
    }
}

// One handler serves all buy buttons: the pack comes from CurrentAlert and the button from the
// selected object's name. Pressing "3" on the combo pack gives n = 2, hence deals row 3 and
// Combo_3. Any other name, or a kind without a pack, buys nothing.
void StartUpAlerts::HS_buyOffer() {
    click();
    const Pack* p = packOf(CurrentAlert);
    eng::Object* pressed = eng::EventSystem::selected();
    if (!p || !pressed) return;
    const std::string& name = pressed->name;
    const int n = name == "1" ? 0 : name == "2" ? 1 : name == "3" ? 2 : -1;
    if (n < 0) return;
    // The first argument tells the lists apart: 1 for deals, 0 for the store.
    V::checkAlertScreens_Purchase_for_GivenIDs(p->deals ? 1 : 0, p->rows[size_t(n)]);
    if (V::pHero) V::pHero->post_Analytics_Screen_Button_Datas("InAppAlert", p->analytics[size_t(n)], false);
}

// Prepares the shop's tab and slide before its canvas is shown, so that it opens at the goods
// offered. For keys the list moves from 570 to 322.5917 in 0.6 seconds and is near 446.3 halfway.
// Kinds without a pack only select the store tab.
void StartUpAlerts::GeneralStore() {
    switch (CurrentAlert) {
        case Alert_Inapp_Coin:
        case Alert_Inapp_Key:
        case Alert_Inapp_Life: {
            const float to = CurrentAlert == Alert_Inapp_Coin  ? kCoinsAt
                             : CurrentAlert == Alert_Inapp_Key ? kKeysAt
                                                               : kLivesAt;
            ShopScreenManager::currentTab = STORETAB;
            ShopScreenManager::setScrollValInTab(kStoreScrollFrom, to, kScrollSeconds, STORETAB);
            break;
        }
        case Alert_Inapp_Combo:
            ShopScreenManager::currentTab = COMBOTAB;
            ShopScreenManager::setScrollValInTab(kComboScrollFrom, 0, kScrollSeconds, COMBOTAB);
            break;
        default:
            ShopScreenManager::currentTab = STORETAB;
            break;
    }
    click();
    V::setScreenMode(Screen_PurchaseScreen);
    show(V::HomeScreenCanvas.get(), false);
    // Closes at once, without the clip and delay of CloseStartUpAlert, as the shop takes over the
    // screen.
    object().setActive(false);
    show(V::ShopScreenCanvas.get(), true);
}

// Callers that have already clicked, or that answer the back key, pass false. The object must stay
// active until the delay ends, or the clip would not be seen.
void StartUpAlerts::CloseStartUpAlert(bool sound) {
    if (sound) click();
    if (currAnim) currAnim->play("AlertDisappearToRight");
    invoke("closeAlertAfterTime", kCloseDelay);
}

void StartUpAlerts::closeAlertAfterTime() {
    object().setActive(false);
}

void StartUpAlerts::GDPR_OK() {
    click();
    // Select_startupAlertWinType offers the consent notice as long as this value is 0. Once it is
    // 1, CanShowStartUpAlerts also applies its 360-minute spacing.
    KRX_Preference::getInstance()->_Set(C::GDPR_String, 1);
    CloseStartUpAlert(false);
}

void StartUpAlerts::HS_PrivacyPolicy() {
    click();
}

// Hides only the web view; the consent notice beneath stays open and still needs its OK button.
void StartUpAlerts::HS_PrivacyClose(bool sound) {
    if (sound) click();
    show(PrivacyWebView.get(), false);
}

void StartUpAlerts::AskFriendsBtn() {
    click();
    show(V::AskFriendsCanvas.get(), true);
}

void StartUpAlerts::FConnectBtn() {
    click();
    if (!V::pHero || !V::pHero->isConnectedInternet()) V::HS_ShowNoInternetAlert();
    // Only the Alert_FaceBook kind closes here, connected or not; the invitation panel stays open.
    if (CurrentAlert == Alert_FaceBook) object().setActive(false);
}
