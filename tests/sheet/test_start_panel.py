#!/usr/bin/env python3
"""The start panel over the home screen, as the scripted player draws it: on every phone shape the game's
title and its tagline stand clear of the side buttons dimmed under the panel, and the popup shown over the
panel at the first launch hides them whole rather than leaving a piece of them showing round its edge.

    tests/sheet/test_start_panel.py --driver build/rookrun-drive"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
import unittest

DRIVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "build", "rookrun-drive")
SIZES = ["320x480", "640x960", "720x1280", "1080x1920", "720x1600", "1080x2400", "768x1024"]
HOME = "HomeScreenCanvas"
SIDES = ["LuckyWheel_Icon", "WatchVideo", "Settings", "LeaderBoard", "AllShare", "Achievement"]
PANEL = ["Logo", "Tagline"]

START_PANEL = ["draw off", "until canvases StartupAlertCanvas 60", "draw on", "wait 1.5", "layout",
               "press StartupAlertCanvas/MasterObj/GDPR/OK", "wait 1.5", "layout"]


def layouts(size, language):
    """The data notice over the start panel, then the start panel alone."""
    with tempfile.TemporaryDirectory() as profile:
        run = subprocess.run([DRIVER, "--profile", profile, "--size", size, "--language", language],
                             input="\n".join(START_PANEL) + "\n", capture_output=True, text=True,
                             env=dict(os.environ, LP_NUM_THREADS="2"))
    if run.returncode != 0:
        raise AssertionError(f"{size} {language}: the driver failed\n{run.stderr[-2000:]}")
    return [json.loads(line) for line in run.stdout.splitlines() if line.startswith('{"canvases"')]


def overlap(a, b):
    (ax, ay, aw, ah), (bx, by, bw, bh) = a, b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


def inside(a, b):
    (ax, ay, aw, ah), (bx, by, bw, bh) = a, b
    return bx <= ax and ax + aw <= bx + bw and by <= ay and ay + ah <= by + bh


def widgets(report, canvas):
    return {w["path"]: w for c in report["canvases"] if c["name"] == canvas for w in c["widgets"]}


class StartPanel(unittest.TestCase):
    def test_the_title_and_tagline_lie_clear_of_the_side_buttons_and_wholly_behind_the_first_popup(self):
        for language in ("German", "Japanese"):
            for size in SIZES:
                notice, panel = layouts(size, language)
                home = widgets(panel, HOME)
                buttons = {name: home[f"{HOME}/{name}"]["rect"] for name in SIDES if f"{HOME}/{name}" in home}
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


if __name__ == "__main__":
    ap = argparse.ArgumentParser()
    ap.add_argument("--driver", default=DRIVER)
    args, rest = ap.parse_known_args()
    DRIVER = args.driver
    unittest.main(argv=[sys.argv[0]] + rest)
