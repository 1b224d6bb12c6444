"""The rate-it prompt: the star window, the rate-now window and the feedback form."""

from .kit import ALARM, BODY, CENTRE, CREAM, DIM, GO, GREY, NAVY, PILL, SKY, TOP, TOP_RIGHT, icon, popup_clips

TEMPLATE = "RateItAlertCanvas"
S = "RateItAlert"


def _close(k):
    return k.icon_button("Close", icon("close"), TOP_RIGHT, (-8, -8), 30, ALARM, [k.call(S, "closeEvent")])


def build(k):
    stars = [k.button(str(i), CENTRE, (-88 + 44 * (i - 1), 0), (40, 40), None, "#FFFFFF00",
                      [k.call(S, "GiveStar", arg=i)], icon=icon("star_empty")) for i in range(1, 6)]
    filled = [k.image(f"G{i}", icon("star"), CENTRE, (-88 + 44 * (i - 1), 2), (34, 34), aspect=True, active=False)
              for i in range(1, 6)]
    ask = k.panel("AskRateItBg", CENTRE, (0, 0), (270, 200), CREAM, extra=[popup_clips()], children=[
        k.text("RateYourExp", "Rate your experience", TOP, (0, -36), (240, 40), 18, NAVY, outline=None),
        k.group("Stars", stars + filled, CENTRE, (0, -10), (230, 44)),
        k.body("ThanksForFeedback", "", CENTRE, (0, -60), (240, 30), 13), _close(k)])
    now = k.panel("RateItNow", CENTRE, (0, 0), (270, 230), CREAM, active=False, extra=[popup_clips()], children=[
        k.text("LikeRk", "", TOP, (0, -30), (240, 30), 20, NAVY, outline=None),
        k.body("ThanksForPlayTxt", "", CENTRE, (0, 30), (240, 30), 13),
        k.body("WeAppreciateTxt", "", CENTRE, (0, 0), (240, 30), 13),
        k.button("RateBtn", CENTRE, (0, -60), (140, 44), None, GO, [k.call(S, "HS_RateNow")],
                 children=[k.text("RateItTxt", "Rate", CENTRE, (0, 2), (120, 30), 17)]), _close(k)])
    field = k.node("InputField", [k.rect(CENTRE, (0, -40), (230, 70)),
                                  {"type": "Image", "sprite": PILL, "imageType": "sliced", "color": "#FFFFFFFF",
                                   "raycast": True},
                                  {"type": "InputField", "textComponent": "FeedBackView/InputField/InputTxt",
                                   "placeholder": "FeedBackView/InputField/Placeholder"}],
                   [k.text("Placeholder", "", CENTRE, (0, 0), (210, 60), 13, GREY, BODY, None),
                    k.text("InputTxt", "", CENTRE, (0, 0), (210, 60), 13, NAVY, BODY, None)])
    form = k.panel("FeedBackView", CENTRE, (0, 0), (280, 330), CREAM, active=False, extra=[popup_clips()], children=[
        k.text("SendFeedBack", "", TOP, (0, -26), (240, 30), 20, NAVY, outline=None),
        k.body("To", "", CENTRE, (-90, 100), (60, 20), 12), k.body("Support@", "", CENTRE, (30, 100), (170, 20), 12),
        k.body("Subject", "", CENTRE, (-90, 74), (60, 20), 12),
        k.body("Rk_Feedback", "", CENTRE, (30, 74), (170, 20), 12),
        k.body("Message", "", CENTRE, (-90, 30), (60, 20), 12), field,
        k.button("Send", CENTRE, (0, -120), (120, 40), "Send", SKY, [k.call(S, "HS_Send")]), _close(k)])
    return k.canvas(TEMPLATE, 42, [k.backdrop("Tint", DIM), ask, now, form], [k.behaviour(S)])
