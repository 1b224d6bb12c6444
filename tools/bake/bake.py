#!/usr/bin/env python3
"""Bakes the authored sources in assets/ into build/assets.

Plain files (data, text) are copied; SVG pictures become PNG through rsvg-convert; the generators under
rookbake/ build the city, the scenes and the street objects. The bake is incremental (a generator runs again
only when its sources or the baker change) and deterministic (the same sources give the same bytes).
"""

import argparse
import hashlib
import json
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from rookbake import behaviours, canvases, characters, city_check, clearance, map_route, music, props, sounds, statics, ui3d, world  # noqa: E402

STAMPS = ".bake-stamps.json"
SOURCE_ONLY = (".table",)  # read by generators, not shipped


def _digest(paths):
    h = hashlib.sha256()
    for p in sorted(paths):
        h.update(p.encode())
        with open(p, "rb") as f:
            h.update(f.read())
    return h.hexdigest()


def _files_under(root, exts=None):
    out = []
    for base, _dirs, files in os.walk(root):
        for n in files:
            if exts is None or n.endswith(exts):
                out.append(os.path.join(base, n))
    return sorted(out)


class Output:
    """Writes a file only when its bytes change, so later build steps see honest times."""

    def __init__(self, root):
        self.root = root
        self.written = []

    def __call__(self, rel, data):
        path = os.path.join(self.root, rel)
        self.written.append(rel)
        if os.path.exists(path):
            with open(path, "rb") as f:
                if f.read() == data:
                    return
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)


def copy_plain(src, out):
    for path in _files_under(src):
        rel = os.path.relpath(path, src)
        if rel.endswith(SOURCE_ONLY) or rel.endswith(".svg"):
            continue
        dst = os.path.join(out, rel)
        if os.path.exists(dst) and os.path.getmtime(dst) >= os.path.getmtime(path):
            continue
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        shutil.copy2(path, dst)


def render_svgs(src, out):
    for path in _files_under(src, (".svg",)):
        rel = os.path.relpath(path, src)[: -len(".svg")] + ".png"
        dst = os.path.join(out, rel)
        if os.path.exists(dst) and os.path.getmtime(dst) >= os.path.getmtime(path):
            continue
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        subprocess.run(["rsvg-convert", path, "-o", dst], check=True)


def run_generators(src, out, force):
    stamp_path = os.path.join(out, STAMPS)
    stamps = {}
    if os.path.exists(stamp_path) and not force:
        with open(stamp_path, encoding="utf-8") as f:
            stamps = json.load(f)
    baker = _files_under(os.path.join(HERE, "rookbake"), (".py",)) + [os.path.abspath(__file__)]
    # The lucky wheel's prize badges are drawn from the interface's icons, so they are the generators' too.
    icon_dir = os.path.join(src, "Images", "UI", "Icons")
    inputs = baker + _files_under(src, SOURCE_ONLY) + _files_under(icon_dir, (".svg",))
    source_root = os.path.dirname(os.path.abspath(src))
    registered = sorted(behaviours.registered(source_root))
    methods = behaviours.described(source_root)
    listed = ",".join(f"{n}.{m}" for n in sorted(methods) for m in sorted(methods[n]))
    key = _digest(inputs) + ":" + ",".join(registered) + ":" + listed
    previous = stamps.get("world", {})
    if previous.get("key") == key and all(os.path.exists(os.path.join(out, p)) for p in previous.get("outputs", [])):
        return
    write = Output(out)
    known = behaviours.Behaviours(registered, methods)
    props.bake(write, known)
    canvases.bake(write, known)
    characters.bake(write)
    city = world.city_of(src)
    world.bake(city, write, statics.bake(city, write, src), known, ui3d.bake(write, known, icon_dir))
    map_route.bake(city, write)
    stamps["world"] = {"key": key, "outputs": sorted(write.written)}
    with open(stamp_path, "w", encoding="utf-8") as f:
        json.dump(stamps, f, indent=1, sort_keys=True)


def check_city(src):
    from rookbake import city_graph

    with open(os.path.join(src, "Terrian", "city.table"), encoding="utf-8") as f:
        city = city_graph.build(f.read())
    problems = city_check.problems(city) + clearance.problems(city)
    for p in problems:
        print("city:", p)
    return 1 if problems else 0


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--src", required=True)
    ap.add_argument("--out")
    ap.add_argument("--force", action="store_true", help="run every generator again")
    ap.add_argument("--check-city", action="store_true", help="only check the city's layout")
    ap.add_argument("--plan", help="also write a plan of the city as SVG to this file")
    args = ap.parse_args()
    if args.check_city:
        return check_city(args.src)
    if args.plan:
        from rookbake import city_graph

        with open(os.path.join(args.src, "Terrian", "city.table"), encoding="utf-8") as f:
            city = city_graph.build(f.read())
        with open(args.plan, "w", encoding="utf-8") as f:
            f.write(city_check.plan_svg(city))
    if not args.out:
        return 0
    os.makedirs(args.out, exist_ok=True)
    copy_plain(args.src, args.out)
    render_svgs(args.src, args.out)
    run_generators(args.src, args.out, args.force)
    sounds.bake(args.out)
    music.bake(args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
