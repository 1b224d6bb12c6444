"""The daily challenges: a scrolled list of tabs (tab "0" is the one the others are copied from; the
next-challenge tab is last), the counters the rewards fly to, and back."""

from .kit import ALARM, CENTRE, CREAM, GO, NAVY, SKY, SUN, TOP, TOP_LEFT, TOP_RIGHT, icon

TEMPLATE = "DailyChallengeScreenCanvas"
S = "DailyChallengeScreenEvents"
RIGHT_EDGE = (1.0, 0.5)


def _tab(k):
    return k.panel("0", TOP, (0, -50), (280, 90), CREAM, children=[
        k.text("ChallengeName", "", TOP_LEFT, (100, -20), (180, 24), 15, NAVY, outline=None, align="middleLeft"),
        k.text("Days", "", TOP_LEFT, (40, -44), (64, 40), 16, SKY),
        k.button("Play", RIGHT_EDGE, (-52, -10), (84, 40), None, GO, [k.call(S, "HS_Play")], children=[
            k.text("PlayText", "Play", CENTRE, (0, 2), (60, 26), 15),
            k.image("PlayImg", icon("gift"), TOP_RIGHT, (-4, -4), (20, 20), aspect=True)]),
        k.button("Claim", RIGHT_EDGE, (-52, -10), (84, 40), None, SUN, [k.call(S, "HS_Claim")], active=False,
                 children=[k.text("ClaimText", "Claim", CENTRE, (-8, 2), (50, 26), 14),
                           k.text("ClaimRewardCount", "", CENTRE, (22, 2), (30, 20), 12),
                           k.image("ClaimImg", icon("coin"), TOP_RIGHT, (-4, -4), (20, 20), aspect=True)]),
        k.image("Claimed", icon("tick"), RIGHT_EDGE, (-52, -10), (30, 30), aspect=True, active=False),
        k.image("TintLeft", None, CENTRE, (0, 0), (280, 90), NAVY + "30"),
        k.image("TintRight", None, CENTRE, (0, 0), (280, 90), NAVY + "60", active=False),
        k.group("NextTabOpenTime", [k.text("Next_DC_Time", "", CENTRE, (0, 10), (200, 26), 18, SKY),
                                    k.body("ComeBackLater", "", CENTRE, (0, -16), (240, 22), 13)],
                CENTRE, (0, 0), (260, 80), active=False)])



def build(k):
    contents = k.group("Contents", [_tab(k)], TOP, (0, 0), (300, 100), extra=[
        {"type": "VerticalLayout", "spacing": 8, "padding": [0, 0, 6, 6], "childAlign": "upperCenter"},
        {"type": "SizeFitter"}])
    contents["components"][0]["pivot"] = [0.5, 1]
    scroll = k.group("DailyChallengesScroll", [contents], CENTRE, (0, -30), (300, 340),
                     extra=[{"type": "Mask", "showGraphic": False}, {"type": "Image", "color": "#FFFFFF01"},
                            {"type": "ScrollRect", "content": "DailyChallengesScroll/Contents"}])
    return k.canvas(TEMPLATE, 20, [
        k.backdrop("Backdrop", NAVY),
        k.group("BG_Orange", [k.text("DC_Heading", "Daily challenges", CENTRE, (0, 0), (240, 36), 24, SUN)], TOP,
                (0, -70), (300, 40)),
        k.counter("LuckyBg", icon("wheel"), "0", TOP_LEFT, (100, -24), 76, "WheelCnt", "LuckyWheel"),
        k.counter("CoinBg", icon("coin"), "0", TOP_RIGHT, (-140, -24), 92, "CoinCnt", "Coin"),
        k.counter("LifeBg", icon("life"), "0", TOP_RIGHT, (-40, -24), 70, "LifeCnt", "Heart"),
        scroll,
        k.icon_button("DailyBackButton", icon("back"), TOP_LEFT, (24, -24), 36, ALARM,
                      [k.call(S, "HS_DailyChallengeBack", arg=1)])], [k.behaviour(S), k.behaviour("KRX_CollectionAnim")])


