"""Street and junction models from the laid-out city: the road with its lanes marked, and the district
dressing on both sides (pastel houses in the City, stalls in the Market, trees on the Forest's dirt road,
railings over water on the Bridges). Streets are cut into short chunks so the renderer can cull them.

Dressing is placed from a random source seeded by the street's index, so every bake is the same.
"""

import math
import random

from . import city_graph as g
from . import map_route
from .kit import Geometry, hex_color, shade, turn, right_of

ROAD_HALF = 0.7  # the three lanes at -0.4, 0, 0.4 and a margin
WALK_OUT = 1.05  # outer edge of the pavement
KERB_TOP = 0.075
CHUNK_WAYPOINTS = 8
END_CLEARANCE = 2.6  # dressing stays this far from a junction's centre: the junction model dresses it
LANE_LINE = 0.2
RUN_REACH = 0.6  # runners and the run camera pass within this of a street's centre line (lanes at 0.4)
TREE_REACH = 0.6  # the widest crown, from the trunk

ROADS = {
    "City": "#5d636b",
    "Market": "#8f8577",
    "Forest": "#8b6a47",
    "Bridge": "#7a6a58",
}
PAVEMENT = {"City": "#c9c2b5", "Market": "#b9a98f", "Forest": "#6fa84a", "Bridge": "#8a8f96"}
HOUSE_COLOURS = ["#f6c1c1", "#f7dfa4", "#bfe3c8", "#b9d7f2", "#e8c7ef", "#fbd3b0", "#d6eadf", "#f2e6c9"]
ROOF_COLOURS = ["#c8553d", "#9b4f3a", "#5b7bb0", "#7a5a8c", "#3f7d6e"]
CANOPY_STRIPES = [("#e63946", "#fff3e0"), ("#2a9d8f", "#fff3e0"), ("#f4a261", "#fffbe6"), ("#457b9d", "#f1faee")]
LEAF_GREENS = ["#4c9a3f", "#6bb34f", "#3d7f3a", "#86c25a"]
WATER = "#3f9fd8"
WATER_LIGHT = "#7cc4ec"
WINDOW = "#3d5a80"
WINDOW_FRAME = "#fff6e0"


def _dir_at(points, k):
    a = points[max(0, k - 1)]
    b = points[min(len(points) - 1, k + 1)]
    return g.unit(g.sub(b, a))


def _frame(points, t):
    """Position and direction at distance t along a polyline."""
    acc = 0.0
    for k in range(len(points) - 1):
        seg = g.dist(points[k], points[k + 1])
        if acc + seg >= t or k == len(points) - 2:
            f = 0.0 if seg == 0 else max(0.0, min(1.0, (t - acc) / seg))
            p = (points[k][0] + (points[k + 1][0] - points[k][0]) * f, points[k][1] + (points[k + 1][1] - points[k][1]) * f)
            return p, g.unit(g.sub(points[k + 1], points[k]))
        acc += seg
    return points[-1], _dir_at(points, len(points) - 1)


def _heading(d):
    return math.degrees(math.atan2(d[0], d[1]))


# ---- the road itself ----


def road(points, district, geo, ends=(None, None)):
    """The road along points; ends are the street's points just before and after them when the road is
    laid one chunk at a time."""
    y = g.ROAD_HEIGHT
    geo.ribbon(points, -ROAD_HALF, ROAD_HALF, y, hex_color(ROADS[district]), ends=ends)
    if district == "Forest":
        # Ruts in the dirt instead of painted lines.
        for off in (-LANE_LINE - 0.05, LANE_LINE + 0.05):
            geo.ribbon(points, off - 0.04, off + 0.04, y + 0.003, shade(hex_color(ROADS[district]), 0.85), ends=ends)
    else:
        line = hex_color("#f4f1e6") if district != "Bridge" else hex_color("#f2d16b")
        for off in (-LANE_LINE, LANE_LINE):
            geo.ribbon(points, off - 0.018, off + 0.018, y + 0.004, line,
                       stripe=lambda k: line if k % 2 == 0 else None, ends=ends)
    walk = hex_color(PAVEMENT[district])
    if district in ("City", "Market"):
        for side in (-1, 1):
            lo, hi = (ROAD_HALF, WALK_OUT) if side > 0 else (-WALK_OUT, -ROAD_HALF)
            geo.ribbon(points, lo, hi, KERB_TOP, walk, ends=ends)
            geo.wall_along(points, side * ROAD_HALF, y, KERB_TOP, shade(walk, 0.8), facing_right=side < 0, ends=ends)
    elif district == "Forest":
        geo.ribbon(points, ROAD_HALF, WALK_OUT + 0.4, y - 0.01, walk, ends=ends)
        geo.ribbon(points, -WALK_OUT - 0.4, -ROAD_HALF, y - 0.01, walk, ends=ends)


# ---- dressing, one piece at a time, placed at (p, d) with its front towards the road ----


