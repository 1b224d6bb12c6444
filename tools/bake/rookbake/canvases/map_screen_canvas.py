"""The mission map's overlay, see-through to the 3D map: back, and the key, coin and life counters that open
the shop."""

from .kit import ALARM, NAVY, TOP_LEFT, TOP_RIGHT, icon

TEMPLATE = "MapScreenCanvas"
S = "MapScreenManager"


def build(k):
    return k.canvas(TEMPLATE, 20, [
        k.icon_button("BackBtn", icon("back"), TOP_LEFT, (24, -24), 36, ALARM, [k.call(S, "HS_Back")]),
        k.counter("LifeCnt", icon("life"), "0", TOP_LEFT, (96, -24), 76, "LifeTxt", calls=[k.call(S, "HS_AddLife")]),
        k.counter("KeyCnt", icon("key"), "0", TOP_RIGHT, (-140, -24), 76, "KeyTxt", calls=[k.call(S, "HS_KeyAdd")]),
        k.counter("CoinCnt", icon("coin"), "0", TOP_RIGHT, (-50, -24), 92, "CoinTxt",
                  calls=[k.call(S, "HS_CoinAdd")]),
        k.image("Shade", None, (0.5, 1.0), (0, -24), (320, 48), NAVY + "60"),
    ], [k.behaviour(S)])
