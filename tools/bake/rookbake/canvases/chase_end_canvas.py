"""The chase result: score and distance, coins (with the double-coins offer), keys and lives, the row of
robber faces with their caught crosses, the caught list and the leaderboard panel with its three tabs, and
home and retry. The result hero stands in the clear bottom centre."""

from .kit import (FACE_CLIPS, pop_clips, ALARM, BODY, BOTTOM_LEFT, BOTTOM_RIGHT, CENTRE, CREAM, GO, NAVY, SKY, SUN, TOP,
                  TOP_LEFT, TOP_RIGHT, icon)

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


def _list_rows(k):
    rows = [k.group(f"List{n}", [k.image(f"Image{n}", None, CENTRE, (-90, 0), (18, 18)),
                                 k.body(f"Rank{n}", "", CENTRE, (-110, 0), (20, 16), 11),
                                 k.body(f"Name{n}", "", CENTRE, (-20, 0), (120, 16), 11),
                                 k.body(f"Score{n}", "", CENTRE, (85, 0), (70, 16), 11)],
                    TOP, (0, -36 - 20 * (n - 1)), (250, 18), active=False) for n in range(1, 5)]
    dots = [k.group(f"DotList{n}", [k.image(f"DImage{n}", None, CENTRE, (-90, 0), (18, 18)),
                                    k.body(f"DRank{n}", "", CENTRE, (-110, 0), (20, 16), 11),
                                    k.body(f"DName{n}", "", CENTRE, (-20, 0), (120, 16), 11),
                                    k.body(f"DScore{n}", "", CENTRE, (85, 0), (70, 16), 11)],
                    TOP, (0, -36 - 20 * (n - 1)), (250, 18), active=False) for n in range(1, 6)]
    return rows + dots + [k.image("DotimageInList", None, TOP, (0, -116), (40, 6), NAVY, active=False)]


def _build(k):
    faces = [k.image(f"AI_{i}", None, CENTRE, (-117 + 26 * i, 0), (24, 24), aspect=True,
                     extra=[pop_clips(FACE_CLIPS)]) for i in range(10)]
    crosses = [k.image(f"CaughtCross_{i}", icon("close"), CENTRE, (-117 + 26 * i, 0), (20, 20), ALARM,
                       extra=[pop_clips(FACE_CLIPS)]) for i in range(10)]
    board = k.panel("Board", TOP, (0, -196), (290, 150), CREAM, children=[
        k.group("LB_Frnds", _tab_texts(k, "F"), TOP, (0, -14), (260, 22)),
        k.group("LB_TopChase", _tab_texts(k, "T"), TOP, (0, -14), (260, 22), active=False),
        k.group("LB_Caught", _tab_texts(k, "C"), TOP, (0, -14), (260, 22), active=False),
        *_list_rows(k),
        k.group("CaughListScroll", [k.group("Contents", [_caught_row(k, n) for n in range(1, 11)], TOP, (0, 0),
                                            (250, 250))],
                CENTRE, (0, -14), (260, 110), active=False,
                extra=[{"type": "Mask", "showGraphic": False}, {"type": "Image", "color": "#FFFFFF01"},
                       {"type": "ScrollRect", "content": "Board/CaughListScroll/Contents"}]),
        k.button("FConnectBtn", CENTRE, (0, -20), (150, 40), None, SKY, active=False, children=[
            k.image("lifeImg", icon("life"), TOP_RIGHT, (0, 0), (18, 18)),
            k.body("LoginToContinue", "", CENTRE, (0, 34), (240, 20), 11),
            k.text("Connect", "Connect", CENTRE, (0, 2), (130, 28), 15)]),
        k.button("FInviteBtn", CENTRE, (0, -20), (150, 40), None, SKY, active=False, children=[
            k.image("lifeImg", icon("life"), TOP_RIGHT, (0, 0), (18, 18)),
            k.text("Invite", "Invite", CENTRE, (0, 2), (130, 28), 15)]),
        k.button("RetryBtn", CENTRE, (0, -20), (150, 40), None, SKY, active=False, children=[
            k.text("retryTxt", "Retry", CENTRE, (0, 2), (130, 28), 15),
            k.body("HighScore", "", CENTRE, (-40, 36), (110, 18), 11),
            k.body("ScoreCnt", "", CENTRE, (50, 36), (90, 18), 11)]),
        k.text("Connection", "", CENTRE, (0, 0), (240, 30), 13, NAVY, BODY, None, active=False),
        k.text("Loading", "", CENTRE, (0, 0), (240, 30), 13, NAVY, BODY, None, active=False)])
    results = [
        k.text("ScoreTxt", "Score", TOP, (-60, -56), (110, 22), 16, SUN),
        k.text("ScoreCountTxt", "0", TOP, (-60, -80), (130, 28), 24),
        k.text("DistanceTxt", "Distance", TOP, (70, -56), (110, 22), 16, SUN),
        k.text("DistanceCountTxt", "0", TOP, (58, -80), (90, 28), 24),
        k.text("MetersTxt", "m", TOP, (116, -82), (24, 22), 16),
        k.group("AI_Faces", faces + crosses, TOP, (0, -108), (270, 28), extra=[k.behaviour("AiFacesAnim")]),
    ]
    counters = [
        k.counter("CoinCnt", icon("coin"), "0", TOP_LEFT, (64, -20), 96, "CoinText"),
        k.button("CoinCntWatchVideo", TOP_LEFT, (64, -20), (110, 34), None, GO, [k.call(S, "WatchVideoBtnEvent")],
                 active=False, children=[k.image("Icon", icon("coin"), CENTRE, (-36, 2), (22, 22), aspect=True),
                                         k.text("CoinTextWatchVideo", "0", CENTRE, (8, 2), (60, 20), 14),
                                         k.text("x2", "x2", TOP_RIGHT, (-6, -2), (24, 14), 11, SUN)]),
        k.counter("KeyCnt", icon("key"), "0", TOP_RIGHT, (-130, -20), 70, "KeyTxt"),
        k.counter("LifeCnt", icon("life"), "0", TOP_RIGHT, (-44, -20), 70, "LifeTxt"),
    ]
    buttons = [k.button("LevelUpHomeBtn", BOTTOM_LEFT, (46, 40), (70, 50), None, ALARM, [k.call(S, "LevelUpHomeBtn")],
                        icon=icon("home")),
               k.button("LevelUpRetryBtn", BOTTOM_RIGHT, (-46, 40), (70, 50), None, GO,
                        [k.call(S, "LevelUpRetryBtn")], icon=icon("retry"))]
    return k.result_canvas(TEMPLATE, 20, counters + results + [board] +
                    buttons, [k.behaviour(S)])




