#!/usr/bin/env python3
"""The daily challenges and the shop's lists as the scripted player draws them, on tall and short phones and
in every language: a challenge's name stands clear of its play button, the play label reads at one size in
every language, a short challenge list sits at the top of a still tray that reaches the bottom edge, the
shop's short lists lie on one still surface that reaches the bottom edge, a row's title and description stand
in its middle and a combo pack's clear of both rims, a shop tab's titles and button labels stand at one size,
and a complete boost's lone title in its row's middle.

    tests/sheet/test_list_screens.py --driver build/rookrun-drive"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "bake"))
from rookbake.ui3d import png_pixels  # noqa: E402

DRIVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "build", "rookrun-drive")
LANGUAGES = ["English", "Spanish", "Portuguese", "French", "German", "Japanese"]
DAILY_SCROLL = "DailyChallengeScreenCanvas/DailyChallengesScroll"
DAILY = DAILY_SCROLL + "/Contents"
SHOP = "ShopScreenCanvas"
NAME_GAP = 4  # design units at least between a challenge's name and its play button
PLAY_LABEL = 14  # design units at least: the play label beside names of 15
TRAY_MARGIN = 12  # design units at most from a tray's edge to the first tab, or to the screen's edge
COMBO_MARGIN = 7  # design units at least from a combo pack's texts to its row's edges, its rim included
WELL_RIM = 10  # design units of the shop's well, at its sides and bottom, that its rim and shadow may take

PLAYED = ["draw off", "home", "grant level 6", "grant keys 5", "grant coins 5000", "home"]


def days(n):
    """From home, n days of challenges: the screen is opened on each day, and a day passes."""
    lines = []
    for _ in range(n - 1):
        lines += ["press HomeScreenCanvas/DailyChallengeBtn", "until mode 22", "key back", "until mode 0 5",
                  "clock 86401", "wait 1"]
    return lines + ["draw on", "press HomeScreenCanvas/DailyChallengeBtn", "until mode 22", "wait 1", "layout"]


SHOP_TABS = ["press HomeScreenCanvas/Shop_Icon", "until mode 6", "draw on", "wait 1", "layout", "shot store.png",
             "press ShopScreenCanvas/ComboHeading", "wait 1", "layout", "shot combo.png"]


def layouts(size, language, lines, shots=None):
    """Plays the lines at that size and language; the layout reports, in the order asked for. A shot is saved
    in the folder shots, or in a passing one."""
    with tempfile.TemporaryDirectory() as profile:
        run = subprocess.run([os.path.abspath(DRIVER), "--profile", profile, "--size", size, "--language", language],
                             input="\n".join(lines) + "\n", capture_output=True, text=True, cwd=shots or profile,
                             env=dict(os.environ, LP_NUM_THREADS="2"))
    if run.returncode != 0:
        raise AssertionError(f"{size} {language}: the driver failed\n{run.stderr[-2000:]}")
    return [json.loads(line) for line in run.stdout.splitlines() if line.startswith('{"canvases"')]


def pixels(path):
    """The rows of the driver's shot (8-bit RGBA, not interlaced), each a list of (r, g, b)."""
    with open(path, "rb") as f:
        rows = png_pixels(f.read())
    return [[tuple(line[i:i + 3]) for i in range(0, len(line), 4)] for line in rows]


def widgets(report):
    """Path to (widget, the canvas's pixels per design unit)."""
    return {w["path"]: (w, c["scale"]) for c in report["canvases"] for w in c["widgets"]}


def bottom(w):
    x, y, wd, ht = w["rect"]
    return y + ht


