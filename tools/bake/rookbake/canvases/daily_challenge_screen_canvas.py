"""The daily challenges: a scrolled list of tabs, one per challenge so far, copied from tab "0" (which also
shows the first challenge), the next-challenge tab last; the counters the rewards fly to, and back. A tab is
one button: it plays its challenge, or claims the reward of a finished one."""

from .kit import (ORDER_SCREEN, ALARM, BODY, CENTRE, CREAM, DISPLAY, GO, LEFT, NAVY, RIGHT, SKY, SUN, TOP, TOP_LEFT, TOP_RIGHT,
                  icon)

TEMPLATE = "DailyChallengeScreenCanvas"
S = "DailyChallengeScreenEvents"
TAB_OPEN = icon("tab_open")
TAB_CLAIMED = icon("tab_claimed")


def _look(k, name, colour, children, active=True):
    """What looks like a button on a tab; the tab itself takes the press."""
    return k.node(name, [k.rect(RIGHT, (-52, 0), (84, 44)),
                         {"type": "Image", "sprite": "Images/UI/Kit/button", "imageType": "sliced",
                          "color": colour + "FF", "raycast": False}], children, active)


# A challenge's name takes up to four lines beside its day ("Triff den / Räuber 5 Mal / mit einer / Flasche"),
# with room above and below them.
TAB_H = 106
LIST_TOP = 88  # from the top edge
TRAY = "#2B3F6E"  # a lighter navy than the screen's
TRAY_TOP = LIST_TOP - 8


def _tab(k):
    tab = k.node("0", [k.rect(TOP, (0, 0), (276, TAB_H)),
                       {"type": "Image", "sprite": TAB_OPEN, "color": "#FFFFFFFF", "raycast": True},
                       {"type": "Button", "onClick": [c for c in [k.call(S, "DailyChallengeTabBtnClick")] if c],
                        "sinkBy": 2}], [
        k.image("TintLeft", None, LEFT, (8, 0), (8, 74), SUN),
        k.image("TintRight", None, RIGHT, (-8, 0), (8, 74), SUN, active=False),
        k.text("Days", "", LEFT, (42, 0), (54, 56), 16, CREAM),
        k.text("ChallengeName", "", CENTRE, (-12, 0), (112, 84), 16, SUN, align="middleLeft"),
        # The label takes all but the gift's corner: "Spielen" and "Jouer" at their own size.
        _look(k, "Play", GO, [k.text("PlayText", "Play", CENTRE, (-10, 2), (60, 26), 15),
                              k.image("PlayImg", icon("gift"), RIGHT, (-11, 2), (18, 18), aspect=True)]),
        _look(k, "Claim", SUN, [k.text("ClaimText", "Claim", TOP, (0, -12), (80, 18), 13),
                                k.text("ClaimRewardCount", "", CENTRE, (-10, -9), (44, 18), 13),
                                k.image("ClaimImg", icon("coin"), CENTRE, (22, -9), (18, 18), aspect=True)],
              active=False),
        k.image("Claimed", icon("tick"), RIGHT, (-54, 0), (38, 38), aspect=True, active=False),
        # Room for the come-back line to take two lines at its own size ("Komm später für eine neue /
        # Herausforderung wieder").
        k.group("NextTabOpenTime", [k.text("Next_DC_Time", "", CENTRE, (0, 20), (220, 28), 22, SUN),
                                    k.text("ComeBackLater", "", CENTRE, (0, -14), (250, 38), 14, CREAM)],
                CENTRE, (0, 0), (270, 80), active=False)])
    return tab


def build(k):
    contents = k.group("Contents", [_tab(k)], TOP, (0, 0), (282, 100), extra=[
        {"type": "VerticalLayout", "spacing": 8, "padding": [0, 0, 6, 6], "childAlign": "upperCenter"},
        {"type": "SizeFitter"}])
    contents["components"][0]["pivot"] = [0.5, 1]
    # The list runs from under the heading down to the bottom edge, however tall the screen.
    scroll = k.group("DailyChallengesScroll", [contents], stretch=(0.5, 0, 0.5, 1), size=(288, -(LIST_TOP + 6)),
                     pos=(0, (6 - LIST_TOP) / 2),
                     extra=[{"type": "Mask", "showGraphic": False}, {"type": "Image", "color": "#FFFFFF01"},
                            {"type": "ScrollRect", "content": "DailyChallengesScroll/Contents"}])
    sprites = {"DC_BlueBg": TAB_OPEN, "DC_TintBg": TAB_CLAIMED, "GiftBox1": icon("gift"),
               "GiftBox2": icon("gift_blue"), "GiftBox3": icon("gift_green"), "ClaimCoin": icon("coin"),
               "ClaimLife": icon("life"), "ClaimSpin": icon("wheel"), "DailyChallengeRewardFont": DISPLAY}
    # A board under the list from the heading to the bottom edge: the first days' few tabs sit at the top
    # of a tray that more days will fill, rather than over a bare screen.
    tray = k.node("ListTray", [k.rect(stretch=(0.5, 0, 0.5, 1), size=(300, -(TRAY_TOP + 4)), pos=(0, (4 - TRAY_TOP) / 2)),
                               {"type": "Image", "sprite": "Images/UI/Kit/panel", "imageType": "sliced",
                                "color": TRAY + "FF", "raycast": False}])
    return k.canvas(TEMPLATE, ORDER_SCREEN, [
        k.backdrop("Backdrop", NAVY),
        tray,
        k.image("BG_Orange", "Images/UI/Kit/panel", TOP, (0, -64), (284, 44), SUN, sliced=True, children=[
            k.text("DC_Heading", "Daily challenges", CENTRE, (0, 2), (260, 34), 22, CREAM)]),
        k.counter("LuckyBg", icon("wheel"), "0", TOP_LEFT, (88, -20), 64, "WheelCnt", "LuckyWheel"),
        k.counter("CoinBg", icon("coin"), "0", TOP_RIGHT, (-126, -20), 88, "CoinCnt", "Coin"),
        k.counter("LifeBg", icon("life"), "0", TOP_RIGHT, (-40, -20), 70, "LifeCnt", "Heart"),
        scroll,
        k.icon_button("DailyBackButton", icon("back"), TOP_LEFT, (24, -20), 32, ALARM,
                      [k.call(S, "HS_DailyChallengeBack", arg=1)])],
        [k.behaviour(S, **sprites), k.behaviour("KRX_CollectionAnim")])
