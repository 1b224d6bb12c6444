/*
 * Runs the menu where the player turns a ring of characters, buys or picks one, and opens the
 * shop, settings, leader board, share and about popups. created() binds the widgets, shown() lines
 * up the camera angle and the models with the centred character, and step() then refreshes the
 * texts, takes the back key, decides whether the carousel may scroll and updates price and arrows.
 * The carousel state and the coin and key totals are static in KRX_GameView and KRX_Constants, so
 * a change made elsewhere appears here at the next step. Picking an owned character and the plain
 * back key both leave through HS_Menubackbtnevent, which saves the played character and brings
 * back the home screen.
 */
#include "screens/menu_screen.h"

#include <cmath>

#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "economy/life_calc.h"
#include "economy/more_games_page.h"
#include "economy/shop_screen.h"
#include "screens/back_key.h"
#include "screens/screen_widgets.h"
#include "screens/shortcut_buttons.h"
#include "ui/character_tables.h"
#include "ui/collection_anim.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"
#include "version.h"

ENG_REGISTER(MenuScreenManager)

using screens::click;
using screens::hostNotice;
using screens::setShown;
using screens::setText;
using screens::visible;
using namespace screens::shortcuts;

namespace {

constexpr int kCharacters = characters::kCharacters;
constexpr int kLastPosition = kCharacters - 1;
// Position c on the ring is faced at kRingStart + c * kRingStep, so position 0 lies exactly at
// kFirstAngle.
constexpr float kRingStep = characters::kRingStep;
constexpr float kFirstAngle = characters::kRingStart;
constexpr float kLastAngle = kFirstAngle + kRingStep * kLastPosition;  // the angle facing position 12
constexpr float kCarouselPlaneDistance = 2.14f;
constexpr int kIdleAnimation = 50;  // the "animate" value of a model that is not centred
constexpr float kLeaderBoardCloseSeconds = 1, kAboutCloseSeconds = 1.1f;
// The price sits beside the coin icon; the ready text is centred.
constexpr eng::Vec2 kPriceBesideIcon{7.5f, 0};
constexpr eng::Vec2 kReadyCentred{0, 0.7f};

// The coins that fly from the buy button when a character is bought (fractions of the menu canvas).
struct CoinFlight {
    static constexpr eng::Vec2 offsetEnd{-24.9f, 87.2f};
    // The three points go with the three scales below: 0.5 at the start, 0.6 at the bend, 0.7 at
    // the end. The end point 0.5, 0.5 is the middle of the canvas.
    static constexpr eng::Vec2 from{0.6793202f, 0.9585833f};
    static constexpr eng::Vec2 bend{0.3455583f, 0.8f};
    static constexpr eng::Vec2 to{0.5f, 0.5f};
    static constexpr float scaleFrom = 0.5f, scaleMid = 0.6f, scaleTo = 0.7f;
    static constexpr float seconds = 1, delay = 0.2f, size = 35;
    static constexpr int coins = 10;
};

// May be null, so callers test it before use.
KRX_Hero* hero() {
    return KRX_GameView::pHero;
}

// Without a hero the event is dropped silently; the button itself still works.
void analytics(const char* screen, const char* button, bool hasParams) {
    if (hero()) hero()->post_Analytics_Screen_Button_Datas(screen, button, hasParams);
}

// Prices are stored by hero id, while the carousel and ready_character_idx count by position,
// hence the mapping. Callers check that position lies in 0 to kCharacters - 1 first.
int priceAt(int position) {
    return KRX_GameView::Character_Buy_Coins[KRX_Hero::charDisplayMapping(position)];
}

}  // namespace

