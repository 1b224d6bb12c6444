#!/usr/bin/env python3
"""Checks that every screen the walk reaches fits the screen, at one size and language, every frame drawn.

    tools/sheet/screens_fit.py --size 720x1600 --language German [--driver build/rookrun-drive]
                               [--part NAME] [--report FILE] [--shots DIR]

A screen fails where a visible text, image or button leaves the screen, two buttons that can be pressed
overlap, two texts are drawn over each other, a text was laid out or drawn more than once in a frame, a
text is drawn below the readable floor (9 design units: the font size the screen shows, in units of its
canvas), a text overflows its box, a line breaks inside a Latin or katakana word or a number ("1 000 / 000"),
between a sign and its word ("99 / %", "+ / 25", "prêt / ?"), or a Japanese line breaks against its rules
(a line that starts with a small kana, a long-vowel mark or closing punctuation, or ends with an opening
bracket; a last line of one or two characters under a longer one). It fails too where the walk
could not reach a screen. Prints each failure once, by canvas, with the screens it showed on; exits 1 when
there are any.
"""

import argparse
import fnmatch
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import walk  # noqa: E402

FLOOR = 9.0  # design units
EDGE = 1.0  # pixels a widget may pass the screen's edge by (rounding)
OVERLAP = 1.0  # design units two buttons may share, both ways, before they overlap (tabs laid edge to edge)

# What is meant to overlap or pass the edge: pairs of buttons, and widgets, as shell patterns of their paths.
BUTTONS_MEANT_TO_OVERLAP = [
    # A combo pack's row opens the pack; its price button, on the row, buys it.
    ("ShopScreenCanvas/ComboTab_Content/*/Content/*", "ShopScreenCanvas/ComboTab_Content/*/Content/*/PriceButton"),
]
MAY_PASS_THE_EDGE = [
]
TEXTS_MEANT_TO_OVERLAP = [
]
TEXTS_SHARE = 0.2  # of the smaller text's glyph box that two texts may share

# Japanese: what never starts a line, and what never ends one.
NEVER_FIRST = set("ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿー々ゝゞヽヾ、。，．・：；！？）］｝」』】〕〉》〙〗…‥〜～")
NEVER_LAST = set("（［｛「『【〔〈《〘〖")
CLOSING = set("、。，．！？）］｝」』】〕〉》…!?.,")


# What stays with the word before it across a space ("99 %", "prêt ?"), and a lone sign before a number.
STICKS_BACK = set("%‰:;!?»％！？：；")
SIGNS = set("+-−±×x")


def is_cjk(c):
    o = ord(c)
    return 0x2E80 <= o <= 0x9FFF or 0xF900 <= o <= 0xFAFF or 0xFF00 <= o <= 0xFFEF


def is_katakana(c):
    """Katakana with its long-vowel mark and middle dot: one word however long the run."""
    o = ord(c)
    return 0x30A1 <= o <= 0x30FF or 0x31F0 <= o <= 0x31FF or 0xFF66 <= o <= 0xFF9F


def is_digit(c):
    return "0" <= c <= "9" or "０" <= c <= "９"


def matches(path, pattern):
    return fnmatch.fnmatchcase(path, pattern)


def box(b):
    return "[{:.0f},{:.0f} {:.0f}x{:.0f}]".format(*b)


def overlap(a, b):
    w = min(a[0] + a[2], b[0] + b[2]) - max(a[0], b[0])
    h = min(a[1] + a[3], b[1] + b[3]) - max(a[1], b[1])
    return w, h


def intersect(a, b):
    x0, y0 = max(a[0], b[0]), max(a[1], b[1])
    x1, y1 = min(a[0] + a[2], b[0] + b[2]), min(a[1] + a[3], b[1] + b[3])
    return [x0, y0, max(x1 - x0, 0), max(y1 - y0, 0)]


def masked_sides(clip, width, height):
    """A text's clip with the sides that are only the screen's own edges taken away: a mask cuts what it
    hides, but what runs past the screen must still be seen to."""
    x0, y0, x1, y1 = clip[0], clip[1], clip[0] + clip[2], clip[1] + clip[3]
    far = 1e9
    x0 = -far if x0 <= 0 else x0
    y0 = -far if y0 <= 0 else y0
    x1 = far if x1 >= width else x1
    y1 = far if y1 >= height else y1
    return [x0, y0, x1 - x0, y1 - y0]