def house(geo, rng, p, d, side, width, base_y=KERB_TOP):
    heading = _heading(d)
    depth = rng.uniform(1.4, 2.0)
    height = rng.choice([0.95, 1.2, 1.45, 1.7, 2.0, 2.3])
    r = right_of(d)
    off = WALK_OUT + 0.05 + depth / 2
    c = (p[0] + r[0] * side * off, base_y + height / 2, p[1] + r[1] * side * off)
    wall = hex_color(rng.choice(HOUSE_COLOURS))
    geo.box(c, (depth, height, width), wall, heading)
    if rng.random() < 0.6:
        geo.gable_roof((c[0], base_y + height, c[2]), depth, width, rng.uniform(0.35, 0.6),
                       hex_color(rng.choice(ROOF_COLOURS)), heading, gable=wall)
    else:
        geo.box((c[0], base_y + height + 0.04, c[2]), (depth + 0.06, 0.08, width + 0.06), shade(wall, 0.85), heading)
    # The street front: windows on each floor, a door or a shop window at the bottom.
    front = WALK_OUT + 0.05 - 0.012
    fx = lambda along, out_: (p[0] + d[0] * along + r[0] * side * out_, p[1] + d[1] * along + r[1] * side * out_)
    floors = max(1, int((height - 0.3) / 0.45))
    cols = max(1, int(width / 0.55))
    for f in range(floors):
        y = base_y + 0.45 + f * 0.45
        if y + 0.22 > base_y + height:
            break
        for k in range(cols):
            along = (k - (cols - 1) / 2) * (width / cols)
            if f == 0 and k == cols // 2:
                continue
            _pane(geo, fx, along, front, y, 0.24, 0.26, WINDOW, side, d)
    q = fx(0, front)
    if rng.random() < 0.4:
        # A shop: wide window and a striped awning over the pavement.
        _pane(geo, fx, 0, front, base_y + 0.2, width * 0.7, 0.3, "#8fc1e3", side, d)
        a, b = rng.choice(CANOPY_STRIPES)
        aw = fx(0, front - 0.18)
        geo.box((aw[0], base_y + 0.42, aw[1]), (0.36, 0.03, width * 0.8), hex_color(a), heading, sides=hex_color(b))
    else:
        _pane(geo, fx, 0, front, base_y + 0.17, 0.22, 0.34, "#7b4b2a", side, d)


def _pane(geo, fx, along, out, y, width, height, colour, side, d):
    """A flat window, door or shop pane on a street front, facing the street."""
    r = right_of(d)
    n = (-r[0] * side, 0.0, -r[1] * side)
    a, b = fx(along - width / 2, out), fx(along + width / 2, out)
    pts = [(a[0], y - height / 2, a[1]), (b[0], y - height / 2, b[1]), (b[0], y + height / 2, b[1]),
           (a[0], y + height / 2, a[1])]
    geo.face(pts, hex_color(colour), n, ground_shade=False)


def lamp(geo, p, d, side):
    r = right_of(d)
    q = (p[0] + r[0] * side * (ROAD_HALF + 0.12), p[1] + r[1] * side * (ROAD_HALF + 0.12))
    geo.cylinder((q[0], KERB_TOP, q[1]), 0.025, 0.85, hex_color("#2f3e46"), segments=5)
    geo.box((q[0], KERB_TOP + 0.88, q[1]), (0.1, 0.08, 0.1), hex_color("#ffe9a8"), _heading(d))


def tree(geo, rng, q, kind=None):
    kind = kind or rng.choice(["pine", "round", "birch", "pine"])
    x, z = q
    s = rng.uniform(0.85, 1.25)
    if kind == "pine":
        geo.cylinder((x, 0, z), 0.05 * s, 0.3 * s, hex_color("#6b4a2f"), segments=3, cap=False)
        green = hex_color(rng.choice(LEAF_GREENS[::2]))
        geo.cone((x, 0.25 * s, z), 0.45 * s, 0.8 * s, green, segments=6)
        geo.cone((x, 0.7 * s, z), 0.32 * s, 0.65 * s, shade(green, 1.1), segments=6)
    elif kind == "round":
        geo.cylinder((x, 0, z), 0.06 * s, 0.5 * s, hex_color("#7a5236"), segments=3, cap=False)
        geo.blob((x, 0.8 * s, z), 0.42 * s, hex_color(rng.choice(LEAF_GREENS)), squash=0.9)
    else:
        geo.cylinder((x, 0, z), 0.035 * s, 0.8 * s, hex_color("#f1efe6"), segments=3, cap=False)
        geo.blob((x, 0.95 * s, z), 0.28 * s, hex_color("#a6cf5a"), squash=1.2)


def rock(geo, rng, q):
    geo.blob((q[0], 0.05, q[1]), rng.uniform(0.12, 0.28), hex_color(rng.choice(["#9a9a92", "#84857e", "#aeaba0"])),
             squash=0.6)


