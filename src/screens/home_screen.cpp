/*
 * Keeps the home screen up to date while it is open and closes its alerts; the mode and shop
 * buttons of the same class are handled in home_buttons.cpp. Creation binds the widgets, each
 * showing resets them, and each step then polls the hero and the global counters instead of
 * waiting for change events. Three pieces of state link the methods: AnimStartTime is the idle
 * clock of the hint hands, canShowLuckyWheelCount holds the spin number back after a showing, and
 * LeaderBoardTint is one dim shared by several alerts. Alerts with a closing clip close in two
 * stages: one method starts the clip and a second, passed by name, hides the objects.
 */
#include "screens/home_screen.h"

#include <iterator>

#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "economy/life_calc.h"
#include "economy/startup_alerts.h"
#include "screens/back_key.h"
#include "screens/screen_widgets.h"
#include "screens/shortcut_buttons.h"
#include "social/achievements.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

ENG_REGISTER(HomeScreenManager)

using screens::setShown;
using screens::setText;
using screens::visible;

namespace {

// The fly-in's control point, in anchor fractions of the canvas.
constexpr eng::Vec2 kWheelFlyInBend{0.330375f, 0.6021667f};
constexpr float kToastSteadyFor = 1;  // seconds at full strength
// Chosen together with the fade's length: when the fade begins at one second the factor is already
// down to about 0.71, close to the image's steady 0.75.
constexpr float kToastFadeFrom = 1.07f;
constexpr float kToastFadeOver = 3;  // seconds of the fade's factor
constexpr float kToastImageAlpha = 0.75f;
constexpr float kAlertCloseSeconds = 1;  // the closing clips of the screen's alerts

eng::Vec2 bezier(eng::Vec2 p0, eng::Vec2 p1, eng::Vec2 p2, float t) {
    // A quadratic curve: t = 0 gives p0, t = 1 gives p2, and t = 0.5 gives a quarter of p0, half
    // of p1 and a quarter of p2. t is not clamped, so above 1 the result runs past p2.
    return (1 - t) * (1 - t) * p0 + 2 * t * (1 - t) * p1 + t * t * p2;
}

void setAlpha(eng::Graphic* g, float a) {
    // Changes the opacity only and keeps the colour.
    if (g) g->color.a = a;
}

KRX_Hero* hero() {
    return KRX_GameView::pHero;
}

}  // namespace

void HomeScreenManager::describe(eng::Describer<HomeScreenManager>& d) {
    d.field("HomePanel", &HomeScreenManager::HomePanel);
    // Some of these names are also passed as strings to invoke() and closeByClip() further down,
    // such as "EnableLuckyWheelNo" and "CloseExitAlert", so a rename has to be made in both
    // places.
    d.method("HS_LeaderBoardClose", &HomeScreenManager::HS_LeaderBoardClose)
        .method("ForceCloseLeaderBoard", &HomeScreenManager::ForceCloseLeaderBoard)
        .method("MoreGamesClose", &HomeScreenManager::MoreGamesClose)
        .method("HS_ExitAlert_Cancel", &HomeScreenManager::HS_ExitAlert_Cancel)
        .method("CloseExitAlert", &HomeScreenManager::CloseExitAlert)
        .method("HS_UpdateAlertClose", &HomeScreenManager::HS_UpdateAlertClose)
        .method("UpdateAlertClose", &HomeScreenManager::UpdateAlertClose)
        .method("EnableLuckyWheelNo", &HomeScreenManager::EnableLuckyWheelNo)
        .method("StartGame", &HomeScreenManager::StartGame)
        .method("HS_ChaseBtn", &HomeScreenManager::HS_ChaseBtn)
        .method("HS_Missions", &HomeScreenManager::HS_Missions)
        .method("HS_dailyCHallenge", &HomeScreenManager::HS_dailyCHallenge)
        .method("HS_ShopBtn", &HomeScreenManager::HS_ShopBtn)
        .method("HS_CoinAdd", &HomeScreenManager::HS_CoinAdd)
        .method("HS_KeyAdd", &HomeScreenManager::HS_KeyAdd)
        .method("HS_AddLife", &HomeScreenManager::HS_AddLife)
        .method("HS_FreeLives", &HomeScreenManager::HS_FreeLives)
        .method("HS_SettingsBtn", &HomeScreenManager::HS_SettingsBtn)
        .method("HS_MenuBtn", &HomeScreenManager::HS_MenuBtn)
        .method("HS_LuckyWheel", &HomeScreenManager::HS_LuckyWheel)
        .method("HS_AllShare", &HomeScreenManager::HS_AllShare)
        .method("HS_Achievement", &HomeScreenManager::HS_Achievement)
        .method("HS_GoogleLeaderBoard", &HomeScreenManager::HS_GoogleLeaderBoard)
        .method("HS_LeaderBoard", &HomeScreenManager::HS_LeaderBoard)
        .method("HS_FBLeaderboardBtn", &HomeScreenManager::HS_FBLeaderboardBtn)
        .method("HS_FaceBookBtn", &HomeScreenManager::HS_FaceBookBtn)
        .method("HS_SendLifeBtn", &HomeScreenManager::HS_SendLifeBtn)
        .method("HS_MailBoxBtn", &HomeScreenManager::HS_MailBoxBtn)
        .method("HS_ChaseUnlockedClose", &HomeScreenManager::HS_ChaseUnlockedClose)
        .method("HS_ChaseUnlockedPlay", &HomeScreenManager::HS_ChaseUnlockedPlay)
        .method("HS_Update", &HomeScreenManager::HS_Update)
        .method("HS_ExitAlert", &HomeScreenManager::HS_ExitAlert)
        .method("HS_ExitAlert_OK", &HomeScreenManager::HS_ExitAlert_OK);
}

