"""The nickname popup: a heading, the name field with its hint, OK, and a hand pointing at the field."""

from .kit import BODY, CENTRE, CREAM, DIM, GO, GREY, NAVY, PILL, TOP, icon, popup_clips

TEMPLATE = "EditNickNameCanvas"
S = "NickNameScreenManager"


def build(k):
    field = k.node("InputField", [k.rect(CENTRE, (0, 10), (220, 40)),
                                  {"type": "Image", "sprite": PILL, "imageType": "sliced", "color": "#FFFFFFFF",
                                   "raycast": True},
                                  {"type": "InputField", "characterLimit": 0, "textComponent": "MasterObj/InputField/Text",
                                   "placeholder": "MasterObj/InputField/Placeholder"}],
                   [k.text("Placeholder", "Your name", CENTRE, (0, 0), (200, 30), 16, GREY, BODY, None),
                    k.text("Text", "", CENTRE, (0, 0), (200, 30), 16, NAVY, BODY, None)])
    body = k.panel("MasterObj", CENTRE, (0, 20), (270, 200), CREAM, extra=[popup_clips()], children=[
        k.text("Heading", "Your name", TOP, (0, -28), (230, 34), 22, NAVY, outline=None), field,
        k.button("Button", CENTRE, (0, -56), (120, 44), "OK", GO, [k.call(S, "HS_OkBtn")], caption_name="Text"),
        k.image("HandTapAnimationNickName", icon("hand"), CENTRE, (90, -10), (36, 36), aspect=True, active=False)])
    return k.canvas(TEMPLATE, 45, [k.backdrop("Tint", DIM), body], [k.behaviour(S)])