def fence(geo, points, side, t0, t1):
    """A rustic fence beside the road from distance t0 to t1."""
    t = t0
    while t < t1:
        p, d = _frame(points, t)
        r = right_of(d)
        q = (p[0] + r[0] * side * 1.0, p[1] + r[1] * side * 1.0)
        geo.box((q[0], 0.15, q[1]), (0.05, 0.3, 0.05), hex_color("#8a5a36"), _heading(d))
        t += 0.8
    line = [_frame(points, t0 + (t1 - t0) * k / 8)[0] for k in range(9)]
    for y in (0.12, 0.24):
        geo.wall_along(line, side * 1.0, y, y + 0.04, hex_color("#a06c43"), facing_right=side < 0)
        geo.wall_along(line, side * 1.0, y, y + 0.04, hex_color("#a06c43"), facing_right=side > 0)


def stall(geo, rng, p, d, side):
    heading = _heading(d)
    r = right_of(d)
    off = WALK_OUT + 0.45
    c = (p[0] + r[0] * side * off, p[1] + r[1] * side * off)
    geo.box((c[0], KERB_TOP + 0.17, c[1]), (0.55, 0.34, 1.0), hex_color("#b07d4f"), heading,
            top=hex_color(rng.choice(["#ffb347", "#e63946", "#7bc96f", "#ffd166"])))
    for ax in (-0.45, 0.45):
        q = (c[0] + d[0] * ax - r[0] * side * 0.25, c[1] + d[1] * ax - r[1] * side * 0.25)
        geo.box((q[0], KERB_TOP + 0.4, q[1]), (0.04, 0.8, 0.04), hex_color("#6d4c33"), heading)
    a, b = rng.choice(CANOPY_STRIPES)
    for k in range(5):
        along = -0.5 + 0.2 * k + 0.1
        q = (c[0] + d[0] * along, c[1] + d[1] * along)
        geo.box((q[0], KERB_TOP + 0.84, q[1]), (0.7, 0.05, 0.2), hex_color(a if k % 2 == 0 else b), heading)
    # Crates in front.
    for k in range(rng.randint(0, 2)):
        q = (c[0] + d[0] * rng.uniform(-0.5, 0.5) - r[0] * side * 0.35, c[1] + d[1] * rng.uniform(-0.5, 0.5) - r[1] * side * 0.35)
        geo.box((q[0], KERB_TOP + 0.09, q[1]), (0.18, 0.18, 0.18), hex_color("#c89b62"),
                heading + rng.uniform(-20, 20), top=hex_color(rng.choice(["#ff6b6b", "#ffd166", "#06d6a0"])))


BUNTING_REACH = WALK_OUT - 0.08  # the cord's poles stand on the pavement's outer edge, in front of the stalls
BUNTING_HEIGHT = 2.2  # the cord, about the eaves of the market houses
BUNTING_FLAG = 0.16  # how far a flag hangs below the cord


def bunting(geo, points, t, colours):
    """A line of flags across the street at the height of the eaves, on a cord between two tall poles. It hangs
    well above every camera that passes along the street (the map camera is the highest, a little over one
    unit up), so a camera sees it overhead and never from under its flags. The stalls keep the houses back,
    and on a curve the street bends away from a straight cord, so the cord is tied to poles of its own rather
    than to the houses."""
    p, d = _frame(points, t)
    r = right_of(d)
    y = BUNTING_HEIGHT
    n = 9
    reach = BUNTING_REACH
    geo.box((p[0], y + 0.006, p[1]), (2 * reach, 0.012, 0.012), hex_color("#5b4a3a"), _heading(d))
    for side in (-1, 1):
        q = (p[0] + r[0] * side * reach, p[1] + r[1] * side * reach)
        geo.cylinder((q[0], KERB_TOP, q[1]), 0.02, y + 0.04 - KERB_TOP, hex_color("#6d4c33"), segments=5)
    for k in range(n):
        a = -reach + 2 * reach * k / n
        b = -reach + 2 * reach * (k + 1) / n
        pa = (p[0] + r[0] * a, y, p[1] + r[1] * a)
        pb = (p[0] + r[0] * b, y, p[1] + r[1] * b)
        tip = ((pa[0] + pb[0]) / 2, y - BUNTING_FLAG, (pa[2] + pb[2]) / 2)
        col = hex_color(colours[k % len(colours)])
        geo.face([pa, pb, tip], col, (d[0], 0, d[1]), ground_shade=False)
        geo.face([pb, pa, tip], col, (-d[0], 0, -d[1]), ground_shade=False)


