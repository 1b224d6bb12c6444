// The small popups and panel buttons the game view owns: the toast, the no-internet alert (never opened
// here), the social panel buttons, the menu's leaderboard and about buttons and the tap that ends the
// bring-back demonstration.

#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "core/sound_ids.h"
#include "ui/game_view.h"

namespace {

constexpr float kAlertCloseDelay = 1.1f;  // seconds: the closing clip, then the canvas hides
constexpr float kCreditsStartY = 440;     // design units

}  // namespace

void KRX_GameView::Start_Toast(const std::string& text) {
    // Without a canvas the call ends here, before Tst_Text is touched.
    if (!ToastCanvas) return;
    // A toast that is still showing is switched off first, so that switching it on is a real
    // change and the new text gets a full showing.
    if (ToastCanvas->activeSelf()) ToastCanvas->setActive(false);
    ToastCanvas->setActive(true);
    Tst_Text->text = text;
    Tst_Text->enabled = true;
}

std::string KRX_GameView::ReplaceWord(const std::string& line, const std::string& wordToReplace,
                                      const std::string& new_Word) {
    // An empty word would be found at every position without moving the search on, so the loop
    // below would not end.
    if (wordToReplace.empty()) return line;
    std::string out;
    size_t from = 0;
    // The search resumes behind each match in the original line, so inserted text is not searched
    // again: "a%b%" with "%" replaced by "xy" gives "axybxy".
    for (size_t at; (at = line.find(wordToReplace, from)) != std::string::npos; from = at + wordToReplace.size())
        out.append(line, from, at - from).append(new_Word);
    return out.append(line, from, std::string::npos);
}

void KRX_GameView::setNoInternetAlert() {
    if (!bNoInternetAlert) bNoInternetAlert = true;
}

void KRX_GameView::HS_ShowNoInternetAlert() {
    eng::info("no network available");
}

void KRX_GameView::HS_CloseNoInternetAlert() {
    // A press while a clip is still running is dropped, so one closing neither clicks twice nor
    // schedules the hiding twice.
    if (noInternetAnim && noInternetAnim->isPlaying()) return;
    pHero->playSound(Sound_ButtonClick, 1);
    if (noInternetAnim) noInternetAnim->play("AlertDisappearToRight");
    invoke("closeNoInternetAlertAfterTime", kAlertCloseDelay);
}

void KRX_GameView::closeNoInternetAlertAfterTime() {
    if (NoInternetConnectionAlert) NoInternetConnectionAlert->setActive(false);
}

void KRX_GameView::HS_FaceBookBtn() {
    pHero->playSound(Sound_ButtonClick, 1);
    if (!pHero->isConnectedInternet())
        setNoInternetAlert();
    else
        pHero->bCanShowAdOnForeGround = false;
}

void KRX_GameView::HS_MailBox() {
    pHero->playSound(Sound_ButtonClick, 1);
    if (pHero->isConnectedInternet())
        processAppReqDataHandling(true);
    else
        setNoInternetAlert();
}

void KRX_GameView::HS_SendLife() {
    pHero->playSound(Sound_ButtonClick, 1);
    if (!pHero->isConnectedInternet())
        setNoInternetAlert();
    else
        bHS_sendlife = true;
}

void KRX_GameView::HS_MenuLeaderBoardBtn() {
    pHero->playSound(Sound_ButtonClick, 1);
    bLeaderBoardbtnClick = true;
}

void KRX_GameView::HS_MenuAboutBtn() {
    pHero->playSound(Sound_ButtonClick, 1);
    bHS_about = true;
    // Each press puts the credits back at their starting height.
    fAbtTexY = kCreditsStartY;
}

void KRX_GameView::start_AchievementAlert(const std::string&) {}

void KRX_GameView::HS_BringBackDemoTapToCont() {
    // The text is bound disabled, so taps do nothing until it has been enabled and its whole
    // canvas is showing.
    if (!BBDemo_TapToContinueTxt || !BBDemo_TapToContinueTxt->object().activeInHierarchy() ||
        !BBDemo_TapToContinueTxt->enabled)
        return;
    pHero->playSound(Sound_ButtonClick, 1);
    GreyLayForDemo->enabled = false;
    BringBackDemoBlue->enabled = false;
    ArrowPicForDemo->enabled = false;
    bShowMissionTapToContinue = false;
    // Only the demonstration mission itself, outside the daily challenge, lifts the freeze; in
    // other cases just the overlay and its prompt flag are cleared.
    if (pHero->nGameMode == GMT_Missions && pHero->nMissionID == KRX_Constants::nBB_Demo_LevelID && !bDailyChallenge) {
        bBringBackDemoTapToContinueAlert = false;
        freezeGame(false);
    }
}
