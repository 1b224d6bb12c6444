/*
 * Fills in and switches the rate-it canvas, while the decisions stay in the prompt at V::pRateit.
 * Widgets are bound by path at creation, and each showing rewrites the texts and empties the
 * stars. A star press changes the prompt's window at once, but the panels follow only when
 * StarSelected runs after a pause. Closing, sending and rating hand the answer back to the prompt.
 * The handlers check the prompt pointer first, since the canvas can be used without one.
 */
#include "social/rate_it_alert.h"

#include <charconv>

#include "core/constants.h"
#include "core/hero.h"
#include "economy/economy_settings.h"
#include "economy/widgets.h"
#include "social/rate_it.h"
#include "ui/game_view.h"
#include "ui/popup_parts.h"

ENG_REGISTER(RateItAlert)

namespace {

namespace C = KRX_Constants;
using V = KRX_GameView;
using widgets::setText;
using widgets::show;

constexpr int kStars = 5;
constexpr int kFeedbackStars = 3;  // this many or fewer lead to the feedback form
constexpr int kThanksStars = 4;
constexpr float kStarPause = 2;  // seconds the chosen stars stay before the window changes

using popup::click;

// The pressed button's name as a whole number, or 0.
int pressedNumber() {
    // The whole name has to be a number: "4" gives 4, while "4b" or "Star4" gives 0, which
    // GiveStar rejects as outside 1 to 5.
    eng::Object* pressed = eng::EventSystem::selected();
    if (!pressed) return 0;
    int n = 0;
    const std::string& name = pressed->name;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
    return ec == std::errc() && end == name.data() + name.size() ? n : 0;
}

}  // namespace

// GiveStar invokes and cancels StarSelected by its string name, so renaming it means changing the
// name here and there together.
void RateItAlert::describe(eng::Describer<RateItAlert>& d) {
    d.method("GiveStar", &RateItAlert::GiveStar)
        .method("closeEvent", &RateItAlert::closeEvent)
        .method("SendBtn", &RateItAlert::SendBtn)
        .method("RateBtn", &RateItAlert::RateBtn)
        .method("StarSelected", &RateItAlert::StarSelected);
}

// Bound at creation, so the on-show at boot already finds them.
void RateItAlert::created() {
    // The paths must match the canvas's object tree. Later uses of the text and input references
    // test them or go through setText.
    eng::Object& root = object();
    AskRateItBg = eng::Ref<eng::Object>(widgets::child(root, "AskRateItBg"));
    RateItNow = eng::Ref<eng::Object>(widgets::child(root, "RateItNow"));
    FeedBackView = eng::Ref<eng::Object>(widgets::child(root, "FeedBackView"));
    RateYourExp = widgets::textBelow(root, "AskRateItBg/RateYourExp");
    ThanksForFeedback = widgets::textBelow(root, "AskRateItBg/ThanksForFeedback");
    LikeRk = widgets::textBelow(root, "RateItNow/LikeRk");
    ThanksForPlayTxt = widgets::textBelow(root, "RateItNow/ThanksForPlayTxt");
    WeAppreciateTxt = widgets::textBelow(root, "RateItNow/WeAppreciateTxt");
    RateItTxt = widgets::textBelow(root, "RateItNow/RateBtn/RateItTxt");
    SendFeedBack = widgets::textBelow(root, "FeedBackView/SendFeedBack");
    To = widgets::textBelow(root, "FeedBackView/To");
    Support = widgets::textBelow(root, "FeedBackView/Support@");
    Subject = widgets::textBelow(root, "FeedBackView/Subject");
    RkFeedback = widgets::textBelow(root, "FeedBackView/Rk_Feedback");
    Message = widgets::textBelow(root, "FeedBackView/Message");
    Placeholder = widgets::textBelow(root, "FeedBackView/InputField/Placeholder");
    InputTxt = widgets::textBelow(root, "FeedBackView/InputField/InputTxt");
    SendTxt = widgets::textBelow(root, "FeedBackView/SendBtn/SendTxt");
    Input = widgets::find<eng::InputField>(root, "FeedBackView/InputField");
}

