/*
 * Runs the prize wheel's screen around the `spin` model, which holds the angle, the state and the
 * result. In each frame step() passes the touches to `spin`, advances it while V::bLuckyWheel is
 * set, pays the segment it stops on and redraws the counters. LuckyWheel_Setup() must reset `spin`
 * before it frames the camera and moves the pointer, because both read spin.roomToGrow. The
 * buttons that leave the screen settle a running paid spin, then switch the screen mode, the
 * cameras and the canvases. The alert, the canvas and cameFromShop are static, so other screens
 * share them.
 */
#include "economy/lucky_wheel.h"

#include <cmath>

#include "core/animator.h"
#include "core/constants.h"
#include "core/hero.h"
#include "core/sound_ids.h"
#include "economy/balances.h"
#include "economy/host_bridge.h"
#include "economy/icon_flight.h"
#include "economy/life_calc.h"
#include "economy/shop_screen.h"
#include "economy/widgets.h"
#include "ui/collection_anim.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"
#include "ui/view_framing.h"

ENG_REGISTER(KRX_LuckyWheel)

namespace {

using V = KRX_GameView;
using widgets::show;

constexpr int kTickSound = Sound_Spin;
constexpr float kTickVolume = 1.5f;
constexpr float kNarrowAspect = 0.55f;
constexpr float kNarrowFieldOfView = 68, kFieldOfView = 60;
constexpr float kSpinDrawMin = 1, kSpinDrawMax = 5;
constexpr float kAlertCloseDelay = 1.1f;

// The prize's icons fly from the pointer to the counter they add to, bending through a point beside it.
constexpr IconFlight kPrizeFlight{.size = 40.0f};
constexpr eng::Vec2 kLivesBend{-10, 100}, kCoinsBend{10, 100};  // pixels from the counter's icon, y up

KRX_LifeCalc* lives() {
    return V::pHero ? V::pHero->pKRx_LifeCalc.get() : nullptr;
}

// Without a hero this answers false, so a true result also means V::pHero can be dereferenced.
bool spinsLeft() {
    return V::pHero && V::pHero->nLuckyWheel_SpinCount > 0;
}

void click(bool sound = true) {
    if (sound && V::pHero) V::pHero->playSound(Sound_ButtonClick, 1, false);
}

// The camera stands back on a tall screen until the wheel's rim is as far from the sides as on 2:3, and keeps
// the wheel in the middle of the screen, under the canvas's pointer, which hangs from the middle too. So the
// wheel lies where its touch area does (a share of the screen's height), on a tall screen as on 2:3: a swipe
// across its upper half turns it. Where the area leaves more room round the turning point than on 2:3 (a
// tall screen stretches it), the camera comes nearer by as much, and the wheel fills that room too.
void frameWheel(eng::Camera& cam, float growth) {
    eng::Transform& t = cam.transform();
    if (t.parent() == nullptr) return;
    const eng::Vec3 at = t.localPosition();
    // Taken once, on the first call. Later calls find the camera already moved, and measuring from
    // there would add one correction on top of another.
    static const eng::Vec3 authored = at;  // the scene's place, made for 2:3 and 60 degrees
    const float tall = view_framing::tallness();
    const float distance =
        view_framing::distanceFor(std::abs(authored.z), kFieldOfView, cam.fieldOfView, tall) / std::max(1.0f, growth);
    // The distance is unsigned, so the authored side of the wheel is put back here: with an
    // authored z of -10, a fitted distance of 12 and a growth of 1.2, z becomes -10. A growth
    // below 1 counts as 1 and never pushes the camera away.
    t.setLocalPosition({authored.x, authored.y, authored.z < 0 ? -distance : distance});
}

// Climbs to the topmost parent, so that setLuckyWheelActive() switches the whole wheel scene,
// camera included, and not just the wheel object.
eng::Object* sceneRoot(eng::Object& wheel) {
    eng::Object* o = &wheel;
    while (o->parent()) o = o->parent();
    return o;
}

}  // namespace

