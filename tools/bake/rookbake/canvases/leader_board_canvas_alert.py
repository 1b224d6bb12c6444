"""The leaderboard popup: chase and mission sets of world and friends tabs, five rows with and without the
separating dots, the retry and login buttons and the status line."""

from .kit import ALARM, BODY, CENTRE, CREAM, DIM, NAVY, SKY, TOP, TOP_RIGHT, icon, popup_clips

TEMPLATE = "LeaderBoardCanvasAlert"
S = "LeaderBoardAlert"


def _rows(k, name):
    tabs = [k.group(f"Tab{i}", [k.body(f"Rank{i}", "", CENTRE, (-100, 0), (30, 24), 13),
                                k.image(f"ProfPic{i}", None, CENTRE, (-66, 0), (26, 26)),
                                k.body(f"Name{i}", "", CENTRE, (0, 0), (100, 24), 13),
                                k.body(f"Score{i}", "", CENTRE, (90, 0), (70, 24), 13)],
                    TOP, (0, -20 - 40 * i), (240, 36)) for i in range(5)]
    return k.group(name, tabs, CENTRE, (0, -20), (250, 220))


def _set(k, name, world, friends):
    return k.group(name, [k.group(world, [], stretch=(0, 0, 1, 1), size=(0, 0)),
                          k.group(friends, [], stretch=(0, 0, 1, 1), size=(0, 0))], stretch=(0, 0, 1, 1),
                   size=(0, 0))


def build(k):
    body = k.panel("Body", CENTRE, (0, 0), (280, 400), CREAM, extra=[popup_clips()], children=[
        k.text("LBTitle", "Leaderboard", TOP, (0, -28), (230, 34), 22, NAVY, outline=None),
        _set(k, "ChaseSetUp", "ChaseWorldSetUp", "ChaseFbSetUp"),
        _set(k, "MissionSetUp", "MissionWorldSetUp", "MissionFbSetUp"),
        _rows(k, "TabsWithOutDot"), _rows(k, "TabsWithDot"),
        k.button("RetryBtn", CENTRE, (0, -150), (120, 40), "Retry", SKY, caption_name="RetryTxt"),
        k.text("ConnectionFailedTxt", "", CENTRE, (0, 0), (240, 40), 15, NAVY, BODY, None),
        k.group("LoginWithFB", [k.text("Text", "", CENTRE, (0, 30), (230, 40), 14, NAVY, BODY, None),
                                k.button("ConnectBtn", CENTRE, (0, -20), (150, 40), "Connect", SKY,
                                         children=[k.image("HeartIMG", icon("life"), TOP_RIGHT, (0, 0), (22, 22),
                                                           children=[k.text("Count", "", CENTRE, (0, 0), (20, 14),
                                                                            10)])])],
                CENTRE, (0, 0), (250, 120), active=False),
        k.icon_button("Close", icon("close"), TOP_RIGHT, (-8, -8), 30, ALARM,
                      [k.call(S, "LeaderBoardCloseBtn", arg=1)])])
    return k.canvas(TEMPLATE, 40, [k.backdrop("Tint", DIM), body], [k.behaviour(S)])