def under_a_panel(button, neighbour, region, order, layout, canvas):
    """Whether an image drawn after the button (later in its canvas, or on a canvas drawn over it) covers
    the region: a popup's panel or a tint. The neighbour's own pictures do not count: a button under them is
    buried under the neighbour."""
    def own(w, b):
        return w["path"] == b["path"] or w["path"].startswith(b["path"] + "/")

    def covers(w):
        return (w["kind"] in ("image", "rawImage") and not button["path"].startswith(w["path"] + "/")
                and not own(w, button) and not own(w, neighbour) and intersect(w["shown"], region) == region)

    later = order[order.index(button) + 1:]
    above = [w for c in layout["canvases"][layout["canvases"].index(canvas) + 1:] for w in c["widgets"]]
    return any(covers(w) for w in later + above)


def line_faults(text, lines):
    """What is wrong with where a text's lines break."""
    faults = []
    for before, line in zip(lines, lines[1:]):
        if not before["text"] or not line["text"]:
            continue
        a, b = before["text"][-1], line["text"][0]
        shown = f'"{before["text"]} / {line["text"]}"'
        if line["afterSpace"]:
            words = before["text"].split()
            lone_sign = len(words[-1]) == 1 and a in SIGNS and is_digit(b)
            if b in STICKS_BACK or a == "«" or (is_digit(a) and is_digit(b)) or lone_sign:
                faults.append(f"breaks between a number or sign and its word: {shown}")
            continue
        hyphenated = a == "-" and len(before["text"]) > 1 and before["text"][-2].isalpha() and b.isalpha()
        if not is_cjk(a) and not is_cjk(b) and not hyphenated:
            faults.append(f"breaks inside a word: {shown}")
        elif b in NEVER_FIRST or a in NEVER_LAST:
            faults.append(f"breaks against the Japanese rules: {shown}")
        elif is_katakana(a) and is_katakana(b):
            faults.append(f"breaks inside a katakana word: {shown}")
    if len(lines) > 1 and any(is_cjk(c) for c in lines[-1]["text"]):
        last = [c for c in lines[-1]["text"] if c not in CLOSING]
        above = [c for c in lines[-2]["text"] if c not in CLOSING]
        if len(last) <= 2 and len(above) >= 4:
            faults.append(f'leaves a short last line: "{lines[-2]["text"]} / {lines[-1]["text"]}"')
    return faults


