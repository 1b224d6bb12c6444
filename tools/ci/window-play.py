#!/usr/bin/env python3
"""Plays the first minute of the game as a new player would, in a real window under a virtual
display, with the mouse only: the data notice, the start panel, the lucky wheel spun by an
ordinary drag, Missions, the first map sign, the briefing and the first tutorial run. Then it
closes the game and does it again on the same profile, as after a restart. Before each click it
waits until the button is drawn where a player would see it, judged by the colour under the
pointer, and it keeps a screenshot of every step.

    tools/ci/window-play.py [--game build/rookrun] [--shots build/ci-window]
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

WIDTH, HEIGHT = 640, 960
PATIENCE = 25.0  # seconds a step may take to appear on a busy machine
SCALE = min(WIDTH / 320, HEIGHT / 480)  # pixels a design unit: the screens are laid out on 320 x 480


# Colour families of the buttons, as drawn at the game's 640 x 960.
def green(r, g, b):
    return g > r + 40 and g > b + 30


def blue(r, g, b):
    return b > r + 80 and b > g + 20


def cream(r, g, b):
    return r > 235 and g > 230 and 200 < b < 240


def yellow(r, g, b):
    return r > 230 and 150 < g < 230 and b < 120


# A step: what it is, the points whose colours show it, and where the player clicks.
FIRST_START = [
    ("data notice", [((210, 700), green)], (320, 712)),
    ("start panel", [((170, 650), green)], (320, 655)),
]
TO_THE_RUN = [
    ("home screen", [((100, 765), blue)], (196, 788)),
    ("first map sign", [((370, 730), green)], (410, 770)),
    ("briefing", [((100, 250), cream)], (320, 645)),
    # Both energy bars of the run header, which the dimmed briefing does not show.
    ("run header", [((95, 52), green), ((545, 52), green)], None),
]
# The home screen's wheel button opens the lucky wheel: its hub and the green bar of spins under it.
TO_THE_WHEEL = [
    ("home screen for the wheel", [((100, 765), blue), ((250, 815), blue)], (56, 400)),
    ("lucky wheel", [((320, 480), yellow), ((250, 815), green)], None),
]
# Once the free spin is used, a touch on the wheel asks for more spins on a cream panel over it.
NO_SPINS_LEFT = [((100, 300), cream), ((540, 300), cream), ((320, 480), cream)]
WHEEL_BACK_HOME = [
    ("no spins left", NO_SPINS_LEFT, (120, 620)),  # Later
    ("the wheel again", [((320, 480), yellow), ((250, 815), green)], (64, 64)),  # the home button
    ("home screen after the wheel", [((100, 765), blue), ((250, 815), blue)], None),
]
WHEEL_DRAG = ((85, 205), (235, 205), 0.3)  # design units, seconds: 150 units along the top of the wheel's face
WHEEL_SPIN_PATIENCE = 60.0  # a paid spin turns for about 16 s before it comes to rest


class Window:
    def __init__(self, game, profile, display, shots, env):
        self.shots = shots
        self.env = env
        self.log = open(os.path.join(shots, "game.log"), "a")
        self.proc = subprocess.Popen(
            [game, "--size", f"{WIDTH}x{HEIGHT}", "--profile", profile],
            stdout=self.log,
            stderr=subprocess.STDOUT,
            env=env,
        )
        self.wid = self._find_window()

    def _find_window(self):
        deadline = time.time() + PATIENCE
        while time.time() < deadline:
            self.alive()
            found = subprocess.run(
                ["xdotool", "search", "--name", "Rookrun"], env=self.env, capture_output=True, text=True
            ).stdout.split()
            if found:
                return found[0]
            time.sleep(0.3)
        fail("no game window appeared")

    def alive(self):
        if self.proc.poll() is not None:
            fail(f"the game exited early with status {self.proc.returncode}")

    def shot(self, name):
        path = os.path.join(self.shots, name + ".png")
        subprocess.run(["import", "-window", self.wid, path], env=self.env, check=True)
        return path

    def colour(self, path, x, y):
        out = subprocess.run(
            ["convert", path, "+repage", "-crop", f"1x1+{x}+{y}", "-depth", "8", "txt:-"],
            capture_output=True,
            text=True,
            check=True,
        ).stdout
        hexcode = out.split("#")[-1][:6]
        return tuple(int(hexcode[i : i + 2], 16) for i in (0, 2, 4))

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", "--window", self.wid, str(x), str(y)], env=self.env, check=True)
        time.sleep(0.1)
        subprocess.run(["xdotool", "click", "1"], env=self.env, check=True)

    def drag(self, start, end, seconds, steps=10):
        """Presses at start, moves to end in even steps over the given seconds, and lets go; returns the
        seconds the whole drag took."""
        args = ["xdotool", "mousemove", "--window", self.wid, str(start[0]), str(start[1]), "mousedown", "1"]
        for i in range(1, steps + 1):
            x = round(start[0] + (end[0] - start[0]) * i / steps)
            y = round(start[1] + (end[1] - start[1]) * i / steps)
            args += ["sleep", f"{seconds / steps:.4f}", "mousemove", "--window", self.wid, str(x), str(y)]
        args += ["mouseup", "1"]
        began = time.monotonic()
        subprocess.run(args, env=self.env, check=True)
        return time.monotonic() - began

    def shows(self, path, marks):
        return all(family(*self.colour(path, *xy)) for xy, family in marks)

    def close(self):
        self.proc.terminate()
        try:
            self.proc.wait(10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            fail("the game did not close when asked")


def play(window, steps, prefix):
    for n, (name, marks, target) in enumerate(steps, 1):
        label = f"{prefix}{n}-{name.replace(' ', '-')}"
        deadline = time.time() + PATIENCE
        while True:
            window.alive()
            path = window.shot(label)
            seen = [(xy, window.colour(path, *xy)) for xy, _ in marks]
            if all(family(*rgb) for (_, rgb), (_, family) in zip(seen, marks)):
                break
            if time.time() > deadline:
                fail(f"{name}: not seen after {PATIENCE:.0f} s (colours {seen}); see {path}")
            time.sleep(0.5)
        print(f"  {name}: seen")
        if target:
            window.click(*target)
            time.sleep(0.5)


def spin_the_wheel(window, prefix):
    """An ordinary drag along the wheel spins it: the free spin is used, so once the wheel has come to
    rest a touch on it asks for more spins. A drag too slow for the wheel only lets it drift, leaves the
    spin, and no such panel ever comes."""
    play(window, TO_THE_WHEEL, prefix)
    (x0, y0), (x1, y1), seconds = WHEEL_DRAG
    start, end = (round(x0 * SCALE), round(y0 * SCALE)), (round(x1 * SCALE), round(y1 * SCALE))
    took = window.drag(start, end, seconds)
    if took > seconds * 1.2:
        # The machine stalled the mouse: that drag says nothing about the wheel. It drifts a few seconds
        # after a slow drag and takes no touch meanwhile, so the next try waits for that to pass.
        print(f"  the drag took {took:.2f} s instead of {seconds} s; trying again")
        time.sleep(8)
        took = window.drag(start, end, seconds)
        if took > seconds * 1.2:
            fail(f"the machine could not make a {seconds} s drag (took {took:.2f} s)")
    print(f"  dragged {x1 - x0} design units along the wheel in {took:.2f} s")
    deadline = time.time() + WHEEL_SPIN_PATIENCE
    while True:
        window.alive()
        path = window.shot(f"{prefix}-wheel-after-the-drag")
        if window.shows(path, NO_SPINS_LEFT):
            break
        if time.time() > deadline:
            fail(f"the wheel did not spin from an ordinary drag (its free spin is still there); see {path}")
        # A touch while the wheel turns is ignored; at rest with no spin left it brings up the panel.
        window.click(320, 640)
        time.sleep(1)
    print("  the wheel spun and used its free spin")
    play(window, WHEEL_BACK_HOME, prefix)


def run_goes_on(window, prefix):
    """The tutorial run is really playing: the city moves under the header and the game lives."""
    first = window.shot(f"{prefix}-running-a")
    time.sleep(3)
    second = window.shot(f"{prefix}-running-b")
    window.alive()
    same = subprocess.run(
        ["compare", "-metric", "AE", "-fuzz", "3%", first, second, "null:"], capture_output=True, text=True
    ).stderr.strip()
    changed = float(same.split()[0]) if same else 0.0
    if changed < WIDTH * HEIGHT * 0.05:
        fail(f"the run looks frozen: only {changed:.0f} pixels changed in 3 s")
    print(f"  the run plays ({changed:.0f} pixels changed in 3 s)")


def fail(message):
    print("window play-through failed: " + message, file=sys.stderr)
    sys.exit(1)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--game", default="build/rookrun")
    ap.add_argument("--shots", default="build/ci-window")
    args = ap.parse_args()
    shutil.rmtree(args.shots, ignore_errors=True)
    os.makedirs(args.shots)
    profile = tempfile.mkdtemp(prefix="rookrun-window-")
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL
    )
    try:
        display = ":" + xvfb.stdout.readline().decode().strip()
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
        env.pop("SDL_VIDEODRIVER", None)
        print("first start:")
        window = Window(args.game, profile, display, args.shots, env)
        play(window, FIRST_START, "a")
        spin_the_wheel(window, "a")
        play(window, TO_THE_RUN, "a")
        run_goes_on(window, "a")
        window.close()
        print("after a restart:")
        window = Window(args.game, profile, display, args.shots, env)
        # The start panel may greet a returning player too; the home screen is what counts.
        deadline = time.time() + PATIENCE
        while time.time() < deadline:
            window.alive()
            path = window.shot("b0-start")
            if blue(*window.colour(path, 100, 765)):
                break
            if green(*window.colour(path, 170, 650)):
                window.click(320, 655)
            time.sleep(0.5)
        play(window, TO_THE_RUN, "b")
        run_goes_on(window, "b")
        window.close()
        print("the window play-through passed; screenshots in " + args.shots)
    finally:
        xvfb.terminate()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    main()
