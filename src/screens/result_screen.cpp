/*
 * Carries out the steps the chase and mission result screens share, working on the handles and
 * objects they pass in. Counters is bound by find, filled by show and switched by showOffer, while
 * coin totals and board states live in KRX_Constants and KRX_GameView.
 */
#include "screens/result_screen.h"

#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "core/sound_ids.h"
#include "economy/life_calc.h"
#include "screens/back_key.h"
#include "screens/screen_widgets.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

namespace screens::result {

namespace {

constexpr int kEnvironmentStop = 1;  // playEnvironmentSound action
constexpr float kEnvironmentVolume = 0.6f;

// The screens where the connect button's loading shows.
bool showsScoreBoards(int mode) {
    return mode == Screen_HomeScreen || mode == Screen_GameOverScreen || mode == Screen_MissionCompleted ||
           mode == Screen_Menu;
}

}  // namespace

// Can be const although it assigns: the members are references, so the handles being set belong to
// the screen.
void Counters::find(eng::Object& c) const {
    keys = &widget<eng::Text>(c, "KeyCnt/KeyTxt");
    lives = &widget<eng::Text>(c, "LifeCnt/LifeTxt");
    videoGroup = &child(c, "CoinCntWatchVideo");
    videoCoins = &widget<eng::Text>(c, "CoinCntWatchVideo/CoinTextWatchVideo");
    coinGroup = &child(c, "CoinCnt");
    coins = &widget<eng::Text>(c, "CoinCnt/CoinText");
}

// Both coin groups get the same number, so showOffer can switch between them without a refresh.
// Without a hero or its life counter, the lives text stays as it was.
void Counters::show() const {
    setText(keys, std::to_string(KRX_Constants::nTotKeysCount));
    KRX_Hero* h = KRX_GameView::pHero;
    if (h && h->pKRx_LifeCalc) setText(lives, std::to_string(h->pKRx_LifeCalc->nCurLifeCount));
    setText(videoCoins, std::to_string(KRX_Constants::nNoOfCollectedCoins));
    setText(coins, std::to_string(KRX_Constants::nNoOfCollectedCoins));
}

void Counters::showOffer(bool offered, bool coinsHidden) const {
    setShown(videoGroup, offered);
    setShown(coinGroup, !offered && !coinsHidden);
}

void drawByResultCamera(eng::Object& screen) {
    auto* canvas = screen.get<eng::Canvas>();
    // A canvas that already has a camera keeps it; only the distance is set again on each call.
    if (canvas && !canvas->camera && KRX_GameView::pOnGUI_3dObj_Camera) {
        canvas->mode = eng::CanvasMode::Camera;
        canvas->camera = KRX_GameView::pOnGUI_3dObj_Camera->get<eng::Camera>();
    }
    if (canvas) canvas->planeDistance = 1;
}

void playForest(KRX_Hero& hero) {
    hero.playEnvironmentSound(Sound_Forest, kEnvironmentStop, eng::Vec3(0), kEnvironmentVolume, false, false, 0, 0);
}

void payRunCoinsAgain(KRX_Hero* h) {
    auto* pref = KRX_Preference::getInstance();
    int stored = pref->_Get(KRX_Constants::playerPref_TotCoins, KRX_Constants::nTotNoOfCoins);
    // The sum starts from the stored total: 500 stored and 40 from the run give 540. The run's
    // count is not cleared, so each call pays it again and the caller must call once per reward.
    KRX_Constants::nTotNoOfCoins = stored + KRX_Constants::nNoOfCollectedCoins;
    pref->_Set(KRX_Constants::playerPref_TotCoins, KRX_Constants::nTotNoOfCoins);
    if (h && h->nCoinWatchVideoHandAnim == 0) {
        h->nCoinWatchVideoHandAnim = 1;
        pref->_Set(KRX_Constants::playerPref_CoinWatchvideo_HandAnim, 1);
    }
}

bool backKeyLeaves(eng::Object& screen, const eng::Ref<KRX_GameView>& gameView) {
    if (visible(KRX_GameView::AchievementAlertCanvas)) return false;
    // The no-internet alert and the rating prompt are drawn over the screen and take no key of their own: a
    // release meant for them closes them, as one for the screen would while they show.
    eng::Object* noInternet = KRX_GameView::NoInternetConnectionAlert.get();
    eng::Object* rateIt = KRX_GameView::RateItAlertCanvas.get();
    // The test stops at the first object that takes the key. Whichever took it, one press closes
    // at most one popup, the no-internet alert before the rating prompt, and the screen stays.
    bool taken = (visible(noInternet) && BackKey::takenBy(*noInternet)) ||
                 (visible(rateIt) && BackKey::takenBy(*rateIt)) || BackKey::takenBy(screen);
    if (!taken) return false;
    if (visible(noInternet)) {
        if (gameView) gameView->HS_CloseNoInternetAlert();
        return false;
    }
    if (visible(rateIt)) {
        setShown(rateIt, false);
        return false;
    }
    return true;
}

void connectToScores(KRX_Hero* h) {
    if (h && h->isConnectedInternet()) {
        h->bCanShowAdOnForeGround = false;
        // In other screen modes the boards keep their state, and going online only clears the ad
        // flag.
        if (showsScoreBoards(KRX_GameView::nScreenMode)) {
            KRX_GameView::nLeaderBoard_Chase_DispState = kBoardLoading;
            KRX_GameView::nLeaderBoard_Mission_DispState = kBoardLoading;
            KRX_GameView::fLoadingStrtTime = float(eng::Time::time());
        }
    } else {
        // Reached without a hero as well as without a connection.
        KRX_GameView::HS_ShowNoInternetAlert();
    }
    if (h) h->post_Analytics_Screen_Button_Datas("HomeScreen", "FConnect", true);
}

}  // namespace screens::result
