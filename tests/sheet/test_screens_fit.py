#!/usr/bin/env python3
"""The layout check's rules, on small hand-made layout reports: each fault is found, and what is meant to
be there (a background bleeding past the edges it spans, a popup's panel over the texts below it, a button
on a row that is a button) is not."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "sheet"))
import screens_fit  # noqa: E402

W, H = 640, 960


def image(path, rect):
    return {"kind": "image", "path": path, "rect": rect, "shown": rect, "clip": [0, 0, W, H], "clipped": False}


def button(path, rect):
    return dict(image(path, rect), kind="button")


def text(path, said, ink, lines=None, size=12.0, draws=1, layouts=0, overflows=False):
    lines = lines or [{"text": said, "afterSpace": True}]
    return dict(image(path, ink), kind="text", text=said, ink=ink, size=size, pixelSize=int(size * 2), draws=draws,
                layouts=layouts, overflows=overflows, lines=lines, linesKnown=True)


def faults(*widgets, pressable=()):
    layout = {"width": W, "height": H, "canvases": [{"name": "C", "scale": 2.0, "widgets": list(widgets)}]}
    return [what for _, what in screens_fit.check_screen(layout, {"buttons": list(pressable)})]


def broken(before, after, space=False):
    return [{"text": before, "afterSpace": True}, {"text": after, "afterSpace": space}]


class LineBreaks(unittest.TestCase):
    def test_breaks(self):
        cases = [
            (broken("Boutiqu", "e"), "breaks inside a word"),
            (broken("Tentar de", "novo", space=True), None),
            (broken("Jean-", "Pierre"), None),  # after a hyphen between letters
            (broken("-", "5"), "breaks inside a word"),
            (broken("強化やヒーローに使える", "コイン"), None),
            (broken("ライフを待たずに遊べま", "す。ラッキー"), None),
            (broken("チャレンジ", "ーをクリアしよう"), "against the Japanese rules"),
            (broken("友達を「", "招待してライフを"), "against the Japanese rules"),
            (broken("デイリーチャレン", "ジ"), ("inside a katakana word", "short last line")),
            (broken("強化やヒーローに使えるコ", "イン。"), ("inside a katakana word", "short last line")),
            (broken("ライフを待たずに遊べま", "す。"), "short last line"),
            (broken("ラッキーホイー", "ルのスピン。"), "inside a katakana word"),
            (broken("ラッキーホイール", "のスピン。"), None),
            (broken("Aumenta un 99", "%", space=True), "a number or sign"),
            (broken("Êtes-vous sûr", "?", space=True), "a number or sign"),
            (broken("25,000 Coins +", "25 Keys", space=True), "a number or sign"),
            (broken("25,000 Coins", "+ 25 Keys", space=True), None),
            (broken("au-delà de 1 000", "000 !", space=True), "a number or sign"),
            (broken("Hit the robber with a bottle", "5 times", space=True), None),
        ]
        for lines, fault in cases:
            with self.subTest(lines=lines):
                said = "".join(line["text"] for line in lines)
                found = faults(text("C/T", said, [10, 10, 200, 60], lines))
                if fault:
                    wanted = fault if isinstance(fault, tuple) else (fault,)
                    self.assertEqual(len(found), len(wanted), found)
                    for what, one in zip(wanted, found):
                        self.assertIn(what, one)
                else:
                    self.assertEqual(found, [])


class Texts(unittest.TestCase):
    def test_floor_overflow_and_drawn_twice(self):
        self.assertIn("below the floor", faults(text("C/T", "Melhorias", [0, 0, 90, 16], size=8.5))[0])
        self.assertEqual(faults(text("C/T", "Melhorias", [0, 0, 90, 18], size=9.0)), [])
        self.assertIn("overflows its box", faults(text("C/T", "100 Leben", [0, 0, 90, 18], overflows=True))[0])
        self.assertIn("drawn 2 times", faults(text("C/T", "Caught", [0, 0, 90, 18], draws=2))[0])

    def test_texts_over_each_other_unless_a_panel_lies_between(self):
        tab = text("C/Board/Tab0/Label", "Friends", [70, 259, 109, 20])
        stale = text("C/LB/T_FriendsTxt", "Friends", [80, 260, 100, 20])
        self.assertIn("drawn over each other", faults(tab, stale)[0])
        panel = image("C/Popup/Panel", [0, 200, W, 200])
        self.assertEqual(faults(tab, panel, text("C/Popup/Panel/Title", "Play", [75, 258, 80, 24])), [])


class Edges(unittest.TestCase):
    def test_what_leaves_the_screen(self):
        self.assertIn("button leaves the screen", faults(button("C/Tabs/Store", [-38, 140, 205, 102]))[0])
        # What lies on a widget already reported goes with it.
        self.assertEqual(len(faults(button("C/Close", [600, 307, 88, 88]), image("C/Close/Icon", [617, 318, 54, 54]))), 1)
        # A background as wide as the screen bleeds past the sides; a panel parked out of sight is not shown.
        self.assertEqual(faults(image("C/Background", [-20, -10, W + 40, H + 20]), image("C/Parked", [W + 50, 0, 100, 100])), [])
        # A button pushed wholly past an edge is missing, and its label goes with it.
        star = button("C/LeaderBoard", [W + 60, 300, 80, 80])
        found = faults(star, text("C/LeaderBoard/Label", "Top", [W + 70, 320, 60, 40]))
        self.assertEqual(len(found), 1, found)
        self.assertIn("button leaves the screen", found[0])
        # A label that runs past its button and off the screen is seen although nothing masks it.
        self.assertIn("text leaves the screen", faults(text("C/Shop/Label", "Boutique", [-20, 400, 190, 44]))[0])
        # A masked list's glyphs count only where the mask leaves them.
        row = text("C/List/Row/Label", "Keys", [10, 900, 100, 120])
        self.assertEqual(faults(dict(row, clip=[0, 100, W, 840])), [])


class Buttons(unittest.TestCase):
    def test_overlap_of_buttons_that_can_be_pressed(self):
        key, coin = button("C/KeyBg", [300, 10, 150, 50]), button("C/CoinBg", [420, 10, 150, 50])
        self.assertIn("buttons overlap by 30x50", faults(key, coin, pressable=["C/KeyBg", "C/CoinBg"])[0])
        # A button buried under its neighbour cannot be pressed, and that is the fault; one under a popup's
        # panel is only covered for now.
        self.assertIn("buttons overlap by 30x50", faults(key, coin, pressable=["C/KeyBg"])[0])
        # As the layout report lists them, each button after its own picture: the neighbour's picture over
        # the buried button is no popup's panel.
        drawn = [image("C/KeyBg", key["rect"]), key, image("C/CoinBg", coin["rect"]), coin]
        self.assertIn("buttons overlap by 30x50", faults(*drawn, pressable=["C/CoinBg"])[0])
        panel = image("C/Popup/Panel", [0, 0, W, 300])
        self.assertEqual(faults(key, coin, panel, pressable=[]), [])
        # Tabs laid edge to edge share a unit's rounding.
        tabs = [button("C/Tab0", [0, 200, 161, 60]), button("C/Tab1", [159, 200, 161, 60])]
        self.assertEqual(faults(*tabs, pressable=["C/Tab0", "C/Tab1"]), [])
        row = "ShopScreenCanvas/ComboTab_Content/Scroll View/Viewport/Content/0"
        allowed = [button(row, [20, 300, 600, 200]), button(row + "/PriceButton", [400, 400, 160, 70])]
        self.assertEqual(faults(*allowed, pressable=[row, row + "/PriceButton"]), [])


if __name__ == "__main__":
    unittest.main()