def railing(geo, points, side, t0, t1):
    t = t0
    col = hex_color("#f4f1e6")
    while t < t1:
        p, d = _frame(points, t)
        r = right_of(d)
        q = (p[0] + r[0] * side * 0.82, p[1] + r[1] * side * 0.82)
        geo.box((q[0], 0.16, q[1]), (0.04, 0.26, 0.04), col, _heading(d))
        t += 0.7
    n = max(2, int((t1 - t0) / 1.0))
    line = [_frame(points, t0 + (t1 - t0) * k / n)[0] for k in range(n + 1)]
    for face_right in (True, False):
        geo.wall_along(line, side * 0.82, 0.27, 0.31, hex_color("#d64545"), facing_right=face_right)
    geo.wall_along(line, side * ROAD_HALF, -0.25, g.ROAD_HEIGHT, hex_color("#8c7f70"), facing_right=side > 0)


def water(geo, points, side):
    lo, hi = (ROAD_HALF, 9.0) if side > 0 else (-9.0, -ROAD_HALF)
    geo.ribbon(points, lo, hi, 0.012, hex_color(WATER))
    for k in range(3):
        off = side * (2.0 + 2.3 * k)
        geo.ribbon(points, off - 0.05, off + 0.05, 0.016, hex_color(WATER_LIGHT),
                   stripe=lambda i, k=k: hex_color(WATER_LIGHT) if (i + k) % 3 == 0 else None)


def pylon(geo, p, d):
    """The windy bridges hang from tall portals; the road passes under their beam."""
    r = right_of(d)
    heading = _heading(d)
    col = hex_color("#c44536")
    for side in (-1, 1):
        q = (p[0] + r[0] * side * 1.0, p[1] + r[1] * side * 1.0)
        geo.bevel_box((q[0], 1.05, q[1]), (0.16, 2.1, 0.16), col, 0.03, heading)
    geo.box((p[0], 2.05, p[1]), (2.2, 0.12, 0.14), col, heading)


# ---- streets ----


def _point_line_distance(q, pts):
    best = 1e9
    for a, b in zip(pts, pts[1:]):
        ab = g.sub(b, a)
        n = ab[0] ** 2 + ab[1] ** 2
        t = 0.0 if n == 0 else max(0.0, min(1.0, ((q[0] - a[0]) * ab[0] + (q[1] - a[1]) * ab[1]) / n))
        best = min(best, g.dist(q, (a[0] + ab[0] * t, a[1] + ab[1] * t)))
    return best


def clear_of_other_streets(city, index):
    """A test that a thing reaching this far around q keeps out of every other street's lanes."""
    others = [s.points for i, s in sorted(city.streets.items()) if i != index]
    return lambda q, reach: all(_point_line_distance(q, pts) >= reach + RUN_REACH for pts in others)


def _dress(points, district, index, geo, clear):
    rng = random.Random(1000 + index)
    length = sum(g.dist(a, b) for a, b in zip(points, points[1:]))
    t0, t1 = END_CLEARANCE, length - END_CLEARANCE
    if district == "City":
        for side in (-1, 1):
            t = t0
            while t < t1 - 0.8:
                w = rng.uniform(1.3, 2.2)
                w = min(w, t1 - t)
                p, d = _frame(points, t + w / 2)
                house(geo, rng, p, d, side, w - 0.04)
                t += w
        t = t0 + 1.5
        while t < t1:
            p, d = _frame(points, t)
            lamp(geo, p, d, 1 if int(t / 6) % 2 else -1)
            t += 6.0
    elif district == "Market":
        for side in (-1, 1):
            t = t0
            while t < t1 - 1.0:
                p, d = _frame(points, t + 0.6)
                if rng.random() < 0.7:
                    stall(geo, rng, p, d, side)
                t += 1.5
            # Houses behind the stalls close the view.
            t = t0
            while t < t1 - 0.8:
                w = min(rng.uniform(1.6, 2.4), t1 - t)
                p, d = _frame(points, t + w / 2)
                r = right_of(d)
                pb = (p[0] + r[0] * side * 1.1, p[1] + r[1] * side * 1.1)
                house(geo, rng, pb, d, side, w - 0.04)
                t += w
        t = t0 + 2.0
        while t < t1:
            bunting(geo, points, t, ["#e63946", "#ffd166", "#06d6a0", "#118ab2", "#f78c6b"])
            t += 5.0
    elif district == "Forest":
        for side in (-1, 1):
            t = t0
            while t < t1:
                p, d = _frame(points, t)
                r = right_of(d)
                for row in range(2):
                    off = 1.55 + row * 1.2 + rng.uniform(-0.2, 0.25)
                    q = (p[0] + r[0] * side * off + d[0] * rng.uniform(-0.3, 0.3),
                         p[1] + r[1] * side * off + d[1] * rng.uniform(-0.3, 0.3))
                    tree(geo, rng, q)
                if rng.random() < 0.3:
                    q = (p[0] + r[0] * side * 1.2, p[1] + r[1] * side * 1.2)
                    rock(geo, rng, q)
                t += rng.uniform(1.1, 1.6)
        for side in (-1, 1):
            a = t0 + rng.uniform(0, 6)
            while a < t1 - 4:
                fence(geo, points, side, a, min(t1, a + rng.uniform(3, 6)))
                a += rng.uniform(9, 16)
    elif district == "Bridge":
        windy = index in (16, 20, 24)
        for side in (-1, 1):
            railing(geo, points, side, t0 - 1.0, t1 + 1.0)
            water(geo, points, side)
            # The far banks: trees along the shore close the view.
            t = t0
            while t < t1:
                p, d = _frame(points, t)
                r = right_of(d)
                q = (p[0] + r[0] * side * rng.uniform(8.8, 10.0), p[1] + r[1] * side * rng.uniform(8.8, 10.0))
                kind = "round" if rng.random() < 0.6 else "pine"
                # The banks of a bridge reach as far as the streets beyond the water.
                if clear(q, TREE_REACH):
                    tree(geo, rng, q, kind)
                t += rng.uniform(1.2, 2.2)
        if windy:
            t = t0 + 3.0
            while t < t1 - 1:
                p, d = _frame(points, t)
                pylon(geo, p, d)
                t += 9.0


