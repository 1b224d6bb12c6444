"""The friends list of the life exchange, as the ask, send and mail-box popups share it: the heading, the
list with its row template, tick-all, the action button, the connect button and the status line."""

from .kit import (ALARM, BUTTON, CENTRE, CREAM, DIM, GO, LEFT, NAVY, PANEL, SKY, SUN, TOP, TOP_RIGHT, icon,
                  popup_clips)

TICK = icon("tick_box_on")
NO_TICK = icon("tick_box")
PANEL_SIZE = (284, 360)
LIST_POS, LIST_SIZE = (0, 22), (250, 150)
WELL = NAVY + "14"
CONNECT_SIZE = (184, 40)
BUTTONS_Y = -140
# Tick-all and the action side by side, as wide as the panel leaves them: their captions fill most of it in
# some languages.
BUTTONS_X, BUTTON_SIZE = 68, (124, 44)


def friends_list(k, template, script, bg_name, heading, action_name, caption, empty_key, extra=()):
    """The friends list of the life exchange; empty_key: the translation key of the empty list's line."""
    S = script
    row = k.button("ObjToBeCloned", TOP, (0, -30), (230, 48), None, "#FFFFFF", [k.call(S, "ListBtnClick")],
                   children=[
                       k.node("DP_Pic", [k.rect(CENTRE, (-90, 0), (34, 34)),
                                         {"type": "RawImage", "color": "#FFFFFFFF", "raycast": False}]),
                       k.body("friendName", "", CENTRE, (-10, 8), (120, 20), 13),
                       k.body("frienddesc", "", CENTRE, (-10, -10), (120, 18), 11),
                       k.image("CheckBox", None, CENTRE, (90, 0), (30, 30), NAVY + "20"),
                       k.image("TickCheckBox", NO_TICK, CENTRE, (90, 0), (26, 26), aspect=True)])
    contents = k.group("Contents", [row], TOP, (0, 0), (240, 60), extra=[
        {"type": "VerticalLayout", "spacing": 6, "childAlign": "upperCenter"}, {"type": "SizeFitter"}])
    contents["components"][0]["pivot"] = [0.5, 1]
    status = k.caption(k.body("StatusText", "", CENTRE, (0, 0), (230, 44), 15), empty_key)
    # The list lies in a faint well round the panel's middle, where the status line stands, so an empty
    # list reads as an empty list and not as a bare panel.
    well = k.image("ListWell", PANEL, CENTRE, LIST_POS, (LIST_SIZE[0] + 10, LIST_SIZE[1] + 10), WELL,
                   sliced=True)
    body = k.panel("MasterObj", CENTRE, (0, 0), PANEL_SIZE, CREAM, extra=[popup_clips()], children=[
        # A heading too long for one line at its size takes a second one, clear of the close button.
        k.group(bg_name, [k.text("Heading", heading, CENTRE, (0, 0), (230, 58), 24, SUN)], TOP, (0, -38),
                (240, 60)),
        well,
        k.group("FriendsListScroll", [contents], CENTRE, LIST_POS, LIST_SIZE,
                extra=[{"type": "Mask", "showGraphic": False}, {"type": "Image", "color": "#FFFFFF01"},
                       {"type": "ScrollRect", "content": "MasterObj/FriendsListScroll/Contents"}]),
        status, *extra,
        # Placed by the popup 16.1 below this anchor, between the list and the two buttons. The heart that
        # stands for the lives it brings sits inside it, before its caption.
        k.node("FConnectBtn", [k.rect((0.5, 0.3), (0, -16.1), CONNECT_SIZE),
                               {"type": "Image", "sprite": BUTTON, "imageType": "sliced",
                                "color": SKY + "FF", "raycast": True},
                               {"type": "Button", "onClick": [c for c in [k.call(S, "HS_FacebookBtn")] if c],
                                "sinkBy": 3}],
               [k.caption(k.text("FConnectTxt", "Connect", CENTRE, (13, 2), (CONNECT_SIZE[0] - 54, 28), 16),
                          "FbConnect"),
                k.image("HeartCorner", icon("life"), LEFT, (24, 2), (22, 22), aspect=True,
                        children=[k.text("LifeCnt", "", CENTRE, (0, 0), (20, 14), 10)])]),
        k.button("CheckAll", CENTRE, (-BUTTONS_X, BUTTONS_Y), BUTTON_SIZE, "Tick all", SKY,
                 [k.call(S, "HS_CheckAll")], points=15),
        k.button(action_name, CENTRE, (BUTTONS_X, BUTTONS_Y), BUTTON_SIZE, caption, GO,
                 [k.call(S, "HS_SendBtnEvent")], points=15),
        k.icon_button("Close", icon("close"), TOP_RIGHT, (-8, -8), 30, ALARM, [k.call(S, "HS_CloseAlert", arg=1)])])
    fields = {"TickImg": TICK, "WithoutTickImg": NO_TICK}
    return k.canvas(template, 40, [k.backdrop("Tint", DIM), body], [k.behaviour(S, **fields)])
