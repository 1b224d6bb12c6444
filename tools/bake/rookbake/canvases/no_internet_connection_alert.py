"""The no-internet alert: a heading, a line and a close button."""

from .kit import ALARM, CENTRE, CREAM, DIM, NAVY, TOP, TOP_RIGHT, icon, popup_clips

TEMPLATE = "NoInternetConnectionAlert"


def build(k):
    body = k.panel("MasterObj", CENTRE, (0, 0), (260, 170), CREAM, extra=[popup_clips()], children=[
        k.text("Heading1", "No internet", TOP, (0, -34), (220, 34), 22, ALARM),
        k.body("Heading2", "", CENTRE, (0, -16), (220, 60), 14, NAVY),
        k.icon_button("Close", icon("close"), TOP_RIGHT, (-8, -8), 30, ALARM,
                      [k.call("GameViewButtons", "HS_CloseNoInternetAlert")])])
    return k.canvas(TEMPLATE, 50, [k.backdrop("Tint", DIM), body], [k.behaviour("GameViewButtons")])
