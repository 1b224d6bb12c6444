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
    return k.node(name, [k.rect(RIGHT, (-PLAY_X, 0), (PLAY_W, 44)),
                         {"type": "Image", "sprite": "Images/UI/Kit/button", "imageType": "sliced",
                          "color": colour + "FF", "raycast": False}], children, active)


# A tab across the list: the day at its left end, the play button at its right, and between them a column
# for the challenge's name, which takes up to four lines ("Acerte o / ladrão com / uma garrafa / 5 vezes") at
# a size that still reads, with a clear gap before the button. TAB_W is the tab on a 320-wide screen; on a
# wider one (3:4) the list takes the extra width and the name's column grows with it, so the name takes
# fewer lines there.
TAB_W, TAB_H = 288, 106
TAB_BORDER = 24  # pixels of the tab's picture kept unstretched at each end, its rounded corners
DAYS_X, DAYS_W = 38, 50  # the day's middle from the tab's left edge, and its width
PLAY_X, PLAY_W = 44, 76  # the play button's middle from the tab's right edge, and its width
NAME_GAP = 16  # between the name's column and the play button
NAME_LEFT = DAYS_X + DAYS_W // 2 + 4
NAME_W = TAB_W - PLAY_X - PLAY_W // 2 - NAME_GAP - NAME_LEFT
LIST_TOP = 86  # from the top edge: the heading's lower edge, which the tabs scroll up to
LIST_PAD = 8  # the tray's margin round its tabs
LIST_BOTTOM = 6  # the list's window ends above the bottom edge, so a tab scrolled past it is cut by the window
TRAY = "#2B3F6E"  # a lighter navy than the screen's
GIFT = 24  # the gift on the play button's corner, a badge that leaves the whole face to the label


def _across(k, name, left, right, y, height, children=(), active=True):
    """A group between left and right design units in from the tab's two ends, growing with the tab."""
    return k.group(name, children, pos=((left - right) / 2, y), size=(-(left + right), height),
                   stretch=(0, 0.5, 1, 0.5), active=active)


def _tab(k):
    name_right = PLAY_X + PLAY_W // 2 + NAME_GAP
    assert TAB_W - NAME_LEFT - name_right == NAME_W
    name = k.text("ChallengeName", "", CENTRE, (0, 0), (NAME_W, 88), 15, SUN, align="middleLeft")
    name["components"][0] = k.rect(pos=((NAME_LEFT - name_right) / 2, 0), size=(-(NAME_LEFT + name_right), 88),
                                   stretch=(0, 0.5, 1, 0.5))
    tab = k.node("0", [k.rect(TOP, (0, 0), (TAB_W, TAB_H)),
                       {"type": "Image", "sprite": TAB_OPEN, "imageType": "sliced", "color": "#FFFFFFFF",
                        "raycast": True},
                       {"type": "Button", "onClick": [c for c in [k.call(S, "DailyChallengeTabBtnClick")] if c],
                        "sinkBy": 2}], [
        k.image("TintLeft", None, LEFT, (8, 0), (8, 74), SUN),
        k.image("TintRight", None, RIGHT, (-8, 0), (8, 74), SUN, active=False),
        k.text("Days", "", LEFT, (DAYS_X, 0), (DAYS_W, 56), 16, CREAM),
        name,
        # The label has the button's face to itself ("Spielen" at the size of "Jogar"); the gift sits out on
        # the corner, over the rim, clear of the label's last letter and of its top.
        _look(k, "Play", GO, [k.text("PlayText", "Play", CENTRE, (0, 2), (PLAY_W - 10, 26), 15),
                              k.image("PlayImg", icon("gift"), TOP_RIGHT, (1, 5), (GIFT, GIFT), aspect=True)]),
        _look(k, "Claim", SUN, [k.text("ClaimText", "Claim", TOP, (0, -12), (PLAY_W - 8, 18), 13),
                                k.text("ClaimRewardCount", "", CENTRE, (-10, -9), (44, 18), 13),
                                k.image("ClaimImg", icon("coin"), CENTRE, (22, -9), (18, 18), aspect=True)],
              active=False),
        k.image("Claimed", icon("tick"), RIGHT, (-PLAY_X - 2, 0), (38, 38), aspect=True, active=False),
        # Room for the come-back line to take two lines at its own size ("Komm später für eine neue /
        # Herausforderung wieder").
        _across(k, "NextTabOpenTime", 3, 3, 0, 80, [
            k.text("Next_DC_Time", "", CENTRE, (0, 20), (220, 28), 22, SUN),
            k.text("ComeBackLater", "", CENTRE, (0, -14), (TAB_W - 28, 38), 14, CREAM)], active=False)])
    return tab


