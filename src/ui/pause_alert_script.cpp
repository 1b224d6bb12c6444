/*
 * Handles the pause popup's buttons and Back, and decides how a paused run ends. Quit either opens
 * the confirmation, when a life may be at stake, or goes straight to leaveRun without a charge;
 * QuitOk goes through the same leaveRun with one. A daily challenge leaves by its own path inside
 * Quit. While the confirmation is up, Resume and Quit do nothing.
 */
#include "ui/pause_alert_script.h"

#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "economy/shop_screen.h"
#include "run/run_freeze.h"
#include "ui/game_view.h"
#include "ui/popup_parts.h"
#include "ui/screen_modes.h"

namespace {

constexpr int kFirstCostlyMission = 10;  // mission index from 0
// Compared with "greater than": a count of 4 is still free, 5 may cost a life.
constexpr int kFreeChaseAttempts = 4;
constexpr float kCancelClipSeconds = 1.0f;
constexpr int kBoostPurchaseType = 2;
constexpr float kBoostTabScrollFrom = 299;  // design units: the tab rolls up into place
constexpr float kBoostTabScrollSeconds = 0.6f;

using GV = KRX_GameView;

bool playing(const eng::Ref<eng::ClipAnimation>& a) {
    return a && a->isPlaying();
}

}  // namespace

void PauseAlertScript::describe(eng::Describer<PauseAlertScript>& d) {
    d.method("Resume", &PauseAlertScript::Resume)
        .method("Boost", &PauseAlertScript::Boost)
        .method("Quit", &PauseAlertScript::Quit)
        .method("QuitOk", &PauseAlertScript::QuitOk)
        .method("QuitCancel", &PauseAlertScript::QuitCancel)
        .method("closeQuitCancelAfterTIme", &PauseAlertScript::closeQuitCancelAfterTIme)
        .method("HS_BackBtnEvent", &PauseAlertScript::HS_BackBtnEvent);
}

void PauseAlertScript::created() {
    eng::Object& root = object();
    eng::Object* parent = popup::findNamed(root, "ParentObj");
    // Both clips are static, so isAnimFinished works without an instance; a second popup created
    // later would replace them for both.
    PauseAlertAnim = parent ? parent->get<eng::ClipAnimation>() : nullptr;
    confirm = popup::findNamed(root, "ConfirmQuit");
    AbortAlertAnim = confirm ? confirm->get<eng::ClipAnimation>() : nullptr;
    titleTxt = popup::textNamed(root, "PauseTitleTxt");
    quitTxt = popup::textNamed(root, "QuitTxt");
    boostTxt = popup::textNamed(root, "BoostTxt");
    resumeTxt = popup::textNamed(root, "ResumeTxt");
    okTxt = popup::textNamed(root, "OkTxt");
    cancelTxt = popup::textNamed(root, "CancelTxt");
}

void PauseAlertScript::shown() {
    popup::setText(quitTxt, KRX_Constants::Quit);
    popup::setText(boostTxt, KRX_Constants::BoostLableName);
    popup::setText(resumeTxt, KRX_Constants::Resume);
    popup::setText(okTxt, KRX_Constants::OK);
    popup::setText(titleTxt, KRX_Constants::Paused);
    popup::setText(cancelTxt, KRX_Constants::Cancel);
    // QuitOk closes the popup with the confirmation still active, so it is put away here before
    // the next pause.
    popup::setActive(confirm, false);
}

bool PauseAlertScript::isAnimFinished() {
    return !playing(PauseAlertAnim);
}

bool PauseAlertScript::confirmShown() const {
    return popup::isShown(confirm);
}

void PauseAlertScript::step() {
    // Back closes the topmost layer first: the confirmation, then the shop, and only then the
    // pause itself.
    if (playing(PauseAlertAnim) || !popup::backReleased(object())) return;
    if (confirmShown()) {
        // The confirmation stays active during its exit clip; without this test another Back would
        // restart the clip and queue a second close.
        if (!playing(AbortAlertAnim)) QuitCancel(false);
    } else if (popup::isShown(GV::ShopScreenCanvas)) {
        GV::ShopScreenCanvas->setActive(false);
    } else {
        Resume(false);
    }
}

void PauseAlertScript::Resume(bool sound) {
    if (confirmShown()) return;
    if (sound) popup::click();
    GV::ResumeButtonEvents();
}