def street_chunks(city, index):
    """The street's model as chunks of geometry, in world coordinates."""
    s = city.streets[index]
    pts = s.points
    chunks = []
    for a in range(0, len(pts) - 1, CHUNK_WAYPOINTS):
        end = min(len(pts), a + CHUNK_WAYPOINTS + 1)
        # Each chunk's road is mitred with the street beyond it: cut square to its own last stretch, two
        # chunks' edges would part on a bend in a thin crack that shows the ground.
        ends = (pts[a - 1] if a > 0 else None, pts[end] if end < len(pts) else None)
        geo = Geometry()
        road(pts[a:end], s.district, geo, ends)
        chunks.append(geo)
    # Dressing is laid out along the whole street, then each piece goes to the chunk nearest to it.
    dressing = Geometry()
    _dress(pts, s.district, index, dressing, clear_of_other_streets(city, index))
    _split_into(dressing, pts, chunks)
    return chunks


def _split_into(geo, pts, chunks):
    """Moves every connected face group of geo into the chunk whose stretch of street is nearest."""
    centres = []
    for a in range(0, len(pts) - 1, CHUNK_WAYPOINTS):
        part = pts[a:min(len(pts), a + CHUNK_WAYPOINTS + 1)]
        centres.append(part)
    for k in range(0, len(geo.indices), 3):
        tri = geo.indices[k:k + 3]
        cx = sum(geo.positions[i][0] for i in tri) / 3
        cz = sum(geo.positions[i][2] for i in tri) / 3
        best, bi = 1e18, 0
        for ci, part in enumerate(centres):
            dd = min((q[0] - cx) ** 2 + (q[1] - cz) ** 2 for q in part)
            if dd < best:
                best, bi = dd, ci
        target = chunks[bi]
        base = len(target.positions)
        for i in tri:
            target.positions.append(geo.positions[i])
            target.normals.append(geo.normals[i])
            target.colors.append(geo.colors[i])
            target.uvs.append(geo.uvs[i])
        target.indices += [base, base + 1, base + 2]


# ---- junctions ----


def junction_district(city, j):
    votes = {}
    for s in sorted(j.arms):
        votes[city.streets[s].district] = votes.get(city.streets[s].district, 0) + 1
    return max(sorted(votes), key=lambda k: votes[k])