void RateItAlert::shown() {
    const std::string support = economy_settings::kSupportAddress;
    setText(RateYourExp, C::RateYourExp);
    setText(ThanksForFeedback, "Thanks for your Feedback");
    // The thanks line shares the star panel and may still be on from an earlier four-star answer.
    if (ThanksForFeedback) ThanksForFeedback->enabled = false;
    setText(LikeRk, C::Like + " Rookrun?");
    setText(ThanksForPlayTxt, C::ThanksForPlaying + " Rookrun, " + C::MomentToRateUs);
    setText(WeAppreciateTxt, C::AppreciateYourReviews + C::ImprovingThisGame);
    setText(RateItTxt, C::RateIt);
    setText(SendFeedBack, C::Send + " " + C::Feedback);
    setText(To, C::To);
    setText(Support, ": " + support);
    setText(Subject, C::Subject);
    setText(RkFeedback, ": Rookrun " + C::Feedback);
    setText(Message, C::Message);
    setText(Placeholder, C::ProvideReason);
    setText(InputTxt, C::RateYourExp);
    setText(SendTxt, C::Send);
    showStars(0);
    StarSelected();
}

// Shows the first n star pictures and hides the rest: 3 shows G1 to G3 and hides G4 and G5, and 0
// clears them all.
void RateItAlert::showStars(int n) {
    for (int i = 1; i <= kStars; ++i) show(widgets::child(object(), "AskRateItBg/G" + std::to_string(i)), i <= n);
}

// Makes the panels match the prompt's window. RWT_None also switches off the whole canvas; an
// unknown value leaves everything as it was.
void RateItAlert::StarSelected() {
    KRX_RateIt* prompt = V::pRateit;
    if (!prompt) return;
    switch (prompt->nRateAlertWindow) {
        case RWT_AskRateIt:
        case RWT_RateNow:
        case RWT_Feedback:
            show(AskRateItBg.get(), prompt->nRateAlertWindow == RWT_AskRateIt);
            show(RateItNow.get(), prompt->nRateAlertWindow == RWT_RateNow);
            show(FeedBackView.get(), prompt->nRateAlertWindow == RWT_Feedback);
            break;
        case RWT_None:
            show(AskRateItBg.get(), false);
            show(RateItNow.get(), false);
            show(FeedBackView.get(), false);
            object().setActive(false);
            break;
        default:
            break;
    }
}

// One to three stars lead to the feedback form, four to a thank-you and then closing, five to the
// rate-now window. A number outside 1 to 5 changes neither stars nor prompt, and only schedules a
// refresh.
void RateItAlert::GiveStar() {
    click();
    const int n = pressedNumber();
    KRX_RateIt* prompt = V::pRateit;
    if (n >= 1 && n <= kStars) {
        showStars(n);
        if (prompt && n <= kFeedbackStars) {
            prompt->nRateAlertWindow = RWT_Feedback;
            // Two stars give the subject "Rookrun feedback 2 Stars", so the rating travels with
            // the mail's text.
            prompt->subjTxt = prompt->gameName + " feedback " + std::to_string(n) + " Stars";
            prompt->toSupportMail = economy_settings::kSupportAddress;
        } else if (prompt && n == kThanksStars) {
            if (ThanksForFeedback) ThanksForFeedback->enabled = true;
            // RWT_None does not hide the canvas yet: the star panel stays up with its thanks line
            // until StarSelected runs 2 seconds later.
            prompt->nRateAlertWindow = RWT_None;
            if (V::pHero) V::pHero->post_Analytics_RateIt("star_4");
        } else if (prompt) {
            prompt->nRateAlertWindow = RWT_RateNow;
        }
    }
    // Only the last of quick taps switches the window.
    cancelInvoke("StarSelected");
    invoke("StarSelected", kStarPause);
}

void RateItAlert::closeEvent() {
    click();
    // From the star window this call leaves the prompt raised, so only the canvas goes away; from
    // the other windows it lowers the prompt as well.
    if (V::pRateit) V::pRateit->setCloseButEvents(true);
    object().setActive(false);
}

void RateItAlert::SendBtn() {
    KRX_RateIt* prompt = V::pRateit;
    // The field's typed text, not the caption written under it.
    if (prompt) prompt->bodyTxt = Input ? Input->text : (InputTxt ? InputTxt->text : std::string());
    click();
    if (!prompt) return;
    // bodyTxt is already filled at this point, since sendMail takes no arguments and works from
    // the prompt's fields.
    prompt->sendMail();
    prompt->setRateitFinished();
}

void RateItAlert::RateBtn() {
    click();
    if (!V::pRateit) return;
    // The store page opens before the prompt is marked finished, and the prompt counts as finished
    // whether or not the player leaves a rating there.
    V::pRateit->RateitNow();
    V::pRateit->setRateitFinished();
}

// Puts back the state a fresh star window expects. Cancelling the pending calls keeps a
// StarSelected from an earlier star from changing the panels after the reset.
void RateItAlert::onDisable() {
    show(AskRateItBg.get(), true);
    show(RateItNow.get(), false);
    show(FeedBackView.get(), false);
    if (V::pRateit) V::pRateit->nRateAlertWindow = RWT_AskRateIt;
    cancelInvoke();
}
