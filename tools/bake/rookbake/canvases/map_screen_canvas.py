"""The mission map's overlay, see-through to the 3D map: the life, key and coin counters along the top, each
opening the shop, and Back in the bottom-left corner (the map ignores touches that start there)."""

from .kit import ALARM, BOTTOM_LEFT, CENTRE, GO, TOP_LEFT, TOP_RIGHT, icon

TEMPLATE = "MapScreenCanvas"
S = "MapScreenManager"


def build(k):
    c = lambda m: k.call(S, m)  # noqa: E731
    return k.canvas(TEMPLATE, 20, [
        # The lives counter, its add button and the keys stand apart, where the home screen has them.
        k.group("LifeIcon", [k.image("Heart", icon("life"), CENTRE, (0, 0), (30, 30), aspect=True),
                             k.text("LifeCount", "0", CENTRE, (0, -1), (24, 14), 11)],
                TOP_LEFT, (24, -24), (30, 30)),
        k.button("LifeAdd", TOP_LEFT, (56, -36), (28, 28), "+", GO, [c("HS_AddLife")], points=14),
        k.counter("KeyBg", icon("key"), "", TOP_LEFT, (124, -24), 80, "Label", calls=[c("HS_KeyAdd")]),
        k.text("HS_KeyCount", "0", TOP_LEFT, (134, -24), (46, 18), 14),
        k.counter("CoinBg", icon("coin"), "", TOP_RIGHT, (-60, -24), 100, "Label", calls=[c("HS_CoinAdd")]),
        k.text("HS_CoinCount", "0", TOP_RIGHT, (-50, -24), (66, 18), 14),
        k.icon_button("BackBtn", icon("back"), BOTTOM_LEFT, (25, 27), 42, ALARM, [c("mapBackButtonEvents")]),
    ], [k.behaviour(S)])