def check_screen(layout, state):
    """The failures of one screen's layout report: (canvas, what is wrong) pairs."""
    width, height = layout["width"], layout["height"]
    pressable = set(state.get("buttons", []))
    faults = []
    for canvas in layout["canvases"]:
        name = canvas["name"]
        buttons, texts, off_paths = [], [], []
        order = canvas["widgets"]  # in drawing order
        widgets = sorted(order, key=lambda w: w["kind"] != "button")  # a button before its image
        for w in widgets:
            path, kind = w["path"], w["kind"]
            # A text is where its glyphs are, anything else where its rectangle is, as far as masks leave it.
            where = w["shown"]
            if kind == "text" and w["draws"] > 0 and w["ink"][2] > 0:
                where = intersect(w["ink"], masked_sides(w["clip"], width, height))
            x, y, ww, hh = where
            if ww <= 0 or hh <= 0:
                continue
            wholly_off = x >= width or y >= height or x + ww <= 0 or y + hh <= 0
            off = x < -EDGE or y < -EDGE or x + ww > width + EDGE or y + hh > height + EDGE
            # A picture wholly past an edge is parked out of sight; a text or a button there is missing.
            if wholly_off and kind in ("image", "rawImage"):
                off = False
            # An image as wide (or as tall) as the screen is a background or a bar: it may bleed past the
            # edges it spans; what lies on it is checked on its own.
            if off and kind in ("image", "rawImage"):
                spans_w = x <= EDGE and x + ww >= width - EDGE
                spans_h = y <= EDGE and y + hh >= height - EDGE
                inside_w = x >= -EDGE and x + ww <= width + EDGE
                inside_h = y >= -EDGE and y + hh <= height + EDGE
                off = not ((spans_w or inside_w) and (spans_h or inside_h))
            # What lies on a widget already reported as leaving the screen goes with it.
            on_reported = any(path == p or path.startswith(p + "/") for p in off_paths)
            if off and not on_reported and not any(matches(path, p) for p in MAY_PASS_THE_EDGE):
                faults.append((name, f"{kind} leaves the screen {box(where)}: {path}"))
                off_paths.append(path)
            if kind == "button":
                buttons.append(w)
            if kind != "text":
                continue
            said = w["text"].replace("\n", " ")
            if w["draws"] > 1 or w["layouts"] > 1:
                faults.append((name, f'text laid out {w["layouts"]} and drawn {w["draws"]} times in one frame: '
                                     f'{path} "{said}"'))
            if w["draws"] == 0:
                continue
            texts.append((order.index(w), w, where))
            if w["size"] < FLOOR - 0.01:
                faults.append((name, f'text below the floor ({w["size"]:.1f} units): {path} "{said}"'))
            if w["overflows"]:
                faults.append((name, f'text overflows its box: {path} "{said}"'))
            for f in line_faults(w["text"], w["lines"]) if w["linesKnown"] else []:
                faults.append((name, f"text {f}: {path}"))
        for i, a in enumerate(buttons):
            for b in buttons[i + 1:]:
                ow, oh = overlap(a["shown"], b["shown"])
                if ow <= OVERLAP * canvas["scale"] or oh <= OVERLAP * canvas["scale"]:
                    continue
                # A button that cannot be pressed because a popup or tint lies over it is not buried under
                # its neighbour; one that only its neighbour covers is.
                shared = intersect(a["shown"], b["shown"])
                if any(w["path"] not in pressable and under_a_panel(w, v, shared, order, layout, canvas)
                       for w, v in ((a, b), (b, a))):
                    continue
                if any((matches(a["path"], p) and matches(b["path"], q)) or
                       (matches(b["path"], p) and matches(a["path"], q)) for p, q in BUTTONS_MEANT_TO_OVERLAP):
                    continue
                faults.append((name, f'buttons overlap by {ow:.0f}x{oh:.0f} px: {a["path"]} and {b["path"]}'))
        # Two texts drawn one over the other read as neither, unless an image drawn between them (a popup's
        # panel) covers where they meet.
        def covered(i, j, region):
            for k in range(i + 1, j):
                c = order[k]
                if c["kind"] not in ("image", "rawImage") or order[i]["path"].startswith(c["path"] + "/"):
                    continue
                if intersect(c["shown"], region) == region:
                    return True
            return False

        texts.sort(key=lambda t: t[0])
        for n, (i, a, wa) in enumerate(texts):
            for j, b, wb in texts[n + 1:]:
                ow, oh = overlap(wa, wb)
                smaller = min(wa[2] * wa[3], wb[2] * wb[3])
                if ow <= 0 or oh <= 0 or ow * oh <= TEXTS_SHARE * smaller or covered(i, j, intersect(wa, wb)):
                    continue
                if any(matches(a["path"], p) and matches(b["path"], q) or matches(b["path"], p) and
                       matches(a["path"], q) for p, q in TEXTS_MEANT_TO_OVERLAP):
                    continue
                faults.append((name, f'texts drawn over each other: {a["path"]} "{a["text"]}" and '
                                     f'{b["path"]} "{b["text"]}"'))
    return faults


def failures(seen, stops):
    """Every failure once, by canvas, with the screens it showed on, as lines."""
    on = {}
    for s in seen:
        for fault in check_screen(s.layout, s.state):
            on.setdefault(fault, [])
            if s.screen not in on[fault]:
                on[fault].append(s.screen)
    lines = [f"{canvas}: {what} (on: {'; '.join(screens)})" for (canvas, what), screens in sorted(on.items())]
    for stop in stops:
        lines.append(f"walk stopped in {stop.part} after \"{stop.after or 'its start'}\": {stop.why}")
    return lines


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    walk.add_arguments(ap)
    ap.add_argument("--report", help="also write the failures to this file")
    ap.add_argument("--shots", help="save each screen's frame in this folder too")
    args = ap.parse_args()
    parts = walk.chosen_parts(args)
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
    seen, stops = walk.play(args.driver, args.size, args.language, parts, shots=args.shots)
    out = failures(seen, stops)
    head = f"{args.size} {args.language}: {len(seen)} screens seen, {len(out)} failures"
    text = "\n".join([head, *out]) + "\n"
    sys.stdout.write(text)
    if args.report:
        with open(args.report, "w") as f:
            f.write(text)
    return 1 if out else 0


if __name__ == "__main__":
    sys.exit(main())
