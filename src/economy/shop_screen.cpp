/*
 * Runs the shop screen's life from creation to closing. Creation looks up the tabs, counters and
 * alert by name under the root and keeps references that the other methods use, then leaves the
 * screen hidden. Each opening brings the configured amounts into range, fills and names the rows
 * from them, and centres their texts last. While the shop is open, each frame moves the scroll,
 * looks for the back key, counts up the currencies and refreshes the free tab if it shows. Closing
 * undoes what opening changed in the scene behind and cancels delayed calls.
 */
#include "economy/shop_screen.h"

#include <algorithm>

#include "core/constants.h"
#include "core/preference.h"
#include "economy/shop_screen_parts.h"
#include "economy/widgets.h"
#include "ui/collection_anim.h"

ENG_REGISTER(ShopScreenManager)

using namespace shop;

namespace {

// Indexed by ShopScreenTab, so the order here must follow the enum: entry 2 is BOOSTTAB's. The
// same holds for kContents.
constexpr std::array<const char*, 4> kHeadings = {"StoreHeading", "ComboHeading", "BoostHeading", "FreeHeading"};
constexpr std::array<const char*, 4> kContents = {"StoreTab_Content", "ComboTab_Content", "BoostTab_Content",
                                                  "FreeTab_Content"};

// The lower limit must not exceed the upper one, as std::clamp requires. With limits 5 and 50, a
// value of 0 becomes 5 and 80 becomes 50.
void clampInto(int& v, int lo, int hi) {
    v = std::clamp(v, lo, hi);
}

void clampInto(float& v, float lo, float hi) {
    v = std::clamp(v, lo, hi);
}

}  // namespace

void ShopScreenManager::describe(eng::Describer<ShopScreenManager>& d) {
    // The string is the name a method is registered under, separate from its C++ name: when
    // renaming a method, keep the string, or whatever looks it up by name will miss it.
    d.method("StorebtnEvent", &ShopScreenManager::StorebtnEvent)
        .method("CombobtnEvent", &ShopScreenManager::CombobtnEvent)
        .method("BoostbtnEvent", &ShopScreenManager::BoostbtnEvent)
        .method("FreebtnEvent", &ShopScreenManager::FreebtnEvent)
        .method("ShopBackBtnEvent", &ShopScreenManager::ShopBackBtnEvent)
        .method("ShopBtnClick", &ShopScreenManager::ShopBtnClick)
        .method("CloseNotEnoughAlert", &ShopScreenManager::CloseNotEnoughAlert)
        .method("closeAlertAfterTime", &ShopScreenManager::closeAlertAfterTime)
        .method("AlertStoreBtnEvent", &ShopScreenManager::AlertStoreBtnEvent)
        .method("OnStoreRewardVideo", &ShopScreenManager::OnStoreRewardVideo)
        .method("OnComboRewardVideo", &ShopScreenManager::OnComboRewardVideo)
        .method("StoreGetCoinsCallBack", &ShopScreenManager::StoreGetCoinsCallBack)
        .method("StoreGetKeysCallBack", &ShopScreenManager::StoreGetKeysCallBack)
        .method("StoreGetLifeCallBack", &ShopScreenManager::StoreGetLifeCallBack)
        .method("StoreGetSpinsCallBack", &ShopScreenManager::StoreGetSpinsCallBack)
        .method("ComboRewardCallBack1", &ShopScreenManager::ComboRewardCallBack1)
        .method("ComboRewardCallBack2", &ShopScreenManager::ComboRewardCallBack2)
        .method("ComboRewardCallBack3", &ShopScreenManager::ComboRewardCallBack3)
        .method("MoreGamesClose", &ShopScreenManager::MoreGamesClose)
        .method("LikeWebViewClose", &ShopScreenManager::LikeWebViewClose);
    d.field("moreGamesGetitFont", &ShopScreenManager::moreGamesGetitFont);
    d.field("moreGamesLEDFont", &ShopScreenManager::moreGamesLEDFont);
}

void ShopScreenManager::created() {
    eng::Object& root = object();
    terrain = eng::Ref<eng::Object>(eng::Object::findIncludingInactive("Terrian"));
    currentTab = STORETAB;
    KRX_Preference& prefs = *KRX_Preference::getInstance();
    // The zero is written only when the key is absent, so a status saved earlier survives.
    if (!prefs._isKey_AlreadyPresent(C::playerPref_rewardvidstatus)) prefs._Set(C::playerPref_rewardvidstatus, 0);
    didRewardVideoWatch = prefs._Get(C::playerPref_rewardvidstatus, 0);
    for (int t = 0; t < kShopTabs; ++t) {
        headings_[t] = eng::Ref<eng::Object>(widgets::child(root, kHeadings[t]));
        contents_[t] = eng::Ref<eng::Object>(widgets::child(root, kContents[t]));
        std::string content = std::string(kContents[t]) + "/Scroll View/Viewport/Content";
        // row() looks for its rows directly under this container, as children named "0", "1" and
        // so on; if the path changes, row() returns null for the whole tab.
        rowContainers_[t] = find<eng::RectTransform>(root, content);
        if (eng::Object* c = contents_[t].get())
            scrollBars_[t] = eng::Ref<eng::ScrollRect>(c->getInChildren<eng::ScrollRect>(true));
        // Only the store's content starts visible, in step with currentTab set above.
        show(contents_[t].get(), t == STORETAB);
    }
    lifeCountObj = widgets::textBelow(root, "LifeImgBtn");
    keyCountObj = widgets::textBelow(root, "KeyImgBtn");
    coinCountObj = widgets::textBelow(root, "CoinImgBtn");
    lifeCountRT = find<eng::RectTransform>(root, "LifeImgBtn/LifeImg");
    keyCountRT = find<eng::RectTransform>(root, "KeyImgBtn/KeyImg");
    coinCountRT = find<eng::RectTransform>(root, "CoinImgBtn/CoinImg");
    notEnoughAlert = eng::Ref<eng::Object>(widgets::child(root, "NotEnoughAlert"));
    notEnoughAlert_Heading = find<eng::Text>(root, "NotEnoughAlert/Heading");
    notEnoughAlert_Description = find<eng::Text>(root, "NotEnoughAlert/Description");
    notEnoughAlertAnim = find<eng::ClipAnimation>(root, "NotEnoughAlert");
    show(notEnoughAlert.get(), false);
    ShopBackButton = eng::Ref<eng::Object>(widgets::child(root, "ShopBackButton"));
    likeWebView = eng::Ref<eng::Object>(widgets::child(root, "LikePageView"));
    show(ShopBackButton.get(), true);
    show(likeWebView.get(), false);
    pCoinAnim = eng::Ref<KRX_CollectionAnim>(root.get<KRX_CollectionAnim>());
    // Without a tagged player the view reference simply stays empty.
    if (eng::Object* player = eng::Object::findWithTag("Player"))
        gameViewShopObj = eng::Ref<KRX_GameView>(player->get<KRX_GameView>());
    // The shop starts hidden and is shown only when opened.
    root.setActive(false);
}