void HomeScreenManager::created() {
    // Both bindings must come before the loop below, which hides objects they look up.
    bindButtons();
    bindAlerts();
    // Needed only to close the no-internet alert from the back key; takeBackKey() copes with its
    // absence.
    if (eng::Object* player = eng::Object::findWithTag("Player")) gameViewObj = player->get<KRX_GameView>();
    canShowLuckyWheelCount = false;
    // These start hidden whatever state the template was saved in.
    for (auto* o : {LuckyWheenAnimImg.get(), UnlockToast.get(), ChaseUnlockedAlert.get(), LeaderBoardAnimOBJ.get(),
                    LeaderBoardTint.get(), UpdateAlert.get(), ExitAlert.get()})
        setShown(o, false);
}

// The buttons with their labels and badges, and the counters.
void HomeScreenManager::bindButtons() {
    using screens::child;
    using screens::widget;
    eng::Object& c = object();
    ChaseBtn = &child(c, "ChaseBtn");
    chaseText = &widget<eng::Text>(c, "ChaseBtn");
    ChaseBtnNew = &child(c, "ChaseBtn/ChaseNewIMG");
    ChaseBtnNewText = &widget<eng::Text>(c, "ChaseBtn/ChaseNewIMG");
    MissionBtn = &child(c, "Missions");
    missionText = &widget<eng::Text>(c, "Missions");
    DailyChallengeBtn = &child(c, "DailyChallengeBtn");
    dailychallengeText = &widget<eng::Text>(c, "DailyChallengeBtn");
    MoreGamesNew = &child(c, "MoreGames/MoreGamesNewIMG");
    MoreGamesNewText = &widget<eng::Text>(c, "MoreGames/MoreGamesNewIMG");
    LuckyWheelBtn = &child(c, "LuckyWheel_Icon");
    luckyWheelTransform = &widget<eng::RectTransform>(c, "LuckyWheel_Icon");
    // Two members differ only in the case of their first letter: LuckyWheelCount is the object
    // that carries the badge image, luckyWheelCount is the text on it.
    LuckyWheelCount = &child(c, "LuckyWheelCnt");
    luckyWheelCount = &widget<eng::Text>(c, "LuckyWheelCnt");
    FreeLivesBtn = &child(c, "WatchVideo");
    keyCount = &widget<eng::Text>(c, "HS_KeyCount");
    coinCount = &widget<eng::Text>(c, "HS_CoinCount");
    // The heart is where the wheel picture's flight starts; luckyWheelTransform is where it ends.
    heartTransform = &widget<eng::RectTransform>(c, "LifeIcon");
    lifeCount = &widget<eng::Text>(c, "LifeIcon/LifeCount");
    shopText = &widget<eng::Text>(c, "Shop_Icon");
    menuText = &widget<eng::Text>(c, "menu_Icon");
}

