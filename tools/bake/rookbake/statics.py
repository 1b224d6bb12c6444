"""The static catalogue objects of the game scene: covered pits and construction sites, standing on their
streets where the static table puts them, outside the street models and active at start-up."""

import math
import os

from . import city_graph as g
from . import jsonout  # noqa: F401  (kept for symmetry with the other generators)
from .glb import Gltf
from .kit import Geometry, hex_color, shade

PIT_LENGTH = 0.5  # along the street
PIT_WIDTH = 0.5  # the lane it opens in: the game data gives pits the across-size of a one-lane block
PIT_EDGE = 0.04  # the painted warning edge beside the hole
SITE_WIDTH = 0.5  # the lane it stands in: the game data gives sites the across-size of a one-lane block


def parse(text):
    rows = []
    for raw in text.splitlines():
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        name, kind, street, dist, offset = line.split()
        rows.append((name, kind, int(street), float(dist), float(offset)))
    return rows


def place(city, street, dist, offset):
    """The point at a distance along a street from its first waypoint, moved across it by offset, and the
    heading of that segment (the game's own rule for placed objects)."""
    pts = city.streets[street].points
    acc = 0.0
    for k in range(1, len(pts)):
        seg = g.dist(pts[k - 1], pts[k])
        if acc + seg >= dist:
            d = g.unit(g.sub(pts[k], pts[k - 1]))
            p = g.add(pts[k - 1], g.mul(d, dist - acc))
            right = (d[1], -d[0])
            return g.add(p, g.mul(right, offset)), math.degrees(math.atan2(d[0], d[1]))
        acc += seg
    raise ValueError(f"street {street} is shorter than {dist}")


def hole():
    geo = Geometry()
    hx, hz = PIT_WIDTH / 2, PIT_LENGTH / 2
    y = g.ROAD_HEIGHT + 0.004
    geo.face([(-hx, y, hz), (hx, y, hz), (hx, y, -hz), (-hx, y, -hz)], hex_color("#14110f"), (0, 1, 0))
    # A lighter inner rim on the far side reads as depth.
    geo.face([(-hx, y + 0.001, -hz + 0.08), (hx, y + 0.001, -hz + 0.08), (hx, y + 0.001, -hz), (-hx, y + 0.001, -hz)],
             hex_color("#3b322b"), (0, 1, 0))
    # Warning paint along both sides, flat on the road: heroes in the next lanes run past it, not through it.
    for sx in (-1, 1):
        x0, x1 = sorted((sx * hx, sx * (hx + PIT_EDGE)))
        geo.face([(x0, y, hz + 0.05), (x1, y, hz + 0.05), (x1, y, -hz - 0.05), (x0, y, -hz - 0.05)],
                 hex_color("#ff8c1a"), (0, 1, 0))
    return geo


def lid():
    geo = Geometry()
    n = 3
    step = PIT_WIDTH / n
    for k in range(n):
        x = -PIT_WIDTH / 2 + step * (k + 0.5)
        geo.box((x, g.ROAD_HEIGHT + 0.012, 0), (step - 0.02, 0.016, PIT_LENGTH + 0.04),
                hex_color("#9c6b3f" if k % 2 else "#b07d4f"))
    return geo


def site(name):
    geo = Geometry()
    if name.startswith("Brick"):
        for row in range(4):
            for k in range(4 - row):
                x = -SITE_WIDTH / 2 + 0.06 + k * 0.125 + row * 0.0625
                geo.bevel_box((x, 0.06 + row * 0.1, 0), (0.12, 0.09, 0.3), hex_color("#b5523b"), 0.015,
                              top=hex_color("#c96a50"))
    elif name.startswith("BrokenWall"):
        heights = [0.5, 0.42, 0.3, 0.46, 0.22, 0.35]
        w = SITE_WIDTH / len(heights)
        for k, h in enumerate(heights):
            geo.box((-SITE_WIDTH / 2 + w * (k + 0.5), h / 2, 0), (w + 0.002, h, 0.2), hex_color("#c9b79c"),
                    top=shade(hex_color("#c9b79c"), 0.85))
        geo.blob((0.1, 0.05, 0.2), 0.1, hex_color("#9a8f80"), squash=0.5)
    else:
        # Road works: a striped barrier in front of a sand heap and a digger's bucket.
        boards = 4
        step = SITE_WIDTH / boards
        for k in range(boards):
            x = -SITE_WIDTH / 2 + step * (k + 0.5)
            geo.box((x, 0.32, -0.22), (step, 0.12, 0.04), hex_color("#e63946" if k % 2 else "#fbfbf5"))
        for x in (-SITE_WIDTH / 2 + 0.03, SITE_WIDTH / 2 - 0.03):
            geo.box((x, 0.2, -0.22), (0.04, 0.4, 0.04), hex_color("#54545e"))
        geo.cone((0, 0, 0.05), SITE_WIDTH / 2 - 0.02, 0.35, hex_color("#e0b872"), segments=7)
        geo.cone((SITE_WIDTH / 2 - 0.1, 0, -0.1), 0.08, 0.3, hex_color("#ff8c1a"), segments=6)
    return geo


def _fitted_box(geo):
    """A box around what is drawn, from the ground up."""
    (x0, _, z0), (x1, y1, z1) = geo.bounds()
    return {"type": "BoxCollider", "center": [(x0 + x1) / 2, y1 / 2, (z0 + z1) / 2], "size": [x1 - x0, y1, z1 - z0]}


def bake(city, write, src):
    with open(os.path.join(src, "StaticObjects", "statics.table"), encoding="utf-8") as f:
        rows = parse(f.read())
    gl = Gltf()
    mat = gl.material("Painted")
    meshes = {"Hole": hole(), "Lid": lid()}
    for name, kind, *_ in rows:
        if kind == "site":
            meshes[name] = site(name)
    for mname, geo in meshes.items():
        gl.node(mname, mesh=gl.mesh(mname, geo, mat))
    write("StaticObjects/Models/statics.glb", gl.to_bytes())
    model = "StaticObjects/Models/statics"

    def renderer(mesh):
        return {"type": "MeshRenderer", "mesh": f"{model}#{mesh}", "materials": ["Materials/Painted"]}

    objects = []
    for name, kind, street, dist, offset in rows:
        pos, heading = place(city, street, dist, offset)
        at = [pos[0], 0.0, pos[1]]
        if kind == "pit":
            objects.append({"name": name, "position": at, "rotation": [0, heading, 0],
                            "components": [renderer("Hole")]})
            # The lid is what the game finds and shows to close the pit ("StaticObjects/<name>Cap").
            objects.append({"name": name + "Cap", "position": at, "rotation": [0, heading, 0],
                            "components": [renderer("Lid")]})
        else:
            objects.append({"name": name, "tag": "Obj", "position": at, "rotation": [0, heading, 0],
                            "components": [renderer(name), _fitted_box(meshes[name])]})
    return objects
