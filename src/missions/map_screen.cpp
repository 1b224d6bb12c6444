/*
 * Connects the mission map to the rest of the game: taps on level buttons, the sequence that leads
 * to the next level, and the canvas with its counters, shop buttons and Back. Both ways into a
 * level end in mission_ButtonEvents, which takes the level counted from 0, while the map's buttons
 * count from 1. bMapButtonAnim is the lock they share: Msn_NextBtnEvent sets it,
 * loadMapNextLevelAnim clears it as its last act, and in between taps, Back and the shop do
 * nothing.
 */
#include "missions/map_screen.h"

#include "core/constants.h"
#include "core/hero.h"
#include "economy/life_calc.h"
#include "economy/shop_screen.h"
#include "missions/map_api.h"
#include "screens/shortcut_buttons.h"
#include "streets/path_info.h"
#include "ui/coroutiner.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

namespace {

constexpr int kMapMode = Screen_MapScreen;
constexpr int kDailyChallengeMode = Screen_DailyChallenge;
constexpr int kShopMode = Screen_PurchaseScreen;
constexpr int kFreeLevels = 10;  // map levels 1 to 10 need no life
constexpr int kSoundBallBounce = 31;
constexpr int kSoundButtonClick = 6;
constexpr float kMusicFadeEvery = 0.1f;  // seconds between the music fade's steps
constexpr float kDropAndPulse = 1.65f;   // the first phase of the next-level sequence, seconds
constexpr float kGlowBeforeStart = 0.3f;

bool isShown(const eng::Ref<eng::Object>& canvas) {
    return canvas && canvas->activeInHierarchy();
}

void hide(const eng::Ref<eng::Object>& canvas) {
    if (canvas) canvas->setActive(false);
}

void fadeMusicOut() {
    if (KRX_Hero* hero = KRX_GameView::pHero) hero->invokeRepeating("StopMusicWithFade", 0, kMusicFadeEvery);
}

void sound(int effect, float volume) {
    if (KRX_Hero* hero = KRX_GameView::pHero) hero->playSound(effect, volume);
}

bool noLifeLeft() {
    return !KRX_GameView::canPlayGameUsingLife();
}

// Runs beside loadMapNextLevelAnim, which waits the full fMapBtnAnimTimeInter from the same
// moment, so the glow, the scaling and the bounce come 0.3 seconds before the level starts.
eng::Routine animScaleButton(int i) {
    co_await eng::wait(KRX_GameView::fMapBtnAnimTimeInter - kGlowBeforeStart);
    // Looked up only after the wait, because the map may have gone while the routine slept.
    if (MapAPI* map = KRX_GameView::pMapObj) {
        map->setGlowAnim(i);
        map->animMapButtonScale(i);
    }
    sound(kSoundBallBounce, 0.5f);
}

eng::Routine loadMapNextLevelAnim(int i) {
    KRX_GameView::bStartAnimMapBtn = true;
    if (MapAPI* map = KRX_GameView::pMapObj) map->setObject(i);
    co_await eng::wait(kDropAndPulse);
    KRX_GameView::bStartAnimMapBtn = false;
    Coroutiner::StartCoroutine(animScaleButton(i));
    co_await eng::wait(KRX_GameView::fMapBtnAnimTimeInter);
    fadeMusicOut();
    KRX_GameView::mission_ButtonEvents(i);
    if (MapAPI* map = KRX_GameView::pMapObj) map->destroyMapBtnObjs();
    // Released last, so that taps, Back and the shop stay shut until the level has been started
    // and the buttons removed.
    KRX_GameView::bMapButtonAnim = false;
}

}  // namespace

// ---- the game view's map glue ----

void KRX_GameView::ButtonTouchChecking() {
    if (bMapButtonAnim || nScreenMode != kMapMode) return;
    if (isShown(NoMoreLivesCanvas) || isShown(AskFriendsCanvas) || !pMapObj) return;
    pMapObj->mapButtonEventChecking(pTouchPositon, pTouchPhase, [](int n) { buttonClickPoint(n); });
}

void KRX_GameView::buttonClickPoint(int n) {
    sound(kSoundBallBounce, 0.5f);
    bDailyChallenge = false;
    // Here n counts from 1, so level 10 passes without a life and level 11 is the first to need
    // one.
    if (n > kFreeLevels && noLifeLeft()) {
        NoMoLiveAlertScreen();
        return;
    }
    KRX_Hero* hero = pHero;
    if (hero && hero->nLastLoadedLevel > kFreeLevels && n == hero->nLastLoadedLevel) {
        // A level that was set up and never ended is skipped rather than started again.
        if (pMapObj && n == pMapObj->getUnlockedLevel()) pMapObj->levUnlockPoints(n);
        mapBackButtonEvents();
        // Cleared so that the next tap on this level starts it; left set, it would make that tap
        // skip the level again.
        hero->nLastLoadedLevel = 0;
        return;
    }
    mission_ButtonEvents(n - 1);
    if (pMapObj) pMapObj->destroyMapBtnObjs();
    fadeMusicOut();
}

void KRX_GameView::mapBackButtonEvents() {
    if (bMapButtonAnim) return;
    hide(MapScreenCanvas);
    if (pMapObj) pMapObj->destroyMapBtnObjs();
    homeScreenButtonEvents();
}