// HS_CloseNotEnoughAlert() passes the string "HS_closeAlertAfterTime" to invoke(), so the name
// registered here and that string have to change together.
void KRX_LuckyWheel::describe(eng::Describer<KRX_LuckyWheel>& d) {
    d.method("HS_HomeBtn", &KRX_LuckyWheel::HS_HomeBtn)
        .method("HS_GameScreen", &KRX_LuckyWheel::HS_GameScreen)
        .method("HS_ShopBack", &KRX_LuckyWheel::HS_ShopBack)
        .method("SpinCountBtn", &KRX_LuckyWheel::SpinCountBtn)
        .method("HS_AlertStore", &KRX_LuckyWheel::HS_AlertStore)
        .method("HS_CloseNotEnoughAlert", &KRX_LuckyWheel::HS_CloseNotEnoughAlert)
        .method("HS_closeAlertAfterTime", &KRX_LuckyWheel::HS_closeAlertAfterTime);
    d.field("bNoSpinAlert", &KRX_LuckyWheel::bNoSpinAlert);
    d.field("HomeImg", &KRX_LuckyWheel::HomeImg);
    d.field("BackImg", &KRX_LuckyWheel::BackImg);
}

void KRX_LuckyWheel::created() {
    V::pLuckyWheel = eng::Ref<KRX_LuckyWheel>(this);
    eng::Object* canvas = widgets::child(object(), "LuckyWheelCanvas");
    // Stored before the null check below. If the canvas is missing the reference is empty, and
    // step() then handles input as if the canvas were active.
    CanvasObj = eng::Ref<eng::Object>(canvas);
    // The prize's flight sits on the wheel's canvas, so its icons draw over that screen.
    pLuckyWheelAnim = eng::Ref<KRX_CollectionAnim>(object().getInChildren<KRX_CollectionAnim>(true));
    if (!canvas) return;
    LifeTxt = widgets::find<eng::Text>(*canvas, "BottomBg/HeartBg/LifeCnt");
    KeyTxt = widgets::find<eng::Text>(*canvas, "BottomBg/KeyBg/KeyCnt");
    CoinTxt = widgets::find<eng::Text>(*canvas, "BottomBg/CoinBg/CoinCnt");
    RewardTxt = widgets::find<eng::Text>(*canvas, "RewardInSpin");
    SpinTime = widgets::find<eng::Text>(*canvas, "MoreSpinLW/NextSpinTime");
    SpinCnt = widgets::find<eng::Text>(*canvas, "MoreSpinLW/SpinCnt");
    WrongDirection = widgets::find<eng::Text>(*canvas, "WrongDirection");
    HandTapAnim = eng::Ref<eng::Object>(widgets::child(*canvas, "HandTapAnim"));
    heartRect = widgets::find<eng::RectTransform>(*canvas, "BottomBg/HeartBg/LifeImg");
    keyRect = widgets::find<eng::RectTransform>(*canvas, "BottomBg/KeyBg/KeyImg");
    coinRect = widgets::find<eng::RectTransform>(*canvas, "BottomBg/CoinBg/CoinImg");
    arrowRect = widgets::find<eng::RectTransform>(*canvas, "ArrowPos");
    homeButton = widgets::find<eng::Image>(*canvas, "LuckyWheelHome");
    NotEnoughAlert = eng::Ref<eng::Object>(widgets::child(*canvas, "NotEnoughAlert"));
    alertAnim = widgets::find<eng::ClipAnimation>(*canvas, "NotEnoughAlert");
    // Emptied first so that a second created() does not list the same rectangles twice. The
    // positions saved here are the template's, and hangOverTheWheel() counts from them each time,
    // so repeated set-ups do not add up.
    overTheWheel.clear();
    for (const char* path : {"ArrowPos", "WrongDirection", "RewardTag", "RewardInSpin"})
        if (eng::Ref<eng::RectTransform> r = widgets::find<eng::RectTransform>(*canvas, path))
            overTheWheel.push_back({r, r->anchoredPosition});
    pointerOverMiddle = arrowRect ? arrowRect->anchoredPosition.y : 0;
    byTheRim = {};
    if (eng::Ref<eng::RectTransform> r = widgets::find<eng::RectTransform>(*canvas, "HandTapAnim"))
        byTheRim = {r, r->anchoredPosition};
}

