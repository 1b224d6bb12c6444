// What the game does locally when the social network answers: sign-in and sign-out, friend lists,
// invitations, page likes, the first-mission sign-in offer and the nickname. This build has no social
// network, so only the game itself calls the friend-list refresh and the feed story; the other entries
// wait for a service that would call them.

#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "core/preference.h"
#include "economy/shop_screen.h"
#include "social/score_data.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

namespace {

using V = KRX_GameView;

KRX_Preference& prefs() {
    return *KRX_Preference::getInstance();
}

}  // namespace

void KRX_GameView::refreshFBListIfneeded() {}

void KRX_GameView::onFBInitCompleted() {}
void KRX_GameView::fbAppActivatedSucess() {}

void KRX_GameView::FBLoginCompleted() {
    dMailBoxisLoading = true;
    bProcessDeleteAppReqCall = false;
    mailBoxCloseBtnEvent();
    // The stored key outlives the session, so only the first sign-in raises the force flag. It
    // stays up until loadFBFriendsPicSucess passes it to both score posts and clears it.
    if (prefs()._Get(kFBLoginfirstTime, 0) == 0) {
        prefs()._Set(kFBLoginfirstTime, 1);
        bForcePostScoreInFbFirstLogin = true;
    }
    Start_Toast(KRX_Constants::Tst_ConnectedFB);
}

void KRX_GameView::FBLogoutCompleted() {
    isFbFriendListCompleted = false;
    // A zero time drops the record of the last update, as loadFBFriendsPicSucess also does once
    // the friends' pictures are in.
    fLeaderBoard_Chase_LastUpdatedTime = fLeaderBoard_Mission_LastUpdatedTime = 0;
    // Either list may not exist yet when the sign-out arrives.
    if (pKRX_ScrollData_GameOver_Topchase) pKRX_ScrollData_GameOver_Topchase->clear();
    if (pKRX_ScrollData_MC_FbGlobal) pKRX_ScrollData_MC_FbGlobal->clear();
    getScoreFromInternet(2);
    Start_Toast(KRX_Constants::Tst_LogoutSuccess);
}

void KRX_GameView::FBLoginFailed() {
    Start_Toast(KRX_Constants::Tst_LoginFailed);
    nLeaderBoard_Chase_DispState = nLeaderBoard_Mission_DispState = Success;
    if (bFirstMissionFbAlert) frstMissionFbalertCloseButEvents();
}

// Without a hero or a connection the offer closes at once. Otherwise nothing happens here and it
// stays open; a failed sign-in closes it through FBLoginFailed.
void KRX_GameView::frstMissionFbLoginEvent() {
    if (!pHero || !pHero->isConnectedInternet()) frstMissionFbalertCloseButEvents();
}

void KRX_GameView::frstMissionFbalertCloseButEvents() {
    bFirstMissionFbAlert = false;
    // Stored however the offer ends, whether it was closed by hand, offline or after a failed
    // sign-in.
    prefs()._Set(KRX_Constants::playerPref_firstMissionFbConnect, 1);
    if (nScreenMode == Screen_MapScreen) buttonClickPoint(1);
}

// Unlike getFBFriendsListCompleted, this also marks the friend list as complete, a mark that
// FBLogoutCompleted takes back.
void KRX_GameView::getfrndListCompleted() {
    listSendLife.clear();
    isFbFriendListCompleted = true;
}

void KRX_GameView::getFBFriendsListCompleted() {
    listSendLife.clear();
}

void KRX_GameView::getFBFriendsListEmpty() {}
void KRX_GameView::loadFBFriendsPicFailed() {}
void KRX_GameView::ProPicDownloadSuccess() {}
void KRX_GameView::ProPicDownloadFailed() {}
void KRX_GameView::setFBPicDataRef() {}
void KRX_GameView::getUrlDataReceivedSucess(int) {}
void KRX_GameView::AppInviteFailed(const std::string&) {}

void KRX_GameView::loadFBFriendsPicSucess() {
    fLoadingStrtTime = float(eng::Time::time());
    fLeaderBoard_Chase_LastUpdatedTime = fLeaderBoard_Mission_LastUpdatedTime = 0;
    if (pHero) {
        // The chase high score goes out under mission 0, the mission total under the hero's
        // current mission.
        postScoreURL(0, pHero->nHigh_Score_Chase, 0, bForcePostScoreInFbFirstLogin);
        postScoreURL(pHero->nMissionID, pHero->nTotScore_Mission, 1, bForcePostScoreInFbFirstLogin);
    }
    // Cleared only after both posts have read it, so one first sign-in forces one round of posts.
    bForcePostScoreInFbFirstLogin = false;
}

void KRX_GameView::AppInviteSucess(const std::string&) {
    mailBoxCloseBtnEvent();
}

void KRX_GameView::likePageOpened(bool islikeOpened) {
    if (!islikeOpened) return;
    // The canvas may be null or lack the manager; the like is still recorded below.
    if (ShopScreenManager* shop = ShopScreenCanvas ? ShopScreenCanvas->get<ShopScreenManager>() : nullptr)
        shop->showLikePage();
    bHS_like = true;
}

// An empty name does nothing and leaves the prompt open. A missing kGetNickName key means a first
// naming, which also marks the nickname as available; a later one only replaces the stored name.
void KRX_GameView::nickNameOkEvent() {
    const bool named = !strNickName.empty();
    if (named && !eng::Prefs::hasKey(kGetNickName)) {
        // A first name given outside the settings leads on to the mission map; given in the
        // settings, it leaves mode and screen alone.
        if (!bHS_settings && pHero) {
            pHero->nGameMode = GMT_Missions;
            setScreenMode(Screen_MapScreen);
        }
        bShowNickName = false;
        prefs()._Set(kNickNameAvailable, 1);
        eng::Prefs::setString(kGetNickName, strNickName);
        if (pHero) pHero->post_Analytics_Screen_Button_Datas("NickNameSuccess", "", false);
    } else if (named) {
        eng::Prefs::setString(kGetNickName, strNickName);
        strNickName = eng::Prefs::getString(kGetNickName, "Player");
        bShowNickName = false;
    }
}
