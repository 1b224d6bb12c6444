#include "economy/shop_screen.h"

#include <algorithm>
#include <cmath>

#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "economy/balances.h"
#include "economy/host_bridge.h"
#include "economy/life_calc.h"
#include "economy/lucky_wheel.h"
#include "economy/purchase_credits.h"
#include "economy/shop_texts.h"
#include "economy/upgrade_payment.h"
#include "economy/widgets.h"
#include "ui/collection_anim.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

ENG_REGISTER(ShopScreenManager)

namespace {

using V = KRX_GameView;
namespace C = KRX_Constants;
using widgets::find;
using widgets::setText;
using widgets::show;

constexpr std::array<const char*, 4> kHeadings = {"StoreHeading", "ComboHeading", "BoostHeading", "FreeHeading"};
constexpr std::array<const char*, 4> kContents = {"StoreTab_Content", "ComboTab_Content", "BoostTab_Content",
                                                  "FreeTab_Content"};
// Where each tab's rows start their slide in, design units.
constexpr std::array<float, 4> kTabScrollFrom = {570, 79, 299, 30};
constexpr float kTabScrollTime = 0.6f;
constexpr float kSelectedHeadingScale = 1.1f;
// The store's rows of each currency: coins at the top, then keys and lives further down.
constexpr std::array<float, 3> kStoreScrollTo = {0, 322.5917f, 502.1296f};
constexpr float kCountUpPulse = 0.1f;  // seconds to grow the counter to 1.1
constexpr float kAlertCloseDelay = 1.1f;

// The icons that fly from a counter to the row whose upgrade they paid.
namespace UpgradeFlight {
constexpr int icons = 10;
constexpr float seconds = 1.0f, delay = 0.2f, size = 35.0f;
constexpr eng::Vec2 coinBend{100, 30}, otherBend{40, 30};  // screen units taken from the counter
}  // namespace UpgradeFlight

// Free rows.
enum FreeRow { FreeVideo = 0, FreeWheel, FreeMoreGames, FreeLike, FreeWhatsApp, FreeMail, FreeMessage };

void click() {
    if (V::pHero) V::pHero->playSound(6, 1, false);
}

KRX_LifeCalc* lives() {
    return V::pHero ? V::pHero->pKRx_LifeCalc.get() : nullptr;
}

bool online() {
    return V::pHero && V::pHero->isConnectedInternet();
}

std::string stars(const std::string& text, int amount) {
    return shoptext::replaced(text, "999", std::to_string(amount));
}

const KRX_PurchaseItemsData* freeRow(int i) {
    if (!V::pHero || i < 0 || size_t(i) >= V::pHero->pPurchaseItemsData_Free.size()) return nullptr;
    return &V::pHero->pPurchaseItemsData_Free[i];
}

std::string freeDescription(int i) {
    const KRX_PurchaseItemsData* r = freeRow(i);
    return r ? r->ProductDescription : std::string();
}

std::string freePrice(int i) {
    const KRX_PurchaseItemsData* r = freeRow(i);
    return r ? r->DefaultPrice : std::string();
}

void clampInto(int& v, int lo, int hi) {
    v = std::clamp(v, lo, hi);
}

void clampInto(float& v, float lo, float hi) {
    v = std::clamp(v, lo, hi);
}

void noInternet() {
    eng::info("no internet connection");
}

}  // namespace