void MenuScreenManager::describe(eng::Describer<MenuScreenManager>& d) {
    d.field("ShopTxt", &MenuScreenManager::ShopTxt)
        .field("LeaderBoardTxt", &MenuScreenManager::LeaderBoardTxt)
        .field("AchievementTxt", &MenuScreenManager::AchievementTxt)
        .field("FreeLivesTxt", &MenuScreenManager::FreeLivesTxt)
        .field("ShareTxt", &MenuScreenManager::ShareTxt)
        .field("SettingsTxt", &MenuScreenManager::SettingsTxt)
        .field("MoreGamesTxt", &MenuScreenManager::MoreGamesTxt)
        .field("AboutTxt", &MenuScreenManager::AboutTxt)
        .field("AboutVersionTxt", &MenuScreenManager::AboutVersionTxt);
    // Methods are reached by these names: the closing methods further down pass
    // "ForceCloseLeaderBoard" and "HS_AboutClose" as text. Renaming a method means changing its
    // entry here and each such string with it.
    d.method("HS_BuyCharacter", &MenuScreenManager::HS_BuyCharacter)
        .method("HS_Menubackbtnevent", &MenuScreenManager::HS_Menubackbtnevent)
        .method("HS_CharLeftBtn", &MenuScreenManager::HS_CharLeftBtn)
        .method("HS_CharRightBtn", &MenuScreenManager::HS_CharRightBtn)
        .method("HS_ShopBtn", &MenuScreenManager::HS_ShopBtn)
        .method("HS_CoinAdd", &MenuScreenManager::HS_CoinAdd)
        .method("HS_KeyAdd", &MenuScreenManager::HS_KeyAdd)
        .method("HS_LifeAdd", &MenuScreenManager::HS_LifeAdd)
        .method("HS_FreeLives", &MenuScreenManager::HS_FreeLives)
        .method("HS_SettingsBtn", &MenuScreenManager::HS_SettingsBtn)
        .method("HS_LeaderBoard", &MenuScreenManager::HS_LeaderBoard)
        .method("HS_LeaderBoardClose", &MenuScreenManager::HS_LeaderBoardClose)
        .method("ForceCloseLeaderBoard", &MenuScreenManager::ForceCloseLeaderBoard)
        .method("HS_GoogleLeaderBoard", &MenuScreenManager::HS_GoogleLeaderBoard)
        .method("HS_Achievement", &MenuScreenManager::HS_Achievement)
        .method("HS_FBLeaderboardBtn", &MenuScreenManager::HS_FBLeaderboardBtn)
        .method("HS_FacebookLeaderBoard", &MenuScreenManager::HS_FacebookLeaderBoard)
        .method("HS_AllShare", &MenuScreenManager::HS_AllShare)
        .method("HS_About", &MenuScreenManager::HS_About)
        .method("HS_CloseAbout", &MenuScreenManager::HS_CloseAbout)
        .method("HS_AboutClose", &MenuScreenManager::HS_AboutClose)
        .method("HS_PrivacyClose", &MenuScreenManager::HS_PrivacyClose)
        .method("MoreGamesClose", &MenuScreenManager::MoreGamesClose)
        .method("HS_MoreGames", &MenuScreenManager::HS_MoreGames)
        .method("HS_PrivacyPolicy", &MenuScreenManager::HS_PrivacyPolicy);
}

// The paths below must match the object tree of the menu canvas. The other methods work on the
// references gathered here, so this has to run before them.
void MenuScreenManager::created() {
    using screens::child;
    using screens::widget;
    eng::Object& c = object();
    MenuScreen_Left = &child(c, "MoveLeft");
    MenuScreen_Right = &child(c, "MoveRight");
    Price = &widget<eng::Text>(c, "BuyBut/Price");
    Icon = &child(c, "BuyBut/Icon");
    Description = &widget<eng::Text>(c, "BuyBut/Description");
    lifeCountObj = &widget<eng::Text>(c, "LifeImgBtn");
    keyCountObj = &widget<eng::Text>(c, "KeyImgBtn");
    coinCountObj = &widget<eng::Text>(c, "CoinImgBtn");
    LeaderBoardAnimOBJ = &child(c, "LeaderBoardBG/LeaderboardAnimObj");
    LeaderBoardTint = &child(c, "LeaderBoardBG/LeaderBoardTint");
    AboutTab = &child(c, "AboutTab");
    AboutRect = &widget<eng::RectTransform>(c, "AboutTab/BG/Scroll View/Viewport/Content");
    AboutAnim = child(c, "AboutTab/BG").get<eng::ClipAnimation>();
    PrivacyWebView = &child(c, "PrivacyWebView");
    pCoinAnim = c.get<KRX_CollectionAnim>();
    // gameViewObj stays empty when no object carries the Player tag; takeBackKey() tests it for
    // that reason.
    if (eng::Object* player = eng::Object::findWithTag("Player")) gameViewObj = player->get<KRX_GameView>();
    setShown(AboutTab, false);
    setShown(PrivacyWebView, false);
    AboutRect->anchoredPosition.y = kCreditsStart;
    setText(AboutVersionTxt, rookrunVersion());
}

