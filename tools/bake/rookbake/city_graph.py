"""The city's street graph: reads the city table, gives every street end an arm of its junction, and lays
each street's centre line out as waypoints about one unit apart.

World frame: x to the right of a runner heading +z, y up, z forward (left-handed). Headings are degrees
clockwise from +z seen from above, so heading 90 points along +x.
"""

import itertools
import math

ARM_REACH = 1.75  # junction centre to a street's end waypoint
STRAIGHT_LEAD = 1.6  # straight run out of the arm before a street may bend
ROAD_HEIGHT = 0.04
WAYPOINT_SPACING = 1.0
MIN_WAYPOINTS = 16
INTRO_PATH = 28
DISTRICTS = {"City": 0, "Forest": 1, "Market": 2, "Bridge": 3}
SHAPES = {"Curved": 0, "Straight": 1, "Ramp": 2}
STREET_WIDTH = 2.0

# Streets that must run straight on through a junction: (junction, street, street).
STRAIGHT_THROUGH = [
    ("Joint_08_09_23_25", 25, 23),
    ("Joint_10_11_12", 23, 10),
    ("Joint_10_11_17", 10, 17),
    ("Joint_02_13_15_29", 29, 13),
    ("Joint_00_06_07_22", 22, 7),
    ("Joint_00_06_07_22", 0, 6),
    ("Joint_00_01_07", 7, 0),
]

# The intro route: a camera run up the promenade south of the start corner, ending just past its centre.
INTRO_START = (0.475, -80.146)
INTRO_END = (0.475, -70.146)


def heading_vec(deg):
    r = math.radians(deg)
    return (math.sin(r), math.cos(r))


def heading_of(v):
    return math.degrees(math.atan2(v[0], v[1])) % 360.0


def angle_between(a, b):
    d = abs(a - b) % 360.0
    return min(d, 360.0 - d)


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def mul(a, s):
    return (a[0] * s, a[1] * s)


def dist(a, b):
    return math.hypot(a[0] - b[0], a[1] - b[1])


def unit(v):
    n = math.hypot(v[0], v[1])
    return (v[0] / n, v[1] / n) if n > 0 else (0.0, 0.0)


class Junction:
    def __init__(self, name, x, z, heading=None):
        self.name = name
        self.centre = (x, z)
        self.fixed_heading = heading
        self.heading = heading if heading is not None else 0.0
        self.arms = {}  # street index -> arm heading (degrees, pointing out of the junction)

    def arm_end(self, street):
        return add(self.centre, mul(heading_vec(self.arms[street]), ARM_REACH))


class Street:
    def __init__(self, index, first, last, district, shape, vias):
        self.index = index
        self.first = first  # junction name at waypoint 0
        self.last = last  # junction name at the last waypoint
        self.district = district
        self.shape = shape
        self.vias = vias
        self.points = []  # (x, z) waypoints

    @property
    def name(self):
        return f"Path_{self.index:02d}_{STREET_WIDTH:.1f}_{DISTRICTS[self.district]}_{SHAPES[self.shape]}"

    def length(self):
        return sum(dist(a, b) for a, b in zip(self.points, self.points[1:]))


class City:
    def __init__(self, junctions, streets):
        self.junctions = junctions  # name -> Junction
        self.streets = streets  # index -> Street (the intro path included)

    def street_list(self):
        return [self.streets[i] for i in sorted(self.streets)]

    def junctions_of(self, street):
        s = self.streets[street]
        return self.junctions[s.first], self.junctions[s.last]


def parse_table(text):
    junctions, streets, section = {}, {}, None
    for raw in text.splitlines():
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        if line in ("junctions", "streets"):
            section = line
            continue
        f = line.split()
        if section == "junctions":
            heading = float(f[3]) if len(f) > 3 else None
            junctions[f[0]] = Junction(f[0], float(f[1]), float(f[2]), heading)
        elif section == "streets":
            vias = [tuple(float(c) for c in v.split(",")) for v in f[5:]]
            streets[int(f[0])] = Street(int(f[0]), f[1], f[2], f[3], f[4], vias)
        else:
            raise ValueError(f"city table: line outside a section: {raw!r}")
    return junctions, streets


def _towards(city, junction, street):
    """Where a street heads as it leaves this junction: its nearest via point, or the other junction."""
    s = city.streets[street]
    at_first = s.first == junction.name
    if s.vias:
        target = s.vias[0] if at_first else s.vias[-1]
    else:
        target = city.junctions[s.last if at_first else s.first].centre
    return heading_of(sub(target, junction.centre))


