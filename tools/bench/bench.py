#!/usr/bin/env python3
"""The benchmark: plays bench.play (boot, a chase by the autopilot, the map and the shop) through
rookrun-drive at 640 x 960 with every frame drawn, several times, and prints the medians beside the
targets. With a virtual display at hand it also starts the real game in a window and measures the
processor it takes in the background.

    tools/bench/bench.py [--runs 5] [--build build]

The machine is shared and noisy: compare medians of several runs, never one run.
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))

# The stats windows of bench.play, in order.
BOOT, INTRO, CHASE, SCREENS = range(4)


def play_once(drive, size):
    out = subprocess.run(
        [drive, "--draw", "--size", size, os.path.join(HERE, "bench.play")],
        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if out.returncode != 0:
        sys.exit("the benchmark round failed:\n" + out.stderr[-2000:])
    windows = [json.loads(line) for line in out.stdout.splitlines() if line.startswith("{")]
    if len(windows) != 4:
        sys.exit("the benchmark round printed %d stats windows, not 4" % len(windows))
    return windows


def median(runs, window, field):
    return statistics.median(r[window][field] for r in runs)


def worst(runs, window, field):
    return max(r[window][field] for r in runs)


def background_cpu(game, seconds=5.0):
    """Processor share of the real game while it has lost the focus, in a virtual display; None when
    there is no virtual display here."""
    if not (shutil.which("Xvfb") and shutil.which("xdotool") and shutil.which("xmessage")):
        return None
    display = ":96"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    env.pop("SDL_VIDEODRIVER", None)
    profile = tempfile.mkdtemp()
    try:
        time.sleep(1)
        game_proc = subprocess.Popen([game, "--profile", profile, "--size", "640x960"], env=env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(8)
        # Another window takes the focus: the game goes to the background as on a phone.
        other = subprocess.Popen(["xmessage", "-geometry", "+700+0", "elsewhere"], env=env,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1)
        subprocess.run(["xdotool", "search", "--sync", "--name", "xmessage", "windowfocus", "--sync"],
                       env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10)
        time.sleep(1)
        start = cpu_seconds(game_proc.pid)
        time.sleep(seconds)
        share = (cpu_seconds(game_proc.pid) - start) / seconds
        other.kill()
        game_proc.terminate()
        game_proc.wait(timeout=10)
        return share
    finally:
        xvfb.kill()
        shutil.rmtree(profile, ignore_errors=True)


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    ticks = int(fields[11]) + int(fields[12])  # utime + stime
    return ticks / os.sysconf("SC_CLK_TCK")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--build", default="build")
    ap.add_argument("--size", default="640x960")
    args = ap.parse_args()
    drive = os.path.join(args.build, "rookrun-drive")
    game = os.path.join(args.build, "rookrun")

    runs = []
    for i in range(args.runs):
        runs.append(play_once(drive, args.size))
        print("round %d of %d done" % (i + 1, args.runs), file=sys.stderr)

    rows = [
        ("frame p50, chase (ms)", median(runs, CHASE, "frameP50Ms"), "<= 12"),
        ("frame p99, chase (ms)", median(runs, CHASE, "frameP99Ms"), "<= 16.7"),
        ("frame p50, map and shop (ms)", median(runs, SCREENS, "frameP50Ms"), "<= 12"),
        ("frame p99, map and shop (ms)", median(runs, SCREENS, "frameP99Ms"), "<= 16.7"),
        ("triangles, most in a frame", max(worst(runs, w, "trianglesMax") for w in (CHASE, SCREENS)), "<= 15000"),
        ("draws, most in a frame", max(worst(runs, w, "drawCallsMax") for w in (CHASE, SCREENS)), "<= 150"),
        ("step mean, chase (ms)", median(runs, CHASE, "stepMeanMs"), "<= 0.2"),
        ("step p99, chase (ms)", median(runs, CHASE, "stepP99Ms"), "<= 1"),
        ("step max, chase (ms)", median(runs, CHASE, "stepMaxMs"), "<= 4"),
        ("launch to loading screen (ms)", median(runs, BOOT, "launchToFirstFrameMs"), "<= 500"),
        ("launch to game scene (ms)", median(runs, BOOT, "launchToGameSceneMs"), "<= 3500"),
        ("memory, most (MB)", max(max(w["rssMb"] for w in r) for r in runs), "<= 200"),
        ("objects after the chase / at its start",
         "%d / %d" % (median(runs, CHASE, "objects"), median(runs, INTRO, "objects")), "level"),
    ]
    share = background_cpu(game)
    if share is not None:
        rows.append(("processor in the background (%)", 100 * share, "0"))

    print("%d rounds at %s, every frame drawn; medians unless it says most" % (args.runs, args.size))
    for name, value, target in rows:
        shown = value if isinstance(value, str) else ("%.2f" % value if isinstance(value, float) else str(value))
        print("  %-40s %12s   target %s" % (name, shown, target))


if __name__ == "__main__":
    main()
