"""The mission result: failed or completed title, the stars, score and total, coins (with the double-coins
offer), keys and lives, the leaderboard panel with friends and world tabs, and home, retry, skip and next.
The result hero stands in the clear bottom centre."""

from .kit import (STAR_CLIPS, pop_clips, ALARM, BODY, BOTTOM_RIGHT, CENTRE, CREAM, GO, GREY, NAVY, SKY, SUN, TOP, TOP_LEFT, TOP_RIGHT,
                  icon)

TEMPLATE = "MissionEndCanvas"
S = "MissionEndManager"


def _rows(k):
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


def _corner(k, name, anchor_y, ic, colour, method):
    # Point anchors in fractions of the screen, so the two stay at the left edge on every screen shape.
    b = k.button(name, (0.084, anchor_y), (0, 0), (44, 44), None, colour, [k.call(S, method)], icon=icon(ic))
    return b


def _build(k):
    stars = [k.group("GreyStars", [k.image(f"Grey{i}", icon("star_empty"), CENTRE, (-50 + 50 * i, 0), (40, 40),
                                           aspect=True) for i in range(3)], TOP, (0, -104), (160, 44), active=False)]
    stars += [k.image(f"Star{i}", icon("star"), TOP, (-100 + 50 * i, -104), (42, 42), aspect=True, active=False, extra=[pop_clips(STAR_CLIPS)])
              for i in (1, 2, 3)]
    board = k.panel("Board", TOP, (0, -206), (290, 130), CREAM, children=[
        k.group("LB_Frnds", [k.text("F_FriendsTxt", "Friends", CENTRE, (-60, 0), (90, 20), 12),
                             k.text("F_WorldTxt", "World", CENTRE, (60, 0), (90, 20), 12)], TOP, (0, -14), (260, 22)),
        k.group("LB_World", [k.text("W_FriendsTxt", "Friends", CENTRE, (-60, 0), (90, 20), 12),
                             k.text("W_WorldTxt", "World", CENTRE, (60, 0), (90, 20), 12)], TOP, (0, -14), (260, 22),
                active=False),
        *_rows(k),
        k.button("FConnectBtn", CENTRE, (0, -20), (150, 40), None, SKY, active=False, children=[
            k.image("LifeIcon", icon("life"), TOP_RIGHT, (0, 0), (18, 18)),
            k.body("LoginToContinue", "", CENTRE, (0, 34), (240, 20), 11),
            k.text("FConnectTxt", "Connect", CENTRE, (0, 2), (130, 28), 15)]),
        k.button("FInviteBtn", CENTRE, (0, -20), (150, 40), None, SKY, active=False, children=[
            k.image("LifeIcon", icon("life"), TOP_RIGHT, (0, 0), (18, 18)),
            k.text("FInviteTxt", "Invite", CENTRE, (0, 2), (130, 28), 15)]),
        k.button("RetryBtn", CENTRE, (0, -20), (150, 40), None, SKY, active=False,
                 children=[k.text("retryTxt", "Retry", CENTRE, (0, 2), (130, 28), 15)]),
        k.text("Connection", "", CENTRE, (0, 0), (240, 30), 13, NAVY, BODY, None, enabled=False),
        k.text("Loading", "", CENTRE, (0, 0), (240, 30), 13, NAVY, BODY, None, enabled=False)])
    titles = [k.text("MissionFailed", "", TOP, (0, -62), (260, 34), 26, ALARM, enabled=False),
              k.text("ScoreMissionCompleted", "0", TOP, (0, -134), (160, 24), 20, SUN),
              k.text("TotalScoreTxt", "Total", TOP, (-50, -156), (90, 18), 13),
              k.text("TotalScoreCountTxt", "0", TOP, (40, -156), (100, 18), 13)]
    counters = [
        k.counter("CoinCnt", icon("coin"), "0", TOP_LEFT, (64, -20), 96, "CoinText"),
        k.button("CoinCntWatchVideo", TOP_LEFT, (64, -20), (110, 34), None, GO, [k.call(S, "HS_WatchVideo")],
                 active=False, children=[k.image("Icon", icon("coin"), CENTRE, (-36, 2), (22, 22), aspect=True),
                                         k.text("CoinTextWatchVideo", "0", CENTRE, (8, 2), (60, 20), 14),
                                         k.text("x2", "x2", TOP_RIGHT, (-6, -2), (24, 14), 11, SUN)]),
        k.counter("KeyCnt", icon("key"), "0", TOP_RIGHT, (-130, -20), 70, "KeyTxt"),
        k.counter("LifeCnt", icon("life"), "0", TOP_RIGHT, (-44, -20), 70, "LifeTxt"),
    ]
    # Point anchors: without Next, Retry takes them over with its own size.
    nxt = k.button("NextMsn", (0.84, 0.075), (0, 0), (76, 50), None, GO, [k.call(S, "MsnNextBtn")],
                   icon=icon("next"))
    buttons = [_corner(k, "Home", 0.154, "home", ALARM, "MsnHomeBtn"),
               _corner(k, "Retry", 0.058, "retry", SKY, "MsnRetryBtn"),
               k.button("SkipBtn", BOTTOM_RIGHT, (-50, 100), (76, 40), None, GREY, [k.call(S, "MsnSkipBtn")],
                        active=False, children=[k.text("Skip", "Skip", CENTRE, (0, 2), (66, 26), 15)]), nxt]
    return k.result_canvas(TEMPLATE, 20, counters + titles + stars + [board] + buttons,
                    [k.behaviour(S)])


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


def _laid_out(k):
    return _hoisted(_build(k), strip_y=-186, tab_calls=[k.call(S, "MsnFriendsTab"), k.call(S, "MsnWorldTab")], k=k, tab_keys=["Friends", "World"])


def build(k):
    return k.captions(_laid_out(k), {'SkipBtn/Skip': 'Skip'})