void KRX_GameView::loadMapButtons() {
    if (pMapObj) pMapObj->placeLevelObjects1();
    if (pHero && pHero->PlayerObj) pHero->PlayerObj->DestroyAllTypesofObjects(false);
}

void KRX_GameView::Msn_NextBtnEvent() {
    if (bDailyChallenge) {
        if (pHero) pHero->Chase_RobbScene_DataSel();
        setScreenMode(kDailyChallengeMode);
        return;
    }
    const int next = pHero ? pHero->nMissionID + 1 : 0;
    // next counts from 0: after level 10, nMissionID is 9 and next is 10, which is level 11. So >=
    // here draws the same line as > in buttonClickPoint.
    if (next >= kFreeLevels && noLifeLeft()) {
        NoMoLiveAlertScreen();
        return;
    }
    // Set before the screen changes, so that the map takes no tap between its appearing and the
    // end of the sequence.
    bMapButtonAnim = true;
    setScreenMode(kMapMode);
    Coroutiner::StartCoroutine(loadMapNextLevelAnim(next));
}

// ---- the map canvas ----

ENG_REGISTER(MapScreenManager)

void MapScreenManager::describe(eng::Describer<MapScreenManager>& d) {
    d.method("HS_KeyAdd", &MapScreenManager::HS_KeyAdd);
    d.method("HS_CoinAdd", &MapScreenManager::HS_CoinAdd);
    d.method("HS_AddLife", &MapScreenManager::HS_AddLife);
    // The name is bound to backButton, which needs no argument and asks for the click sound; the
    // back key calls mapBackButtonEvents directly, without it.
    d.method("mapBackButtonEvents", &MapScreenManager::backButton);
}

void MapScreenManager::created() {
    if (eng::Object* player = eng::Object::findWithTag("Player")) gameViewObj = player->get<KRX_GameView>();
    // Gives null for a missing child or a child without a text; refreshCounters then skips that
    // counter.
    auto text = [&](const char* path) -> eng::Text* {
        eng::Transform* t = transform().find(path);
        return t ? t->object().get<eng::Text>() : nullptr;
    };
    keyCount = text("HS_KeyCount");
    coinCount = text("HS_CoinCount");
    lifeCount = text("LifeIcon/LifeCount");
}

void MapScreenManager::shown() {
    refreshCounters();
}

void MapScreenManager::refreshCounters() {
    if (keyCount) keyCount->text = std::to_string(KRX_Constants::nTotKeysCount);
    if (coinCount) coinCount->text = std::to_string(KRX_Constants::nTotNoOfCoins);
    KRX_Hero* hero = KRX_GameView::pHero;
    if (lifeCount && hero && hero->pKRx_LifeCalc)
        lifeCount->text = std::to_string(hero->pKRx_LifeCalc->getCurrentLifeCount());
}

void MapScreenManager::step() {
    refreshCounters();
    if (!eng::Input::keyUp(eng::Key::Back)) return;
    // While one of these three is up, the key does nothing here and the map stays open.
    if (isShown(KRX_GameView::AchievementAlertCanvas) || isShown(KRX_GameView::NoMoreLivesCanvas) ||
        isShown(KRX_GameView::AskFriendsCanvas))
        return;
    // This alert takes the key press as its own close, so leaving the map needs a second press.
    if (isShown(KRX_GameView::NoInternetConnectionAlert)) {
        if (gameViewObj) gameViewObj->HS_CloseNoInternetAlert();
        return;
    }
    mapBackButtonEvents(false);
}

void MapScreenManager::mapBackButtonEvents(bool withSound) {
    if (KRX_GameView::bMapButtonAnim) return;
    if (withSound) sound(kSoundButtonClick, 1);
    hide(KRX_GameView::MapScreenCanvas);
    if (KRX_GameView::pMapObj) KRX_GameView::pMapObj->destroyMapBtnObjs();
    KRX_GameView::homeScreenButtonEvents();
}

void MapScreenManager::openShop(bool scrollTab, float scrollTo) {
    if (KRX_GameView::bMapButtonAnim) return;
    KRX_GameView::sendHostNotice("ShowShop");
    sound(kSoundButtonClick, 1);
    if (scrollTab) {
        // The shop's first tab scrolls in to the keys (or to the top, for coins) when opened from a counter.
        screens::shortcuts::scrollShopTo(screens::shortcuts::kStoreScrollFrom, scrollTo, STORETAB);
    }
    KRX_GameView::setScreenMode(kShopMode);
    // Only the canvas is hidden; unlike Back, this path leaves the map's buttons in place.
    hide(KRX_GameView::MapScreenCanvas);
    if (KRX_GameView::ShopScreenCanvas) KRX_GameView::ShopScreenCanvas->setActive(true);
}

void MapScreenManager::HS_KeyAdd() {
    openShop(true, screens::shortcuts::kKeyPacksAt);
}

void MapScreenManager::HS_CoinAdd() {
    openShop(true, screens::shortcuts::kCoinPacksAt);
}

void MapScreenManager::HS_AddLife() {
    // With scrollTab false the 0 is not used, and the shop's tab is not scrolled.
    openShop(false, 0);
}