def junction_model(city, name):
    j = city.junctions[name]
    district = junction_district(city, j)
    rng = random.Random(sum(ord(c) for c in name))
    geo = Geometry()
    cx, cz = j.centre
    y = g.ROAD_HEIGHT
    road_c = hex_color(ROADS[district])
    h = j.heading
    P = lambda x, z, yy=y: turn((cx + x, yy, cz + z), h, (cx, 0, cz))
    # The crossing: a square of road reaching each arm's end.
    ext = g.ARM_REACH + 0.25
    geo.face([P(-ext, ext), P(ext, ext), P(ext, -ext), P(-ext, -ext)], road_c, (0, 1, 0))
    if district in ("City", "Market"):
        walk = hex_color(PAVEMENT[district])
        # Pavement corners, between the arms.
        for sx in (-1, 1):
            for sz in (-1, 1):
                a, b = ROAD_HALF, ext
                pts = [P(sx * a, sz * a, KERB_TOP), P(sx * b, sz * a, KERB_TOP), P(sx * b, sz * b, KERB_TOP),
                       P(sx * a, sz * b, KERB_TOP)]
                geo.face(pts, walk, (0, 1, 0))
        # Zebra crossings on the arms.
        stripes = hex_color("#f4f1e6")
        for arm in range(4):
            for k in range(5):
                u = -0.56 + 0.28 * k
                a, b = 1.2, 1.5
                q = [P(u - 0.08, a, y + 0.005), P(u + 0.08, a, y + 0.005), P(u + 0.08, b, y + 0.005),
                     P(u - 0.08, b, y + 0.005)]
                q = [turn(p, 90 * arm, (cx, 0, cz)) for p in q]
                geo.face(q, stripes, (0, 1, 0))
    taken = {round(((a - h) % 360) / 90) % 4 for a in j.arms.values()}
    if district == "Bridge":
        bridge_crossing(geo, P, ext, taken)
        return geo
    # Corner blocks hide what lies between the streets; a closed arm gets a facade across it.
    inside = map_route.sharp_corners(city).get(name)
    for q in range(4):
        ang = h + 90 * q + 45
        dx, dz = math.sin(math.radians(ang)), math.cos(math.radians(ang))
        out = CORNER_OUT
        if inside is not None and g.angle_between(ang, inside) < 45:
            out = MAP_TURN_CORNER_OUT
        c = (cx + dx * out, cz + dz * out)
        if name == START_CORNER and q in START_CORNER_PIECES:
            START_CORNER_PIECES[q](geo, rng, c, ang)
            continue
        _corner_piece(geo, rng, district, c, ang)
    for q in range(4):
        if q in taken:
            continue
        ang = h + 90 * q
        dx, dz = math.sin(math.radians(ang)), math.cos(math.radians(ang))
        c = (cx + dx * 2.9, cz + dz * 2.9)
        if name == "Joint_25_26_27":
            continue  # the start corner's open side is the promenade
        _closing_piece(geo, rng, district, c, ang)
    if name == "Joint_25_26_27":
        promenade(geo, rng, j)
    return geo


DECK_DEPTH = 0.25  # how far a bridge deck's edge reaches down towards the water, as on the streets
RAIL_OUT = 0.82  # the bridge streets' railings stand this far from the centre line
WATER_REACH = 5.5  # the water under a bridge crossing, from its centre


def bridge_crossing(geo, P, ext, taken):
    """A crossing on the water: a deck under the road square, railings around its corners that carry on the
    streets' own, a lamp at each corner and a rail across a closed arm. Water lies all round."""
    stone, rail, post = hex_color("#8c7f70"), hex_color("#d64545"), hex_color("#f4f1e6")
    y = g.ROAD_HEIGHT
    corners = [(-ext, -ext), (ext, -ext), (ext, ext), (-ext, ext)]
    # The deck's edges, down from the road towards the water (the road square is its top).
    for k in range(4):
        (x0, z0), (x1, z1) = corners[k], corners[(k + 1) % 4]
        a, b = P(x0, z0, y), P(x1, z1, y)
        lo_a, lo_b = P(x0, z0, y - DECK_DEPTH), P(x1, z1, y - DECK_DEPTH)
        out = P((x0 + x1) * 2, (z0 + z1) * 2, y)
        mid = P(0, 0, y)
        geo.face([a, b, lo_b, lo_a], stone, (out[0] - mid[0], 0.0, out[2] - mid[2]), ground_shade=False)
    w = WATER_REACH
    geo.face([P(-w, w, 0.012), P(w, w, 0.012), P(w, -w, 0.012), P(-w, -w, 0.012)], hex_color(WATER), (0, 1, 0))
    # Railings: on an open side the two short pieces between the street's railings and the deck's
    # corners; a closed side is railed across.
    def rail_piece(x0, z0, x1, z1):
        n = max(1, int(math.hypot(x1 - x0, z1 - z0) / 0.6))
        for k in range(n + 1):
            q = P(x0 + (x1 - x0) * k / n, z0 + (z1 - z0) * k / n, 0.16)
            geo.box(q, (0.04, 0.26, 0.04), post)
        a, b = P(x0, z0, 0.29), P(x1, z1, 0.29)
        centre = ((a[0] + b[0]) / 2, 0.29, (a[2] + b[2]) / 2)
        length = math.hypot(b[0] - a[0], b[2] - a[2])
        heading = math.degrees(math.atan2(b[0] - a[0], b[2] - a[2]))
        geo.box(centre, (0.03, 0.04, length), rail, heading)

    for q in range(4):
        # Side q is the edge the arm at 90 q degrees leaves through; (u, v) run along it and outwards.
        def at(u, v, q=q):
            r = math.radians(90 * q)
            return (u * math.cos(r) + v * math.sin(r), -u * math.sin(r) + v * math.cos(r))
        if q in taken:
            for sign in (-1, 1):
                rail_piece(*at(sign * RAIL_OUT, ext), *at(sign * ext, ext))
        else:
            rail_piece(*at(-ext, ext), *at(ext, ext))
    for x, z in corners:
        geo.cylinder(P(x, z, y), 0.025, 0.8, hex_color("#2f3e46"), segments=5)
        geo.box(P(x, z, y + 0.82), (0.09, 0.07, 0.09), hex_color("#ffe9a8"))


