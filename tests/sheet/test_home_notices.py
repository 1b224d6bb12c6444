#!/usr/bin/env python3
"""What the home screen lays over itself, as the scripted player draws it, on every phone shape: the start
panel's title and tagline stand clear of the side buttons dimmed under the panel, and the popup shown over
the panel at the first launch hides them whole rather than leaving a piece of them showing round its edge;
the notice of a locked mode stands between the side buttons, its words at full size.

    tests/sheet/test_home_notices.py --driver build/rookrun-drive"""

import argparse
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_list_screens as lists  # noqa: E402  (its driver runs and layout reports)

SIZES = ["320x480", "640x960", "720x1280", "1080x1920", "720x1600", "1080x2400", "768x1024"]
HOME = "HomeScreenCanvas"
SIDES = ["LuckyWheel_Icon", "WatchVideo", "Settings", "LeaderBoard", "AllShare", "Achievement"]
PANEL = ["Logo", "Tagline"]

TOAST = 14  # design units: the locked mode's notice at its full size

# The data notice over the start panel, the start panel alone, and the notices of the two locked modes.
FIRST_START = ["draw off", "until canvases StartupAlertCanvas 60", "draw on", "wait 1.5", "layout",
               "press StartupAlertCanvas/MasterObj/GDPR/OK", "wait 1.5", "layout",
               "press HomeScreenCanvas/HomePanel/StartButton", "wait 1", "press HomeScreenCanvas/ChaseBtn", "wait 0.4",
               "layout", "wait 3", "press HomeScreenCanvas/DailyChallengeBtn", "wait 0.4", "layout"]


def layouts(size, language):
    return lists.layouts(size, language, FIRST_START)


def overlap(a, b):
    (ax, ay, aw, ah), (bx, by, bw, bh) = a, b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


def inside(a, b):
    (ax, ay, aw, ah), (bx, by, bw, bh) = a, b
    return bx <= ax and ax + aw <= bx + bw and by <= ay and ay + ah <= by + bh


def widgets(report, canvas):
    return {w["path"]: w for c in report["canvases"] if c["name"] == canvas for w in c["widgets"]}


def side_buttons(home):
    return {name: home[f"{HOME}/{name}"]["rect"] for name in SIDES if f"{HOME}/{name}" in home}


class HomeNotices(unittest.TestCase):
    def test_the_start_panel_and_the_locked_modes_notice_stand_clear_of_the_side_buttons(self):
        for language in ("German", "Japanese"):
            for size in SIZES:
                notice, panel, *locked = layouts(size, language)
                home = widgets(panel, HOME)
                buttons = side_buttons(home)
                self.assertIn("Settings", buttons, (size, language))
                popup = [w["rect"] for p, w in widgets(notice, "StartupAlertCanvas").items()
                         if w["kind"] == "image" and not p.endswith("/Tint")]
                for text in PANEL:
                    ink = home[f"{HOME}/HomePanel/{text}"]["ink"]
                    for name, rect in buttons.items():
                        self.assertFalse(overlap(ink, rect), f"{size} {language}: {text} {ink} over {name} {rect}")
                    under = widgets(notice, HOME)[f"{HOME}/HomePanel/{text}"]["ink"]
                    self.assertTrue(any(inside(under, rect) for rect in popup),
                                    f"{size} {language}: {text} {under} shows beside the data notice")
                self.assertEqual(len(locked), 2, (size, language))
                for report in locked:
                    home = widgets(report, HOME)
                    toast = home[f"{HOME}/UnlockToast"]["rect"]
                    for name, rect in side_buttons(home).items():
                        self.assertFalse(overlap(toast, rect), f"{size} {language}: notice {toast} over {name} {rect}")
                    words = home[f"{HOME}/UnlockToast/ToastText"]
                    self.assertGreaterEqual(words["size"], TOAST - 0.2, (size, language, words["text"]))
                    self.assertFalse(words["overflows"], (size, language, words["text"]))

if __name__ == "__main__":
    ap = argparse.ArgumentParser()
    ap.add_argument("--driver", default=lists.DRIVER)
    args, rest = ap.parse_known_args()
    lists.DRIVER = args.driver
    unittest.main(argv=[sys.argv[0]] + rest)
