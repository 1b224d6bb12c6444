"""The nickname popup, over settings: a heading, the name field with its hint, OK, and a hand pointing at
the field. The field takes at most 12 characters and shows markup as typed."""

from .kit import BODY, CENTRE, CREAM, DIM, GO, GREY, NAVY, ORDER_NICKNAME, PILL, TOP, icon, popup_clips

TEMPLATE = "EditNickNameCanvas"
S = "NickNameScreenManager"
NAME_LIMIT = 12  # characters; the HUD's name label holds that many at its smallest size


def _plain(node):
    """A name is shown as typed: markup in it is text, not formatting."""
    for c in node["components"]:
        if c["type"] == "Text":
            c["rich"] = False
            c["wrap"] = False
    return node


def build(k):
    field = k.node("InputField", [k.rect(CENTRE, (0, 6), (224, 44)),
                                  {"type": "Image", "sprite": PILL, "imageType": "sliced", "color": "#FFFFFFFF",
                                   "raycast": True},
                                  {"type": "InputField", "characterLimit": NAME_LIMIT,
                                   "onEndEdit": [c for c in [k.call(S, "HS_InputVal")] if c],
                                   "textComponent": "MasterObj/InputField/Text",
                                   "placeholder": "MasterObj/InputField/Placeholder"}],
                   [_plain(k.text("Placeholder", "...", CENTRE, (0, 0), (200, 30), 16, GREY, BODY, None)),
                    _plain(k.text("Text", "", CENTRE, (0, 0), (200, 30), 18, NAVY, BODY, None))])
    # Below the settings popup's heading, which stays whole above it under the tint rather than cut in half.
    body = k.panel("MasterObj", CENTRE, (0, 8), (276, 214), CREAM, extra=[popup_clips()], children=[
        k.title("Heading", "Nickname", TOP, (0, -30), (230, 36), 24), field,
        k.button("Button", CENTRE, (0, -62), (130, 46), "OK", GO, [k.call(S, "HS_nickNameOk")], caption_name="Text"),
        # Under the field's right end, pointing up at its edge: clear of the hint's last word in every language.
        k.image("HandTapAnimationNickName", icon("hand"), CENTRE, (100, -30), (36, 36), aspect=True, active=False)])
    return k.canvas(TEMPLATE, ORDER_NICKNAME, [k.backdrop("Tint", DIM), body], [k.behaviour(S)])
