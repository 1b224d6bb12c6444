#pragma once
// The rate-it prompt's rules and stored state: when a won mission or a chase's end asks the player for
// stars, what each answer leads to, and when the prompt is over for good. The canvas that shows it is
// RateItAlert; this object only decides.

#include <string>

enum RateIt_WindowType { RWT_AskRateIt = 0, RWT_RateNow = 1, RWT_Feedback = 2, RWT_None = 3 };

class KRX_RateIt {
public:
    // Reads the stored state; the prompt starts closed.
    KRX_RateIt();

    static inline int nRateItFinished = 0;  // 1 once the player rated or sent feedback
    bool bShowRateItAlert = false;          // raised and not yet closed through its own buttons
    int nRateAlertWindow = RWT_AskRateIt;   // RateIt_WindowType
    int nRateItShownCount = 0;              // counted shows
    float lastRateItShowTime = 0;           // seconds since kEpochUtc of the last counted show
    bool bThankFeedBack = false;            // the older window's thank-you state

    static constexpr double kEpochUtc = 1501545600;  // 2017-08-01 00:00 UTC, Unix seconds
    static constexpr int nTotRateItAlertCount = 7;
    std::string gameName = "Rookrun";
    std::string subjTxt, toSupportMail, bodyTxt;  // what a mail composer would be handed

    std::string PREF_RateIt_Finished, PREF_LastShownTime, PREF_ShownCount, PREF_On10thMissionFirstTime,
        PREF_On6thMissionFirstTime;

    // UTC now, in seconds since the prompt's epoch.
    static float currentTimeInSeconds();
    // The periodic rule after a won mission (its number from 1).
    void canShowRateItAlert(int missionIDx);
    void OnShowEvent();
    void InitAskRateit();
    // Raises the prompt uncounted, past the limit of shows, until it is finished.
    void ForceShowRateitAlert();
    // false: a run starts; true: the canvas's close button.
    void setCloseButEvents(bool bcloseButton);
    void setRateitFinished();
    void RateitNow();
    // The feedback mail; this build has no mail composer, so it hands toSupportMail, subjTxt and bodyTxt
    // to nobody.
    void sendMail() {}
};