void PauseAlertScript::Boost() {
    // The pause flag stays up, which is what brings the shop's Back to this popup.
    object().setActive(false);
    popup::click();
    ShopScreenManager::currentTab = BOOSTTAB;
    ShopScreenManager::setScrollValInTab(kBoostTabScrollFrom, 0, kBoostTabScrollSeconds, BOOSTTAB);
    popup::setActive(GV::ShopScreenCanvas, true);
    GV::setScreenMode(Screen_PurchaseScreen);
    GV::nPurchaseType = kBoostPurchaseType;
    if (GV::pHero) GV::pHero->post_Analytics_Screen_Button_Datas("Pause", "Boost", true);
}

// Both tests must pass. With a start at 100 and a pause at 130, played is 30 seconds; mission 9 is
// free even so, while mission 10 may cost a life if 30 is above the minimum. Exactly the minimum
// is still free.
bool PauseAlertScript::quitMayCostALife(int gameMode, int missionId, int chaseAttempts, double runStart,
                                        float pauseStart) {
    const double played = pauseStart - runStart;  // up to the pause, which is not play
    if (gameMode == GMT_Missions)
        return missionId >= kFirstCostlyMission && played > KRX_Constants::LIFE_DECREASE_MIN_TIME;
    return chaseAttempts > kFreeChaseAttempts && played > KRX_Constants::LIFE_DECREASE_MIN_TIME;
}

// Quitting moves none of the run's clocks: should the player cancel and resume, the count-down's end
// still moves every clock by the whole pause.
void PauseAlertScript::Quit() {
    if (confirmShown() || playing(AbortAlertAnim)) return;
    KRX_Hero* hero = GV::pHero;
    if (!hero) return;
    popup::click();
    if (hero->nGameMode == GMT_Missions) hero->nLastLoadedLevel = 0;
    if (GV::bDailyChallenge) {
        // The run is over here too: a pause flag left up would send the shop's Back to this popup.
        KRX_Hero::bPauseButton = KRX_Hero::bStrtButton = false;
        run_freeze::dropRunClips(*hero);
        object().setActive(false);
        // The order matters: this call shows the home canvas, sets the home mode and clears
        // bDailyChallenge, so the lines after it hide that canvas and set the daily challenge
        // screen.
        GV::homeScreenButtonEvents();
        popup::setActive(GV::HomeScreenCanvas, false);
        GV::setScreenMode(Screen_DailyChallenge);
        return;
    }
    // Each mode keeps its own start time; the wrong one would measure a different run.
    const double runStart = hero->nGameMode == GMT_Missions ? hero->dMissionStrtTime : hero->dChaseModeStrtTime;
    if (quitMayCostALife(hero->nGameMode, hero->nMissionID, hero->nChaseTotAttemps, runStart,
                         KRX_Constants::fPauseScreenStrtTime)) {
        GV::bAbortAlert = true;
        popup::setActive(confirm, true);
        return;
    }
    leaveRun(false);
}

// Confirmed: the abandoned run is charged (a chase attempt, and a life under the same rules).
void PauseAlertScript::QuitOk() {
    if (!GV::pHero) return;
    popup::click();
    leaveRun(true);
}

// Needs a hero, which both callers have checked. Missions return to the map; a chase goes home,
// where the chase scene is restored.
void PauseAlertScript::leaveRun(bool charged) {
    KRX_Hero::bPauseButton = KRX_Hero::bStrtButton = false;
    run_freeze::dropRunClips(*GV::pHero);
    object().setActive(false);
    if (charged) GV::pHero->canDecrease_Life();
    if (GV::pHero->nGameMode == GMT_Missions)
        GV::setScreenMode(Screen_MapScreen);
    else
        GV::homeScreenButtonEvents();
}

void PauseAlertScript::QuitCancel(bool sound) {
    if (sound) popup::click();
    if (AbortAlertAnim) AbortAlertAnim->play("AlertDisappearToRight");
    // The confirmation stays active until this call comes, so Resume and Quit remain blocked for
    // that second. The string must match the name registered in describe, odd capital included.
    invoke("closeQuitCancelAfterTIme", kCancelClipSeconds);
}

void PauseAlertScript::closeQuitCancelAfterTIme() {
    popup::setActive(confirm, false);
}

ENG_REGISTER(PauseAlertScript)