void KRX_LuckyWheel::hangOverTheWheel() {
    // The template hangs the pointer from the screen's middle onto the top of the rim as 2:3 draws the wheel;
    // over a wheel drawn larger it rises as much, and the lines over it with it.
    const float rise = std::max(0.0f, (spin.roomToGrow - 1) * pointerOverMiddle);
    for (auto& [rect, at] : overTheWheel)
        if (rect) rect->anchoredPosition = at + eng::Vec2(0, rise);
    // The hint hand stands just outside the rim, clear of the amounts and badges: out from the middle as far
    // as the wheel has grown.
    if (auto& [rect, at] = byTheRim; rect) rect->anchoredPosition = at * std::max(1.0f, spin.roomToGrow);
}

// The host is notified before the wheel is looked up, so the notice goes out even when there is no
// wheel to show.
void KRX_LuckyWheel::setLuckyWheelActive(bool active) {
    if (active) KRX_HostBridge::ShowAD("ShowLuckyWheel");
    KRX_LuckyWheel* wheel = V::pLuckyWheel.get();
    if (!wheel) return;
    show(sceneRoot(wheel->object()), active);
    show(&wheel->object(), active);
    show(CanvasObj.get(), active);
}

// Turns the wheel mode on or off: the flag that lets step() advance the spin, the camera in use
// and the terrain. It does not show the wheel's objects; setLuckyWheelActive() does that, and
// callers pair the two.
void KRX_GameView::LuckyWheel_Setup(bool show) {
    bLuckyWheel = show;
    KRX_Hero* hero = pHero;
    auto camera = [](const eng::Ref<eng::Object>& o, bool on) {
        if (o) o->setActive(on);
    };
    if (show) {
        // Has to come before the framing below, which reads the roomToGrow of this set-up.
        if (KRX_LuckyWheel* wheel = pLuckyWheel.get()) wheel->_InititalSetup();
        if (hero) {
            camera(hero->_MainCam, false);
            camera(hero->_LuckywheelCam, true);
            // The camera is a child of the wheel scene's root.
            if (eng::Camera* cam =
                    hero->_LuckywheelCam ? hero->_LuckywheelCam->getInChildren<eng::Camera>(true) : nullptr) {
                float aspect = float(eng::Screen::width()) / float(std::max(1, eng::Screen::height()));
                // A 1080x1920 screen has an aspect of 0.5625 and keeps 60 degrees; 1080x2400 gives
                // 0.45 and gets 68. This must be set before frameWheel(), which works out its
                // distance from the camera's field of view.
                cam->fieldOfView = aspect < kNarrowAspect ? kNarrowFieldOfView : kFieldOfView;
                KRX_LuckyWheel* wheel = pLuckyWheel.get();
                frameWheel(*cam, wheel ? wheel->spin.roomToGrow : 1);
                if (wheel) wheel->hangOverTheWheel();
            }
        }
        if (terrianObj && terrianObj->activeSelf()) terrianObj->setActive(false);
    } else {
        if (hero) {
            camera(hero->_MainCam, true);
            camera(hero->_LuckywheelCam, false);
        }
        if (terrianObj && !terrianObj->activeSelf()) terrianObj->setActive(true);
    }
}

// Resets the spin for the current screen size and spin count. Touches are then ignored until a new
// one begins, and tick(false) stops the audio source and sets its volume for the ticks to come.
void KRX_LuckyWheel::_InititalSetup() {
    spin.setup(eng::Screen::width(), eng::Screen::height(), spinsLeft());
    fingerDownSinceSetup_ = false;
    tick(false);
}