// The hint hands, the toast and the alerts; the social decorations are only looked up.
void HomeScreenManager::bindAlerts() {
    using screens::child;
    using screens::widget;
    eng::Object& c = object();
    LuckyWheenAnimImg = &child(c, "LuckyWheenAnimImg");
    // The same object as LuckyWheenAnimImg, kept as a transform because the flight rewrites its
    // anchors and position.
    animWheelTransform = &widget<eng::RectTransform>(c, "LuckyWheenAnimImg");
    HandTapObjDailyChal = &child(c, "HandTapAnimationDailyChal");
    HandTapObjMission = &child(c, "HandTapAnimationMission");
    HandTapObjChase = &child(c, "HandTapAnimationChase");
    HandTapObjLuckyWheel = &child(c, "HandTapAnimationLuckyWheel");
    UnlockToast = &child(c, "UnlockToast");
    UnlockToastImg = &widget<eng::Image>(c, "UnlockToast");
    UnlockToastText = &widget<eng::Text>(c, "UnlockToast");
    ChaseUnlockedAlert = &child(c, "ChaseUnlockedAlert");
    LeaderBoardAnimOBJ = &child(c, "LeaderBoardAnimObj");
    LeaderBoardTint = &child(c, "LeaderBoardTint");
    UpdateAlert = &child(c, "UpdateAlert");
    UpdateAlertText = &widget<eng::Text>(c, "UpdateAlert/UpdateBg/TitleTxt");
    UpdateAlertBtnText = &widget<eng::Text>(c, "UpdateAlert/UpdateBg/OkBtn");
    ExitAlert = &child(c, "ExitAlert");
    ExitAlertDesc = &widget<eng::Text>(c, "ExitAlert/Text");
    ExitAlertOk = &widget<eng::Text>(c, "ExitAlert/Ok");
    ExitAlertCancel = &widget<eng::Text>(c, "ExitAlert/Cancel");
    // Null if the alert has no clip, which is why takeBackKey() tests it before asking whether it
    // plays.
    ExitAlertAnim = child(c, "ExitAlert").get<eng::ClipAnimation>();
    // Social decorations: looked up so a template without them fails early; only the heart is touched.
    child(c, "mailbox/MailBoxBGImage/MailBoxCount");
    child(c, "FB_Icon_NotLogged");
    child(c, "MoreGames");
    child(c, "AllShare");
    child(c, "Achievement");
    setShown(&child(c, "FB_Icon_Logged/HeartImg"), false);
}

void HomeScreenManager::shown() {
    AnimStartTime = eng::Time::time();
    // Also restarts the hint hands' clock, as any call of it does.
    Hide8Buttons(false);
    showChaseBadge(false);
    setShown(MoreGamesNew, false);
    showCounters();
    showLabels();
    setShown(UnlockToast, false);

    // The chase-unlocked alert, once, on the first showing after the tutorial's last mission. The canvas
    // also shows once at boot, before stored progress is loaded: nothing is stored then.
    KRX_Hero* h = hero();
    if (h && h->pKRx_LifeCalc && h->nChaseUnlockAlert == 0 && h->nTutorial == 1) {
        setShown(LeaderBoardTint, true);
        setShown(ChaseUnlockedAlert, true);
        // Marked as seen when it opens and not when it closes, so leaving it by the back key does
        // not bring it up again.
        h->nChaseUnlockAlert = 1;
        KRX_Preference::getInstance()->_Set(KRX_Constants::playerPref_ChaseUnlockAlert, 1);
    } else {
        // Takes down an alert or dim still up from an earlier showing.
        setShown(LeaderBoardTint, false);
        setShown(ChaseUnlockedAlert, false);
    }

    // The number stays away for the first second. canShowLuckyWheelCount is still false then,
    // which stops step() from showing it before EnableLuckyWheelNo() runs.
    showSpinsLeft(false);
    invoke("EnableLuckyWheelNo", 1);
    for (auto* hand :
         {HandTapObjDailyChal.get(), HandTapObjMission.get(), HandTapObjChase.get(), HandTapObjLuckyWheel.get()})
        setShown(hand, false);
    // The panel comes back with each showing until StartGame() clears the flag.
    setShown(HomePanel, isShowHomePanel);
}

void HomeScreenManager::hidden() {
    // Drops a pending EnableLuckyWheelNo(), which would otherwise run after the screen has gone.
    cancelInvoke();
    canShowLuckyWheelCount = false;
    setShown(UnlockToast, false);
    // A flight cut short is given up, not paused: with the timer back at zero, the next one starts
    // from the heart.
    if (bLuckyWheelAnim) {
        setShown(LuckyWheenAnimImg, false);
        bLuckyWheelAnim = false;
        luckyWheelAnimTimer = 0;
    }
}