CORNER_OUT = 3.3  # a corner block's middle, from the junction's centre
# Where the mission map's path turns a corner, its camera looks at the sign just round it across the inside
# corner: that block stands back, so the sign is not behind it.
MAP_TURN_CORNER_OUT = 3.7
CORNER_SCATTER = 0.9  # trees of a corner stand this far about its middle, CORNER_OUT from the centre


def _corner_piece(geo, rng, district, c, ang):
    if district == "Forest":
        # Scattered within the corner, square to the arms, so no crown hangs over a street.
        a, b = math.radians(ang - 45), math.radians(ang + 45)
        for k in range(5):
            u, v = rng.uniform(-CORNER_SCATTER, CORNER_SCATTER), rng.uniform(-CORNER_SCATTER, CORNER_SCATTER)
            q = (c[0] + math.sin(a) * u + math.sin(b) * v, c[1] + math.cos(a) * u + math.cos(b) * v)
            tree(geo, rng, q)
    elif district == "Bridge":
        geo.ribbon([(c[0] - 2.0, c[1]), (c[0] + 2.0, c[1])], -2.0, 2.0, 0.012, hex_color(WATER))
        geo.box((c[0], 0.12, c[1]), (0.6, 0.24, 0.6), hex_color("#9a9486"), ang)
    else:
        height = rng.choice([1.4, 1.8, 2.2, 2.6])
        wall = hex_color(rng.choice(HOUSE_COLOURS))
        # Square to the streets, so two of its faces look at the crossing.
        geo.box((c[0], height / 2, c[1]), (2.2, height, 2.2), wall, ang + 45)
        geo.box((c[0], height + 0.05, c[1]), (2.3, 0.1, 2.3), shade(wall, 0.85), ang + 45)
        # Windows on the two faces that look at the crossing.
        for face in (-1, 1):
            fa = math.radians(ang + 180 + face * 45)
            fd = (math.sin(fa), math.cos(fa))
            base = (c[0] + fd[0] * 1.112, c[1] + fd[1] * 1.112)
            side = (fd[1], -fd[0])
            for row in range(int((height - 0.3) / 0.45)):
                for col in (-0.5, 0, 0.5):
                    p = (base[0] + side[0] * col, base[1] + side[1] * col)
                    y = 0.5 + row * 0.45
                    pa = (p[0] - side[0] * 0.12, y - 0.13, p[1] - side[1] * 0.12)
                    pb = (p[0] + side[0] * 0.12, y - 0.13, p[1] + side[1] * 0.12)
                    geo.face([pa, pb, (pb[0], y + 0.13, pb[2]), (pa[0], y + 0.13, pa[2])], hex_color(WINDOW),
                             (fd[0], 0.0, fd[1]), ground_shade=False)


def _closing_piece(geo, rng, district, c, ang):
    if district == "Forest":
        for k in range(6):
            tree(geo, rng, (c[0] + rng.uniform(-1.5, 1.5), c[1] + rng.uniform(-0.8, 0.8)))
        rock(geo, rng, c)
    elif district == "Bridge":
        geo.box((c[0], 0.2, c[1]), (3.0, 0.4, 0.5), hex_color("#9a9486"), ang + 90)
    else:
        height = rng.choice([1.6, 2.0, 2.4])
        wall = hex_color(rng.choice(HOUSE_COLOURS))
        geo.box((c[0], height / 2, c[1]), (3.4, height, 1.6), wall, ang + 90 if False else ang)
        geo.gable_roof((c[0], height, c[1]), 3.4, 1.6, 0.5, hex_color(rng.choice(ROOF_COLOURS)), ang, gable=wall)


def clock_tower(geo, rng, c, ang):
    """The landmark seen on the home screen: a tall tower with a clock on each face."""
    wall = hex_color("#f2e6c9")
    geo.box((c[0], 1.6, c[1]), (1.5, 3.2, 1.5), wall, ang, top=shade(wall, 0.9))
    geo.box((c[0], 0.12, c[1]), (1.7, 0.24, 1.7), hex_color("#c9b79c"), ang)
    geo.cone((c[0], 3.2, c[1]), 1.15, 1.1, hex_color("#5b7bb0"), segments=4)
    for face in range(4):
        fa = math.radians(ang + 90 * face)
        fd = (math.sin(fa), math.cos(fa))
        p = (c[0] + fd[0] * 0.76, c[1] + fd[1] * 0.76)
        heading = math.degrees(fa)
        geo.box((p[0], 2.6, p[1]), (0.6, 0.6, 0.02), hex_color("#fff6e0"), heading, sides=hex_color("#fff6e0"))
        q = (p[0] + fd[0] * 0.012, p[1] + fd[1] * 0.012)
        geo.box((q[0], 2.72, q[1]), (0.04, 0.24, 0.01), hex_color("#1b2a4e"), heading)
        geo.box((q[0] + math.cos(fa) * 0.08, 2.6, q[1] - math.sin(fa) * 0.08), (0.18, 0.04, 0.01),
                hex_color("#1b2a4e"), heading)
        for row in range(3):
            q2 = (c[0] + fd[0] * 0.76, c[1] + fd[1] * 0.76)
            geo.box((q2[0], 0.6 + row * 0.55, q2[1]), (0.22, 0.3, 0.02), hex_color(WINDOW), heading,
                    sides=hex_color(WINDOW_FRAME))


