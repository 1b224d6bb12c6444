"""The share-for-reward popup: four channels with their reward badges, and a close button."""

from .kit import ALARM, CENTRE, CREAM, DIM, NAVY, SKY, TOP, TOP_RIGHT, icon, popup_clips

TEMPLATE = "AllShareCanvas"
S = "AllShareScreenManager"
CHANNELS = [("Whatsapp", "WhatsApp", "HS_WhatsApp"), ("Twitter", "Twitter", "HS_Twitter"),
            ("Message", "Message", "HS_Message"), ("Mail", "Mail", "HS_Mail")]


def _channel(k, name, label, method, y):
    return k.button(name, CENTRE, (0, y), (220, 44), label, SKY, [k.call(S, method)], caption_name="Label",
                    children=[k.group("TextBG", [k.text("Text", "", CENTRE, (0, 0), (60, 16), 11)], CENTRE,
                                      (70, 0), (60, 18)),
                              k.image("HeartIMG", icon("life"), CENTRE, (98, 12), (18, 18), aspect=True)])


def build(k):
    body = k.panel("MasterOBJ", CENTRE, (0, 0), (270, 330), CREAM, extra=[popup_clips()], children=[
        k.text("Heading", "Share", TOP, (0, -30), (230, 34), 24, NAVY, outline=None),
        *[_channel(k, n, lbl, m, 70 - 54 * i) for i, (n, lbl, m) in enumerate(CHANNELS)],
        k.icon_button("Close", icon("close"), TOP_RIGHT, (-8, -8), 30, ALARM, [k.call(S, "HS_CloseBtn", arg=1)])])
    return k.canvas(TEMPLATE, 40, [k.backdrop("Tint", DIM), body], [k.behaviour(S)])


