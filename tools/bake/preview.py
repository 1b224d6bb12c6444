#!/usr/bin/env python3
"""A quick look at baked models without the game: draws .glb files from a camera into an SVG (flat-shaded,
far faces first), and prints how many triangles the view holds. For checking looks and the frame budget.

  preview.py --assets build/assets --models Terrian/street_25 Terrian/Joint_25_26_27 \
             --eye 0.475 0.6 -71.146 --at 0.72 0.65 -68.7 --out view.svg
"""

import argparse
import json
import math
import os
import struct
import sys


def read_glb(path, only=None):
    data = open(path, "rb").read()
    jlen = struct.unpack_from("<I", data, 12)[0]
    doc = json.loads(data[20:20 + jlen])
    blen = struct.unpack_from("<I", data, 20 + jlen)[0]
    binary = data[28 + jlen:28 + jlen + blen]

    def accessor(i):
        a = doc["accessors"][i]
        v = doc["bufferViews"][a["bufferView"]]
        width = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4}[a["type"]]
        fmt = {5126: "f", 5123: "H", 5125: "I"}[a["componentType"]]
        vals = struct.unpack_from(f"<{a['count'] * width}{fmt}", binary, v["byteOffset"])
        return [vals[k:k + width] for k in range(0, len(vals), width)] if width > 1 else list(vals)

    tris = []
    for node in doc["nodes"]:
        if "mesh" not in node or (only is not None and node["name"] != only):
            continue
        t = node.get("translation", [0, 0, 0])
        s = node.get("scale", [1, 1, 1])
        for prim in doc["meshes"][node["mesh"]]["primitives"]:
            pos = accessor(prim["attributes"]["POSITION"])
            nrm = accessor(prim["attributes"]["NORMAL"])
            col = accessor(prim["attributes"]["COLOR_0"]) if "COLOR_0" in prim["attributes"] else None
            idx = accessor(prim["indices"])
            for k in range(0, len(idx), 3):
                tri = idx[k:k + 3]
                # Back to the game's frame: x mirrored again.
                pts = [(-(pos[i][0] * s[0] + t[0]), pos[i][1] * s[1] + t[1], pos[i][2] * s[2] + t[2]) for i in tri]
                n = nrm[tri[0]]
                c = col[tri[0]] if col else (0.8, 0.8, 0.8, 1)
                tris.append((pts, (-n[0], n[1], n[2]), c))
    return tris


def read_glb_named(path, mesh):
    return read_glb(path, mesh)


def render(tris, eye, at, fov=60.0, far=20.0, size=(480, 320)):
    fwd = [at[i] - eye[i] for i in range(3)]
    m = math.sqrt(sum(v * v for v in fwd))
    fwd = [v / m for v in fwd]
    # Left-handed: right = up x forward.
    right = [fwd[2], 0.0, -fwd[0]]
    m = math.sqrt(sum(v * v for v in right))
    right = [v / m for v in right]
    up = [right[1] * fwd[2] - right[2] * fwd[1], right[2] * fwd[0] - right[0] * fwd[2],
          right[0] * fwd[1] - right[1] * fwd[0]]
    up = [-u for u in up] if up[1] < 0 else up
    w, h = size
    f = (h / 2) / math.tan(math.radians(fov) / 2)
    sun = (0.45, 0.75, -0.35)
    sm = math.sqrt(sum(v * v for v in sun))
    sun = [v / sm for v in sun]
    drawn = []
    for pts, n, c in tris:
        cam = []
        for p in pts:
            d = [p[i] - eye[i] for i in range(3)]
            cam.append((sum(d[i] * right[i] for i in range(3)), sum(d[i] * up[i] for i in range(3)),
                        sum(d[i] * fwd[i] for i in range(3))))
        if all(q[2] < 0.05 for q in cam):
            continue
        if min(q[2] for q in cam) > far:
            continue
        # Facing test: the eye must be on the normal's side.
        to_eye = [eye[i] - pts[0][i] for i in range(3)]
        if sum(to_eye[i] * n[i] for i in range(3)) <= 0:
            continue
        if any(q[2] < 0.05 for q in cam):
            continue
        scr = [(w / 2 + f * q[0] / q[2], h / 2 - f * q[1] / q[2]) for q in cam]
        if all(x < 0 for x, _ in scr) or all(x > w for x, _ in scr) or all(y < 0 for _, y in scr) or all(
                y > h for _, y in scr):
            continue
        light = 0.55 + 0.45 * max(0.0, sum(n[i] * sun[i] for i in range(3)))
        depth = sum(q[2] for q in cam) / 3
        haze = max(0.0, min(1.0, (depth - far * 0.55) / (far * 0.45)))
        sky = (0.72, 0.86, 0.97)
        rgb = [(c[i] * light) * (1 - haze) + sky[i] * haze for i in range(3)]
        # Small pieces (windows, stripes) sit just in front of big walls: let them win the sort.
        e1 = [pts[1][i] - pts[0][i] for i in range(3)]
        e2 = [pts[2][i] - pts[0][i] for i in range(3)]
        area = 0.5 * math.sqrt(sum(v * v for v in (e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                                                     e1[0] * e2[1] - e1[1] * e2[0])))
        flat_ground = all(abs(p[1]) < 1e-4 for p in pts)
        drawn.append((depth - (0.6 if area < 0.08 else 0.0) + (1000.0 if flat_ground else 0.0), scr, rgb))
    drawn.sort(key=lambda d: -d[0])
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}">',
           f'<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#5fb4f0"/>'
           f'<stop offset="1" stop-color="#bfe2f8"/></linearGradient></defs>',
           f'<rect width="{w}" height="{h}" fill="url(#sky)"/>']
    for _, scr, rgb in drawn:
        col = "#%02x%02x%02x" % tuple(int(max(0, min(1, v)) * 255) for v in rgb)
        pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in scr)
        out.append(f'<polygon points="{pts}" fill="{col}" stroke="{col}" stroke-width="0.4"/>')
    out.append("</svg>")
    return "\n".join(out), len(drawn)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--assets", required=True)
    ap.add_argument("--models", nargs="+", required=True)
    ap.add_argument("--eye", nargs=3, type=float, required=True)
    ap.add_argument("--at", nargs=3, type=float, required=True)
    ap.add_argument("--far", type=float, default=20.0)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    tris = []
    for m in args.models:
        tris += read_glb(os.path.join(args.assets, m + ".glb"))
    svg, count = render(tris, args.eye, args.at, far=args.far)
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(svg)
    print(f"{count} triangles facing the camera within the far clip ({len(tris)} in the models)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
