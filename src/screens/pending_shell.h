/*
 * Holds one program-wide handle per canvas, so that a screen can test or switch another screen's
 * canvas without owning it, beside the handlers the screens call. A handle may be empty;
 * screens::visible and screens::setShown accept that.
 */
#pragma once
// TEMPORARY (not for main): the shell's canvas references and handlers the screens call, until the shell
// lands them.

#include <string>

#include "engine/engine.h"

struct GameViewPendingShell {
    static inline eng::Ref<eng::Object> HomeScreenCanvas, MenuScreenCanvas, SettingsCanvas, EditNickNameCanvas,
        AllShareAlert, LeaderBoardCanvasAlert, NoMoreLivesCanvas, StartupAlertCanvas, AskFriendsCanvas, SendLifeCanvas,
        MailBoxCanvas, AchievementAlertCanvas, NoInternetConnectionAlert, MoreGamesCanvas, ShopScreenCanvas,
        DailyChallengeScreenCanvas, MissionEndCanvas, ChaseEndCanvas, ChaseTapToContinue, RateItAlertCanvas,
        MapScreenCanvas;
    static inline eng::Ref<eng::RectTransform> HandTapParent;
    static inline eng::Ref<eng::Text> nickNameTxt;
    static void setScreenMode(int m);
    static void homeScreenButtonEvents();
    static void Chase_ButtonEvents();
    static void mission_ButtonEvents(int buttonID);
    static bool canPlayGameUsingLife();
    static void NoMoLiveAlertScreen();
    static void Start_Toast(const std::string& text);
    static void HS_ShowNoInternetAlert();
    // The one handler here that needs an object, so its callers test their KRX_GameView handle
    // first.
    void HS_CloseNoInternetAlert();
    static int charDisplayMapping(int i);
};