// Rebuilds the view from centre_character at each showing, since other code may have moved the
// camera or hidden the models in the meantime.
void MenuScreenManager::shown() {
    int centre = KRX_GameView::centre_character;
    KRX_GameView::HScam_cur_angle = kRingStep * float(centre) + kFirstAngle;
    if (KRX_GameView::heroSelection_onGUICam) {
        setShown(KRX_GameView::heroSelection_onGUICam, true);
        for (int i = 0; i < kCharacters; ++i) {
            setShown(KRX_GameView::characters_List[i], true);
            // The centred model gets its own position as animation number and the others get the
            // idle value. With position 3 centred, model 3 receives 3 and the remaining ones 50.
            if (auto& anim = KRX_GameView::CS_hero_anim[i])
                anim->setInteger("animate", i == centre ? i : kIdleAnimation);
        }
    }
    // Clears a coin flight that may be left from an earlier showing.
    if (pCoinAnim) pCoinAnim->HideCanvas();
    auto* canvas = object().get<eng::Canvas>();
    // The camera is attached only while the canvas has none, so later showings keep the one
    // already set. The plane distance belongs to that camera and is set together with it.
    if (canvas && !canvas->camera && KRX_GameView::HS_selectionCamera) {
        canvas->camera = KRX_GameView::HS_selectionCamera;
        canvas->planeDistance = kCarouselPlaneDistance;
    }
    // A leader board popup left open, or still closing when the menu was hidden, must not
    // reappear.
    setShown(LeaderBoardAnimOBJ, false);
    setShown(LeaderBoardTint, false);
    KRX_GameView::canScrollInMenuScreen = true;
    showCountersAndLabels();
    showPriceAndArrows();
    scrollCredits();
}

// The price is drawn after the back key is handled, so it reflects a centre_character that leaving
// the menu may just have reset.
void MenuScreenManager::step() {
    showCountersAndLabels();
    takeBackKey();
    // Dragging must not turn the ring behind a popup or while bought coins fly. The flag is worked
    // out anew in each step, so scrolling returns without any popup having to restore it.
    bool blocked = coinFlyInRuns();
    for (const auto& popup :
         {KRX_GameView::NoInternetConnectionAlert, LeaderBoardAnimOBJ, KRX_GameView::MoreGamesCanvas, AboutTab,
          KRX_GameView::SettingsCanvas, KRX_GameView::AllShareAlert, KRX_GameView::LeaderBoardCanvasAlert})
        blocked = blocked || visible(popup);
    KRX_GameView::canScrollInMenuScreen = !blocked;
    showPriceAndArrows();
    scrollCredits();
}

bool MenuScreenManager::coinFlyInRuns() const {
    return pCoinAnim && pCoinAnim->bCollectAnim;
}

// Runs at each step, so totals changed in the shop and texts changed by a language switch show up
// without a notification. Without a hero or its life counter, the life text keeps its last value.
void MenuScreenManager::showCountersAndLabels() {
    KRX_Hero* h = hero();
    if (h && h->pKRx_LifeCalc) setText(lifeCountObj, std::to_string(h->pKRx_LifeCalc->getCurrentLifeCount()));
    setText(keyCountObj, std::to_string(KRX_Constants::nTotKeysCount));
    setText(coinCountObj, std::to_string(KRX_Constants::nTotNoOfCoins));
    setText(ShopTxt, KRX_Constants::HS_Shop_Name);
    setText(LeaderBoardTxt, KRX_Constants::Leaderboard);
    setText(AchievementTxt, KRX_Constants::Achievement);
    setText(FreeLivesTxt, KRX_Constants::FreeLableName);
    setText(ShareTxt, KRX_Constants::Share);
    setText(SettingsTxt, KRX_Constants::Settings);
    setText(MoreGamesTxt, KRX_Constants::MoreGames);
    setText(AboutTxt, KRX_Constants::About);
}

void MenuScreenManager::takeBackKey() {
    // While one of these canvases is open the method returns before takenBy() is called, so the
    // menu does not claim the key.
    for (const auto& popup :
         {KRX_GameView::AllShareAlert, KRX_GameView::SettingsCanvas, KRX_GameView::EditNickNameCanvas,
          KRX_GameView::LeaderBoardCanvasAlert, KRX_GameView::AchievementAlertCanvas})
        if (visible(popup)) return;
    if (!screens::BackKey::takenBy(object())) return;
    // One press closes one thing: the first visible popup in this chain wins, and the menu itself
    // is left only when none is open. PrivacyWebView is tested before AboutTab, so with both open
    // the web view closes first and the tab needs a second press.
    if (visible(KRX_GameView::NoInternetConnectionAlert)) {
        if (gameViewObj) gameViewObj->HS_CloseNoInternetAlert();
    } else if (visible(LeaderBoardAnimOBJ)) {
        HS_LeaderBoardClose(false);
    } else if (visible(KRX_GameView::MoreGamesCanvas)) {
        MoreGamesClose(false);
    } else if (visible(PrivacyWebView)) {
        HS_PrivacyClose();
    } else if (visible(AboutTab)) {
        HS_CloseAbout(false);
    } else {
        HS_Menubackbtnevent(false);
    }
}