// Before the first frame in which the screen really shows (its showing at boot has no frame).
void HomeScreenManager::firstStep() {
    offerOnFirstShowing();
}

void HomeScreenManager::step() {
    showCounters();
    showLabels();
    takeBackKey();
    KRX_Hero* h = hero();
    // Needs both spins to show and the first second to be over; when the last spin is used the
    // number and badge go in the same step.
    bool spins = h && h->nLuckyWheel_SpinCount > 0 && canShowLuckyWheelCount;
    if (spins) setText(luckyWheelCount, std::to_string(h->nLuckyWheel_SpinCount));
    showSpinsLeft(spins);
    showChaseBadge(true);
    setShown(MoreGamesNew, false);
    stepWheelFlyIn();
    stepHintHands();
    stepUnlockToast();
}

void HomeScreenManager::showCounters() {
    // Keys and coins are globals and show even without a hero; lives need the hero and its life
    // calculator.
    setText(keyCount, std::to_string(KRX_Constants::nTotKeysCount));
    setText(coinCount, std::to_string(KRX_Constants::nTotNoOfCoins));
    KRX_Hero* h = hero();
    if (h && h->pKRx_LifeCalc) setText(lifeCount, std::to_string(h->pKRx_LifeCalc->getCurrentLifeCount()));
}

void HomeScreenManager::showLabels() {
    // Written again in each step, so a change to the KRX_Constants strings appears without a call
    // to refresh the labels.
    setText(dailychallengeText, KRX_Constants::DailyChallenges);
    setText(missionText, KRX_Constants::HomeScreen_MissionLableName);
    setText(chaseText, KRX_Constants::HomeScreen_ChaseLableName);
    setText(shopText, KRX_Constants::HS_Shop_Name);
    setText(menuText, KRX_Constants::HS_Menu_Name);
}

// The New badge shows until the first chase run reaches a catch or its end.
void HomeScreenManager::showChaseBadge(bool hideWhenPlayed) {
    KRX_Hero* h = hero();
    // Without a hero the chase counts as played, so no badge appears.
    int badge = h ? h->nChaseNewBadge : 1;
    // shown() passes false, which takes down a badge that is up whatever its state; step() passes
    // true and puts it back while the stored value is still 0.
    if (badge == 0 && !visible(ChaseBtnNew)) {
        setText(ChaseBtnNewText, KRX_Constants::New);
        setShown(ChaseBtnNew, true);
    } else if (visible(ChaseBtnNew) && (!hideWhenPlayed || badge == 1)) {
        setShown(ChaseBtnNew, false);
    }
}

void HomeScreenManager::offerOnFirstShowing() {
    if (!KRX_GameView::CanShowStartUpAlerts()) return;
    auto* pref = KRX_Preference::getInstance();
    // State 0 is the first opening: it tries the sign-in and offers a popup only if the GDPR value
    // is still 0. State 1 offers one on later openings unless the login alert flag is set, and any
    // other value offers none.
    int signInState = pref->_Get(KRX_Constants::playerPref_GSignInOnGameFirstOpen, 0);
    bool offer = false;
    if (signInState != 0) {
        if (KRX_GameView::bIsShowGPluseLoginAlert) return;
        offer = signInState == 1;
    } else {
        KRX_Hero* h = hero();
        if (h && h->isConnectedInternet())
            if (auto* lb = KRX_LeaderboardAchievements::getInstance()) lb->LeaderAchivLoginOnStart();
        // Stored even when there was no connection, so the sign-in is tried from here once only.
        pref->_Set(KRX_Constants::playerPref_GSignInOnGameFirstOpen, 1);
        offer = pref->_Get(KRX_Constants::GDPR_String, 0) == 0;
    }
    // A popup whose screen behaviour is not on its canvas could never be closed.
    eng::Object* popup = KRX_GameView::StartupAlertCanvas;
    if (!offer || !popup || !popup->get<eng::Behaviour>()) return;
    // The kind is picked only after all the early returns, so no choice is made for a popup that
    // will not open.
    int index = KRX_GameView::Select_startupAlertWinType();
    // The popup's content is chosen before its canvas is shown, so it does not appear with the
    // wrong one.
    StartUpAlerts::ChooseAlert(index);
    setShown(KRX_GameView::StartupAlertCanvas, true);
    KRX_GameView::nAlertWin = index;
    // The position in the table is the alert's index, so the order of the names has to follow the
    // index values. The bounds test below keeps an index outside 0 to 6 from reading past the
    // table.
    static constexpr const char* kAlertNames[] = {"Alert_None",       "Alert_Inapp_Coin",  "Alert_Inapp_Key",
                                                  "Alert_Inapp_Life", "Alert_Inapp_Combo", "Alert_FaceBook",
                                                  "Alert_GDPR"};
    if (hero() && index >= 0 && index < int(std::size(kAlertNames))) hero()->post_Analytics_Popup(kAlertNames[index]);
}

