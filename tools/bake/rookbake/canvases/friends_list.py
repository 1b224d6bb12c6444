"""The friends list of the life exchange, as the ask, send and mail-box popups share it: the heading, the
list with its row template, tick-all, the action button, the connect button and the status line."""

from .kit import ALARM, CENTRE, CREAM, DIM, GO, NAVY, SKY, TOP, TOP_RIGHT, icon, popup_clips


def friends_list(k, template, script, bg_name, heading, action_name, caption):
    """The friends list of the life exchange, shared by asking, sending and the mail box."""
    S = script
    row = k.panel("ObjToBeCloned", TOP, (0, -30), (230, 48), "#FFFFFF", children=[
        k.image("DP_Pic", None, CENTRE, (-90, 0), (34, 34)),
        k.body("friendName", "", CENTRE, (-10, 8), (120, 20), 13),
        k.body("frienddesc", "", CENTRE, (-10, -10), (120, 18), 11),
        k.image("CheckBox", None, CENTRE, (90, 0), (26, 26), NAVY + "40"),
        k.image("TickCheckBox", icon("tick"), CENTRE, (90, 0), (26, 26), active=False)])
    contents = k.group("Contents", [row], TOP, (0, 0), (240, 60), extra=[
        {"type": "VerticalLayout", "spacing": 6, "childAlign": "upperCenter"}, {"type": "SizeFitter"}])
    contents["components"][0]["pivot"] = [0.5, 1]
    body = k.panel("MasterObj", CENTRE, (0, 0), (280, 400), CREAM, extra=[popup_clips()], children=[
        k.group(bg_name, [k.text("Heading", heading, CENTRE, (0, 0), (230, 34), 22, NAVY, outline=None)], TOP,
                (0, -28), (240, 40)),
        k.group("FriendsListScroll", [contents], CENTRE, (0, 10), (250, 230),
                extra=[{"type": "Mask", "showGraphic": False}, {"type": "Image", "color": "#FFFFFF01"},
                       {"type": "ScrollRect", "content": "MasterObj/FriendsListScroll/Contents"}]),
        k.body("StatusText", "", CENTRE, (0, 10), (240, 40), 14),
        k.button("CheckAll", CENTRE, (-64, -140), (110, 40), "Tick all", SKY, [k.call(S, "HS_CheckAll")],
                 points=14),
        k.button(action_name, CENTRE, (64, -140), (110, 40), caption, GO, [k.call(S, "HS_SendBtnEvent")], points=14),
        k.button("FConnectBtn", CENTRE, (0, -90), (150, 40), None, SKY, [k.call(S, "HS_FacebookBtn")], children=[
            k.text("FConnectTxt", "Connect", CENTRE, (0, 2), (130, 28), 15),
            k.image("HeartCorner", icon("life"), TOP_RIGHT, (0, 0), (22, 22),
                    children=[k.text("LifeCnt", "", CENTRE, (0, 0), (20, 14), 10)])]),
        k.icon_button("Close", icon("close"), TOP_RIGHT, (-8, -8), 30, ALARM, [k.call(S, "HS_Close", arg=1)])])
    return k.canvas(template, 40, [k.backdrop("Tint", DIM), body], [k.behaviour(S)])