// Also called from shown(), so the first frame already has the right price and arrows. An index
// outside the carousel leaves the widgets as they were.
void MenuScreenManager::showPriceAndArrows() {
    int c = KRX_GameView::centre_character;
    if (c < 0 || c >= kCharacters) return;
    // A purchase sets the ready flag at once, yet the price and coin icon stay until the coin
    // flight ends; only then does the ready text replace them. Without a coin animation the text
    // changes at the next step.
    if (KRX_GameView::ready_character_idx[c] != 1 || coinFlyInRuns()) {
        setText(Price, std::to_string(priceAt(c)));
        if (Price) Price->transform().setLocalPosition(eng::Vec3(kPriceBesideIcon, 0));
        setShown(Icon, true);
    } else {
        setText(Price, KRX_Constants::Ready);
        setShown(Icon, false);
        if (Price) Price->transform().setLocalPosition(eng::Vec3(kReadyCentred, 0));
    }
    // The ends of the carousel have no neighbour on one side: position 0 hides the left arrow and
    // kLastPosition the right one.
    setShown(MenuScreen_Left, c != 0);
    setShown(MenuScreen_Right, c != kLastPosition);
    // The description list is filled elsewhere and may be shorter than the carousel; in that case
    // the previous description stays.
    if (c < int(KRX_GameView::Character_DisplayString.size()))
        setText(Description, KRX_GameView::Character_DisplayString[c]);
}

// The credits scroll upward while the about tab is open and wrap around.
void MenuScreenManager::scrollCredits() {
    if (!visible(AboutTab) || !AboutRect) return;
    eng::Vec2& at = AboutRect->anchoredPosition;
    // The wrap is tested before the move, so the text can pass kCreditsTop by up to one increment
    // before the next call sends it to kCreditsBottom. Closing the tab keeps the position, and
    // reopening it resumes there.
    if (at.y > kCreditsTop) at.y = kCreditsBottom;
    at.y += kCreditsPerFrame;
}

// Builds the saved ownership text: one flag per hero id, joined by "~". Ordering by id rather than
// by carousel position keeps the saved text independent of the display order. If position 0 maps
// to id 3 and is owned, the fourth flag is 1. An id that no position maps to is written as 0.
std::string MenuScreenManager::ownedFlagsText() {
    int byHeroId[kCharacters] = {};
    for (int position = 0; position < kCharacters; ++position) {
        int id = KRX_Hero::charDisplayMapping(position);
        if (id >= 0 && id < kCharacters) byHeroId[id] = KRX_GameView::ready_character_idx[position];
    }
    std::string text;
    for (int id = 0; id < kCharacters; ++id) {
        if (id) text += "~";
        text += std::to_string(byHeroId[id]);
    }
    return text;
}