// The spins-left number and the badge it sits on show and hide together.
void HomeScreenManager::showSpinsLeft(bool on) {
    // Switches the components and leaves the object's own visibility alone, because Hide8Buttons()
    // controls that. The number is seen only when both are on.
    if (luckyWheelCount) luckyWheelCount->enabled = on;
    if (eng::Image* badge = LuckyWheelCount ? LuckyWheelCount->get<eng::Image>() : nullptr) badge->enabled = on;
}

// Runs one second after a showing through invoke(). Only when spins are left does it set the flag
// that lets step() take over the number.
void HomeScreenManager::EnableLuckyWheelNo() {
    KRX_Hero* h = hero();
    if (!h || h->nLuckyWheel_SpinCount <= 0) {
        showSpinsLeft(false);
        return;
    }
    setText(luckyWheelCount, std::to_string(h->nLuckyWheel_SpinCount));
    showSpinsLeft(true);
    canShowLuckyWheelCount = true;
}

void HomeScreenManager::takeBackKey() {
    // While one of these is up, the method returns before asking for the key, so the press is not
    // taken from the popup.
    for (const auto& popup :
         {KRX_GameView::AllShareAlert, KRX_GameView::SettingsCanvas, KRX_GameView::EditNickNameCanvas,
          KRX_GameView::LeaderBoardCanvasAlert, KRX_GameView::NoMoreLivesCanvas, KRX_GameView::StartupAlertCanvas,
          KRX_GameView::AskFriendsCanvas, KRX_GameView::SendLifeCanvas, KRX_GameView::MailBoxCanvas,
          KRX_GameView::AchievementAlertCanvas})
        if (visible(popup)) return;
    // The daily-challenge screen answers the back key in its own step.
    if (KRX_GameView::nScreenMode == Screen_DailyChallenge) return;
    if (!screens::BackKey::takenBy(object())) return;
    // One press closes one thing, the first in this order that is up. If none is, the press is
    // taken and nothing happens.
    if (visible(ChaseUnlockedAlert)) {
        setShown(ChaseUnlockedAlert, false);
        setShown(LeaderBoardTint, false);
    } else if (visible(KRX_GameView::NoInternetConnectionAlert)) {
        if (gameViewObj) gameViewObj->HS_CloseNoInternetAlert();
    } else if (visible(LeaderBoardAnimOBJ)) {
        HS_LeaderBoardClose(false);
    } else if (visible(KRX_GameView::MoreGamesCanvas)) {
        MoreGamesClose(false);
    } else if (visible(ExitAlert) && !(ExitAlertAnim && ExitAlertAnim->isPlaying())) {
        // Not reached while the alert's clip is playing, so repeated presses do not start the
        // closing over again.
        HS_ExitAlert_Cancel(false);
    } else if (visible(UpdateAlert)) {
        // The handlers get false here, so a close by the back key makes no click sound.
        HS_UpdateAlertClose(false);
    }
}

