/*
 * Keeps the rate-it prompt's state in preferences and moves it between the star, rate-now and
 * feedback windows. A won mission enters at canShowRateItAlert, which counts and raises the prompt
 * through OnShowEvent and InitAskRateit; a forced show skips the counting. Clicks in the older
 * window come back through OnButtonClick, where a star starts a coroutine that picks the next
 * window. Paths through setRateitFinished store a flag that blocks both ways of raising the prompt
 * again.
 */
#include "social/rate_it.h"

#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "economy/economy_settings.h"
#include "ui/coroutiner.h"
#include "ui/game_view.h"
#include "ui/ui_common_func.h"

namespace {

constexpr int kFirstAskedMission = 6;
constexpr int kSecondAskedMission = 10;
constexpr int kFewShows = 3;          // up to this many shows the wait is short
constexpr float kShortWait = 172800;  // 2 days, seconds
constexpr float kLongWait = 604800;   // 7 days, seconds

KRX_Preference& prefs() {
    return *KRX_Preference::getInstance();
}

// The older window's buttons: ids, pictures and design rectangles (x, y, width, height, 320 x 480).
enum OlderButton { kClose = 0, kRateNow = 1, kSend = 2, kFirstStar = 3 };
constexpr const char* kSelectPicture = "Images/UI/Btn_select";
constexpr float kStarX[5] = {65, 105, 145, 185, 225};
constexpr float kStarY = 242, kStarSide = 30;
constexpr float kFiveStarPause = 1;               // seconds more before the rate-now window
constexpr float kMessageFontShare = 11.0f / 320;  // of the screen width

eng::Rect designRect(float x, float y, float w, float h) {
    using U = KRX_UIcommonFunc;
    return {U::ScaleX(x), U::ScaleY(y), U::ScaleX(w), U::ScaleY(h)};
}

// The listener is held as a plain pointer and must outlive the button. KRX_RateIt passes itself
// and owns the buttons, so they end together.
std::unique_ptr<KRX_Button> olderButton(const char* picture, int id, eng::Rect r, ButtonClickListner* listener) {
    auto b = std::make_unique<KRX_Button>(eng::Resources::texture(picture), id, r.x, r.y, r.width, r.height);
    b->setListener(listener);
    return b;
}

// The older window's star choice: the stars fill, lock for a moment, and then lead on. It reads the
// prompt afresh after each wait, since a new start may have replaced it.
eng::Routine starDelay(int stars) {
    auto prompt = [] { return KRX_GameView::pRateit; };
    if (!prompt()) co_return;
    for (int i = 0; i < stars; ++i)
        prompt()->btnStars[size_t(i)]->changeButtonTexture(eng::Resources::texture(KRX_Constants::_StarImg));
    // Five stars wait twice, 1 + 1 = 2 seconds with the default starWaitingTime; fewer stars wait
    // only the 1 second of the lock.
    if (stars == 5) co_await eng::wait(kFiveStarPause);
    if (!prompt()) co_return;
    // While this is false, ButtonBounceChecking passes no touches to the stars.
    prompt()->bEnableStars = false;
    co_await eng::wait(prompt()->starWaitingTime);
    KRX_RateIt* p = prompt();
    if (!p) co_return;
    p->bEnableStars = true;
    if (stars == 5) {
        p->nRateAlertWindow = RWT_RateNow;
    } else if (stars == 4) {
        p->bThankFeedBack = p->bThankFeedback_Close = true;
        p->fThankFeedback_StrtTime = float(eng::Time::time());
        if (KRX_GameView::pHero) KRX_GameView::pHero->post_Analytics_RateIt("star_4");
    } else {
        p->nRateAlertWindow = RWT_Feedback;
        p->strMessage = " ";
    }
}

}  // namespace

// These strings are the names the values are saved under. Changing one makes an existing player's
// value read as its default, so a finished prompt could ask again.
KRX_RateIt::KRX_RateIt()
    : PREF_RateIt_Finished("juairunvm4tnbjaseb"),
      PREF_LastShownTime("vukodhvo84t94ubf"),
      PREF_ShownCount("gre9jg0asndkmokpo9jgr"),
      PREF_On10thMissionFirstTime("sdnfjcbpiw7ef737rjngl"),
      PREF_On6thMissionFirstTime("nbmhkjyitiiriiiiiiiqqqq") {
    subjTxt = gameName + " feedback ";
    toSupportMail = economy_settings::kSupportAddress;
    lastRateItShowTime = prefs()._Get(PREF_LastShownTime, 0.0f);
    nRateItShownCount = prefs()._Get(PREF_ShownCount, 0);
    nRateItFinished = prefs()._Get(PREF_RateIt_Finished, 0);
    // A stored 0 means the mission's one-off ask is still open; canShowRateItAlert turns it to 1.
    // Keys already present are left alone, so a restart does not reopen the ask.
    for (const std::string& key : {PREF_On10thMissionFirstTime, PREF_On6thMissionFirstTime})
        if (!prefs()._isKey_AlreadyPresent(key)) prefs()._Set(key, 0);
    buildOlderWindow();
}

void KRX_RateIt::buildOlderWindow() {
    btnClose = olderButton(KRX_Constants::_CloseRect, kClose, designRect(260, 100, 36, 36), this);
    btnRateNow = olderButton(kSelectPicture, kRateNow, designRect(115, 290, 90, 38), this);
    btnSend = olderButton(kSelectPicture, kSend, designRect(120, 310, 70, 32), this);
    // The stars take ids 3 to 7, so OnButtonClick recovers the choice as id - kFirstStar + 1: id 5
    // means three stars.
    for (size_t i = 0; i < btnStars.size(); ++i)
        btnStars[i] = olderButton(KRX_Constants::_Star_Empty, kFirstStar + int(i),
                                  designRect(kStarX[i], kStarY, kStarSide, kStarSide), this);
    msgRect = designRect(65, 204, 180, 90);
    starBgRect = designRect(40, 170, 240, 130);
    rateNowBgRect = designRect(30, 110, 260, 230);
    nMessageFontSize = int(float(eng::Screen::width()) * kMessageFontShare);
}