class DailyChallenges(unittest.TestCase):
    def test_names_stand_clear_of_the_play_button_and_its_label_reads_in_every_language(self):
        for size, language in [(s, "Portuguese") for s in ("720x1600", "320x480")] + \
                              [("1080x2400", lang) for lang in LANGUAGES if lang != "Portuguese"]:
            report = widgets(layouts(size, language, PLAYED + days(4))[0])
            tabs = [p[:-len("/Play/PlayText")] for p in report
                    if p.startswith(DAILY + "/") and p.endswith("/Play/PlayText")]
            self.assertGreaterEqual(len(tabs), 2, (size, language))  # those in view of the four
            for tab in tabs:
                name, unit = report[tab + "/ChallengeName"]
                play = report[tab + "/Play"][0]
                gap = (play["rect"][0] - (name["ink"][0] + name["ink"][2])) / unit
                self.assertGreaterEqual(gap, NAME_GAP, (size, language, name["text"]))
                label = report[tab + "/Play/PlayText"][0]
                self.assertGreaterEqual(label["size"], PLAY_LABEL, (size, language, label["text"]))

    def test_a_short_list_lies_at_the_top_of_a_tray_that_reaches_the_bottom_edge(self):
        # A tall screen shows no bare band of the backdrop under a short list: the tray stands still behind the
        # list's whole window, and under the last tab it is one surface, with no edge of a picture that
        # scrolls with the tabs.
        for size in ("1080x2400", "720x1280"):
            with tempfile.TemporaryDirectory() as shots:
                report = widgets(layouts(size, "English", PLAYED + days(1) + ["shot daily.png"], shots)[0])
                picture = pixels(os.path.join(shots, "daily.png"))
            well, unit = report[DAILY_SCROLL + "/TrayWell"]
            tabs = [w for p, (w, _) in report.items() if p.startswith(DAILY + "/") and p.count("/") == 3]
            self.assertEqual(len(tabs), 2, size)  # the day's challenge and the countdown to the next
            self.assertLessEqual((min(t["rect"][1] for t in tabs) - well["rect"][1]) / unit, TRAY_MARGIN, size)
            screen = report["DailyChallengeScreenCanvas/Backdrop"][0]
            self.assertLessEqual((bottom(screen) - bottom(well)) / unit, TRAY_MARGIN, size)
            last = max(bottom(t) for t in tabs)
            self.assertGreater(bottom(well) - last, 100 * unit, size)
            x, _, w, _ = well["rect"]
            for column in (x + WELL_RIM * unit, x + w / 2, x + w - WELL_RIM * unit):
                seen = {picture[y][int(column)] for y in range(int(last + unit), int(bottom(well) - WELL_RIM * unit))}
                self.assertEqual(len(seen), 1, (size, column, sorted(seen)))

    def test_a_list_longer_than_the_screen_opens_at_its_end_with_the_countdown_in_view(self):
        for size in ("320x480", "720x1280"):
            report = widgets(layouts(size, "English", PLAYED + days(5))[0])
            countdown = report[DAILY + "/5"][0]
            self.assertGreaterEqual(countdown["rect"][1], bottom(report["DailyChallengeScreenCanvas/BG_Orange"][0]),
                                    size)
            self.assertLessEqual(bottom(countdown), report["DailyChallengeScreenCanvas/Backdrop"][0]["rect"][3], size)