def _place_arms(city, junction):
    streets = sorted(s.index for s in city.streets.values() if junction.name in (s.first, s.last))
    wanted = {s: _towards(city, junction, s) for s in streets}
    pairs = [(a, b) for j, a, b in STRAIGHT_THROUGH if j == junction.name]
    headings = [junction.fixed_heading] if junction.fixed_heading is not None else [h * 0.5 for h in range(720)]
    best = None
    for h in headings:
        for slots in itertools.permutations(range(4), len(streets)):
            arm = dict(zip(streets, slots))
            if any((arm[a] - arm[b]) % 4 != 2 for a, b in pairs):
                continue
            cost = sum(angle_between(h + 90 * arm[s], wanted[s]) ** 2 for s in streets)
            if best is None or cost < best[0]:
                best = (cost, h, arm)
    _, junction.heading, arm = best
    junction.arms = {s: (junction.heading + 90 * slot) % 360 for s, slot in arm.items()}


def _hermite(p0, m0, p1, m1, t):
    t2, t3 = t * t, t * t * t
    h00, h10, h01, h11 = 2 * t3 - 3 * t2 + 1, t3 - 2 * t2 + t, -2 * t3 + 3 * t2, t3 - t2
    return (
        h00 * p0[0] + h10 * m0[0] + h01 * p1[0] + h11 * m1[0],
        h00 * p0[1] + h10 * m0[1] + h01 * p1[1] + h11 * m1[1],
    )


def _centre_line(start, start_dir, vias, end, end_dir):
    """A dense polyline: straight out of the first arm, a smooth curve through the vias, straight into the
    last arm. The straight leads keep the first and last segments on the arms' axes."""
    a = add(start, mul(start_dir, STRAIGHT_LEAD))
    b = sub(end, mul(end_dir, STRAIGHT_LEAD))
    ctrl = [a] + list(vias) + [b]
    tangents = []
    for i, c in enumerate(ctrl):
        if i == 0:
            tangents.append(mul(start_dir, dist(ctrl[0], ctrl[1])))
        elif i == len(ctrl) - 1:
            tangents.append(mul(end_dir, dist(ctrl[-2], ctrl[-1])))
        else:
            tangents.append(mul(sub(ctrl[i + 1], ctrl[i - 1]), 0.5))
    dense = [start]
    for i in range(len(ctrl) - 1):
        steps = max(8, int(dist(ctrl[i], ctrl[i + 1]) * 8))
        for k in range(steps + 1):
            dense.append(_hermite(ctrl[i], tangents[i], ctrl[i + 1], tangents[i + 1], k / steps))
    dense.append(end)
    return dense


def _resample(dense, spacing):
    total = sum(dist(p, q) for p, q in zip(dense, dense[1:]))
    n = max(MIN_WAYPOINTS - 1, round(total / spacing))
    step = total / n
    out, acc, i = [dense[0]], 0.0, 0
    target = step
    for p, q in zip(dense, dense[1:]):
        seg = dist(p, q)
        while seg > 0 and acc + seg >= target - 1e-9 and len(out) < n:
            t = (target - acc) / seg
            out.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
            target += step
        acc += seg
    out.append(dense[-1])
    return out


def _lay_street(city, s):
    j0, j1 = city.junctions[s.first], city.junctions[s.last]
    start, end = j0.arm_end(s.index), j1.arm_end(s.index)
    start_dir = heading_vec(j0.arms[s.index])
    end_dir = mul(heading_vec(j1.arms[s.index]), -1)
    s.points = _resample(_centre_line(start, start_dir, s.vias, end, end_dir), WAYPOINT_SPACING)


def _lay_intro(city):
    n = 10
    a, b = INTRO_START, INTRO_END
    pts = [(a[0] + (b[0] - a[0]) * k / n, a[1] + (b[1] - a[1]) * k / n) for k in range(n + 1)]
    intro = Street(INTRO_PATH, "Joint_25_26_27", "Joint_08_09_23_25", "City", "Straight", [])
    intro.points = pts
    city.streets[INTRO_PATH] = intro


def build(text):
    junctions, streets = parse_table(text)
    city = City(junctions, streets)
    for j in junctions.values():
        _place_arms(city, j)
    for s in streets.values():
        _lay_street(city, s)
    _lay_intro(city)
    return city