void KRX_LuckyWheel::shown() {
    if (!V::pHero || !lives()) return;
    if (homeButton) homeButton->sprite = KRX_Hero::bPauseButton ? BackImg : HomeImg;
    stopFlyIn();
    // Drops a delayed alert close left from an earlier visit, which could otherwise hide an alert
    // opened in this one.
    cancelInvoke();
    if (NotEnoughAlert) {
        widgets::setText(widgets::textBelow(*NotEnoughAlert, "Heading"), KRX_Constants::SpinsAvailable + " : 0");
        widgets::setText(widgets::textBelow(*NotEnoughAlert, "Description"), KRX_Constants::GetMore + "?");
        widgets::setText(widgets::textBelow(*NotEnoughAlert, "LaterBtn"), KRX_Constants::Later);
        widgets::setText(widgets::textBelow(*NotEnoughAlert, "StoreBtn"), KRX_Constants::StoreLableName);
    }
    refresh();
    show(NotEnoughAlert.get(), false);
}

void KRX_LuckyWheel::hidden() {
    // However the wheel was left, a paid spin still pays.
    settleSpin();
    cancelInvoke();
    stopFlyIn();
    show(NotEnoughAlert.get(), false);
    cameFromShop = false;
}

void KRX_LuckyWheel::handleTouch(float x, float y, eng::TouchPhase phase) {
    bool alert = widgets::shown(NotEnoughAlert.get());
    // The random draw is made just for the release of a finger, the phase that can launch a spin;
    // other phases pass 0.
    float draw = phase == eng::TouchPhase::Ended ? eng::Random::range(kSpinDrawMin, kSpinDrawMax) : 0.0f;
    switch (spin.handleTouch(x, y, phase, spinsLeft(), alert, eng::Time::time(), draw)) {
        case KRX_WheelSpin::TouchResult::NoSpins:
            show(NotEnoughAlert.get(), true);
            if (V::pAnim_NoSpin) V::pAnim_NoSpin->resetAllValues();
            break;
        case KRX_WheelSpin::TouchResult::SpinUsed:
            // The spin is taken off the count at launch, while its prize is paid when the wheel
            // stops or is settled early. The hero is not checked here because step() has done so
            // before passing touches on.
            V::pHero->decrease_LuckyWheel_SpinCount(1);
            break;
        default:
            break;
    }
}

// Advances the spin by one frame. step() gives a prize only when the wheel comes to rest on a
// segment, and that value is what triggers the flight and the payment.
void KRX_LuckyWheel::wheelRotationSpdDataSel() {
    std::optional<int> prize = spin.step(eng::Time::deltaTime());
    if (spin.tickDue) tick(true);
    if (prize) {
        // Clears the previous flight's curves before new ones are added. The comma keeps both
        // resets under the one hero check.
        if (V::pHero) V::pHero->fBezierGroupAnimTime = 0, V::pHero->pBezierAnimation_Group.clear();
        flyInPrize(*prize);
        payPrize(*prize);
    }
}

// Credits the prize at once, without waiting for any icons. The segment indexes the prize table
// unchecked, so pass only an index that came from `spin`.
void KRX_LuckyWheel::payPrize(int segment) {
    const WheelPrize& p = KRX_WheelSpin::prizes()[segment];
    switch (p.kind) {
        case WheelPrize::Lives:
            if (KRX_LifeCalc* l = lives()) l->forceAddLifeCount(p.value);
            break;
        case WheelPrize::Coins:
            balances::addCoins(p.value);
            break;
        case WheelPrize::Keys:
            balances::addKeys(p.value);
            break;
    }
}

// Purely visual: if the animation or the hero is missing it returns, and the caller still pays the
// prize.
void KRX_LuckyWheel::flyInPrize(int segment) {
    KRX_CollectionAnim* anim = pLuckyWheelAnim.get();
    if (!anim || !V::pHero) return;
    eng::Sprite* icon = nullptr;
    eng::Vec2 to, bend;
    switch (KRX_WheelSpin::prizes()[segment].kind) {
        case WheelPrize::Lives:
            icon = V::pHero->Life_Img, to = widgets::screenMiddle(heartRect.get());
            // With the lives icon at (200, 50), the path bends through (190, 150); for coins at
            // the same place it would be (210, 150).
            bend = to + kLivesBend;
            break;
        case WheelPrize::Coins:
            icon = V::pHero->Coin_Img, to = widgets::screenMiddle(coinRect.get());
            bend = to + kCoinsBend;
            break;
        case WheelPrize::Keys:
            icon = V::pHero->Key_Img, to = widgets::screenMiddle(keyRect.get());
            // Keys have no bend of their own: the bend point is the counter itself, so the path is
            // not pulled to one side.
            bend = to;
            break;
    }
    flyIcons(*anim, kPrizeFlight, widgets::screenMiddle(arrowRect.get()), bend, to, icon);
}

