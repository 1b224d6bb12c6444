#pragma once
// Stored settings and progress as the hero controller holds them after the start-up load; their owners
// write them back to the preference store when they change. Also the pause-time flags.

// The stored value of an on/off setting: music, sound effects and notifications.
enum SettingSwitch { kSettingOn = 0, kSettingOff = 1 };

struct HeroStoredProgress {
    int nMusic = kSettingOn;
    int nSound = kSettingOn;
    int nGameNotification = kSettingOn;
    int nTutorial = 0;  // 1 once the tutorial is finished
    int nChaseNewBadge = 0;
    int nMissionNewBadge = 0;
    int nChaseUnlockAlert = 0;
    int nChaseTotAttemps = 0;  // chase runs counted for the life cost
    int nTotScore_Chase = 0;
    int nTotScore_Mission = 0;
    int nHigh_Score_Chase = 0;
    int nHigh_Score_Mission = 0;
    int nTot_KickCount = 0;
    int nTot_ThrowCount = 0;
    int nDealComboOffer_1 = 0;
    int nDealComboOffer_2 = 0;
    bool bRemoveAds = false;
    int nLuckyWheel_SpinCount = 0;
    int nLuckyWheelHandAnim = 0;
    int nCoinWatchVideoHandAnim = 0;
    double fLuckyWheel_Spin_AddedTime = 0;  // seconds of the game view's clock
    double fDaily_Challenge_AddedTime = 0;
    int dailyChallenge_Interval = 86400;  // seconds
    int nDailyChalleng_HandAnim = 0;
    int nDailyChallenge_PrefillLevSel = 0;
    bool bCanShowAdOnForeGround = false;
    bool bDontShowAdOnAppPause = false;
    // Set when going to the background really took a life, so that the return gives back exactly that one.
    bool bLifeTakenInBackground = false;

    bool musicOn() const { return nMusic == kSettingOn; }
    bool soundOn() const { return nSound == kSettingOn; }
};
