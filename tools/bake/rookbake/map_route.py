"""The mission map's path, "Info/MapPoint": a closed loop of 201 points along the middle of a ring of streets.

The map camera flies one unit above the path and the level buttons stand 0.4 to either side of it, so the
path keeps to the road. The game walks the loop in passes of a fixed length, so the 200 segments must add up
to exactly PASS_LENGTH; the loop is moved a little sideways (to the inside or outside of the ring) until they
do, which keeps every point on the road. Point 200 lies on point 0, so the next pass carries on smoothly.

Each point is four lines: x, y, z and the yaw of its button (degrees clockwise from +z), which faces back
along the path, towards where the camera coming along it stops to show that level.
"""

import math

from . import city_graph as g

# The ring, from the start corner: out east along 27, north up 4 and 17, across 11 to the centre, then
# down 12, 18 and 5 in the west and home along 26.
START_JUNCTION = "Joint_25_26_27"
RING = [27, 4, 17, 11, 12, 18, 5, 26]
SEGMENTS = 200
PASS_LENGTH = 284.76171875
CORNER_PULL = 1.2  # tangent length of a junction crossing, in arm reaches
MAX_SIDE_SHIFT = 0.45  # the loop may move this far from the middle of the road
PATH_RISE = 0.3  # above the road: the buttons stand on posts that reach down to it
FIRST_SEGMENT = 2.6  # the camera starts level above point 0: level 1 must lie inside its view
VIEW_BACK = 2  # the map camera comes to rest this many points before the level it opens on
SHARP_TURN = 45.0  # degrees: a turn across a junction sharper than this is a corner of the ring


def _ring_line(city):
    """The dense centre line of the ring: each street in travel order, joined across its junctions."""
    here = START_JUNCTION
    legs = []
    for index in RING:
        s = city.streets[index]
        if s.first == here:
            pts, here = list(s.points), s.last
        elif s.last == here:
            pts, here = list(reversed(s.points)), s.first
        else:
            raise ValueError(f"map ring: street {index} does not meet {here}")
        legs.append(pts)
    if here != START_JUNCTION:
        raise ValueError("map ring: the streets do not close")
    line = []
    for k, leg in enumerate(legs):
        line.extend(leg)
        nxt = legs[(k + 1) % len(legs)]
        a, b = leg[-1], nxt[0]
        da, db = g.unit(g.sub(leg[-1], leg[-2])), g.unit(g.sub(nxt[1], nxt[0]))
        m = g.ARM_REACH * CORNER_PULL
        for i in range(1, 12):
            line.append(g._hermite(a, g.mul(da, m), b, g.mul(db, m), i / 12))
    line.append(line[0])
    return line


def sharp_corners(city):
    """The junctions where the ring turns more than SHARP_TURN, each with the heading from its centre into
    the corner on the inside of the turn."""
    here = START_JUNCTION
    out = {}
    for k, index in enumerate(RING):
        s = city.streets[index]
        arrive = s.last if s.first == here else s.first
        leave = city.streets[RING[(k + 1) % len(RING)]]
        j = city.junctions[arrive]
        a, b = j.arms[index], j.arms[leave.index]
        gap = (b - a + 180.0) % 360.0 - 180.0
        if 180.0 - abs(gap) > SHARP_TURN:
            out[arrive] = (a + gap / 2) % 360.0
        here = arrive
    return out


def _shifted(line, shift):
    """The line moved sideways by shift (to the right of travel when positive)."""
    out = []
    n = len(line) - 1
    for i in range(n):
        d = g.unit(g.sub(line[(i + 1) % n], line[(i - 1) % n]))
        out.append((line[i][0] + d[1] * shift, line[i][1] - d[0] * shift))
    out.append(out[0])
    return out


def _resampled(line, count):
    """count + 1 points along the line, the last on the first: one long first segment, the rest equal."""
    lengths = [g.dist(p, q) for p, q in zip(line, line[1:])]
    total = sum(lengths)
    out, acc, i = [], 0.0, 0
    for k in range(count):
        target = 0.0 if k == 0 else FIRST_SEGMENT + (total - FIRST_SEGMENT) * (k - 1) / (count - 1)
        while acc + lengths[i] < target:
            acc += lengths[i]
            i += 1
        t = (target - acc) / lengths[i] if lengths[i] else 0.0
        p, q = line[i], line[i + 1]
        out.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
    out.append(out[0])
    return out


def _chords(points):
    return sum(g.dist(p, q) for p, q in zip(points, points[1:]))


def points(city):
    line = _ring_line(city)
    lo, hi = -MAX_SIDE_SHIFT, MAX_SIDE_SHIFT
    f_lo = _chords(_resampled(_shifted(line, lo), SEGMENTS)) - PASS_LENGTH
    f_hi = _chords(_resampled(_shifted(line, hi), SEGMENTS)) - PASS_LENGTH
    if f_lo * f_hi > 0:
        raise ValueError(f"map ring: cannot reach the pass length ({f_lo + PASS_LENGTH:.2f}..{f_hi + PASS_LENGTH:.2f})")
    for _ in range(80):
        mid = (lo + hi) / 2
        f_mid = _chords(_resampled(_shifted(line, mid), SEGMENTS)) - PASS_LENGTH
        if (f_mid < 0) == (f_lo < 0):
            lo, f_lo = mid, f_mid
        else:
            hi = mid
    return _resampled(_shifted(line, (lo + hi) / 2), SEGMENTS)


def text(city):
    pts = points(city)
    rows = []
    for i, p in enumerate(pts):
        # The buttons' number and icon face the way the camera comes from: it shows a level from
        # VIEW_BACK points before the level's own, which on a corner lies round the bend.
        back = pts[max(i - VIEW_BACK, 0)] if i > 0 else None
        heading = (g.heading_of(g.sub(p, back) if back else g.sub(pts[1], p)) + 180.0) % 360.0
        rows += [f"{p[0]:.5f}", f"{g.ROAD_HEIGHT + PATH_RISE:.5f}", f"{p[1]:.5f}", f"{heading:.3f}"]
    return "\n".join(rows) + "\n"


def bake(city, write):
    write("Info/MapPoint.txt", text(city).encode())


def segment_lengths(city):
    pts = points(city)
    return [math.dist(p, q) for p, q in zip(pts, pts[1:])]