void KRX_LuckyWheel::stopFlyIn() {
    if (pLuckyWheelAnim) pLuckyWheelAnim->HideCanvas();
}

// Ends a running paid spin at once and pays it without the fly-in, as the screen is about to
// close. It does nothing when no paid spin is running, so each way out may call it.
void KRX_LuckyWheel::settleSpin() {
    if (!spin.spinPaidAndRunning()) return;
    if (std::optional<int> prize = spin.finishNow()) payPrize(*prize);
}

void KRX_LuckyWheel::tick(bool play) {
    KRX_Hero* hero = V::pHero;
    eng::AudioSource* source = hero ? hero->_AudioSource2.get() : nullptr;
    if (!source) return;
    // With sound off, a due tick falls through to the lines below, which stop the source.
    if (play && hero->soundOn()) {
        if (size_t(kTickSound) < hero->_AudioClips.size()) source->playOneShot(hero->_AudioClips[kTickSound]);
        return;
    }
    source->transform().setPosition(transform().position());
    source->loop = false;
    source->setVolume(kTickVolume);
    source->stop();
}

// Copies the model's state to the scene, and is called each frame. Its callers check V::pHero
// first; the branch without spins relies on that.
void KRX_LuckyWheel::refresh() {
    eng::Vec3 e = transform().localEulerAngles();
    transform().setLocalEulerAngles(eng::Vec3(e.x, e.y, spin.fWheel_RotationalAngle));
    if (KRX_LifeCalc* l = lives()) widgets::setText(LifeTxt, std::to_string(l->nCurLifeCount));
    widgets::setText(KeyTxt, std::to_string(KRX_Constants::nTotKeysCount));
    widgets::setText(CoinTxt, std::to_string(KRX_Constants::nTotNoOfCoins));
    bool left = spinsLeft();
    if (!left) {
        widgets::setText(SpinTime, V::pHero->getRemainingTimeFr_Spin_Adding());
        show(SpinCnt, false);
    } else {
        // A free spin may arrive while the alert is up, and the alert then closes by itself. It is
        // left alone while its animation plays, so that the slide out is not cut short.
        if (widgets::shown(NotEnoughAlert.get()) && !(alertAnim && alertAnim->isPlaying()))
            show(NotEnoughAlert.get(), false);
        show(SpinCnt, true);
        widgets::setText(SpinCnt, std::to_string(V::pHero->nLuckyWheel_SpinCount));
    }
    widgets::setText(RewardTxt, spin.LuckyOfffer);
    bool hand = spin.bHandAnim && !widgets::shown(NotEnoughAlert.get()) && left;
    show(HandTapAnim.get(), hand);
    int state = spin.nWheelRotationState;
    // One text line serves both hints: a swipe the wrong way and one that is too slow.
    show(WrongDirection, state == reverse || state == slow);
    widgets::setText(WrongDirection, state == reverse ? KRX_Constants::WrongDirection : KRX_Constants::Slow);
}

