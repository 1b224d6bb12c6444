#pragma once
// The rate-it prompt's rules and stored state: when a won mission or a chase's end asks the player for
// stars, what each answer leads to, and when the prompt is over for good. The canvas that shows it is
// RateItAlert; this object only decides.

#include <array>
#include <memory>
#include <string>

#include "ui/repaint_button.h"

enum RateIt_WindowType { RWT_AskRateIt = 0, RWT_RateNow = 1, RWT_Feedback = 2, RWT_None = 3 };

class KRX_RateIt : public ButtonClickListner {
public:
    // Reads the stored state; the prompt starts closed.
    KRX_RateIt();

    static inline int nRateItFinished = 0;  // 1 once the player rated or sent feedback
    bool bShowRateItAlert = false;          // raised and not yet closed through its own buttons
    int nRateAlertWindow = RWT_AskRateIt;   // RateIt_WindowType
    int nRateItShownCount = 0;              // counted shows
    float lastRateItShowTime = 0;           // seconds since kEpochUtc of the last counted show
    bool bThankFeedBack = false;            // the older window's four stars: a run start finishes the prompt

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

    // The prompt's older window, built of repaint-pass buttons that the game keeps but does not draw: its
    // touches and clicks still lead where the canvas's buttons do. Rectangles are screen pixels, y down.
    std::unique_ptr<KRX_Button> btnClose, btnRateNow, btnSend;
    std::array<std::unique_ptr<KRX_Button>, 5> btnStars;
    eng::Rect msgRect, starBgRect, rateNowBgRect;
    int nMessageFontSize = 0;
    std::string strMessage;
    bool bEnableStars = true;   // the stars take touches
    float starWaitingTime = 1;  // seconds the chosen stars stay locked
    bool bThankFeedback_Close = false;
    float fThankFeedback_StrtTime = 0;  // engine seconds
    void ButtonBounceChecking(float x, float y, eng::TouchPhase phase);
    void OnButtonClick(KRX_Button& button) override;
    // Fills a rectangle with one colour in the repaint pass.
    static void drawRect(const eng::Rect& rect, eng::Color colour);

private:
    void buildOlderWindow();
};
