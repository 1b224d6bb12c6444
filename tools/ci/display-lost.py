#!/usr/bin/env python3
"""Takes the display away from a running game, as logging out of the desktop does: the game runs in
a window under a virtual display, on a profile with known balances, and the display server is
killed; in every other round the game is sent a hang-up at the same moment, as the end of a desktop
session sends one. The game must be gone within two seconds with a clean exit (0 when it quit, 1 when the
display library ended it on losing its connection; never a signal), and the profile must read back its
balances.

    tools/ci/display-lost.py [--game build/rookrun] [--drive build/rookrun-drive] [--rounds 4]
"""

import argparse
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

GONE_WITHIN = 2.0  # seconds from the display's end to the game's
PATIENCE = 25.0  # seconds the window may take to appear on a busy machine
CLEAN_EXITS = (0, 1)  # quit by the game; exit(1) by the display library when its connection breaks
BALANCES = ("coins", "keys", "lives", "spins", "unlocked")
FIXTURE = "home\ngrant coins 4321\ngrant keys 17\ngrant spins 3\ngrant level 6\nstate\n"
CHECK = "home\nstate\n"


def fail(message):
    print("display-lost test failed: " + message, file=sys.stderr)
    sys.exit(1)


def drive(args, profile, script):
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    run = subprocess.run([args.drive, "--profile", profile], input=script, capture_output=True, text=True,
                         env=env, timeout=300)
    if run.returncode != 0:
        fail("the scripted player failed:\n" + run.stderr[-3000:])
    state = json.loads(run.stdout.strip().splitlines()[-1])
    return {name: state.get(name) for name in BALANCES}


def one_round(args, profile, before, log, hang_up):
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24"], stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL)
    game = None
    try:
        display = ":" + xvfb.stdout.readline().decode().strip()
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
        env.pop("SDL_VIDEODRIVER", None)
        game = subprocess.Popen([args.game, "--size", "640x960", "--profile", profile], stdout=log,
                                stderr=subprocess.STDOUT, env=env)
        deadline = time.time() + PATIENCE
        while True:
            if game.poll() is not None:
                fail(f"the game exited early with status {game.returncode}")
            found = subprocess.run(["xdotool", "search", "--name", "Rookrun"], env=env, capture_output=True,
                                   text=True).stdout.split()
            if found:
                break
            if time.time() > deadline:
                fail("no game window appeared")
            time.sleep(0.3)
        time.sleep(args.play)  # let it draw and run for a while
        if game.poll() is not None:
            fail(f"the game exited early with status {game.returncode}")
        if hang_up:
            game.send_signal(signal.SIGHUP)
        xvfb.send_signal(signal.SIGKILL)
        xvfb.wait()
        lost = time.monotonic()
        try:
            game.wait(GONE_WITHIN)
        except subprocess.TimeoutExpired:
            fail(f"the game was still running {GONE_WITHIN:.0f} s after its display went away")
        took = time.monotonic() - lost
        if game.returncode not in CLEAN_EXITS:
            how = f"signal {-game.returncode}" if game.returncode < 0 else f"status {game.returncode}"
            fail(f"the game ended by {how} after its display went away (a clean exit is 0 or 1)")
    finally:
        if game and game.poll() is None:
            game.kill()
            game.wait()
        if xvfb.poll() is None:
            xvfb.kill()
            xvfb.wait()
    after = drive(args, profile, CHECK)
    if after != before:
        fail(f"the profile reads {after} after the display went away, where it held {before}")
    return took, game.returncode


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--game", default="build/rookrun")
    ap.add_argument("--drive", default="build/rookrun-drive")
    ap.add_argument("--rounds", type=int, default=4)
    ap.add_argument("--play", type=float, default=3.0, help="seconds the game runs before its display goes")
    args = ap.parse_args()
    profile = tempfile.mkdtemp(prefix="rookrun-display-")
    log_path = os.path.join(tempfile.gettempdir(), "rookrun-display-lost.log")
    try:
        before = drive(args, profile, FIXTURE)
        with open(log_path, "w") as log:
            for n in range(1, args.rounds + 1):
                hang_up = n % 2 == 0
                took, status = one_round(args, profile, before, log, hang_up)
                how = "a hang-up and its display's end" if hang_up else "its display's end"
                print(f"  round {n}: the game ended {took:.2f} s after {how} (status {status})")
        print(f"the display went away {args.rounds} times; the game ended each time and kept its balances {before}")
    finally:
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    main()