void KRX_LuckyWheel::step() {
    if (!V::pHero) return;
    if (!CanvasObj || CanvasObj->activeInHierarchy()) {
        for (int i = 0; i < eng::Input::touchCount(); ++i) {
            eng::Touch t = eng::Input::touch(i);
            if (t.phase == eng::TouchPhase::Began) fingerDownSinceSetup_ = true;
            // The y axis is flipped before the wheel sees it: on a screen 1920 high, y = 300
            // becomes 1620.
            if (fingerDownSinceSetup_) handleTouch(t.position.x, float(eng::Screen::height()) - t.position.y, t.phase);
        }
        // The back key takes the nearest thing first: the open alert, then the pause popup, then
        // the shop the player came from, then home.
        if (widgets::backReleased() && !widgets::shown(V::AchievementAlertCanvas.get())) {
            if (widgets::shown(NotEnoughAlert.get()))
                HS_CloseNotEnoughAlert(false);
            else if (KRX_Hero::bPauseButton)
                HS_GameScreen();
            else if (cameFromShop)
                HS_ShopBack(false);
            else
                HS_HomeBtn(false);
            // The handler may have switched the wheel off. The spin is settled by then, so nothing
            // is left to advance or draw.
            if (!object().activeInHierarchy()) return;
        }
    }
    if (V::bLuckyWheel) wheelRotationSpdDataSel();
    refresh();
}

// ---- buttons ----

bool KRX_LuckyWheel::backToSaveMeShop() {
    if (V::nScreenMode != Screen_NotEnoughKeys) return false;
    settleSpin();
    setLuckyWheelActive(false);
    V::LuckyWheel_Setup(false);
    show(V::ShopScreenCanvas.get(), true);
    return true;
}

void KRX_LuckyWheel::HS_HomeBtn(bool sound) {
    click(sound);
    if (backToSaveMeShop()) return;
    // A paused game goes back to its pause popup and not home. The click has already sounded, and
    // HS_GameScreen() plays none.
    if (KRX_Hero::bPauseButton) return HS_GameScreen();
    settleSpin();
    KRX_HostBridge::ShowAD("ShowHome");
    V::setScreenMode(Screen_HomeScreen);
    show(V::HomeScreenCanvas.get(), true);
    // The shop may have been opened from the map after a mission was quit: home then sets the chase's street
    // out again, as the shop's own way home does, or the chase button would start a run stuck on its start.
    if (cameFromShop) V::restoreChaseScene(V::pHero);
    V::LuckyWheel_Setup(false);
    setLuckyWheelActive(false);
}

void KRX_LuckyWheel::HS_GameScreen() {
    if (backToSaveMeShop()) return;
    settleSpin();
    V::setScreenMode(Screen_PauseScreen);
    show(V::PauseAlertCanvas.get(), true);
    V::LuckyWheel_Setup(false);
    setLuckyWheelActive(false);
}

void KRX_LuckyWheel::HS_ShopBack(bool sound) {
    click(sound);
    if (backToSaveMeShop()) return;
    settleSpin();
    V::setScreenMode(Screen_PurchaseScreen);
    V::LuckyWheel_Setup(false);
    setLuckyWheelActive(false);
    show(V::ShopScreenCanvas.get(), true);
}

// `notice` tells the host that the shop opens; `closeScene` also ends the wheel mode, except in a
// paused game, where the set-up stays in place.
void KRX_LuckyWheel::openShop(bool notice, bool closeScene) {
    if (notice) KRX_HostBridge::ShowAD("ShowShop");
    if (backToSaveMeShop()) return;
    settleSpin();
    if (closeScene && !KRX_Hero::bPauseButton) V::LuckyWheel_Setup(false);
    click();
    ShopScreenManager::setScrollValInTab(624, 624, 0, STORETAB);
    V::setScreenMode(Screen_PurchaseScreen);
    show(V::ShopScreenCanvas.get(), true);
    setLuckyWheelActive(false);
}

void KRX_LuckyWheel::SpinCountBtn() {
    openShop(true, true);
}

void KRX_LuckyWheel::HS_AlertStore() {
    show(NotEnoughAlert.get(), false);
    // The wheel stays set, so the shop's back button comes back here.
    openShop(false, false);
}

// Starts the slide out and hides the alert 1.1 seconds later. Until then it still counts as shown,
// which keeps the hint hand hidden.
void KRX_LuckyWheel::HS_CloseNotEnoughAlert(bool sound) {
    click(sound);
    if (alertAnim) alertAnim->play("AlertDisappearToRight");
    invoke("HS_closeAlertAfterTime", kAlertCloseDelay);
}

void KRX_LuckyWheel::HS_closeAlertAfterTime() {
    show(NotEnoughAlert.get(), false);
}
