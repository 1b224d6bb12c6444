"""The leaderboard popup: a chase and a mission set, each with a world and a friends tab, five rows with
and without the separating dots, the retry and connect buttons and the status line. The widgets stand
directly on the canvas, over the panel."""

from .kit import ALARM, BODY, CENTRE, CREAM, DIM, GREY, NAVY, PILL, SKY, SUN, TOP_RIGHT, icon

TEMPLATE = "LeaderBoardCanvasAlert"
S = "LeaderBoardAlert"
# The panel reaches from above the title to a margin under the fifth row, its top edge under the close button.
PANEL_SIZE = (284, 380)
PANEL_Y = 15
LEFT_TAB, RIGHT_TAB = -64, 64
TAB_SIZE = (120, 34)


def _chosen(k, name, x, y):
    """The tab that is shown: a lit pill, not pressable."""
    return k.node(name, [k.rect(CENTRE, (x, y), TAB_SIZE),
                         {"type": "Image", "sprite": PILL, "imageType": "sliced", "color": SUN + "FF",
                          "raycast": False}],
                  [k.text("Text", "", CENTRE, (0, 1), (TAB_SIZE[0] - 12, 24), 15, NAVY, outline=None)])


def _other(k, name, x, y, method):
    """The tab to switch to."""
    return k.button(name, CENTRE, (x, y), TAB_SIZE, "", SKY, [k.call(S, method)], points=15)


def _tabs(k, y, chosen, other, chosen_left):
    left, right = (LEFT_TAB, RIGHT_TAB) if chosen_left else (RIGHT_TAB, LEFT_TAB)
    return [_chosen(k, chosen, left, y), _other(k, other[0], right, y, other[1])]


def _set(k, name, modes, world, friends):
    """A mode's set: its two mode tabs, then its world and friends tab pairs (one shows at a time)."""
    return k.group(name, [*_tabs(k, 120, *modes),
                          k.group(world[0], _tabs(k, 0, *world[1:]), CENTRE, (0, 78), (260, 40)),
                          k.group(friends[0], _tabs(k, 0, *friends[1:]), CENTRE, (0, 78), (260, 40))],
                   stretch=(0, 0, 1, 1), size=(0, 0))


ROWS, ROWS_Y = 5, -20  # the score rows, and the middle of the group that holds them


def row_y(i):
    """Row i's middle above the middle of its group."""
    return 40 - 38 * i


def _rows(k, name):
    tabs = [k.node(f"Tab{i}", [k.rect(CENTRE, (0, row_y(i)), (250, 34)),
                               {"type": "Image", "sprite": PILL, "imageType": "sliced", "color": NAVY + "FF",
                                "raycast": False}],
                   [k.text(f"Rank{i}", "", CENTRE, (-104, 0), (30, 22), 14, font=BODY, outline=None),
                    k.node(f"ProfPic{i}", [k.rect(CENTRE, (-72, 0), (26, 26)),
                                           {"type": "Image", "color": GREY + "FF", "raycast": False}]),
                    k.text(f"Name{i}", "", CENTRE, (0, 0), (110, 22), 14, font=BODY, outline=None,
                           align="left"),
                    k.text(f"Score{i}", "", CENTRE, (88, 0), (70, 22), 14, font=BODY, outline=None,
                           align="right")], active=False) for i in range(ROWS)]
    return k.group(name, tabs, CENTRE, (0, ROWS_Y), (260, 200), active=False)


def build(k):
    chase = _set(k, "ChaseSetUp", ("Chase", ("Chs_MissionBtn", "MissionBtn"), True),
                 ("ChaseWorldSetUp", "Chs_WWorld", ("Chs_WFaceBook", "ChsFriends"), True),
                 ("ChaseFbSetUp", "Chs_FFriends", ("Chs_FWorld", "ChsWorld"), False))
    mission = _set(k, "MissionSetUp", ("Missions", ("Msn_ChaseBtn", "ChaseBtn"), False),
                   ("MissionWorldSetUp", "Msn_WWorld", ("Msn_WFriends", "MsnFriends"), True),
                   ("MissionFbSetUp", "Msn_FFriends", ("Msn_FWorld", "MsnWorld"), False))
    # One line that shrinks to fit: the popup places its box's middle just under the tabs, and the line keeps
    # to the box's lower edge, so that it stands as far under the tabs as they stand apart.
    status = k.text("ConnectionFailedTxt", "", CENTRE, (0, 100), (250, 28), 16, NAVY, BODY, None, enabled=False,
                    wrap=False, align="lowerCenter")
    login = k.group("LoginWithFB", [
        k.text("Text", "", CENTRE, (0, 30), (230, 40), 14, NAVY, BODY, None),
        k.button("ConnectBtn", CENTRE, (0, -20), (150, 40), None, SKY, [k.call(S, "HS_FB_Connect")], children=[
            k.text("Text", "", CENTRE, (0, 2), (130, 28), 15),
            k.image("HeartIMG", icon("life"), TOP_RIGHT, (0, 0), (22, 22),
                    children=[k.text("Count", "", CENTRE, (0, 0), (20, 14), 10)])])],
        CENTRE, (0, -20), (250, 120), active=False)
    return k.canvas(TEMPLATE, 40, [
        k.backdrop("Tint", DIM),
        k.panel("Body", CENTRE, (0, PANEL_Y), PANEL_SIZE, CREAM),
        k.text("LBTitle", "Leaderboard", CENTRE, (0, 172), (230, 34), 24, SUN),
        chase, mission, _rows(k, "TabsWithOutDot"), _rows(k, "TabsWithDot"),
        # Wide enough for the longest label at full size ("Tentar de novo").
        k.button("RetryBtn", CENTRE, (0, -40), (170, 42), "Retry", SKY, [k.call(S, "RetryButton")],
                 caption_name="RetryTxt", active=False),
        status, login,
        # A ready board with no rows to show says so in the middle of where its rows would stand, so that it
        # reads as the empty list's own line and not as a status under the tabs.
        k.caption(k.text("NoScores", "NoScoresYet", CENTRE, (0, ROWS_Y + row_y(ROWS // 2)), (250, 44), 16, NAVY,
                         BODY, None, enabled=False), "NoScoresYet"),
        k.icon_button("Close", icon("close"), CENTRE, (124, 187), 30, ALARM, [k.call(S, "LeaderBoardCloseBtn", arg=1)])],
        [k.behaviour(S)])
