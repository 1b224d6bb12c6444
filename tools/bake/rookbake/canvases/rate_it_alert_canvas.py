"""The rate-it prompt: the star window, the rate-now window and the feedback form, each with its own
close button. The filled stars lie over the star buttons and let taps through to them."""

from .kit import ALARM, BODY, CENTRE, CREAM, DIM, GO, GREY, NAVY, PILL, SKY, SUN, TOP, TOP_RIGHT, icon, popup_clips

TEMPLATE = "RateItAlertCanvas"
S = "RateItAlert"
STAR_X = [-88 + 44 * i for i in range(5)]
STAR_Y = -6


def _close(k):
    return k.icon_button("Close", icon("close"), TOP_RIGHT, (-8, -8), 30, ALARM, [k.call(S, "closeEvent")])


def build(k):
    stars = [k.button(str(i + 1), CENTRE, (x, STAR_Y), (42, 42), None, "#FFFFFF00", [k.call(S, "GiveStar")],
                      icon=icon("star_empty")) for i, x in enumerate(STAR_X)]
    filled = [k.image(f"G{i + 1}", icon("star"), CENTRE, (x, STAR_Y + 2), (30, 30), aspect=True, active=False)
              for i, x in enumerate(STAR_X)]
    ask = k.panel("AskRateItBg", CENTRE, (0, 0), (280, 210), CREAM, extra=[popup_clips()], children=[
        k.text("RateYourExp", "", TOP, (0, -40), (230, 50), 20, SUN),
        *stars, *filled,
        k.body("ThanksForFeedback", "", CENTRE, (0, -62), (240, 28), 14), _close(k)])
    now = k.panel("RateItNow", CENTRE, (0, 0), (280, 260), CREAM, active=False, extra=[popup_clips()], children=[
        k.text("LikeRk", "", TOP, (0, -36), (230, 34), 22, SUN),
        k.image("Stars", icon("star"), CENTRE, (0, 62), (40, 40), aspect=True),
        k.body("ThanksForPlayTxt", "", CENTRE, (0, 14), (244, 44), 14),
        k.body("WeAppreciateTxt", "", CENTRE, (0, -34), (244, 44), 13),
        k.button("RateBtn", CENTRE, (0, -92), (150, 46), None, GO, [k.call(S, "RateBtn")],
                 children=[k.text("RateItTxt", "", CENTRE, (0, 2), (130, 30), 18)]), _close(k)])
    field = k.node("InputField", [k.rect(CENTRE, (0, -30), (240, 80)),
                                  {"type": "Image", "sprite": PILL, "imageType": "sliced", "color": "#FFFFFFFF",
                                   "raycast": True},
                                  {"type": "InputField", "textComponent": "FeedBackView/InputField/InputTxt",
                                   "placeholder": "FeedBackView/InputField/Placeholder"}],
                   [k.text("Placeholder", "", CENTRE, (0, 0), (216, 66), 13, GREY, BODY, None),
                    k.text("InputTxt", "", CENTRE, (0, 0), (216, 66), 13, NAVY, BODY, None)])

    def label(name, x, y, w):
        return k.body(name, "", CENTRE, (x, y), (w, 20), 12, align="left")

    form = k.panel("FeedBackView", CENTRE, (0, 0), (290, 340), CREAM, active=False, extra=[popup_clips()], children=[
        k.text("SendFeedBack", "", TOP, (0, -34), (230, 34), 20, SUN),
        label("To", -92, 104, 70), label("Support@", 30, 104, 170),
        label("Subject", -92, 80, 70), label("Rk_Feedback", 30, 80, 170),
        label("Message", -27, 44, 200), field,
        k.button("SendBtn", CENTRE, (0, -126), (140, 44), None, SKY, [k.call(S, "SendBtn")],
                 children=[k.text("SendTxt", "", CENTRE, (0, 2), (120, 30), 18)]), _close(k)])
    return k.canvas(TEMPLATE, 42, [k.backdrop("Tint", DIM), ask, now, form], [k.behaviour(S)])
