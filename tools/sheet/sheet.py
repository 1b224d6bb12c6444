#!/usr/bin/env python3
"""Puts every screen the walk reaches, at one size and language and drawn as a window draws it (every
frame), on one picture, each tile labelled with its screen's name. Run after ./test.sh.

    tools/sheet/sheet.py --size 720x1600 --language Japanese OUT.png [--driver build/rookrun-drive]
                         [--part NAME] [--keep DIR]

Uses ImageMagick's montage (tools/setup/ci-packages.txt).
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import textwrap

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import walk  # noqa: E402

TILE_HEIGHT = 400  # pixels of each screen on the sheet
COLUMNS = 8
LABEL_POINTS = 18
LABEL_CHAR_WIDTH = 0.6  # of the point size: a wide letter of montage's label font, so that a line never passes


def label(name, size):
    """A tile's name in lines no wider than the tile (a 9:20 screen's is 180 pixels), broken between words,
    so that a long name does not print over its neighbours'."""
    w, h = (int(v) for v in size.split("x"))
    chars = max(8, int(TILE_HEIGHT * w / h / (LABEL_POINTS * LABEL_CHAR_WIDTH)))
    return "\n".join(textwrap.wrap(name, chars)) or name


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    walk.add_arguments(ap)
    ap.add_argument("--keep", help="keep each screen's frame in this folder")
    ap.add_argument("out")
    args = ap.parse_args()
    montage = shutil.which("montage")
    if not montage:
        sys.exit("sheet.py: needs ImageMagick's montage (apt-get install imagemagick)")
    shots = args.keep or tempfile.mkdtemp(prefix="rookrun-sheet-")
    os.makedirs(shots, exist_ok=True)
    try:
        parts = walk.chosen_parts(args)
        seen, stops = walk.play(args.driver, args.size, args.language, parts, shots=shots)
        tiles = []
        for s in seen:
            png = os.path.join(shots, walk.file_name(s.screen) + ".png")
            if os.path.exists(png):
                tiles += ["-label", label(s.screen, args.size), f"{png}[x{TILE_HEIGHT}]"]  # shrunk as it is read
        if not tiles:
            sys.exit("sheet.py: the walk reached no screen")
        title = f"{args.size} {args.language}"
        subprocess.run([montage, *tiles, "-tile", f"{COLUMNS}x", "-geometry", f"x{TILE_HEIGHT}+6+6",
                        "-pointsize", str(LABEL_POINTS), "-background", "#303030", "-fill", "white", "-title", title,
                        "-depth", "8", args.out], check=True)
        for stop in stops:
            print(f"walk stopped in {stop.part} after \"{stop.after or 'its start'}\": {stop.why}", file=sys.stderr)
        print(f"{args.out}: {len(seen)} screens")
        return 1 if stops else 0
    finally:
        if not args.keep:
            shutil.rmtree(shots, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