def _hoisted(tree, board_name="Board", strip_y=None, tab_calls=(), k=None, tab_keys=()):
    """Lifts the board panel's widgets to the canvas itself, where the screen looks them up by name, and
    keeps their places: the board stays behind them as a plain panel."""
    kids = tree["children"]
    for i, board in enumerate(kids):
        if board["name"] != board_name:
            continue
        rect = board["components"][0]
        bw, bh = rect["size"]
        bx, by = rect["pos"]
        lifted = []
        for child in board.pop("children", []):
            r = child["components"][0]
            if r["anchorMin"] != r["anchorMax"]:
                continue
            cx, cy = r["anchorMin"]
            px, py = r["pos"]
            # From the board's anchor on the canvas: to its centre, to the child's anchor on it, then on.
            r["pos"] = [bx + (cx - 0.5) * bw + px, by + (cy - 0.5) * bh + py]
            r["anchorMin"] = r["anchorMax"] = list(rect["anchorMin"])
            lifted.append(child)
        kids[i + 1:i + 1] = lifted
        _unprefix(lifted, board_name + "/")
        # Only the tab strip of the panel can show on this screen: the board shrinks to sit behind it.
        tabs = next((c for c in lifted if c["name"] == "LB_Frnds"), None)
        if tabs:
            if strip_y is not None:
                for c in lifted:
                    if c["name"].startswith("LB_"):
                        c["components"][0]["pos"][1] = strip_y
            rect["pos"] = list(tabs["components"][0]["pos"])
            # The tab buttons: see-through halves of the strip.
            for n, call in enumerate(tab_calls):
                half = bw / len(tab_calls)
                board.setdefault("children", []).append(
                    {"name": f"Tab{n}", "components": [
                        {"type": "RectTransform", "anchorMin": [n / len(tab_calls), 0],
                         "anchorMax": [(n + 1) / len(tab_calls), 1], "pivot": [0.5, 0.5], "pos": [0, 0],
                         "size": [0, 0]},
                        {"type": "Image", "color": "#00000000", "raycast": True},
                        {"type": "Button", "onClick": [call] if call else [], "sinkBy": 0}],
                     "children": [k.caption(_label(k, tab_keys[n]), tab_keys[n])]})
            rect["size"] = [bw, 30]
            for comp in board["components"]:
                if comp["type"] == "Image":
                    comp["color"] = "#3FA9F5FF"
        break
    return tree


def _unprefix(nodes, prefix):
    """Object paths inside the lifted widgets named them below the board."""
    for node in nodes:
        for comp in node["components"]:
            for key, value in comp.items():
                if isinstance(value, str) and value.startswith(prefix):
                    comp[key] = value[len(prefix):]
        _unprefix(node.get("children", []), prefix)


def _label(k, text):
    node = k.text("Label", text, (0.5, 0.5), (0, 0), (120, 22), 13)
    return node


def build(k):
    return _hoisted(_build(k))
