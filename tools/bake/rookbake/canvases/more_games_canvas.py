"""The more-games page's frame, with its close button."""

from .kit import ALARM, CENTRE, CREAM, DIM, NAVY, TOP, TOP_RIGHT, icon, popup_clips

TEMPLATE = "MoreGamesCanvas"


def build(k):
    body = k.panel("MasterObj", CENTRE, (0, 0), (280, 400), CREAM, extra=[popup_clips()], children=[
        k.text("Heading", "More games", TOP, (0, -30), (230, 34), 22, NAVY, outline=None),
        k.icon_button("Close", icon("close"), TOP_RIGHT, (-8, -8), 30, ALARM)])
    return k.canvas(TEMPLATE, 40, [k.backdrop("Tint", DIM), body])
