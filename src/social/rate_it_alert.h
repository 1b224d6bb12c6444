#pragma once
// The rate-it canvas: the star window, the rate-now window and the feedback form, one at a time as the
// prompt's window says, and their buttons.

#include "engine/engine.h"

class RateItAlert : public eng::Behaviour {
    ENG_BEHAVIOUR(RateItAlert)
public:
    static void describe(eng::Describer<RateItAlert>& d);

    void created() override;
    void shown() override;

    void GiveStar();  // the five star buttons, named "1" to "5"
    void closeEvent();
    void SendBtn();
    void RateBtn();
    void StarSelected();  // shows the current window's panel; also called by name after a star
    // Back to the star window; kept for a caller that resets the canvas while it is hidden.
    void onDisable();

private:
    void showStars(int n);

    eng::Ref<eng::Object> AskRateItBg, RateItNow, FeedBackView;
    eng::Ref<eng::Text> RateYourExp, ThanksForFeedback, LikeRk, ThanksForPlayTxt, WeAppreciateTxt, RateItTxt;
    eng::Ref<eng::Text> SendFeedBack, To, Support, Subject, RkFeedback, Message, Placeholder, InputTxt, SendTxt;
    eng::Ref<eng::InputField> Input;
};
