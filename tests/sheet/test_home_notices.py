#!/usr/bin/env python3
"""What the home screen lays over itself, as the scripted player draws it, on every phone shape: the start
panel's title and tagline stand clear of the side buttons dimmed under the panel, and the popup shown over
the panel at the first launch hides them whole rather than leaving a piece of them showing round its edge;
the notice of a locked mode stands between the side buttons, its words at full size; and a hint hand shows
only over a button that can be pressed.

    tests/sheet/test_home_notices.py --driver build/rookrun-drive"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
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

# Each hint hand and the button it points at.
HANDS = {"HandTapAnimationMission": "Missions", "HandTapAnimationChase": "ChaseBtn",
         "HandTapAnimationDailyChal": "DailyChallengeBtn", "HandTapAnimationLuckyWheel": "LuckyWheel_Icon"}
WATCH = ["wait 1", "state", "layout"]  # a look each second: what can be pressed, and what is drawn


def first_start_looks(size):
    """A fresh profile past the data notice: ten seconds under the start panel, then ten after its button.
    Pairs of (state, layout) a second apart, and how many of them came before the button."""
    lines = ["until canvases StartupAlertCanvas 60", "press StartupAlertCanvas/MasterObj/GDPR/OK", "draw on"]
    lines += WATCH * 10 + ["press HomeScreenCanvas/HomePanel/StartButton"] + WATCH * 10
    with tempfile.TemporaryDirectory() as profile:
        run = subprocess.run([lists.DRIVER, "--profile", profile, "--size", size], input="\n".join(lines) + "\n",
                             capture_output=True, text=True, env=dict(os.environ, LP_NUM_THREADS="2"))
    if run.returncode != 0:
        raise AssertionError(f"{size}: the driver failed\n{run.stderr[-2000:]}")
    out = [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]
    return list(zip(out[0::2], out[1::2])), 10


class HintHands(unittest.TestCase):
    def test_a_hand_shows_only_over_a_button_that_can_be_pressed(self):
        for size in ("720x1600", "320x480"):
            looks, under_panel = first_start_looks(size)
            self.assertEqual(len(looks), 20, size)
            shown_at = []
            for i, (state, report) in enumerate(looks):
                home = widgets(report, HOME)
                for hand, button in HANDS.items():
                    if f"{HOME}/{hand}" in home:
                        shown_at.append(i)
                        self.assertIn(f"{HOME}/{button}", state["buttons"], f"{size}, second {i + 1}: {hand}")
            # The new player's missions hand does come, once the panel has gone.
            self.assertTrue(shown_at and shown_at[0] >= under_panel, (size, shown_at))


if __name__ == "__main__":
    ap = argparse.ArgumentParser()
    ap.add_argument("--driver", default=lists.DRIVER)
    args, rest = ap.parse_known_args()
    lists.DRIVER = args.driver
    unittest.main(argv=[sys.argv[0]] + rest)
