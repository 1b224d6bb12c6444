"""The chase result: score and distance, coins (with the double-coins offer), keys and lives, the row of
robber faces with their caught crosses, the caught list and the leaderboard panel with its three tabs, and
home and retry. The result hero stands in the clear bottom centre."""

from . import result_board
from .kit import (FACE_CLIPS, pop_clips, ALARM, BOTTOM_LEFT, BOTTOM_RIGHT, CENTRE, CREAM, GO, ROUND, SUN, TOP, icon)

TEMPLATE = "ChaseEndCanvas"
S = "ChaseEndManager"


def _tab_texts(k, prefix):
    return [k.text(f"{prefix}_FriendsTxt", "Friends", CENTRE, (-80, 0), (76, 20), 12),
            k.text(f"{prefix}_TopChaseTxt", "Top", CENTRE, (0, 0), (76, 20), 12),
            k.text(f"{prefix}_CaughtTxt", "Caught", CENTRE, (80, 0), (76, 20), 12)]


def _caught_row(k, n):
    return k.group(f"CaughtList{n}", [k.body("AttemptTxt1", "Attempts", CENTRE, (-70, 0), (70, 18), 11),
                                     k.body("AttemptCnt1", "0", CENTRE, (-20, 0), (30, 18), 11),
                                     k.body("CatchTxt1", "Caught", CENTRE, (30, 0), (60, 18), 11),
                                     k.body("CatchCnt1", "0", CENTRE, (78, 0), (30, 18), 11)],
                   TOP, (0, -12 - 24 * (n - 1)), (240, 22))


def _face_x(i):
    return -117 + 26 * i


def _build(k):
    # The faces pop in one after another, each into a faint slot of its own: the whole row stands centred from
    # the first frame, so it neither starts at the left nor moves while it fills.
    slots = [k.image(f"FaceSlot_{i}", ROUND, CENTRE, (_face_x(i), 0), (22, 22), "#FFFFFF38") for i in range(10)]
    faces = [k.image(f"AI_{i}", None, CENTRE, (_face_x(i), 0), (24, 24), aspect=True,
                     extra=[pop_clips(FACE_CLIPS)]) for i in range(10)]
    crosses = [k.image(f"CaughtCross_{i}", icon("close"), CENTRE, (_face_x(i), 0), (20, 20), ALARM,
                       extra=[pop_clips(FACE_CLIPS)]) for i in range(10)]
    board = k.panel("Board", TOP, (0, -196), (290, 150), CREAM, children=[
        k.group("LB_Frnds", _tab_texts(k, "F"), TOP, (0, -14), (260, 22)),
        k.group("LB_TopChase", _tab_texts(k, "T"), TOP, (0, -14), (260, 22), active=False),
        k.group("LB_Caught", _tab_texts(k, "C"), TOP, (0, -14), (260, 22), active=False),
        *result_board.rows(k),
        k.group("CaughListScroll", [k.group("Contents", [_caught_row(k, n) for n in range(1, 11)], TOP, (0, 0),
                                            (250, 250))],
                CENTRE, (0, -14), (260, 110), active=False,
                extra=[{"type": "Mask", "showGraphic": False}, {"type": "Image", "color": "#FFFFFF01"},
                       {"type": "ScrollRect", "content": "Board/CaughListScroll/Contents"}]),
        *result_board.buttons(k, "lifeImg", "Connect", "Invite",
                              [k.body("HighScore", "", CENTRE, (-40, 36), (110, 18), 11),
                               k.body("ScoreCnt", "", CENTRE, (50, 36), (90, 18), 11)], active=False)])
    results = [
        k.text("ScoreTxt", "Score", TOP, (-60, -56), (110, 22), 16, SUN),
        k.text("ScoreCountTxt", "0", TOP, (-60, -80), (130, 28), 24),
        k.text("DistanceTxt", "Distance", TOP, (70, -56), (110, 22), 16, SUN),
        k.text("DistanceCountTxt", "0", TOP, (46, -80), (90, 28), 24, align="right"),
        k.text("MetersTxt", "m", TOP, (106, -82), (24, 22), 16, align="left"),
        k.group("AI_Faces", slots + faces + crosses, TOP, (0, -108), (270, 28), extra=[k.behaviour("AiFacesAnim")]),
    ]
    buttons = [k.button("LevelUpHomeBtn", BOTTOM_LEFT, (46, 40), (70, 50), None, ALARM, [k.call(S, "LevelUpHomeBtn")],
                        icon=icon("home")),
               k.button("LevelUpRetryBtn", BOTTOM_RIGHT, (-46, 40), (70, 50), None, GO,
                        [k.call(S, "LevelUpRetryBtn")], icon=icon("retry"))]
    return k.result_canvas(TEMPLATE, 20, result_board.counters(k, S, "WatchVideoBtnEvent") + results + [board] +
                           buttons, [k.behaviour(S)])


def build(k):
    # The strip names its three tabs, as the mission result's names its two, just under the row of faces. The
    # card under them stays the same whichever tab is pressed, so its line says what is true of all three,
    # the caught robbers' tab too: nothing is listed there yet.
    return result_board.hoisted(_build(k), strip_y=-137,
                                tab_calls=[k.call(S, "LB_friendsBtn"), k.call(S, "LB_TopChaseBtn"),
                                           k.call(S, "LB_CaughtBtn")],
                                k=k, tab_keys=["Friends", "Topchase", "Caught"], empty_key="NothingYet")
