#!/usr/bin/env python3
"""Kills the game at random moments and starts it again on the same profile, as a phone does when it
runs out of battery. Each round lets a seeded restless player loose, kills the process with SIGKILL
after a random wall-clock time, then starts it again: it must reach the home screen with no engine
error, and the balances it shows must be readable and never below 0.

    tools/ci/kill-restart.py [--rounds 200] [--build build] [--seed 1]
"""

import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

RESTLESS = "home\ngrant level 8\nmonkey 600\n"
CHECK = "home\nstate\n"
BALANCES = ("coins", "keys", "lives", "spins", "unlocked")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--rounds", type=int, default=200)
    ap.add_argument("--build", default="build")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--longest", type=float, default=6.0, help="latest kill, in wall-clock seconds")
    args = ap.parse_args()
    drive = os.path.join(args.build, "rookrun-drive")
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    chooser = random.Random(args.seed)
    profile = tempfile.mkdtemp(prefix="rookrun-kill-")
    try:
        for round_no in range(1, args.rounds + 1):
            seed = chooser.randrange(1, 1 << 30)
            moment = chooser.uniform(0.2, args.longest)
            proc = subprocess.Popen([drive, "--profile", profile, "--seed", str(seed)], stdin=subprocess.PIPE,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env, text=True)
            proc.stdin.write(RESTLESS)
            proc.stdin.flush()
            time.sleep(moment)
            proc.send_signal(signal.SIGKILL)
            proc.wait()
            check = subprocess.run([drive, "--profile", profile], input=CHECK, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, env=env, text=True, timeout=300)
            where = "round %d (seed %d, killed after %.2f s)" % (round_no, seed, moment)
            if check.returncode != 0:
                sys.exit("%s: the game did not start again:\n%s" % (where, check.stderr[-3000:]))
            state = json.loads(check.stdout.strip().splitlines()[-1])
            for name in BALANCES:
                if not isinstance(state.get(name), int) or state[name] < 0:
                    sys.exit("%s: %s reads %r after the restart" % (where, name, state.get(name)))
        print("killed %d times; the game started again every time" % args.rounds)
    finally:
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    main()