def cafe(geo, rng, c, ang):
    """A low corner café with a glass front, awnings on both streets and tables under umbrellas."""
    wall = hex_color("#fbd3b0")
    # Square to the streets, so the glass fronts lie on the two faces that look at the crossing.
    geo.box((c[0], 0.55, c[1]), (2.0, 1.1, 2.0), wall, ang + 45)
    geo.box((c[0], 1.14, c[1]), (2.1, 0.08, 2.1), shade(wall, 0.8), ang + 45)
    centre = (c[0], c[1])
    for face in (-1, 1):
        fa = math.radians(ang + 180 + face * 45)
        fd = (math.sin(fa), math.cos(fa))
        p = (centre[0] + fd[0] * 1.01, centre[1] + fd[1] * 1.01)
        heading = math.degrees(fa)
        geo.box((p[0], 0.4, p[1]), (1.5, 0.55, 0.02), hex_color("#8fc1e3"), heading)
        aw = (centre[0] + fd[0] * 1.2, centre[1] + fd[1] * 1.2)
        for k in range(6):
            off = -0.75 + 0.25 * k + 0.125
            side = (fd[1], -fd[0])
            q = (aw[0] + side[0] * off, aw[1] + side[1] * off)
            geo.box((q[0], 0.78, q[1]), (0.25, 0.03, 0.4), hex_color("#e63946" if k % 2 else "#fff3e0"), heading)
    # Tables on the pavement corner, between the café and the crossing, clear of the turning lanes.
    inward = math.radians(ang + 180)
    for k, spread in enumerate((-0.6, 0.6)):
        a = inward + spread
        t = (c[0] + math.sin(a) * 1.3, c[1] + math.cos(a) * 1.3)
        geo.cylinder((t[0], 0.075, t[1]), 0.012, 0.55, hex_color("#54545e"), segments=4, cap=False)
        geo.cylinder((t[0], 0.075, t[1]), 0.09, 0.17, hex_color("#fff6e0"), segments=6)
        geo.cone((t[0], 0.55, t[1]), 0.32, 0.14, hex_color("#ffc93c" if k else "#3fa9f5"), segments=6)


START_CORNER = "Joint_25_26_27"
# The two corners in front of the home screen's camera: north-east (quadrant 0) and north-west (3).
START_CORNER_PIECES = {0: cafe, 3: clock_tower}


def promenade(geo, rng, j):
    """South of the start corner: the home screen's view starts here. Paving, flower beds, trees and
    bright shop fronts on both sides; the camera flies up its middle at 0.6."""
    cx, cz = j.centre
    z0, z1 = cz - 2.0, cz - 12.0
    geo.face([(cx - 1.3, 0.03, z0), (cx + 1.3, 0.03, z0), (cx + 1.3, 0.03, z1), (cx - 1.3, 0.03, z1)],
             hex_color("#e3d5b8"), (0, 1, 0))
    for k in range(int((z0 - z1) / 0.5)):
        z = z0 - 0.25 - k * 0.5
        geo.face([(cx - 0.1, 0.034, z), (cx + 0.1, 0.034, z), (cx + 0.1, 0.034, z - 0.2), (cx - 0.1, 0.034, z - 0.2)],
                 hex_color("#cdb894"), (0, 1, 0))
    for side in (-1, 1):
        for k in range(4):
            z = z0 - 1.2 - k * 2.6
            x = cx + side * 1.55
            geo.box((x, 0.07, z), (0.5, 0.14, 1.2), hex_color("#a0522d"), 0, top=hex_color("#5fae4b"))
            for f in range(2):
                geo.blob((x + rng.uniform(-0.15, 0.15), 0.19, z + rng.uniform(-0.45, 0.45)), 0.07,
                         hex_color(rng.choice(["#ff5a4e", "#ffc93c", "#ff8fab", "#ffffff"])))
            tree(geo, rng, (x, z - 1.3), "round")
        z = z0
        while z > z1 - 0.5:
            w = rng.uniform(1.6, 2.2)
            house(geo, rng, (cx - side * 0.9, z - w / 2), (0.0, -1.0), side, w - 0.04, base_y=0.03)
            z -= w
    geo.box((cx, 1.3, z1 - 1.6), (5.0, 2.6, 1.6), hex_color("#f7dfa4"), 0)
    geo.gable_roof((cx, 2.6, z1 - 1.6), 5.0, 1.6, 0.7, hex_color("#c8553d"), 0, gable=hex_color("#f7dfa4"))