// Flies the wheel picture from the lives icon to the wheel button over one second of frames; it waits
// while a popup that covers the button is up.
void HomeScreenManager::stepWheelFlyIn() {
    if (!bLuckyWheelAnim || !visible(LuckyWheelBtn)) return;
    if (visible(KRX_GameView::NoInternetConnectionAlert) || visible(KRX_GameView::MoreGamesCanvas) ||
        visible(LeaderBoardAnimOBJ))
        return;
    if (!animWheelTransform || !heartTransform || !luckyWheelTransform) return;
    // Advanced only after the returns above, so a flight that had to wait goes on from the point
    // it had reached.
    luckyWheelAnimTimer += eng::Time::deltaTime();
    float t = luckyWheelAnimTimer;
    eng::RectTransform& img = *animWheelTransform;
    const eng::RectTransform& from = *heartTransform;
    const eng::RectTransform& to = *luckyWheelTransform;
    // Both anchors follow curves through the same bend, each from the heart's value to the wheel
    // button's.
    img.anchorMin = bezier(from.anchorMin, kWheelFlyInBend, to.anchorMin, t);
    img.anchorMax = bezier(from.anchorMax, kWheelFlyInBend, to.anchorMax, t);
    img.anchoredPosition = bezier(from.anchoredPosition, eng::Vec2(0), to.anchoredPosition, t);
    eng::Vec2 local =
        bezier(eng::Vec2(from.transform().localPosition()), eng::Vec2(0), eng::Vec2(to.transform().localPosition()), t);
    img.transform().setLocalPosition(eng::Vec3(local, 0));
    // The picture grows from half to full size; halfway it is 0.25 * 0.5 + 0.5 * 0.8 + 0.25 * 1 =
    // 0.775.
    eng::Vec2 scale = bezier(eng::Vec2(0.5f), eng::Vec2(0.8f), eng::Vec2(1), t);
    img.transform().setLocalScale(eng::Vec3(scale, 0));
    // The last step can overshoot t = 1, but the picture is hidden in that same step. Resetting
    // the timer here matters because StartLuckyWheelAnim() does not do it.
    if (t >= 1) {
        setShown(LuckyWheenAnimImg, false);
        bLuckyWheelAnim = false;
        luckyWheelAnimTimer = 0;
    }
}

// The hands lead a new player through missions, then chase, then the daily challenge and the wheel,
// each after five seconds without a popup.
void HomeScreenManager::stepHintHands() {
    eng::Object* hands[] = {HandTapObjMission, HandTapObjChase, HandTapObjDailyChal, HandTapObjLuckyWheel};
    // Passing null turns all four hands off, since none of the bound hands equals it.
    auto showOnly = [&](eng::Object* wanted) {
        for (eng::Object* hand : hands) setShown(hand, hand == wanted);
    };
    // The start panel and the screen's own alerts lie over every button under their dim, so a hand would
    // point at a button that cannot be pressed: the hands wait, and their five seconds count from when the
    // cover goes.
    if (visible(HomePanel) || visible(LeaderBoardTint)) {
        AnimStartTime = eng::Time::time();
        showOnly(nullptr);
        return;
    }
    bool popupUp = false;
    for (const auto& popup :
         {KRX_GameView::EditNickNameCanvas, KRX_GameView::StartupAlertCanvas, KRX_GameView::SettingsCanvas,
          KRX_GameView::NoMoreLivesCanvas, KRX_GameView::AskFriendsCanvas, KRX_GameView::SendLifeCanvas,
          KRX_GameView::NoInternetConnectionAlert, KRX_GameView::MailBoxCanvas})
        popupUp = popupUp || visible(popup);
    // A popup in this list hides the hands but does not touch the clock, unlike the covers above,
    // which restart it in each step.
    if (eng::Time::time() - AnimStartTime <= kHandIdleWait || popupUp) {
        showOnly(nullptr);
        return;
    }
    KRX_Hero* h = hero();
    if (!h) return;
    // The first match wins. The daily-challenge hand also needs nLuckyWheelHandAnim to be 1, so
    // with missions and chase done and both hand flags at 0 the wheel's hand comes first, and the
    // daily one follows once the wheel's flag is set. The wheel's hand also waits until the wheel
    // picture has landed.
    if (h->nMissionNewBadge == 0)
        showOnly(HandTapObjMission);
    else if (h->nChaseNewBadge == 0)
        showOnly(HandTapObjChase);
    else if (KRX_GameView::bDailyChallenge_HandAnimEnabled && h->nDailyChalleng_HandAnim == 0 &&
             h->nLuckyWheelHandAnim == 1)
        showOnly(HandTapObjDailyChal);
    else if (h->nLuckyWheelHandAnim == 0 && !bLuckyWheelAnim)
        showOnly(HandTapObjLuckyWheel);
}