// The order matters: amounts and intervals are clamped before the rows are filled, because
// nameFreeRows writes the coin amounts into the texts, and centring comes after the last text is
// set.
void ShopScreenManager::shown() {
    if (terrain && terrain->activeSelf()) terrain->setActive(false);
    stopFlyIn();
    // Read again at each opening, since the saved status may have changed after creation.
    didRewardVideoWatch = KRX_Preference::getInstance()->_Get(C::playerPref_rewardvidstatus, 0);
    refreshCounters();
    // The total starts at 0 minutes, so an unset value is raised to the lower limit here.
    clampInto(SHOP_REWARD_VIDEO_TOTAL_TIME, C::FireBase_shop_video_interval_min, C::FireBase_shop_video_interval_max);
    FirebaseValueChecking();
    InitPricesAndValues();
    ChangeShopLanguage();
    if (currentTab >= 0 && currentTab < kShopTabs) showTab(currentTab);
    scaleHeadings(currentTab);
    if (eng::Object* more = eng::Object::findIncludingInactive("MoreGamesCanvas")) show(more, false);
    // The scale is reset on the counter's parent, so icon and number return to full size together.
    for (auto* t : {lifeCountObj.get(), keyCountObj.get(), coinCountObj.get()})
        if (t && t->object().parent()) t->object().parent()->transform().setLocalScale(eng::Vec3(1));
    // Listed in the order of the rows from FreeWhatsApp to FreeMessage, because the loop takes
    // entry k - FreeWhatsApp. These texts stand until freeTabStep writes its own.
    const std::array<const std::string*, 3> shareTexts = {&C::whatsAppText, &C::mailText, &C::smsText};
    for (int k = FreeWhatsApp; k <= FreeMessage; ++k)
        if (eng::Object* r = row(FREETAB, k)) setText(find<eng::Text>(*r, "Heading2"), *shareTexts[k - FreeWhatsApp]);
    // Every tab is placed here, while step() keeps up only the one showing.
    for (int t = 0; t < kShopTabs; ++t) centreRowTexts(t);
}

void ShopScreenManager::hidden() {
    rewardVideoFromShop = false;
    stopFlyIn();
    show(notEnoughAlert.get(), false);
    // Drops delayed calls still waiting, so none of them acts on a closed shop.
    cancelInvoke();
    if (terrain && !terrain->activeSelf()) terrain->setActive(true);
    closedInFrame = long(eng::Time::frameCount());
}

void ShopScreenManager::FirebaseValueChecking() {
    // All six amounts share the one pair of limits named for WhatsApp, so changing that pair moves
    // the video and more-games rewards too. The intervals below share theirs in the same way.
    for (int* coins : {&whatsAppcoins, &twittercoins, &smscoins, &mailcoins, &moregamescoins, &videocoins})
        clampInto(*coins, C::FireBase_shop_whatsapp_coins_min, C::FireBase_shop_whatsapp_coins_max);
    for (float* interval : {&whatsAppInterval, &twitterInterval, &smsInterval, &mailInterval, &moreGameInterVal})
        clampInto(*interval, float(C::FireBase_shop_whatsapp_interval_min),
                  float(C::FireBase_shop_whatsapp_interval_max));
}

void ShopScreenManager::step() {
    float dt = eng::Time::deltaTime();
    timeVal = float(V::currentTimeSecs());
    refreshCounters();
    stepScroll(dt);
    // A true answer means the shop has just closed, so the count-ups and row texts are left alone
    // for the rest of this frame.
    if (takeBackKey()) return;
    countUps(dt);
    // Countdowns need no ticking while another tab shows: they compare the clock with the time of
    // the last share. Shared at 1000 with an interval of 600, a row opens at the first free-tab
    // frame from 1600 on.
    if (currentTab == FREETAB) freeTabStep();
    // Texts change under the rows (an upgrade bought, a countdown, a language): they stand anew in the middle.
    if (currentTab >= 0 && currentTab < kShopTabs) centreRowTexts(currentTab);
}