// The close button listens in whichever window is current; the others listen only in their own, so
// a hidden button cannot take a touch.
void KRX_RateIt::ButtonBounceChecking(float x, float y, eng::TouchPhase phase) {
    btnClose->checkBounce(x, y, phase);
    if (nRateAlertWindow == RWT_Feedback) btnSend->checkBounce(x, y, phase);
    if (nRateAlertWindow == RWT_RateNow) btnRateNow->checkBounce(x, y, phase);
    if (nRateAlertWindow == RWT_AskRateIt && bEnableStars)
        for (auto& star : btnStars) star->checkBounce(x, y, phase);
}

void KRX_RateIt::OnButtonClick(KRX_Button& button) {
    const int id = button.getID();
    if (id == kClose) {
        setCloseButEvents(true);
    } else if (id == kRateNow) {
        RateitNow();
        setRateitFinished();
    } else if (id == kSend) {
        setRateitFinished();
    } else if (id >= kFirstStar && id < kFirstStar + int(btnStars.size())) {
        Coroutiner::StartCoroutine(starDelay(id - kFirstStar + 1));
    }
}

void KRX_RateIt::drawRect(const eng::Rect& rect, eng::Color colour) {
    // One white pixel, made on the first call and kept, is stretched over the rectangle and
    // tinted.
    static const std::unique_ptr<eng::Texture> white = eng::Texture::fromPixels(1, 1, {255, 255, 255, 255});
    eng::Gui::drawTexture(rect, white.get(), colour);
}

// The float result is coarse: past 134217728 seconds neighbouring values lie at least 16 seconds
// apart. That is small beside waits of days, but too rough for short intervals.
float KRX_RateIt::currentTimeInSeconds() {
    return float(eng::Platform::utcNow() - kEpochUtc);
}

// Missions 6 and 10 each ask once without regard to the wait. Otherwise at least one counted show
// must have happened: after shows 1 to 3 the wait is 2 days, after shows 4 to 6 it is 7 days, and
// after the seventh nothing more is asked here.
void KRX_RateIt::canShowRateItAlert(int missionIDx) {
    if (nRateItShownCount >= nTotRateItAlertCount || nRateItFinished != 0) return;
    if (missionIDx == kSecondAskedMission || missionIDx == kFirstAskedMission) {
        const std::string& key =
            missionIDx == kSecondAskedMission ? PREF_On10thMissionFirstTime : PREF_On6thMissionFirstTime;
        // Once the key holds 1, winning the same mission again falls through to the timed rule
        // below.
        if (prefs()._Get(key, 0) == 0) {
            OnShowEvent();
            prefs()._Set(key, 1);
            return;
        }
    }
    if (nRateItShownCount < 1) return;
    // A clock set back before the last show makes the wait negative: nothing is asked.
    const float elapsed = float(int64_t(currentTimeInSeconds() - lastRateItShowTime));
    const float wait = nRateItShownCount <= kFewShows ? kShortWait : kLongWait;
    if (elapsed >= wait) OnShowEvent();
}

// The time and count are saved before the prompt is raised, so a show the player ignores still
// counts towards the limit and restarts the wait.
void KRX_RateIt::OnShowEvent() {
    lastRateItShowTime = currentTimeInSeconds();
    prefs()._Set(PREF_LastShownTime, lastRateItShowTime);
    nRateItShownCount += 1;
    prefs()._Set(PREF_ShownCount, nRateItShownCount);
    InitAskRateit();
}

void KRX_RateIt::InitAskRateit() {
    nRateAlertWindow = RWT_AskRateIt;
    bShowRateItAlert = true;
    if (KRX_GameView::RateItAlertCanvas) KRX_GameView::RateItAlertCanvas->setActive(true);
    if (KRX_Hero* hero = KRX_GameView::pHero) {
        hero->post_Analytics_Popup("RateIt");
        hero->post_Analytics_RateIt("AskRateIt");
    }
}

void KRX_RateIt::ForceShowRateitAlert() {
    if (nRateItFinished == 0) InitAskRateit();
}

// Closing from the rate-now or feedback window clears bShowRateItAlert at once. From the star
// window it stays set, and the later call with false clears it.
void KRX_RateIt::setCloseButEvents(bool bcloseButton) {
    // Four stars in the older window count as done once the next run starts.
    if (!bcloseButton && bThankFeedBack) setRateitFinished();
    // Closed from the star window, the prompt stays raised until the next run starts.
    if (bcloseButton && nRateAlertWindow == RWT_AskRateIt) return;
    bShowRateItAlert = false;
    nRateAlertWindow = RWT_None;
}

void KRX_RateIt::setRateitFinished() {
    nRateItFinished = 1;
    prefs()._Set(PREF_RateIt_Finished, nRateItFinished);
    bShowRateItAlert = false;
    nRateAlertWindow = RWT_None;
    bThankFeedBack = false;
}

void KRX_RateIt::RateitNow() {
    KRX_Hero* hero = KRX_GameView::pHero;
    if (hero) hero->bCanShowAdOnForeGround = false;
    // An empty address opens nothing, yet the event below is still posted.
    if (*economy_settings::kStorePageAddress) eng::Platform::openUrl(economy_settings::kStorePageAddress);
    if (hero) hero->post_Analytics_RateIt("PlayStore");
}