class Shop(unittest.TestCase):
    def test_the_store_and_combo_rows_lie_on_one_surface_down_to_the_bottom_edge(self):
        # Under the last row the list's window shows one colour down to the well's rim at the bottom edge: no
        # edge of a picture that scrolls with the rows crosses it.
        for size in ("720x1600", "1080x1920"):
            with tempfile.TemporaryDirectory() as shots:
                reports = layouts(size, "German", PLAYED + SHOP_TABS, shots)
                for report, tab in zip(reports, ("store", "combo")):
                    name = f"{SHOP}/{tab.capitalize()}Tab_Content"
                    report = widgets(report)
                    well, unit = report[name + "/TrayWell"]
                    content = name + "/Scroll View/Viewport/Content"
                    rows = [w for p, (w, _) in report.items() if p.startswith(content + "/") and p.count("/") == 5]
                    self.assertGreater(len(rows), 1, (size, tab))
                    last = max(bottom(r) for r in rows)
                    self.assertGreater(bottom(well) - last, 100 * unit, (size, tab))  # a short list
                    picture = pixels(os.path.join(shots, tab + ".png"))
                    x, _, w, _ = well["rect"]
                    for column in (x + WELL_RIM * unit, x + w / 2, x + w - WELL_RIM * unit):
                        under = range(int(last + unit), int(bottom(well) - WELL_RIM * unit))
                        seen = {picture[y][int(column)] for y in under}
                        self.assertEqual(len(seen), 1, (size, tab, column, sorted(seen)))

    def test_a_rows_title_and_description_stand_in_the_middle_of_its_height(self):
        # A title of two lines over one line of description ("25,000 coins / + 25 keys") once touched the row's
        # top rim, and one of one line over two sat low; a block of two and two fills the row either way.
        lines = PLAYED + ["press HomeScreenCanvas/Shop_Icon", "until mode 6", "draw on", "wait 1", "layout",
                          "press ShopScreenCanvas/ComboHeading", "wait 1", "layout",
                          "press ShopScreenCanvas/BoostHeading", "wait 1", "layout"]
        for size, language in (("720x1600", "English"), ("640x960", "Japanese"), ("320x480", "Portuguese")):
            for report, tab in zip(layouts(size, language, lines), ("StoreTab", "ComboTab", "BoostTab")):
                report = widgets(report)
                content = f"{SHOP}/{tab}_Content/Scroll View/Viewport/Content/"
                checked = 0
                for path, (row, unit) in report.items():
                    title = report.get(path + "/Heading1", (None,))[0]
                    description = report.get(path + "/Heading2", (None,))[0]
                    if (not path.startswith(content) or path.count("/") != 5 or not title or not description
                            or row["clipped"] or title["clipped"] or description["clipped"]):
                        continue
                    top = (title["ink"][1] - row["rect"][1]) / unit
                    low = (bottom(row) - description["ink"][1] - description["ink"][3]) / unit
                    if top + low < 16:
                        continue  # two lines and two
                    checked += 1
                    self.assertLessEqual(abs(top - low), 5, (size, language, title["text"], round(top), round(low)))
                self.assertGreaterEqual(checked, 3, (size, language, tab))

    def test_a_combo_packs_texts_keep_clear_of_both_rims_of_its_row(self):
        # The pack's two-line title once stood against the row's top rim with a wide gap under its one-line
        # description; German's two-line description must still clear the bottom rim.
        for size, language in (("640x960", "English"), ("1080x2400", "Spanish"), ("768x1024", "German"),
                               ("320x480", "Japanese")):
            report = widgets(layouts(size, language, PLAYED + SHOP_TABS)[1])
            content = f"{SHOP}/ComboTab_Content/Scroll View/Viewport/Content/"
            for row_name in "012":
                row, unit = report[content + row_name]
                title = report[content + row_name + "/Heading1"][0]["ink"]
                description = report[content + row_name + "/Heading2"][0]["ink"]
                above = (title[1] - row["rect"][1]) / unit
                below = (bottom(row) - (description[1] + description[3])) / unit
                self.assertGreaterEqual(min(above, below), COMBO_MARGIN, (size, language, row_name, above, below))

    def test_a_tabs_titles_and_button_labels_stand_at_one_size_and_a_lone_title_in_its_rows_middle(self):
        # The boost and free tabs, where long titles and labels once shrank below their neighbours ("Plus de
        # bouteilles", "Gesundheitsschub", "Compartir") and the wheel's title sat high in its row.
        lines = PLAYED + ["press HomeScreenCanvas/Shop_Icon", "until mode 6", "draw on",
                          "press ShopScreenCanvas/BoostHeading", "wait 1", "layout",
                          "press ShopScreenCanvas/FreeHeading", "wait 1", "layout"]
        for size, language in (("768x1024", "German"), ("768x1024", "French"), ("720x1600", "Spanish"),
                               ("1080x1920", "Spanish"), ("320x480", "Portuguese")):
            for report, tab in zip(layouts(size, language, lines), ("BoostTab_Content", "FreeTab_Content")):
                report = widgets(report)
                content = f"{SHOP}/{tab}/Scroll View/Viewport/Content/"
                for part in ("Heading1", "PriceButton/Text"):
                    texts = {p: w for p, (w, _) in report.items()
                             if p.startswith(content) and p.endswith("/" + part) and w["ink"][3] > 0}
                    self.assertGreater(len(texts), 3, (size, language, tab, part))
                    sizes = {p[len(content):]: round(w["size"], 1) for p, w in texts.items()}
                    self.assertEqual(len(set(sizes.values())), 1, (size, language, tab, sizes))
                if tab == "FreeTab_Content":
                    row, unit = report[content + "1"]
                    title = report[content + "1/Heading1"][0]["ink"]
                    middle = lambda box: box[1] + box[3] / 2  # noqa: E731
                    self.assertLessEqual(abs(middle(title) - middle(row["rect"])) / unit, 4, (size, language))

    def test_a_boost_at_its_top_level_holds_its_lone_title_in_its_rows_middle(self):
        # Once a boost is complete its row shows neither description nor price: its title stands where a lone
        # title does, in the middle of the row, not up where it sat over the description.
        row = f"{SHOP}/BoostTab_Content/Scroll View/Viewport/Content/0"
        lines = PLAYED + ["grant keys 2000", "press HomeScreenCanvas/Shop_Icon", "until mode 6",
                          "press ShopScreenCanvas/BoostHeading", "wait 0.5"] + \
            [f"press {row}/PriceButton"] * 5 + ["expect upgrades 5,0,0,0,0,0,0,0,0", "draw on", "wait 1", "layout"]
        middle = lambda box: box[1] + box[3] / 2  # noqa: E731
        for size, language in (("320x480", "English"), ("1080x2400", "German"), ("720x1600", "Japanese")):
            report = widgets(layouts(size, language, lines)[0])
            maxed, unit = report[row]
            title = report[row + "/Heading1"][0]["ink"]
            self.assertLessEqual(abs(middle(title) - middle(maxed["rect"])) / unit, 4, (size, language))


if __name__ == "__main__":
    ap = argparse.ArgumentParser()
    ap.add_argument("--driver", default=DRIVER)
    args, rest = ap.parse_known_args()
    DRIVER = args.driver
    unittest.main(argv=[sys.argv[0]] + rest)
