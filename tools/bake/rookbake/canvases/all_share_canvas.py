"""The share-for-reward popup: four channels, each with its reward badge while it can be shared and its
line while the share is being credited or cooling down."""

from .kit import ALARM, CENTRE, CREAM, DIM, LEFT, NAVY, RIGHT, SKY, SUN, TOP, TOP_RIGHT, icon, popup_clips

TEMPLATE = "AllShareCanvas"
S = "AllShareScreenManager"
CHANNELS = [("Whatsapp", "WhatsApp", "HS_WhatsApp"), ("Twitter", "Twitter", "HS_Twitter"),
            ("Message", "Message", "HS_Message"), ("Mail", "Mail", "HS_Mail")]


def _channel(k, name, label, method, y):
    button = k.button(name, CENTRE, (0, y), (230, 48), None, SKY, [k.call(S, method)], children=[
        k.text("Label", label, LEFT, (86, 2), (150, 30), 16, align="left"),
        k.group("TextBG", [k.text("Text", "", CENTRE, (0, 0), (200, 18), 11, NAVY, outline=None)], CENTRE,
                (0, -32), (210, 20)),
        k.image("HeartIMG", icon("coin"), RIGHT, (-24, 0), (26, 26), aspect=True, children=[
            k.text("Amount", "", CENTRE, (-30, 0), (40, 18), 13)])])
    return button


def build(k):
    tree = k.panel("MasterOBJ", CENTRE, (0, 0), (280, 360), CREAM, extra=[popup_clips()], children=[
        k.text("Heading", "Share", TOP, (0, -34), (230, 34), 24, SUN),
        *[_channel(k, n, lbl, m, 88 - 66 * i) for i, (n, lbl, m) in enumerate(CHANNELS)],
        k.icon_button("Close", icon("close"), TOP_RIGHT, (-8, -8), 30, ALARM, [k.call(S, "CloseAllShare", arg=1)])])
    k.captions(tree, {"Heading": "AllShare", "Message/Label": "Message", "Mail/Label": "Mail"})
    return k.canvas(TEMPLATE, 40, [k.backdrop("Tint", DIM), tree], [k.behaviour(S)])
