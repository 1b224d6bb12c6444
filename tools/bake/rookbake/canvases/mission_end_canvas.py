"""The mission result: failed or completed title, the stars, score and total, coins (with the double-coins
offer), keys and lives, the leaderboard panel with friends and world tabs, and home, retry, skip and next.
The result hero stands in the clear bottom centre."""

from . import result_board
from .kit import (STAR_CLIPS, pop_clips, ALARM, CENTRE, CREAM, GO, SKY, SUN, TOP, icon)

TEMPLATE = "MissionEndCanvas"
NEXT_BUTTON = "Images/UI/NextButton"
S = "MissionEndManager"
LOW_Y = 0.05766668  # the low slot's height, where the screen puts Retry, or Home when Next is not offered
TITLE_Y, STARS_Y = -55, -87  # the heading's and the stars' middles below the screen's top
FAILED_TITLE_POS, FAILED_TITLE_SIZE = (0, -79), (290, 84)  # two lines at full size ("Mission / gescheitert")


def _corner(k, name, anchor_y, ic, colour, method):
    # Point anchors in fractions of the screen, so the two stay at the left edge on every screen shape.
    return k.button(name, (0.084, anchor_y), (0, 0), (44, 44), None, colour, [k.call(S, method)], icon=icon(ic))


def _build(k):
    # The empty star slots show only on a won mission, so they carry its heading, where the failed title
    # stands on a lost one.
    # Everything stands close under the counters, so the board's four rows still clear the cheering result
    # hero at 2:3.
    won = k.caption(k.text("WonTitle", "Mission Complete", CENTRE, (0, TITLE_Y - STARS_Y), (280, 30), 26, GO),
                    "MissionComplete")
    stars = [k.group("GreyStars", [won] + [k.image(f"Grey{i}", icon("star_empty"), CENTRE, (-46 + 46 * i, 0),
                                                   (30, 30), aspect=True) for i in range(3)],
                     TOP, (0, STARS_Y), (150, 32), active=False)]
    stars += [k.image(f"Star{i}", icon("star"), TOP, (-92 + 46 * i, STARS_Y), (32, 32), aspect=True, active=False,
                      extra=[pop_clips(STAR_CLIPS)]) for i in (1, 2, 3)]
    board = k.panel("Board", TOP, (0, -206), (290, 130), CREAM, children=[
        k.group("LB_Frnds", [k.text("F_FriendsTxt", "Friends", CENTRE, (-60, 0), (90, 20), 12),
                             k.text("F_WorldTxt", "World", CENTRE, (60, 0), (90, 20), 12)], TOP, (0, -14), (260, 22)),
        k.group("LB_World", [k.text("W_FriendsTxt", "Friends", CENTRE, (-60, 0), (90, 20), 12),
                             k.text("W_WorldTxt", "World", CENTRE, (60, 0), (90, 20), 12)], TOP, (0, -14), (260, 22),
                active=False),
        *result_board.rows(k),
        *result_board.buttons(k, "LifeIcon", "FConnectTxt", "FInviteTxt", enabled=False)])
    # A lost mission has no stars and no score under its title, so the title takes their room as well: big,
    # on two lines where a language needs them, in the middle of the band between the counters and the
    # total, which would otherwise stand bare.
    titles = [k.text("MissionFailed", "", TOP, FAILED_TITLE_POS, FAILED_TITLE_SIZE, 34, ALARM, enabled=False),
              k.text("ScoreMissionCompleted", "0", TOP, (0, -113), (160, 22), 20, SUN),
              # One line, meeting in the middle: the label ends where the number begins.
              k.text("TotalScoreTxt", "Total", TOP, (-78, -131), (148, 16), 13, align="middleRight"),
              k.text("TotalScoreCountTxt", "0", TOP, (58, -131), (108, 16), 13, align="middleLeft")]
    # Point anchors: without Next, Retry takes them over with its own size. Next stands level with the low
    # slot, so the bottom buttons read as one row in both layouts: Retry and Next when Next is offered, Home
    # and Retry when it is not.
    # The arrow is painted into Next's own picture: the screen hides Next by switching its image off, which
    # would leave a separate arrow standing on Retry when Retry takes Next's place.
    nxt = k.node("NextMsn", [k.rect((0.84, LOW_Y), (0, 0), (76, 50)),
                             {"type": "Image", "sprite": NEXT_BUTTON, "color": "#FFFFFFFF", "raycast": True},
                             {"type": "Button", "onClick": [c for c in [k.call(S, "MsnNextBtn")] if c], "sinkBy": 3}])
    buttons = [_corner(k, "Home", 0.154, "home", ALARM, "MsnHomeBtn"),
               _corner(k, "Retry", LOW_Y, "retry", SKY, "MsnRetryBtn"),
               # Wide enough for the longest language's word on one line at full size ("Überspringen"). It
               # stands in the middle just under the board's card, which ends at the screen's middle: clear of
               # the tired hero below it (his head, and his hands beside him), on every screen shape.
               k.button("SkipBtn", CENTRE, (0, -26), (140, 36), None, SUN, [k.call(S, "MsnSkipBtn")],
                        active=False, children=[k.text("Skip", "Skip", CENTRE, (0, 2), (130, 26), 15)]), nxt]
    return k.result_canvas(TEMPLATE, 20, result_board.counters(k, S, "HS_WatchVideo") + titles + stars + [board] +
                           buttons, [k.behaviour(S)])


def _laid_out(k):
    return result_board.hoisted(_build(k), strip_y=-154,
                                tab_calls=[k.call(S, "MsnFriendsTab"), k.call(S, "MsnWorldTab")], k=k,
                                tab_keys=["Friends", "World"], empty_key="NoScoresYet")


def build(k):
    return k.captions(_laid_out(k), {'SkipBtn/Skip': 'Skip'})