def build(k):
    # The tabs lie on a tray: a well that stands still behind the list's whole window, from under the heading
    # to just above the bottom edge, so a short list on a tall screen sits at the top of one surface rather
    # than above a bare band of the backdrop; a long list scrolls over it. The tabs scroll with nothing of
    # their own behind them (a scrolling picture would show its rim and shadow under the last tab, a seam
    # across the tray), and take the tray's width inside its margin.
    contents = k.group("Contents", [_tab(k)], TOP, (0, 0), (-4, 100), stretch=(0, 1, 1, 1), extra=[
        {"type": "VerticalLayout", "spacing": 8, "padding": [LIST_PAD] * 4, "childAlign": "upperCenter",
         "controlChildWidth": True, "expandWidth": True},
        {"type": "SizeFitter"}])
    contents["components"][0]["pivot"] = [0.5, 1]
    well = k.node("TrayWell", [k.rect(stretch=(0, 0, 1, 1), size=(-4, 0)),
                               {"type": "Image", "sprite": "Images/UI/Kit/panel", "imageType": "sliced",
                                "color": TRAY + "FF", "raycast": False}])
    # The list's window runs from under the heading down to just above the bottom edge, however tall the
    # screen, and across it with the margin a 320-wide screen leaves.
    side = (320 - (TAB_W + 2 * LIST_PAD + 4)) / 2
    scroll = k.group("DailyChallengesScroll", [well, contents], stretch=(0, 0, 1, 1),
                     size=(-2 * side, -(LIST_TOP + LIST_BOTTOM)),
                     pos=(0, (LIST_BOTTOM - LIST_TOP) / 2),
                     extra=[{"type": "Mask", "showGraphic": False}, {"type": "Image", "color": "#FFFFFF01"},
                            {"type": "ScrollRect", "content": "DailyChallengesScroll/Contents"}])
    sprites = {"DC_BlueBg": TAB_OPEN, "DC_TintBg": TAB_CLAIMED, "GiftBox1": icon("gift"),
               "GiftBox2": icon("gift_blue"), "GiftBox3": icon("gift_green"), "ClaimCoin": icon("coin"),
               "ClaimLife": icon("life"), "ClaimSpin": icon("wheel"), "DailyChallengeRewardFont": DISPLAY}
    return k.canvas(TEMPLATE, ORDER_SCREEN, [
        k.backdrop("Backdrop", NAVY),
        k.image("BG_Orange", "Images/UI/Kit/panel", TOP, (0, -64), (284, 44), SUN, sliced=True, children=[
            k.text("DC_Heading", "Daily challenges", CENTRE, (0, 2), (260, 34), 22, CREAM)]),
        k.counter("LuckyBg", icon("wheel"), "0", TOP_LEFT, (88, -20), 64, "WheelCnt", "LuckyWheel"),
        k.counter("CoinBg", icon("coin"), "0", TOP_RIGHT, (-126, -20), 88, "CoinCnt", "Coin"),
        k.counter("LifeBg", icon("life"), "0", TOP_RIGHT, (-40, -20), 70, "LifeCnt", "Heart"),
        scroll,
        k.icon_button("DailyBackButton", icon("back"), TOP_LEFT, (24, -20), 32, ALARM,
                      [k.call(S, "HS_DailyChallengeBack", arg=1)])],
        [k.behaviour(S, **sprites), k.behaviour("KRX_CollectionAnim")])
