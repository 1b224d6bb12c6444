#!/usr/bin/env python3
"""The start panel over the home screen, as the scripted player draws it: on every phone shape the game's
title and its tagline stand clear of the side buttons dimmed under the panel.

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

START_PANEL = ["draw off", "until canvases StartupAlertCanvas 60", "press StartupAlertCanvas/MasterObj/GDPR/OK",
               "draw on", "wait 1.5", "layout"]


def layout(size, language):
    with tempfile.TemporaryDirectory() as profile:
        run = subprocess.run([DRIVER, "--profile", profile, "--size", size, "--language", language],
                             input="\n".join(START_PANEL) + "\n", capture_output=True, text=True,
                             env=dict(os.environ, LP_NUM_THREADS="2"))
    if run.returncode != 0:
        raise AssertionError(f"{size} {language}: the driver failed\n{run.stderr[-2000:]}")
    return json.loads(next(line for line in run.stdout.splitlines() if line.startswith('{"canvases"')))


def overlap(a, b):
    (ax, ay, aw, ah), (bx, by, bw, bh) = a, b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


class StartPanel(unittest.TestCase):
    def test_the_title_and_tagline_lie_clear_of_the_side_buttons_on_every_shape(self):
        for language in ("German", "Japanese"):
            for size in SIZES:
                widgets = {w["path"]: w for c in layout(size, language)["canvases"] if c["name"] == HOME
                           for w in c["widgets"]}
                buttons = {name: widgets[f"{HOME}/{name}"]["rect"] for name in SIDES if f"{HOME}/{name}" in widgets}
                self.assertIn("Settings", buttons, (size, language))
                for text in PANEL:
                    ink = widgets[f"{HOME}/HomePanel/{text}"]["ink"]
                    for name, rect in buttons.items():
                        self.assertFalse(overlap(ink, rect), f"{size} {language}: {text} {ink} over {name} {rect}")


if __name__ == "__main__":
    ap = argparse.ArgumentParser()
    ap.add_argument("--driver", default=DRIVER)
    args, rest = ap.parse_known_args()
    DRIVER = args.driver
    unittest.main(argv=[sys.argv[0]] + rest)