// One button with three outcomes: an owned character is chosen and the menu left, one that is too
// dear opens the coin packs, and an affordable one is bought. Buying does not select the
// character; that takes a second press.
void MenuScreenManager::HS_BuyCharacter() {
    int c = KRX_GameView::centre_character;
    if (c < 0 || c >= kCharacters) return;
    if (KRX_GameView::ready_character_idx[c] == 1) {
        // Chosen now, not by the carousel step: that step waits while the coin fly-in of a purchase
        // runs, and leaving would otherwise take the hero played before.
        KRX_GameView::selected_character = c;
        KRX_GameView::playing_character = c;
        HS_Menubackbtnevent(true);
    } else {
        int price = priceAt(c);
        // Having exactly the price is enough: with 500 coins and a price of 500 the purchase goes
        // through and leaves 0.
        if (price > KRX_Constants::nTotNoOfCoins) {
            click();
            openShopTab(kStoreScrollFrom, kCoinPacksAt, STORETAB);
            KRX_GameView::nPurchaseType = 0;
        } else {
            click();
            // The flag and the coin total change before the animation starts, so the flight is
            // only for show and the purchase does not depend on its finishing.
            KRX_GameView::ready_character_idx[c] = 1;
            KRX_Constants::nTotNoOfCoins -= price;
            if (hero()) hero()->post_Analytics_CharacterPurchase(c);
            if (pCoinAnim)
                pCoinAnim->SetCanvas_CollectionAnimData_WorldSpace(
                    &object(), eng::Vec2(0), eng::Vec2(0), CoinFlight::offsetEnd, CoinFlight::from, CoinFlight::bend,
                    CoinFlight::to, eng::Vec3(CoinFlight::scaleFrom), eng::Vec3(CoinFlight::scaleMid),
                    eng::Vec3(CoinFlight::scaleTo), CoinFlight::seconds, CoinFlight::delay,
                    hero() ? hero()->Coin_Img : nullptr, CoinFlight::size, CoinFlight::size, CoinFlight::coins);
        }
    }
    // Reached by all three outcomes. Flags and coins are set together before the one save, so a
    // purchase is stored with its payment.
    auto* pref = KRX_Preference::getInstance();
    pref->_Set(KRX_Constants::playerPref_hero_purchase, ownedFlagsText());
    pref->_Set(KRX_Constants::playerPref_TotCoins, KRX_Constants::nTotNoOfCoins);
    pref->_SaveAll();
}

// Expects selected_character and playing_character to be final: HS_BuyCharacter sets both before
// calling. The sound flag is false for the back key, which plays no click.
void MenuScreenManager::HS_Menubackbtnevent(bool sound) {
    hostNotice("ShowHome");
    if (sound) click();
    KRX_GameView::bleaderboardHSbtnClick = false;
    // Browsing without choosing is undone here: the ring returns to the selected character, so the
    // next showing does not open on one that was merely looked at.
    KRX_GameView::centre_character = KRX_GameView::selected_character;
    KRX_GameView::HScam_cur_angle =
        KRX_GameView::ang_btwn_Characters * float(KRX_GameView::playing_character) + KRX_GameView::HScam_start_angle;
    KRX_Preference::getInstance()->_Set(KRX_Constants::playerPref_hero_menu, KRX_GameView::playing_character);
    KRX_Preference::getInstance()->_SaveAll();
    KRX_GameView::setScreenMode(Screen_HomeScreen);
    // The hero is changed only when the played character differs from the current one, so a plain
    // return leaves it as it is.
    if (hero() && hero()->nHeroIndex != KRX_GameView::playing_character)
        hero()->changeCharacter(KRX_GameView::playing_character);
    setShown(KRX_GameView::HomeScreenCanvas, true);
    setShown(&object(), false);
}

void MenuScreenManager::HS_CharLeftBtn() {
    // The comparison is exact. For position 0, shown() computes kRingStep * 0 + kFirstAngle, which
    // equals kFirstAngle, so the button does nothing at that end.
    if (KRX_GameView::HScam_cur_angle == kFirstAngle) return;
    click();
    KRX_GameView::btn_SourceAngle = KRX_GameView::HScam_cur_angle;
    KRX_GameView::btn_DestinationAngle = KRX_GameView::HScam_cur_angle - KRX_GameView::ang_btwn_Characters;
    // This only records the move: start angle, target one step lower, elapsed time 0 and start
    // time. The camera angle itself is not changed here.
    KRX_GameView::mov_btn = true;
    KRX_GameView::HScam_move_tym = 0;
    KRX_GameView::HSbtn_start_tym = float(eng::Time::time());
}

// Mirror of HS_CharLeftBtn: the target lies one step higher, and the button does nothing at
// kLastAngle.
void MenuScreenManager::HS_CharRightBtn() {
    if (KRX_GameView::HScam_cur_angle == kLastAngle) return;
    click();
    KRX_GameView::btn_SourceAngle = KRX_GameView::HScam_cur_angle;
    KRX_GameView::btn_DestinationAngle = KRX_GameView::HScam_cur_angle + KRX_GameView::ang_btwn_Characters;
    KRX_GameView::mov_btn = true;
    KRX_GameView::HScam_move_tym = 0;
    KRX_GameView::HSbtn_start_tym = float(eng::Time::time());
}

// Shared by the shop buttons and by a purchase the player cannot afford. The scroll range and tab
// are set before the shop opens over this canvas.
void MenuScreenManager::openShopTab(float from, float to, int tab) {
    scrollShopTo(from, to, tab);
    openShopOver(&object());
}

