"""Checks the laid-out city against what the game's street code needs of it: every street end finds the
streets of its own junction on the sides where they lie, straight-on routes hold, nothing unrelated is
near a street end, streets keep apart, and lengths are playable. Returns readable problems."""

import math

from . import city_graph as g

SEARCH_RADIUS = 5.0
STRAIGHT_LIMIT = 10.0
SIDE_LIMIT = 80.0
MIN_STREET_GAP = 7.0  # centre line to centre line, between streets that share no junction
MIN_LENGTH = 20.0


def _angle(a, b):
    la, lb = math.hypot(*a), math.hypot(*b)
    if la == 0 or lb == 0:
        return 0.0
    c = max(-1.0, min(1.0, (a[0] * b[0] + a[1] * b[1]) / (la * lb)))
    return math.degrees(math.acos(c))


def neighbour(city, street, reverse, side):
    """The game's neighbour search at a street's exit end: (street, entered at its last waypoint) or None."""
    pts = city.streets[street].points
    exit_pt, before = (pts[0], pts[1]) if reverse else (pts[-1], pts[-2])
    d = g.unit(g.sub(exit_pt, before))
    left = (-d[1], d[0])  # exit direction crossed with up
    ref = {0: d, 1: left, 2: (-left[0], -left[1])}[side]
    best, found = 9999.0, None
    for i in sorted(city.streets):
        if i in (g.INTRO_PATH, street):
            continue
        cand = city.streets[i].points
        for at_last in (False, True):
            c = cand[-1] if at_last else cand[0]
            if g.dist(exit_pt, c) >= SEARCH_RADIUS:
                continue
            a = _angle(ref, g.unit(g.sub(c, exit_pt)))
            if a <= best:
                best, found = a, (i, at_last)
    limit = STRAIGHT_LIMIT if side == 0 else SIDE_LIMIT
    return found if found is not None and best <= limit else None


def expected(city, street, reverse, side):
    """The street on that side of the junction the exit leads into, from the arms."""
    s = city.streets[street]
    j = city.junctions[s.first if reverse else s.last]
    arrive = (j.arms[street] + 180) % 360  # heading of travel into the junction
    want = (arrive + {0: 0, 1: -90, 2: 90}[side]) % 360
    for other, arm in j.arms.items():
        if other != street and g.angle_between(arm, want) < 1:
            return other
    return None


def _segment_distance(p, a, b):
    ab = g.sub(b, a)
    n = ab[0] ** 2 + ab[1] ** 2
    t = 0.0 if n == 0 else max(0.0, min(1.0, ((p[0] - a[0]) * ab[0] + (p[1] - a[1]) * ab[1]) / n))
    return g.dist(p, (a[0] + ab[0] * t, a[1] + ab[1] * t))


def street_gap(s1, s2):
    best = 1e9
    for p in s1.points:
        for a, b in zip(s2.points, s2.points[1:]):
            best = min(best, _segment_distance(p, a, b))
    return best


def _trimmed(s, n):
    t = g.Street(s.index, s.first, s.last, s.district, s.shape, [])
    t.points = s.points[n:-n]
    return t


def problems(city, check_gaps=True):
    out = []
    streets = [i for i in sorted(city.streets) if i != g.INTRO_PATH]
    for i in streets:
        s = city.streets[i]
        if s.length() <= MIN_LENGTH:
            out.append(f"street {i} is only {s.length():.1f} long")
        if len(s.points) > 100:
            out.append(f"street {i} has {len(s.points)} waypoints (at most 100)")
        for reverse in (False, True):
            exits = 0
            for side in (0, 1, 2):
                got = neighbour(city, i, reverse, side)
                want = expected(city, i, reverse, side)
                if (got[0] if got else None) != want:
                    end = "first" if reverse else "last"
                    out.append(f"street {i} at its {end} waypoint, side {side}: finds {got}, its junction has {want}")
                exits += want is not None
            if exits == 0:
                out.append(f"street {i} {'reverse' if reverse else 'forward'} ends in a dead end")
    for j, a, b in g.STRAIGHT_THROUGH:
        for first, second in ((a, b), (b, a)):
            sf = city.streets[first]
            reverse = sf.first == j
            got = neighbour(city, first, reverse, 0)
            if not got or got[0] != second:
                out.append(f"straight on from {first} at {j} finds {got}, not {second}")
    if check_gaps:
        for x in streets:
            for y in streets:
                if y <= x:
                    continue
                sx, sy = city.streets[x], city.streets[y]
                if {sx.first, sx.last} & {sy.first, sy.last}:
                    # Streets of one junction meet there; away from it they must keep apart too.
                    sx = _trimmed(sx, 6)
                    sy = _trimmed(sy, 6)
                gap = street_gap(sx, sy)
                if gap < MIN_STREET_GAP:
                    out.append(f"streets {x} and {y} come within {gap:.1f}")
    return out


def plan_svg(city):
    """A plan of the city for looking at: streets by district, junction arms, street numbers."""
    colours = {"City": "#e07a5f", "Forest": "#3d9950", "Market": "#d9a400", "Bridge": "#3a7bd5"}
    xs = [p[0] for s in city.streets.values() for p in s.points]
    zs = [p[1] for s in city.streets.values() for p in s.points]
    x0, x1, z0, z1 = min(xs) - 10, max(xs) + 10, min(zs) - 10, max(zs) + 10
    sc = 5.0
    w, h = (x1 - x0) * sc, (z1 - z0) * sc

    def P(p):
        return f"{(p[0] - x0) * sc:.1f},{(z1 - p[1]) * sc:.1f}"

    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:.0f}" height="{h:.0f}">',
           f'<rect width="{w:.0f}" height="{h:.0f}" fill="#f4f1e8"/>']
    for s in city.street_list():
        col = "#888" if s.index == g.INTRO_PATH else colours[s.district]
        out.append(f'<polyline fill="none" stroke="{col}" stroke-width="{2 * sc:.0f}" '
                   f'points="{" ".join(P(p) for p in s.points)}"/>')
        mid = s.points[len(s.points) // 2]
        out.append(f'<text x="{P(mid).split(",")[0]}" y="{P(mid).split(",")[1]}" font-size="22" '
                   f'font-family="sans-serif" fill="#000">{s.index}</text>')
    for j in city.junctions.values():
        c = P(j.centre).split(",")
        out.append(f'<circle cx="{c[0]}" cy="{c[1]}" r="{ARM_DOT}" fill="#222"/>')
        out.append(f'<text x="{float(c[0]) + 8}" y="{float(c[1]) - 8}" font-size="14" fill="#555">'
                   f'{j.name[6:]}</text>')
    out.append("</svg>")
    return "\n".join(out)


ARM_DOT = 6