void HomeScreenManager::stepUnlockToast() {
    if (!visible(UnlockToast)) return;
    UnlockToastTime += eng::Time::deltaTime();
    float t = UnlockToastTime;
    if (t <= kToastSteadyFor) {
        setAlpha(UnlockToastImg, kToastImageAlpha);
        setAlpha(UnlockToastText, 1);
        return;
    }
    // The fade is measured from the toast's start, not from the end of the steady second: the
    // factor is about 0.71 at one second, 0.36 at two and 0 at three.
    float a = eng::math::lerp(kToastFadeFrom, 0, t / kToastFadeOver);
    setAlpha(UnlockToastImg, a);
    setAlpha(UnlockToastText, a);
    if (t >= kToastFadeOver) {
        // showUnlockToast() sets the time back as well, so a second press on a locked button
        // restarts a toast that is still up.
        UnlockToastTime = 0;
        setShown(UnlockToast, false);
    }
}

void HomeScreenManager::Hide8Buttons(bool isHidden) {
    // The list holds six objects, whatever the method's name says. True hides them and false shows
    // them.
    for (auto* o : {DailyChallengeBtn.get(), MissionBtn.get(), ChaseBtn.get(), LuckyWheelBtn.get(),
                    LuckyWheelCount.get(), FreeLivesBtn.get()})
        setShown(o, !isHidden);
    // The hint hands wait their full time again after each change of the buttons.
    AnimStartTime = eng::Time::time();
}

void HomeScreenManager::Hide3Buttons(bool isHidden) {
    // The wheel, its count and the free-lives button stay as they are.
    for (auto* o : {DailyChallengeBtn.get(), MissionBtn.get(), ChaseBtn.get()}) setShown(o, !isHidden);
    AnimStartTime = eng::Time::time();
}

void HomeScreenManager::StartLuckyWheelAnim() {
    // Only raises the flag and shows the picture; stepWheelFlyIn() moves it, and may hold it back
    // while something covers the button.
    bLuckyWheelAnim = true;
    setShown(LuckyWheenAnimImg, true);
}

void HomeScreenManager::showUnlockToast(const std::string& text) {
    setText(UnlockToastText, text);
    UnlockToastTime = 0;
    setShown(UnlockToast, true);
}

void HomeScreenManager::HS_LeaderBoardClose(bool sound) {
    // Does nothing for a panel that is not up, so no closing clip or delayed call is started for
    // it.
    if (!visible(LeaderBoardAnimOBJ)) return;
    screens::closeByClip(*this, LeaderBoardAnimOBJ ? LeaderBoardAnimOBJ->get<eng::ClipAnimation>() : nullptr,
                         "BobbleReverseEffect", "ForceCloseLeaderBoard", kAlertCloseSeconds, sound);
}

// The second stage, named as a string in HS_LeaderBoardClose(): panel and dim go together, so the
// buttons stay covered until the clip is over.
void HomeScreenManager::ForceCloseLeaderBoard() {
    setShown(LeaderBoardAnimOBJ, false);
    setShown(LeaderBoardTint, false);
}

void HomeScreenManager::MoreGamesClose(bool sound) {
    screens::shortcuts::closeMoreGamesPage(sound);
}

void HomeScreenManager::HS_ExitAlert_Cancel(bool sound) {
    screens::closeByClip(*this, ExitAlertAnim.get(), "AlertDisappearToBottom", "CloseExitAlert", kAlertCloseSeconds,
                         sound);
}

void HomeScreenManager::CloseExitAlert() {
    // The dim belongs to several alerts, so each closing method has to clear it along with its own
    // alert.
    setShown(LeaderBoardTint, false);
    setShown(ExitAlert, false);
}

void HomeScreenManager::HS_UpdateAlertClose(bool sound) {
    // The clip sits on the alert's UpdateBg child and not on the alert itself, so it is looked up
    // there at each closing.
    eng::Transform* bg = UpdateAlert ? UpdateAlert->transform().find("UpdateBg") : nullptr;
    screens::closeByClip(*this, bg ? bg->object().get<eng::ClipAnimation>() : nullptr, "AlertDisappearToRight",
                         "UpdateAlertClose", kAlertCloseSeconds, sound);
}

void HomeScreenManager::UpdateAlertClose() {
    setShown(LeaderBoardTint, false);
    setShown(UpdateAlert, false);
}

void HomeScreenManager::StartGame() {
    // Cleared so that later showings leave the panel down. While the panel is up stepHintHands()
    // keeps restarting its clock, so the wait for the first hand counts from here.
    isShowHomePanel = false;
    setShown(HomePanel, false);
}
