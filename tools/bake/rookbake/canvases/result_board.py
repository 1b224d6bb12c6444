"""What the chase and mission result screens share: the currency counters with the double-coins offer, the
leaderboard panel's rows and buttons, and the lift that puts the panel's widgets on the canvas itself."""

from .kit import BODY, CENTRE, CREAM, GO, NAVY, PILL, ROUND, SKY, SUN, TOP, TOP_LEFT, TOP_RIGHT, icon


def counters(k, screen, video_method):
    """Coins (with the x2 video offer over them, hidden), keys and lives along the top."""
    return [
        k.counter("CoinCnt", icon("coin"), "0", TOP_LEFT, (64, -22), 96, "CoinText"),
        # The offer: coin, amount and its x2, all on the button and below the screen's top edge.
        k.button("CoinCntWatchVideo", TOP_LEFT, (66, -22), (112, 34), None, GO, [k.call(screen, video_method)],
                 active=False, children=[k.image("Icon", icon("coin"), CENTRE, (-38, 2), (22, 22), aspect=True),
                                         k.text("CoinTextWatchVideo", "0", CENTRE, (-4, 2), (44, 20), 14),
                                         k.text("x2", "x2", CENTRE, (36, 2), (26, 18), 13, SUN)]),
        k.counter("KeyCnt", icon("key"), "0", TOP_RIGHT, (-130, -22), 70, "KeyTxt"),
        k.counter("LifeCnt", icon("life"), "0", TOP_RIGHT, (-44, -22), 70, "LifeTxt"),
    ]


def _row(k, name, n, prefix=""):
    # The picture is a plain disc where a player would show his own. Each row is a bar of the card's colour,
    # a whole step high, so the rows shown cover the card's note.
    return k.group(name, [k.image(f"{prefix}Image{n}", ROUND, CENTRE, (-90, 0), (15, 15), SKY),
                          k.body(f"{prefix}Rank{n}", "", CENTRE, (-110, 0), (20, 16), 11),
                          k.body(f"{prefix}Name{n}", "", CENTRE, (-20, 0), (120, 16), 11),
                          k.body(f"{prefix}Score{n}", "", CENTRE, (85, 0), (70, 16), 11)],
                   TOP, (0, -36 - ROW_STEP * (n - 1)), (250, ROW_STEP), active=False,
                   extra=[{"type": "Image", "color": CARD + "FF", "raycast": False}])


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
        # The notes stand on the board's navy card, as its cream "no scores" line does.
        k.text("Connection", "", CENTRE, (0, 0), (240, NOTE_ROW), 13, CREAM, BODY, None, **hidden),
        k.text("Loading", "", CENTRE, (0, 0), (240, NOTE_ROW), 13, CREAM, BODY, None, **hidden)]


def hoisted(tree, board_name="Board", strip_y=None, tab_calls=(), k=None, tab_keys=(), empty_key=None):
    """Lifts the board panel's widgets to the canvas itself, where the screen looks them up by name. Only the
    tab strip of the panel stays in view: the board shrinks to a strip behind it, and what the screen may show
    of the panel (the rows, the loading and connection notes) hangs below the strip, on a card that reaches
    from the strip to a little below the screen's middle, so a tall screen shows no bare band above the
    hero. empty_key is a calm line of its own on the card, between the second and third rows, where the
    rows cover it when they show; the loading and connection notes take its place while they show."""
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
        tabs = next((c for c in lifted if c["name"] == "LB_Frnds"), None)
        if tabs:
            assert rect["anchorMin"] == [0.5, 1], "the board hangs from the top of the screen"
            sy = strip_y if strip_y is not None else tabs["components"][0]["pos"][1]
            rect["pos"] = [bx, sy]
            rect["size"] = [bw, STRIP_H]
            for comp in board["components"]:
                if comp["type"] == "Image":
                    comp["color"] = "#3FA9F5FF"
            n_tabs = max(1, len(tab_calls))
            # Each label keeps clear of its pill's rounded ends, on the strip's tabs and on the highlight's.
            label_width = min(120, bw / n_tabs - TAB_INSET - 2 * TAB_LABEL_AIR)
            # The tab buttons: parts of the strip, one for each tab, each labelled within it. Each is a pill of
            # its own, so that the tabs read as tabs while none is marked.
            for n, call in enumerate(tab_calls):
                board.setdefault("children", []).append(
                    {"name": f"Tab{n}", "components": [
                        {"type": "RectTransform", "anchorMin": [n / n_tabs, 0], "anchorMax": [(n + 1) / n_tabs, 1],
                         "pivot": [0.5, 0.5], "pos": [0, 0], "size": [-TAB_INSET, -TAB_INSET]},
                        {"type": "Image", "sprite": PILL, "imageType": "sliced", "color": TAB_COLOUR + "FF",
                         "raycast": True},
                        {"type": "Button", "onClick": [call] if call else [], "sinkBy": 0}],
                     "children": [k.caption(k.text("Label", tab_keys[n], (0.5, 0.5), (0, 0),
                                                   (label_width, STRIP_H - 8), 13), tab_keys[n])]})
            for c in lifted:
                name = c["name"]
                r = c["components"][0]
                if name.startswith("LB_"):
                    _highlight(c, bx, sy, bw, n_tabs, label_width)
                elif name.startswith("List") or name.startswith("DotList"):
                    n = int("".join(ch for ch in name if ch.isdigit()))
                    r["pos"] = [bx, sy - STRIP_H / 2 - ROW_GAP - ROW_STEP * (n - 0.5)]
                elif name == "DotimageInList":
                    r["pos"] = [bx, sy - STRIP_H / 2 - ROW_STEP * 5]
                elif name in ("Connection", "Loading"):
                    # In the card's note's place: the screen hides that note while these show.
                    r["pos"] = [bx, sy - NOTE_BELOW]
                elif name == "CaughListScroll":
                    r["pos"] = [bx, sy - STRIP_H / 2 - 6 - r["size"][1] / 2]
                elif name in ("FConnectBtn", "FInviteBtn", "RetryBtn"):
                    r["pos"] = [bx, sy - STRIP_H / 2 - 50]
            card_kids = []
            if empty_key:
                line = k.body("NoScores", empty_key, TOP, (0, -NOTE_BELOW), (bw - 20, NOTE_H), 13, CREAM)
                card_kids.append(k.caption(line, empty_key))
            kids.insert(i, _card(k, bx, sy, bw, card_kids))
        break
    return tree