void ShopScreenManager::describe(eng::Describer<ShopScreenManager>& d) {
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

void ShopScreenManager::setScrollValInTab(float src, float dest, float duration, int tabVal) {
    srcY = src, destY = dest, scrollDuration = duration, scrollTimer = 0;
    isScrolling = true;
    scrollInTabVal = tabVal;
    currentTab = tabVal;
}

// ---- creation, showing, hiding ----

void ShopScreenManager::created() {
    eng::Object& root = object();
    terrain = eng::Ref<eng::Object>(eng::Object::findIncludingInactive("Terrian"));
    currentTab = STORETAB;
    KRX_Preference& prefs = *KRX_Preference::getInstance();
    if (!prefs._isKey_AlreadyPresent(C::playerPref_rewardvidstatus)) prefs._Set(C::playerPref_rewardvidstatus, 0);
    didRewardVideoWatch = prefs._Get(C::playerPref_rewardvidstatus, 0);
    for (int t = 0; t < 4; ++t) {
        headings_[t] = eng::Ref<eng::Object>(widgets::child(root, kHeadings[t]));
        contents_[t] = eng::Ref<eng::Object>(widgets::child(root, kContents[t]));
        std::string content = std::string(kContents[t]) + "/Scroll View/Viewport/Content";
        rowContainers_[t] = find<eng::RectTransform>(root, content);
        if (eng::Object* c = contents_[t].get())
            scrollBars_[t] = eng::Ref<eng::ScrollRect>(c->getInChildren<eng::ScrollRect>(true));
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
    if (eng::Object* player = eng::Object::findWithTag("Player"))
        gameViewShopObj = eng::Ref<KRX_GameView>(player->get<KRX_GameView>());
    // The shop starts hidden and is shown only when opened.
    root.setActive(false);
}

void ShopScreenManager::shown() {
    if (terrain && terrain->activeSelf()) terrain->setActive(false);
    stopFlyIn();
    didRewardVideoWatch = KRX_Preference::getInstance()->_Get(C::playerPref_rewardvidstatus, 0);
    refreshCounters();
    clampInto(SHOP_REWARD_VIDEO_TOTAL_TIME, C::FireBase_shop_video_interval_min, C::FireBase_shop_video_interval_max);
    FirebaseValueChecking();
    InitPricesAndValues();
    ChangeShopLanguage();
    if (currentTab >= 0 && currentTab < 4) showTab(currentTab);
    scaleHeadings(currentTab);
    if (eng::Object* more = eng::Object::findIncludingInactive("MoreGamesCanvas")) show(more, false);
    for (auto* t : {lifeCountObj.get(), keyCountObj.get(), coinCountObj.get()})
        if (t && t->object().parent()) t->object().parent()->transform().localScale = eng::Vec3(1);
    const std::array<const std::string*, 3> shareTexts = {&C::whatsAppText, &C::mailText, &C::smsText};
    for (int k = FreeWhatsApp; k <= FreeMessage; ++k)
        if (eng::Object* r = row(FREETAB, k)) setText(find<eng::Text>(*r, "Heading2"), *shareTexts[k - FreeWhatsApp]);
}

void ShopScreenManager::hidden() {
    rewardVideoFromShop = false;
    stopFlyIn();
    show(notEnoughAlert.get(), false);
    cancelInvoke();
    if (terrain && !terrain->activeSelf()) terrain->setActive(true);
    closedInFrame = long(eng::Time::frameCount());
}

void ShopScreenManager::FirebaseValueChecking() {
    for (int* coins : {&whatsAppcoins, &twittercoins, &smscoins, &mailcoins, &moregamescoins, &videocoins})
        clampInto(*coins, C::FireBase_shop_whatsapp_coins_min, C::FireBase_shop_whatsapp_coins_max);
    for (float* interval : {&whatsAppInterval, &twitterInterval, &smsInterval, &mailInterval, &moreGameInterVal})
        clampInto(*interval, float(C::FireBase_shop_whatsapp_interval_min),
                  float(C::FireBase_shop_whatsapp_interval_max));
}

eng::Object* ShopScreenManager::row(int tab, int index) const {
    if (tab < 0 || tab > 3 || !rowContainers_[tab]) return nullptr;
    eng::Transform* t = rowContainers_[tab]->object().transform().find(std::to_string(index));
    return t ? &t->object() : nullptr;
}

bool ShopScreenManager::spentCombo(int index) const {
    if (!V::pHero) return false;
    int n = int(V::pHero->pPurchaseItemsData_Deals.size());
    return (index == n - 2 && V::pHero->nDealComboOffer_1 == 0) || (index == n - 1 && V::pHero->nDealComboOffer_2 == 0);
}

void ShopScreenManager::InitPricesAndValues() {
    KRX_Hero* hero = V::pHero;
    if (!hero) return;
    const std::string free = shoptext::tr("ShopFree");
    auto fill = [&](eng::Object* r, const std::string& title, const std::string& description) {
        if (!r) return;
        setText(find<eng::Text>(*r, "Heading1"), title);
        setText(find<eng::Text>(*r, "Heading2"), description);
    };
    for (size_t j = 0; j < hero->pPurchaseItemsData_Store.size(); ++j) {
        const auto& item = hero->pPurchaseItemsData_Store[j];
        eng::Object* r = row(STORETAB, int(j));
        fill(r, item.ProductTitle, item.ProductDescription);
        if (r) setText(widgets::textBelow(*r, "PriceButton"), free);
    }
    for (size_t j = 0; j < hero->pPurchaseItemsData_Deals.size(); ++j) {
        const auto& item = hero->pPurchaseItemsData_Deals[j];
        eng::Object* r = row(COMBOTAB, int(j));
        fill(r, item.ProductTitle, item.ProductDescription);
        if (!r) continue;
        bool spent = spentCombo(int(j));
        if (auto* b = r->get<eng::Button>()) b->interactable = !spent;
        if (auto* img = r->get<eng::Image>()) img->color.a = spent ? 0.4f : 1.0f;
        show(widgets::child(*r, "PriceButton"), !spent);
        if (!spent) setText(widgets::textBelow(*r, "PriceButton"), free);
    }
    for (size_t k = 0; k < hero->pPurchaseItemsData_Boost.size(); ++k) {
        const auto& item = hero->pPurchaseItemsData_Boost[k];
        eng::Object* r = row(BOOSTTAB, int(k));
        if (!r) continue;
        int level = size_t(k) < C::nUpgrade_CurState.size() ? C::nUpgrade_CurState[k] : 0;
        bool complete = level < 0 || level >= upgrades::kLevels || size_t(level) >= item.pKRX_UpgradeData.size();
        setText(find<eng::Text>(*r, "Heading1"), item.ProductTitle);
        if (auto fillImg = find<eng::Image>(*r, "HeadingFilledImg"))
            fillImg->fillAmount = std::clamp(level, 0, 5) / 5.0f;
        show(widgets::child(*r, "Heading2"), !complete);
        show(widgets::child(*r, "PriceButton"), !complete);
        if (!complete) {
            setText(find<eng::Text>(*r, "Heading2"), item.pKRX_UpgradeData[level].Description);
            setText(widgets::textBelow(*r, "PriceButton"), item.pKRX_UpgradeData[level].Amount);
        }
    }
}

void ShopScreenManager::ChangeShopLanguage() {
    const std::array<const std::string*, 4> names = {&C::StoreLableName, &C::ComboLableName, &C::BoostLableName,
                                                     &C::FreeLableName};
    for (int t = 0; t < 4; ++t)
        if (headings_[t]) setText(eng::Ref<eng::Text>(headings_[t]->getInChildren<eng::Text>(true)), *names[t]);
    for (int k = 0; k < 7; ++k) {
        eng::Object* r = row(FREETAB, k);
        const KRX_PurchaseItemsData* data = freeRow(k);
        if (!r || !data) continue;
        // The mail row takes its title and button from its own data row and its text from the message row.
        setText(find<eng::Text>(*r, "Heading1"), k == FreeWhatsApp ? std::string("Whatsapp") : data->ProductTitle);
        eng::Ref<eng::Text> price = widgets::textBelow(*r, "PriceButton");
        switch (k) {
            case FreeVideo:
                setText(find<eng::Text>(*r, "Heading2"), stars(data->ProductDescription, videocoins));
                break;
            case FreeWheel:
                show(widgets::child(*r, "Heading2"), false);
                break;
            case FreeMoreGames:
                setText(find<eng::Text>(*r, "Heading2"), stars(data->ProductDescription, moregamescoins));
                if (auto img = find<eng::Image>(*r, "PriceButton")) img->enabled = V::bMoreGameEnableInPurchaseWindow;
                break;
            case FreeLike:
                setText(price, C::Like);
                continue;
            case FreeWhatsApp:
                setText(price, C::Invite);
                continue;
            default:
                break;
        }
        setText(price, data->DefaultPrice);
    }
}

void ShopScreenManager::stopFlyIn() {
    if (pCoinAnim) pCoinAnim->HideCanvas();
}

void ShopScreenManager::showTab(int tab) {
    for (int t = 0; t < 4; ++t) show(contents_[t].get(), t == tab);
}

void ShopScreenManager::scaleHeadings(int tab) {
    for (int t = 0; t < 4; ++t)
        if (headings_[t]) headings_[t]->transform().localScale = eng::Vec3(t == tab ? kSelectedHeadingScale : 1.0f);
}

void ShopScreenManager::refreshCounters() {
    if (KRX_LifeCalc* l = lives()) setText(lifeCountObj, std::to_string(l->nCurLifeCount));
    setText(keyCountObj, std::to_string(C::nTotKeysCount));
    setText(coinCountObj, std::to_string(C::nTotNoOfCoins));
}

// ---- every frame ----

void ShopScreenManager::step() {
    float dt = eng::Time::deltaTime();
    timeVal = float(V::currentTimeSecs());
    refreshCounters();
    if (isScrolling) {
        scrollTimer += dt;
        // A scroll of no duration is already at its end.
        float t = scrollDuration > 0 ? scrollTimer / scrollDuration : 2.0f;
        if (eng::RectTransform* c =
                scrollInTabVal >= 0 && scrollInTabVal < 4 ? rowContainers_[scrollInTabVal].get() : nullptr) {
            eng::Vec3 p = c->transform().localPosition;
            float y = srcY + (destY - srcY) * std::clamp(t, 0.0f, 1.0f);
            c->transform().localPosition = eng::Vec3(p.x, y, 0);
        }
        if (t > 1 || scrollDuration <= 0) isScrolling = false, scrollTimer = 0;
    }
    if (widgets::backReleased() && !widgets::shown(V::AchievementAlertCanvas.get())) {
        eng::Object* more = eng::Object::findIncludingInactive("MoreGamesCanvas");
        if (widgets::shown(V::NoInternetConnectionAlert.get())) {
            if (gameViewShopObj) gameViewShopObj->HS_CloseNoInternetAlert();
        } else if (widgets::shown(more))
            MoreGamesClose(false);
        else if (widgets::shown(notEnoughAlert.get()))
            CloseNotEnoughAlert();
        else if (widgets::shown(likeWebView.get()))
            LikeWebViewClose();
        else
            ShopBackBtnEvent();
        if (!object().activeInHierarchy()) return;
    }
    countUps(dt);
    if (currentTab == FREETAB) freeTabStep();
}

void ShopScreenManager::countUps(float dt) {
    struct CountUp {
        bool& armed;
        int &src, &des;
        float& clock;
        eng::Text* text;
        int type;  // 0 lives, 1 keys, 2 coins
    };
    CountUp all[] = {
        {V::bPurchaseWindow_LifeAdd, V::nPurchaseWindow_Anim_Life_Src, V::nPurchaseWindow_Anim_Life_Des, lifetimer,
         lifeCountObj.get(), 0},
        {V::bPurchaseWindow_KeyAdd, V::nPurchaseWindow_Anim_Key_Src, V::nPurchaseWindow_Anim_Key_Des, keytimer,
         keyCountObj.get(), 1},
        {V::bPurchaseWindow_coinAdd, V::nPurchaseWindow_Anim_Coin_Src, V::nPurchaseWindow_Anim_Coin_Des, cointimer,
         coinCountObj.get(), 2},
    };
    for (CountUp& c : all) {
        if (!c.armed) continue;
        if (c.src >= c.des) {
            c.armed = false;
            continue;
        }
        c.clock += dt;
        float t = std::clamp(c.clock, 0.0f, 1.0f);
        int shownValue = int(double(c.src) + double(c.des - c.src) * t);
        eng::Object* parent = c.text ? c.text->object().parent() : nullptr;
        if (parent)
            parent->transform().localScale = eng::Vec3(1 + 0.1f * std::clamp(c.clock / kCountUpPulse, 0.0f, 1.0f));
        if (c.text) c.text->text = std::to_string(shownValue);
        if (c.clock < 1) continue;
        // Ends with the clock, crediting what was bought: a spend or reward made meanwhile stays.
        int amount = c.des - c.src;
        c.clock = 0, c.armed = false;
        if (parent) parent->transform().localScale = eng::Vec3(1);
        if (c.type == 0) {
            if (KRX_LifeCalc* l = lives()) l->forceAddLifeCount(amount);
        } else {
            if (c.type == 1) balances::addKeys(amount);
            if (c.type == 2) balances::addCoins(amount);
            KRX_Preference::getInstance()->_SaveAll();
        }
    }
}

std::string ShopScreenManager::getRewardedVideoTimeIntervelInShop() {
    double e = double(V::currentTimeSecs()) - V::dRewardedVideoLastShowIntervelSecShop;
    double T = SHOP_REWARD_VIDEO_TOTAL_TIME;
    double m = shoptext::remainder(T - e / 60, T);
    double s = shoptext::remainder(V::dRewardedVideoLastShowTimeIntervelSec - shoptext::remainder(e, 60), 60);
    if (s == 60) s = 0;
    if (!(m > 0)) {
        bRewardedVideoTimeUpShop = true;
        return "00:00";
    }
    return shoptext::twoDigits(std::floor(m)) + " : " + shoptext::twoDigits(std::floor(s));
}

std::string ShopScreenManager::getgetTimeStringFromMinutes(double refInterval, double secondsVal) {
    double h = (refInterval - secondsVal) / 3600;
    if (!(h > 0)) h = 0;
    double m = shoptext::remainder(refInterval - secondsVal / 60, 60);
    double s = 60 - shoptext::remainder(secondsVal, 60);
    if (s == 60) s = 0;
    if (!(m > 0)) return "00:00";
    return shoptext::twoDigits(std::floor(h)) + " : " + shoptext::twoDigits(std::floor(m)) + " : " +
           shoptext::twoDigits(std::floor(s));
}

void ShopScreenManager::freeTabStep() {
    double now = double(V::currentTimeSecs());
    struct Channel {
        bool& available;
        float interval;
        long& sharedAt;
        int dataRow, amount, rowName;
    };
    Channel channels[] = {{V::canwhatsappShare, whatsAppInterval, V::whatsappShareTime, 4, whatsAppcoins, FreeWhatsApp},
                          {V::cansmsShare, smsInterval, V::smsShareTime, 5, smscoins, FreeMessage},
                          {V::canmailShare, mailInterval, V::mailShareTime, 6, mailcoins, FreeMail}};
    for (Channel& c : channels)
        if (!c.available && c.interval <= now - double(c.sharedAt)) c.available = true;
    // The share rows say what a share earns, that one is being credited, or that it was.
    const std::array<int, 3> pending = {V::isPendingwhatsappShare, V::isPendingsmsShare, V::isPendingmailShare};
    for (int i = 0; i < 3; ++i) {
        const Channel& c = channels[i];
        std::string text = c.available       ? stars(freeDescription(c.dataRow), c.amount)
                           : pending[i] == 1 ? C::Processing
                                             : stars(C::CoinAdded, c.amount);
        if (eng::Object* r = row(FREETAB, c.rowName)) setText(find<eng::Text>(*r, "Heading2"), text);
    }
    auto button = [&](int rowName, bool ready, const std::string& readyText, const std::string& waitText, bool tint) {
        eng::Object* r = row(FREETAB, rowName);
        if (!r) return;
        if (auto img = find<eng::Image>(*r, "PriceButton")) {
            img->enabled = true;
            if (auto* b = img->object().get<eng::Button>()) b->interactable = ready;
            if (tint) img->color.a = ready ? 1.0f : 0.3f;  // the row keeps its own colour
        }
        if (eng::Ref<eng::Text> t = widgets::textBelow(*r, "PriceButton")) {
            t->text = ready ? readyText : waitText;
            t->color = ready ? eng::Color(0, 0, 0, 1) : eng::Color(1, 1, 1, 1);
            if (eng::Font* f = ready ? moreGamesGetitFont : moreGamesLEDFont) t->font = f;
        }
    };
    std::string videoWait = getRewardedVideoTimeIntervelInShop();
    button(FreeVideo, bRewardedVideoTimeUpShop, freePrice(0), videoWait, true);
    for (Channel& c : channels)
        button(c.rowName, c.available, freePrice(c.rowName),
               getgetTimeStringFromMinutes(c.interval, now - double(c.sharedAt)), true);
    button(FreeMoreGames, V::bMoreGameEnableInPurchaseWindow, freePrice(2),
           getgetTimeStringFromMinutes(moreGameInterVal, now - V::dMoregamesLastShownIntervalTimeSec), false);

    if (eng::Object* r = row(FREETAB, FreeVideo)) {
        bool watchedText = bRewardedVideoTimeUpShop ? videoWait != "00:00" : didRewardVideoWatch == 1;
        setText(find<eng::Text>(*r, "Heading2"), stars(watchedText ? C::CoinAdded : freeDescription(0), videocoins));
    }
    if (eng::Object* r = row(FREETAB, FreeMoreGames))
        setText(
            find<eng::Text>(*r, "Heading2"),
            stars(V::canEnableMoreGamesButtonInPurchaseWindow() ? freeDescription(2) : C::CoinAdded, moregamescoins));
}

// ---- tabs and back ----

void ShopScreenManager::tabButton(int tab, float src) {
    if (currentTab == tab) return;
    stopFlyIn();
    click();
    showTab(tab);
    scaleHeadings(tab);
    setScrollValInTab(src, 0, kTabScrollTime, tab);
}

void ShopScreenManager::StorebtnEvent() {
    if (currentTab == STORETAB) return;
    if (rowContainers_[STORETAB]) rowContainers_[STORETAB]->transform().localPosition = eng::Vec3(0, -300, 0);
    if (scrollBars_[STORETAB]) scrollBars_[STORETAB]->elasticity = 0.2f;
    tabButton(STORETAB, kTabScrollFrom[STORETAB]);
}
void ShopScreenManager::CombobtnEvent() {
    tabButton(COMBOTAB, kTabScrollFrom[COMBOTAB]);
}
void ShopScreenManager::BoostbtnEvent() {
    tabButton(BOOSTTAB, kTabScrollFrom[BOOSTTAB]);
}
void ShopScreenManager::FreebtnEvent() {
    tabButton(FREETAB, kTabScrollFrom[FREETAB]);
}

void ShopScreenManager::ShopBackBtnEvent() {
    object().setActive(false);
    auto showCanvas = [](const eng::Ref<eng::Object>& c) { show(c.get(), true); };
    if (V::nPrevScreenMode == Screen_PauseScreen || KRX_Hero::bPauseButton) {
        showCanvas(V::PauseAlertCanvas);
        V::setScreenMode(Screen_PauseScreen);
        V::LuckyWheel_Setup(false);
        return;
    }
    if (V::nPrevScreenMode == Screen_PurchaseScreen && V::nScreenMode == Screen_PurchaseScreen && !V::bLuckyWheel) {
        V::setScreenMode(Screen_HomeScreen);
        showCanvas(V::HomeScreenCanvas);
        return;
    }
    if (V::nScreenMode == Screen_NotEnoughKeys) {
        // Back to the save-me offer it came from, with its panel and clock fresh.
        V::setScreenMode(V::nPrevScreenMode);
        if (V::SaveMeAlertCanvas) V::SaveMeAlertCanvas->sendMessage("RestoreOffer", eng::Arg());
    } else if (V::bLuckyWheel) {
        V::setScreenMode(Screen_HomeScreen);
        KRX_LuckyWheel::setLuckyWheelActive(true);
        V::LuckyWheel_Setup(true);
    } else {
        V::setScreenMode(V::nPrevScreenMode != V::nScreenMode ? V::nPrevScreenMode : V::nBeforePrevScreenMode);
        if (V::nScreenMode == Screen_HomeScreen) {
            V::homeScreenButtonEvents();
        } else if (V::nScreenMode == Screen_Menu) {
            showCanvas(V::MenuScreenCanvas);
        }
    }
    if (V::pHero) {
        V::pHero->setActivitySpinner(false);
        V::pHero->pBezierAnimation_Group.clear();
    }
}

// ---- row buttons ----

int ShopScreenManager::pressedRow() {
    eng::Object* pressed = eng::EventSystem::selected();
    eng::Object* parent = pressed ? pressed->parent() : nullptr;
    if (!parent) return -1;
    int index = -1;
    try {
        index = std::stoi(parent->name);
    } catch (...) {
        return -1;
    }
    return index;
}

void ShopScreenManager::ShopBtnClick() {
    int index = pressedRow();
    if (index >= 0) rowPressed(currentTab, index);
}

void ShopScreenManager::rowPressed(int tab, int index) {
    KRX_Hero* hero = V::pHero;
    if (!hero) return;
    stopFlyIn();
    if (tab == COMBOTAB && spentCombo(index)) return;
    if (tab == BOOSTTAB) {
        int level = size_t(index) < C::nUpgrade_CurState.size() ? C::nUpgrade_CurState[index] : 5;
        if (level < 0 || level >= upgrades::kLevels) return;
        click();
        if (canUpgrade(index))
            applyUpgrade(index);
        else
            ShowNotEnoughAlert();
        return;
    }
    if (tab == STORETAB || tab == COMBOTAB) {
        click();
        const auto& rows = tab == STORETAB ? hero->pPurchaseItemsData_Store : hero->pPurchaseItemsData_Deals;
        if (!online()) return noInternet();
        if (index < int(rows.size())) hero->StartPurchase(rows[index].ProductID_GooglePlayStore);
        return;
    }
    if (tab != FREETAB) return;
    if (online() || index == FreeWheel || index == FreeMessage) return freeAction(index);
    if (index == FreeVideo) {
        if (bRewardedVideoTimeUpShop) click(), noInternet();
        return;
    }
    click();
    noInternet();
}

void ShopScreenManager::freeAction(int index) {
    KRX_Hero* hero = V::pHero;
    switch (index) {
        case FreeWheel:
            KRX_LuckyWheel::cameFromShop = true;
            click();
            object().setActive(false);
            KRX_LuckyWheel::setLuckyWheelActive(true);
            V::LuckyWheel_Setup(true);
            hero->post_Analytics_Screen_Button_Datas("LuckyWheel", "", false);
            break;
        case FreeMoreGames:
            if (V::bMoreGameEnableInPurchaseWindow)
                hero->post_Analytics_PopupWithDetails("Name", "Free Tab", "ID", "More Game");
            break;
        case FreeLike:
            click();
            V::bLikeReGamePage = true;
            hero->post_Analytics_PopupWithDetails("Name", "Free Tab", "ID", "FB LIke");
            break;
        case FreeWhatsApp:
        case FreeMail: {
            bool available = index == FreeWhatsApp ? V::canwhatsappShare : V::canmailShare;
            if (!available) break;
            click();
            if (!online()) {
                noInternet();
                break;
            }
            hero->post_Analytics_PopupWithDetails("Name", "Free Tab", "ID",
                                                  index == FreeWhatsApp ? "WhatsApp" : "Mail");
            hero->bCanShowAdOnForeGround = false;
            break;
        }
        case FreeMessage:
            if (!V::cansmsShare) break;
            click();
            hero->post_Analytics_PopupWithDetails("Name", "Free Tab", "ID", "SMS");
            hero->bCanShowAdOnForeGround = false;
            break;
        default:
            break;
    }
}

bool ShopScreenManager::canUpgrade(int idx) {
    upgrades::Payment p = upgrades::payNextLevel(idx);
    struct Words {
        const std::string& word;
        const char* descriptionKey;
    };
    int shown = p.currency == upgrades::Currency::Coins ? 0 : p.currency == upgrades::Currency::Keys ? 1 : 2;
    const Words words[] = {{C::Coins, "WantMoreCoins"}, {C::Keys, "WantMoreKeys"}, {C::Lives, "WantMoreLives"}};
    showItemInShopVal = shown;
    setText(notEnoughAlert_Heading, shoptext::tr("NotEnoughNeed") + "<color=\"yellow\"><b> " +
                                        std::to_string(p.shortfall) + " </b></color>" + words[shown].word);
    setText(notEnoughAlert_Description, shoptext::tr(words[shown].descriptionKey));
    return p.paid;
}

void ShopScreenManager::applyUpgrade(int index) {
    int level = upgrades::applyPaidLevel(index);
    eng::Object* r = row(BOOSTTAB, index);
    const auto& item = V::pHero->pPurchaseItemsData_Boost[index];
    if (r) {
        setText(find<eng::Text>(*r, "Heading1"), item.ProductTitle);
        bool complete = level >= upgrades::kLevels;
        show(widgets::child(*r, "Heading2"), !complete);
        show(widgets::child(*r, "PriceButton"), !complete);
        if (!complete) {
            setText(find<eng::Text>(*r, "Heading2"), item.pKRX_UpgradeData[level].Description);
            setText(widgets::textBelow(*r, "PriceButton"), item.pKRX_UpgradeData[level].Amount);
        }
        if (auto fillImg = find<eng::Image>(*r, "HeadingFilledImg")) fillImg->fillAmount = level / 5.0f;
    }
    if (level >= upgrades::kLevels) return;
    refreshCounters();
    flyInPaidCurrency(index, r);
}

void ShopScreenManager::flyInPaidCurrency(int index, eng::Object* r) {
    if (!pCoinAnim || !r) return;
    KRX_Hero* hero = V::pHero;
    upgrades::Currency paidIn = upgrades::table()[index].paidIn;
    eng::Sprite* icon = paidIn == upgrades::Currency::Coins  ? hero->Coin_Img
                        : paidIn == upgrades::Currency::Keys ? hero->Key_Img
                                                             : hero->Life_Img;
    const eng::Ref<eng::RectTransform>& counter = paidIn == upgrades::Currency::Coins  ? coinCountRT
                                                  : paidIn == upgrades::Currency::Keys ? keyCountRT
                                                                                       : lifeCountRT;
    eng::Vec2 from = widgets::screenMiddle(counter.get());
    eng::Vec2 bend = from - (paidIn == upgrades::Currency::Coins ? UpgradeFlight::coinBend : UpgradeFlight::otherBend);
    eng::Object* priceImage = widgets::child(*r, "PriceButton/Image");
    eng::Vec2 to = widgets::screenMiddle(priceImage ? priceImage->get<eng::RectTransform>() : nullptr);
    pCoinAnim->SetCanvas_CollectionAnimData(from, bend, to, UpgradeFlight::seconds, UpgradeFlight::delay, icon,
                                            UpgradeFlight::size, UpgradeFlight::size, UpgradeFlight::icons, 0);
}

void ShopScreenManager::ShowNotEnoughAlert() {
    show(notEnoughAlert.get(), true);
}

void ShopScreenManager::CloseNotEnoughAlert() {
    click();
    if (notEnoughAlertAnim) notEnoughAlertAnim->play("AlertDisappearToRight");
    invoke("closeAlertAfterTime", kAlertCloseDelay);
}

void ShopScreenManager::closeAlertAfterTime() {
    show(notEnoughAlert.get(), false);
}

void ShopScreenManager::AlertStoreBtnEvent() {
    click();
    show(notEnoughAlert.get(), false);
    if (showItemInShopVal >= 0 && showItemInShopVal <= 2) {
        setScrollValInTab(kTabScrollFrom[STORETAB], kStoreScrollTo[showItemInShopVal], kTabScrollTime, STORETAB);
        currentTab = STORETAB;
    }
    showTab(STORETAB);
    scaleHeadings(STORETAB);
}

// ---- rewarded videos: the host replies on this canvas ----

void ShopScreenManager::OnStoreRewardVideo(int index) {
    static const std::array<const char*, 4> methods = {"ShowVideo_StoreCoin", "ShowVideo_StoreKey",
                                                       "ShowVideo_StoreLife", "ShowVideo_StoreSpin"};
    static const std::array<const char*, 4> logs = {"金币回调", "钥匙回调", "生命回调", "转盘回调"};
    if (index < 0 || index >= 4) return;
    eng::info("{}", logs[index]);
    KRX_HostBridge::ShowAD(methods[index]);
}

void ShopScreenManager::OnComboRewardVideo(int index) {
    static const std::array<const char*, 3> methods = {"ShowVideo_Combo1", "ShowVideo_Combo2", "ShowVideo_Combo3"};
    static const std::array<const char*, 3> logs = {"组合1回调", "组合2回调", "组合3回调"};
    if (index < 0 || index >= 3) return;
    eng::info("{}", logs[index]);
    KRX_HostBridge::ShowAD(methods[index]);
}

namespace {
using purchase::Goods;
void reward(std::initializer_list<purchase::Credit> credits) {
    for (purchase::Credit c : credits) purchase::creditReward(c);
}
}  // namespace

void ShopScreenManager::StoreGetCoinsCallBack() {
    reward({{Goods::Coins, 125000}});
}
void ShopScreenManager::StoreGetKeysCallBack() {
    reward({{Goods::Keys, 120}});
}
void ShopScreenManager::StoreGetLifeCallBack() {
    reward({{Goods::Lives, 100}});
}
void ShopScreenManager::StoreGetSpinsCallBack() {
    reward({{Goods::Spins, 5}});
}
void ShopScreenManager::ComboRewardCallBack1() {
    reward({{Goods::Keys, 25}, {Goods::Coins, 25000}});
}
void ShopScreenManager::ComboRewardCallBack2() {
    reward({{Goods::Coins, 50000}, {Goods::Lives, 30}});
}
void ShopScreenManager::ComboRewardCallBack3() {
    reward({{Goods::Keys, 100}, {Goods::Lives, 50}});
}

// ---- the more-games page and the like page ----

void ShopScreenManager::MoreGamesClose(bool sound) {
    if (sound) click();
    if (eng::Time::time() - V::fMoreGamesClickedTime > 2 && V::bHS_moregames &&
        V::nScreenMode == Screen_PurchaseScreen) {
        balances::addCoins(moregamescoins);
        V::bMoreGameEnableInPurchaseWindow = false;
        V::dMoregamesLastShownIntervalTimeSec = double(V::currentTimeSecs());
        KRX_Preference& prefs = *KRX_Preference::getInstance();
        prefs._Set(C::playerPref_MoregamesLastShow, float(V::dMoregamesLastShownIntervalTimeSec));
        prefs._Set(C::playerPref_didClickMoreGames, 1);
        V::didClickMoreGames = 1;
    }
    V::bHS_moregames = false;
    if (eng::Object* more = eng::Object::findIncludingInactive("MoreGamesCanvas")) show(more, false);
}

void ShopScreenManager::LikeWebViewClose() {
    show(likeWebView.get(), false);
}

void ShopScreenManager::showLikePage() {
    widgets::show(likeWebView.get(), true);
}
