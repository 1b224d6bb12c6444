"""What the chase and mission result screens share: the currency counters with the double-coins offer, the
leaderboard panel's rows and buttons, and the lift that puts the panel's widgets on the canvas itself."""

from .kit import BODY, CENTRE, GO, NAVY, SKY, SUN, TOP, TOP_LEFT, TOP_RIGHT, icon


def counters(k, screen, video_method):
    """Coins (with the x2 video offer over them, hidden), keys and lives along the top."""
    return [
        k.counter("CoinCnt", icon("coin"), "0", TOP_LEFT, (64, -20), 96, "CoinText"),
        k.button("CoinCntWatchVideo", TOP_LEFT, (64, -20), (110, 34), None, GO, [k.call(screen, video_method)],
                 active=False, children=[k.image("Icon", icon("coin"), CENTRE, (-36, 2), (22, 22), aspect=True),
                                         k.text("CoinTextWatchVideo", "0", CENTRE, (8, 2), (60, 20), 14),
                                         k.text("x2", "x2", TOP_RIGHT, (-6, -2), (24, 14), 11, SUN)]),
        k.counter("KeyCnt", icon("key"), "0", TOP_RIGHT, (-130, -20), 70, "KeyTxt"),
        k.counter("LifeCnt", icon("life"), "0", TOP_RIGHT, (-44, -20), 70, "LifeTxt"),
    ]


def _row(k, name, n, prefix=""):
    return k.group(name, [k.image(f"{prefix}Image{n}", None, CENTRE, (-90, 0), (18, 18)),
                          k.body(f"{prefix}Rank{n}", "", CENTRE, (-110, 0), (20, 16), 11),
                          k.body(f"{prefix}Name{n}", "", CENTRE, (-20, 0), (120, 16), 11),
                          k.body(f"{prefix}Score{n}", "", CENTRE, (85, 0), (70, 16), 11)],
                   TOP, (0, -36 - 20 * (n - 1)), (250, 18), active=False)


def rows(k):
    """Four score rows, five rows of the list with dots, and the dots between them; all hidden."""
    return ([_row(k, f"List{n}", n) for n in range(1, 5)] + [_row(k, f"DotList{n}", n, "D") for n in range(1, 6)] +
            [k.image("DotimageInList", None, TOP, (0, -116), (40, 6), NAVY, active=False)])


def buttons(k, life_icon, connect_text, invite_text, retry_extras=(), **hidden):
    """Connect, invite and retry, hidden, then the connection and loading notes (hidden as the keywords say)."""
    return [
        k.button("FConnectBtn", CENTRE, (0, -20), (150, 40), None, SKY, active=False, children=[
            k.image(life_icon, icon("life"), TOP_RIGHT, (0, 0), (18, 18)),
            k.body("LoginToContinue", "", CENTRE, (0, 34), (240, 20), 11),
            k.text(connect_text, "Connect", CENTRE, (0, 2), (130, 28), 15)]),
        k.button("FInviteBtn", CENTRE, (0, -20), (150, 40), None, SKY, active=False, children=[
            k.image(life_icon, icon("life"), TOP_RIGHT, (0, 0), (18, 18)),
            k.text(invite_text, "Invite", CENTRE, (0, 2), (130, 28), 15)]),
        k.button("RetryBtn", CENTRE, (0, -20), (150, 40), None, SKY, active=False,
                 children=[k.text("retryTxt", "Retry", CENTRE, (0, 2), (130, 28), 15), *retry_extras]),
        k.text("Connection", "", CENTRE, (0, 0), (240, 30), 13, NAVY, BODY, None, **hidden),
        k.text("Loading", "", CENTRE, (0, 0), (240, 30), 13, NAVY, BODY, None, **hidden)]


def hoisted(tree, board_name="Board", strip_y=None, tab_calls=(), k=None, tab_keys=()):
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
            # The strip's own labels name the tabs. A tab's highlight keeps its copies of them for the screen
            # to write, unseen: shown, they would lie over the strip's labels a little to the side.
            for c in lifted:
                if c["name"].startswith("LB_"):
                    for label in c.get("children", []):
                        for comp in label["components"]:
                            if comp["type"] == "Text":
                                comp["enabled"] = False
            # The tab buttons: see-through parts of the strip, one for each tab, each labelled within it.
            label_width = min(120, bw / max(1, len(tab_calls)) - 8)
            for n, call in enumerate(tab_calls):
                board.setdefault("children", []).append(
                    {"name": f"Tab{n}", "components": [
                        {"type": "RectTransform", "anchorMin": [n / len(tab_calls), 0],
                         "anchorMax": [(n + 1) / len(tab_calls), 1], "pivot": [0.5, 0.5], "pos": [0, 0],
                         "size": [0, 0]},
                        {"type": "Image", "color": "#00000000", "raycast": True},
                        {"type": "Button", "onClick": [call] if call else [], "sinkBy": 0}],
                     "children": [k.caption(k.text("Label", tab_keys[n], (0.5, 0.5), (0, 0), (label_width, 22), 13),
                                            tab_keys[n])]})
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