STRIP_H = 26  # the tab strip's height
ROW_STEP, ROW_GAP = 18, 2  # one score row below the other; the first a little below the strip
NOTE_ROW = 22  # the height of the loading and connection notes, which hang from the strip
TAB_COLOUR, TAB_INSET = "#2B86CC", 6  # an unmarked tab: a deeper sky, inset in the strip like the marked one
TAB_LABEL_AIR = 9  # design units from a tab pill's end to its label's box: about the radius of its rounded end
CARD = "#263A66"  # the board's card: a lighter navy that white rows and the cream note read on
# The card runs from under the strip down to this far below the screen's middle, which keeps it clear above
# the result hero, even a cheering one at the top of his jump (his hands reach 11 units below the middle on
# every shape); on a tall screen it fills the height down to him, and at 2:3 it still holds all four rows.
CARD_BELOW_MIDDLE = 4
# The note's centre below the card's top (the strip's centre): where the second row meets the third.
NOTE_BELOW, NOTE_H = STRIP_H / 2 + ROW_GAP + 2 * ROW_STEP, 18


def _card(k, bx, sy, bw, children):
    """The card under the strip, whose centre is sy (negative) below the screen's top: the card's top hides
    behind the strip's lower half, its bottom is CARD_BELOW_MIDDLE under the middle of the screen."""
    card = k.panel("BoardCard", TOP, (0, 0), (bw, 10), CARD, children, raycast=False)
    r = card["components"][0]
    # Stretched from the middle of the screen to its top, topped at the strip's centre.
    r["anchorMin"], r["anchorMax"], r["pivot"] = [0.5, 0.5], [0.5, 1], [0.5, 1]
    r["pos"], r["size"] = [bx, sy], [bw, CARD_BELOW_MIDDLE + sy]
    return card


def _highlight(group, bx, sy, bw, n_tabs, label_width):
    """A tab's highlight covers the whole strip, so the strip's own labels never show through it: its labels
    stand exactly where the strip's do, over a sunny pill that marks its own tab."""
    names = [c["name"] for c in group.get("children", [])]
    mine = next((n for n, t in enumerate(names) if t[2:].lower().startswith(TAB_OF[group["name"]])), 0)
    r = group["components"][0]
    r["pos"] = [bx, sy]
    r["size"] = [bw, STRIP_H]
    group["components"].append({"type": "Image", "sprite": PILL, "imageType": "sliced", "color": "#3FA9F5FF",
                                "raycast": False})
    step = bw / n_tabs
    for n, label in enumerate(group.get("children", [])):
        lr = label["components"][0]
        lr["anchorMin"] = lr["anchorMax"] = [0.5, 0.5]
        lr["pos"] = [-bw / 2 + step * (n + 0.5), 0]
        lr["size"] = [label_width, STRIP_H - 8]
        for comp in label["components"]:
            if comp["type"] == "Text":
                comp["size"] = 13
                comp["bestFit"] = [max(6, 13 // 2), 13]
    marker = {"name": "Selected", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
         "pos": [-bw / 2 + step * (mine + 0.5), 0], "size": [step - 6, STRIP_H - 6]},
        {"type": "Image", "sprite": PILL, "imageType": "sliced", "color": "#FFC93CFF", "raycast": False}]}
    group.setdefault("children", []).insert(0, marker)


# The tab each highlight marks, by the start of its own label's name (after the two-letter prefix).
TAB_OF = {"LB_Frnds": "friends", "LB_TopChase": "topchase", "LB_Caught": "caught", "LB_World": "world"}


def _unprefix(nodes, prefix):
    """Object paths inside the lifted widgets named them below the board."""
    for node in nodes:
        for comp in node["components"]:
            for key, value in comp.items():
                if isinstance(value, str) and value.startswith(prefix):
                    comp[key] = value[len(prefix):]
        _unprefix(node.get("children", []), prefix)