void MenuScreenManager::HS_ShopBtn() {
    hostNotice("ShowShop");
    ShopScreenManager::currentTab = STORETAB;
    click();
    openShopTab(kStoreScrollFrom, kCoinPacksAt, STORETAB);
}

void MenuScreenManager::HS_CoinAdd() {
    click();
    openShopTab(kStoreScrollFrom, kCoinPacksAt, STORETAB);
    analytics("HomeScreen", "AddCoin", true);
}

// Differs from HS_CoinAdd in the scroll target: the same store tab comes up at the key packs.
// HS_LifeAdd does the same for the life packs.
void MenuScreenManager::HS_KeyAdd() {
    click();
    openShopTab(kStoreScrollFrom, kKeyPacksAt, STORETAB);
    analytics("HomeScreen", "AddKey", true);
}

void MenuScreenManager::HS_LifeAdd() {
    click();
    openShopTab(kStoreScrollFrom, kLifePacksAt, STORETAB);
    analytics("HomeScreen", "AddLife", true);
}

void MenuScreenManager::HS_FreeLives() {
    hostNotice("ShowShop");
    click();
    openShopTab(kFreeTabScrollFrom, 0, FREETAB);
    analytics("HomeScreen", "FreeLives", true);
    KRX_GameView::setFreeTabLanguageSwitching();
}

void MenuScreenManager::HS_SettingsBtn() {
    hostNotice("ShowSetting");
    click();
    setShown(KRX_GameView::SettingsCanvas, true);
}

void MenuScreenManager::HS_LeaderBoard() {
    click();
    setShown(LeaderBoardAnimOBJ, true);
    setShown(LeaderBoardTint, true);
}

// Starts the closing clip and leaves the hiding to ForceCloseLeaderBoard, which closeByClip
// receives by name along with the time. The popup therefore still counts as visible during the
// clip and keeps the carousel blocked.
void MenuScreenManager::HS_LeaderBoardClose(bool sound) {
    screens::closeByClip(*this, LeaderBoardAnimOBJ ? LeaderBoardAnimOBJ->get<eng::ClipAnimation>() : nullptr,
                         "BobbleReverseEffect", "ForceCloseLeaderBoard", kLeaderBoardCloseSeconds, sound);
}

void MenuScreenManager::ForceCloseLeaderBoard() {
    setShown(LeaderBoardAnimOBJ, false);
    setShown(LeaderBoardTint, false);
}

void MenuScreenManager::HS_GoogleLeaderBoard() {
    showServiceLeaderboard();
}

void MenuScreenManager::HS_Achievement() {
    showAchievements();
}

void MenuScreenManager::HS_FBLeaderboardBtn() {
    showScoreList();
}

// Kept for a social-leaderboard button, but no template binds it: its flag stops the carousel for good.
void MenuScreenManager::HS_FacebookLeaderBoard() {
    click();
    KRX_GameView::bHS_FBbtnClick = true;
    KRX_GameView::bleaderboardHSbtnClick = false;
    KRX_GameView::bFBbtnClick = true;
    KRX_GameView::bLeaderBoardbtnClick = false;
    KRX_GameView::getScoreFromInternet(screens::kAllScores);
}

void MenuScreenManager::HS_AllShare() {
    click();
    setShown(KRX_GameView::AllShareAlert, true);
}

void MenuScreenManager::HS_About() {
    click();
    setShown(AboutTab, true);
}

// Closes in the same two stages as the leader board; HS_AboutClose does the actual hiding.
void MenuScreenManager::HS_CloseAbout(bool sound) {
    screens::closeByClip(*this, AboutAnim.get(), "AlertDisappearToBottom", "HS_AboutClose", kAboutCloseSeconds, sound);
}

void MenuScreenManager::HS_AboutClose() {
    setShown(AboutTab, false);
}

// Takes no sound flag, so the back key clicks here too, unlike with the other popups. The page's
// own OnClose runs first, while the web view object is still shown.
void MenuScreenManager::HS_PrivacyClose() {
    click();
    if (KRX_GameView::pMoregame) KRX_GameView::pMoregame->OnClose();
    setShown(PrivacyWebView, false);
}

void MenuScreenManager::MoreGamesClose(bool sound) {
    closeMoreGamesPage(sound);
}

void MenuScreenManager::HS_MoreGames() {}
void MenuScreenManager::HS_PrivacyPolicy() {}
