"""Clearance along the runs: nothing that stands up from the road may reach into the space that runners and
the run camera pass through. That space follows every street's centre line and every turn across a
junction, as wide as the three lanes and a body, from just above the road to above the camera.

Obstacles, pits and sites are placed on the road on purpose and are not part of the street models, so
they are not checked here."""

from . import city_graph as g
from . import city_models as cm

LANE_REACH = 0.6  # the outer lanes lie at 0.4; half a body and a margin beyond
FLOOR = g.ROAD_HEIGHT + 0.05  # lane marks, crossings and water lie below this
CEILING = 1.3  # above the run camera, 0.765 over the hero's feet
TURN_STEPS = 16
CELL = 2.0


def _turn_line(j, into, out_of):
    """A runner's path across junction j from street into's arm to street out_of's arm."""
    a, b = j.arm_end(into), j.arm_end(out_of)
    da = g.mul(g.heading_vec(j.arms[into]), -1)
    db = g.heading_vec(j.arms[out_of])
    m = g.dist(a, b)
    return [g._hermite(a, g.mul(da, m), b, g.mul(db, m), k / TURN_STEPS) for k in range(TURN_STEPS + 1)]


def runs(city):
    """Every line a runner follows: (name, points in x, z)."""
    out = [(f"street {i}", city.streets[i].points) for i in sorted(city.streets)]
    for name in sorted(city.junctions):
        j = city.junctions[name]
        for a in sorted(j.arms):
            for b in sorted(j.arms):
                if a != b:
                    out.append((f"{name} from {a} into {b}", _turn_line(j, a, b)))
    return out


class _Segments:
    """The runs' segments, filed by grid cell for nearby look-ups."""

    def __init__(self, lines):
        self.cells = {}
        for name, pts in lines:
            for p, q in zip(pts, pts[1:]):
                x0, x1 = sorted((p[0], q[0]))
                z0, z1 = sorted((p[1], q[1]))
                for cx in range(int((x0 - LANE_REACH) // CELL), int((x1 + LANE_REACH) // CELL) + 1):
                    for cz in range(int((z0 - LANE_REACH) // CELL), int((z1 + LANE_REACH) // CELL) + 1):
                        self.cells.setdefault((cx, cz), []).append((name, p, q))

    def near(self, lo, hi):
        seen = set()
        for cx in range(int(lo[0] // CELL), int(hi[0] // CELL) + 1):
            for cz in range(int(lo[1] // CELL), int(hi[1] // CELL) + 1):
                for seg in self.cells.get((cx, cz), ()):
                    if id(seg) not in seen:
                        seen.add(id(seg))
                        yield seg


def _clip(poly, y, keep_above):
    """The part of a 3-D polygon above (or below) the level y."""
    out = []
    for k, p in enumerate(poly):
        q = poly[(k + 1) % len(poly)]
        p_in = p[1] >= y if keep_above else p[1] <= y
        q_in = q[1] >= y if keep_above else q[1] <= y
        if p_in:
            out.append(p)
        if p_in != q_in:
            t = (y - p[1]) / (q[1] - p[1])
            out.append(tuple(p[i] + (q[i] - p[i]) * t for i in range(3)))
    return out


def _cross2(o, a, b):
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])


def _inside(pt, poly):
    """Whether pt lies in the convex polygon (either winding)."""
    signs = [_cross2(poly[k], poly[(k + 1) % len(poly)], pt) for k in range(len(poly))]
    return all(s >= -1e-12 for s in signs) or all(s <= 1e-12 for s in signs)


def _segments_cross(a, b, c, d):
    d1, d2 = _cross2(c, d, a), _cross2(c, d, b)
    d3, d4 = _cross2(a, b, c), _cross2(a, b, d)
    return d1 * d2 < 0 and d3 * d4 < 0


def _distance(poly, p, q):
    """Distance in the ground plane between a convex polygon and the segment p-q."""
    if _inside(p, poly) or _inside(q, poly):
        return 0.0
    best = 1e9
    for k in range(len(poly)):
        a, b = poly[k], poly[(k + 1) % len(poly)]
        if _segments_cross(a, b, p, q):
            return 0.0
        best = min(best, _point_segment(a, p, q), _point_segment(p, a, b), _point_segment(q, a, b))
    return best


def _point_segment(pt, a, b):
    ab = g.sub(b, a)
    n = ab[0] ** 2 + ab[1] ** 2
    t = 0.0 if n == 0 else max(0.0, min(1.0, ((pt[0] - a[0]) * ab[0] + (pt[1] - a[1]) * ab[1]) / n))
    return g.dist(pt, (a[0] + ab[0] * t, a[1] + ab[1] * t))


def intrusions(geo, segments):
    """(run name, a point of the intruding part) for each run that something of geo reaches into."""
    hits = {}
    pos, idx = geo.positions, geo.indices
    for k in range(0, len(idx), 3):
        tri = [pos[idx[k]], pos[idx[k + 1]], pos[idx[k + 2]]]
        if max(p[1] for p in tri) <= FLOOR or min(p[1] for p in tri) >= CEILING:
            continue
        part = _clip(_clip(tri, FLOOR, True), CEILING, False)
        if len(part) < 3:
            continue
        flat = [(p[0], p[2]) for p in part]
        lo = (min(p[0] for p in flat) - LANE_REACH, min(p[1] for p in flat) - LANE_REACH)
        hi = (max(p[0] for p in flat) + LANE_REACH, max(p[1] for p in flat) + LANE_REACH)
        for name, p, q in segments.near(lo, hi):
            if name not in hits and _distance(flat, p, q) < LANE_REACH:
                hits[name] = part[0]
    return hits


def problems(city):
    segments = _Segments(runs(city))
    models = [(f"street model {i}", geo) for i in sorted(city.streets) if i != g.INTRO_PATH
              for geo in cm.street_chunks(city, i)]
    models += [(f"junction model {n}", cm.junction_model(city, n)) for n in sorted(city.junctions)]
    out = []
    for model, geo in models:
        for run, p in sorted(intrusions(geo, segments).items()):
            out.append(f"{model} reaches into {run} at ({p[0]:.2f}, {p[1]:.2f}, {p[2]:.2f})")
    return out
