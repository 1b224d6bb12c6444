#pragma once
// The screen modes of the game view (KRX_GameView::nScreenMode). Modes marked "never" are declared and
// never entered.

enum ScreenModes {
    Screen_HomeScreen = 0,
    Screen_GameScreen = 1,
    Screen_PauseScreen = 2,
    Screen_SurviveScreen = 3,  // save-me offer
    Screen_LevelupScreen = 4,  // robber caught, tap to continue
    Screen_GameOverScreen = 5,
    Screen_PurchaseScreen = 6,
    Screen_MissionInfoScreen = 7,
    Screen_CountDownScreen = 8,
    Screen_MapScreen = 9,
    Screen_MissionCompleted = 10,
    Screen_Settings = 11,  // never
    Screen_Menu = 12,
    Screen_Moregame = 13,  // never
    Screen_About = 14,     // never
    Screen_AllShare = 15,  // never
    Screen_NotEnoughKeys = 16,
    Screen_MailBox = 17,   // never
    Screen_SendLife = 18,  // never
    Screen_AskLife = 19,   // never
    Screen_None = 20,      // the transition of the boot, of a chase start and of a catch
    Screen_Tutorial = 21,
    Screen_DailyChallenge = 22,
};
