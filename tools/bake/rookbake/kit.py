"""Low-poly modelling kit: flat-shaded boxes, bevelled boxes, cylinders, cones, extrusions, ribbons along
a centre line, all with vertex colours, and merging into chunks. Works in the game's frame (x right, y up,
z forward); headings are degrees clockwise from +z seen from above.

Walls are darkened towards the ground as they are built, so contact shadows come for free.
"""

import math

GROUND_SHADE = 0.72  # colour factor at the foot of a wall
SHADE_HEIGHT = 0.35  # world units over which the foot darkening fades


def hex_color(h, alpha=1.0):
    h = h.lstrip("#")
    return (int(h[0:2], 16) / 255.0, int(h[2:4], 16) / 255.0, int(h[4:6], 16) / 255.0, alpha)


def shade(c, f):
    return (min(1.0, c[0] * f), min(1.0, c[1] * f), min(1.0, c[2] * f), c[3])


def _norm(v):
    n = math.sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2])
    return (v[0] / n, v[1] / n, v[2] / n) if n > 0 else (0.0, 1.0, 0.0)


def _cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def _sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def turn(p, heading, origin=(0.0, 0.0, 0.0)):
    """p turned about the vertical through origin by heading degrees (clockwise from above: +z to +x)."""
    r = math.radians(heading)
    c, s = math.cos(r), math.sin(r)
    x, z = p[0] - origin[0], p[2] - origin[2]
    return (origin[0] + x * c + z * s, p[1], origin[2] - x * s + z * c)


class Geometry:
    def __init__(self):
        self.positions, self.normals, self.colors, self.uvs, self.indices = [], [], [], [], []

    def triangle_count(self):
        return len(self.indices) // 3

    def empty(self):
        return not self.indices

    # ---- primitives ----

    def face(self, pts, color, normal=None, ground_shade=True, uvs=None, inside=None):
        """A flat convex polygon (3 or more points in order). Front faces point along the normal: given, or
        worked out from the points and turned away from the point inside when one is given."""
        if normal is None:
            normal = _norm(_cross(_sub(pts[1], pts[0]), _sub(pts[2], pts[0])))
            if inside is not None:
                out = _sub(pts[0], inside)
                if normal[0] * out[0] + normal[1] * out[1] + normal[2] * out[2] < 0:
                    normal = (-normal[0], -normal[1], -normal[2])
        base = len(self.positions)
        for k, p in enumerate(pts):
            c = color
            if ground_shade and abs(normal[1]) < 0.5 and p[1] < SHADE_HEIGHT:
                f = GROUND_SHADE + (1 - GROUND_SHADE) * max(0.0, p[1]) / SHADE_HEIGHT
                c = shade(color, f)
            self.positions.append(tuple(float(v) for v in p))
            self.normals.append(normal)
            self.colors.append(c)
            self.uvs.append(uvs[k] if uvs else (p[0] + p[2], p[1]))
        for k in range(1, len(pts) - 1):
            self.indices += [base, base + k, base + k + 1]
        return self

    def box(self, center, size, color, heading=0.0, top=None, sides=None, bottom=False):
        """An axis box turned by heading about its centre. top/sides: colours for those faces."""
        cx, cy, cz = center
        hx, hy, hz = size[0] / 2, size[1] / 2, size[2] / 2

        def P(x, y, z):
            return turn((cx + x, cy + y, cz + z), heading, center)

        def N(v):
            return turn(v, heading)

        side = sides or color
        self.face([P(-hx, -hy, hz), P(hx, -hy, hz), P(hx, hy, hz), P(-hx, hy, hz)], side, N((0, 0, 1)))
        self.face([P(hx, -hy, -hz), P(-hx, -hy, -hz), P(-hx, hy, -hz), P(hx, hy, -hz)], side, N((0, 0, -1)))
        self.face([P(hx, -hy, hz), P(hx, -hy, -hz), P(hx, hy, -hz), P(hx, hy, hz)], color, N((1, 0, 0)))
        self.face([P(-hx, -hy, -hz), P(-hx, -hy, hz), P(-hx, hy, hz), P(-hx, hy, -hz)], color, N((-1, 0, 0)))
        self.face([P(-hx, hy, hz), P(hx, hy, hz), P(hx, hy, -hz), P(-hx, hy, -hz)], top or color, (0, 1, 0))
        if bottom:
            self.face([P(-hx, -hy, -hz), P(hx, -hy, -hz), P(hx, -hy, hz), P(-hx, -hy, hz)], color, (0, -1, 0))
        return self

    def bevel_box(self, center, size, color, bevel, heading=0.0, top=None):
        """A box whose top edges are cut at 45 degrees by bevel (chunky, toy-like)."""
        cx, cy, cz = center
        hx, hy, hz = size[0] / 2, size[1] / 2, size[2] / 2
        b = min(bevel, hx * 0.9, hz * 0.9, hy * 0.9)
        self.box((cx, cy - b / 2, cz), (size[0], size[1] - b, size[2]), color, heading)
        # Drop the plain top just made and cap with a bevelled roof instead.
        del self.indices[-6:]
        y0, y1 = cy + hy - b, cy + hy

        def P(x, y, z):
            return turn((cx + x, y, cz + z), heading, center)

        lo = [P(-hx, y0, hz), P(hx, y0, hz), P(hx, y0, -hz), P(-hx, y0, -hz)]
        hi = [P(-hx + b, y1, hz - b), P(hx - b, y1, hz - b), P(hx - b, y1, -hz + b), P(-hx + b, y1, -hz + b)]
        t = top or color
        for k in range(4):
            a, c = k, (k + 1) % 4
            pts = [lo[a], lo[c], hi[c], hi[a]]
            self.face(pts, shade(t, 0.93), inside=(cx, y0 - 0.01, cz), ground_shade=False)
        self.face(hi, t, (0, 1, 0))
        return self

    def cylinder(self, base, radius, height, color, segments=8, top=None, cap=True, radius_top=None):
        bx, by, bz = base
        rt = radius if radius_top is None else radius_top
        ring = [(math.sin(2 * math.pi * k / segments), math.cos(2 * math.pi * k / segments)) for k in range(segments)]
        for k in range(segments):
            s0, s1 = ring[k], ring[(k + 1) % segments]
            mid = ((s0[0] + s1[0]) / 2, (s0[1] + s1[1]) / 2)
            slope = (radius - rt) / height if height else 0
            n = _norm((mid[0], slope, mid[1]))
            pts = [(bx + s0[0] * radius, by, bz + s0[1] * radius), (bx + s1[0] * radius, by, bz + s1[1] * radius)]
            if rt > 1e-6:
                pts += [(bx + s1[0] * rt, by + height, bz + s1[1] * rt), (bx + s0[0] * rt, by + height, bz + s0[1] * rt)]
            else:
                pts += [(bx, by + height, bz)]
            self.face(pts, color, n)
        if cap and rt > 1e-6:
            self.face([(bx + s[0] * rt, by + height, bz + s[1] * rt) for s in reversed(ring)], top or color, (0, 1, 0))
        return self

    def cone(self, base, radius, height, color, segments=7):
        return self.cylinder(base, radius, height, color, segments, radius_top=0.0, cap=False)

    def blob(self, center, radius, color, squash=1.0):
        """A chunky ball: an octahedron with its corners cut (tree tops, bushes, ball shapes)."""
        cx, cy, cz = center
        r, ry = radius, radius * squash
        pts = []
        for k in range(6):
            a = 2 * math.pi * k / 6
            pts.append((math.sin(a), math.cos(a)))
        up, dn = (cx, cy + ry, cz), (cx, cy - ry * 0.8, cz)
        mid = [(cx + s * r, cy + ry * 0.15, cz + c * r) for s, c in pts]
        for k in range(6):
            a, b = mid[k], mid[(k + 1) % 6]
            self.face([a, b, up], shade(color, 1.06), inside=center, ground_shade=False)
            self.face([b, a, dn], shade(color, 0.82), inside=center, ground_shade=False)
        return self

    def prism(self, outline, y0, y1, color, top=None):
        """A vertical extrusion of a convex outline [(x, z), ...] given clockwise seen from above."""
        n = len(outline)
        for k in range(n):
            a, b = outline[k], outline[(k + 1) % n]
            cx = sum(p[0] for p in outline) / n
            cz = sum(p[1] for p in outline) / n
            self.face([(a[0], y0, a[1]), (b[0], y0, b[1]), (b[0], y1, b[1]), (a[0], y1, a[1])], color,
                      inside=(cx, (y0 + y1) / 2, cz))
        self.face([(x, y1, z) for x, z in outline], top or color, (0, 1, 0))
        return self

    def gable_roof(self, center, width, depth, rise, color, heading=0.0, overhang=0.06, gable=None):
        """A pitched roof whose ridge runs along the box's local x. gable: the colour of the two end
        triangles, which then stand flush with the walls under the overhanging slopes, as masonry does; a
        house gives its wall's colour, so that a gable seen from below, close to, reads as the top of its
        front and not as a dark blade of roof against the sky. Without it they are roof, at the overhang."""
        cx, cy, cz = center
        hx, hz = width / 2 + overhang, depth / 2 + overhang

        def P(x, y, z):
            return turn((cx + x, cy + y, cz + z), heading, center)

        a, b, c, d = P(-hx, 0, hz), P(hx, 0, hz), P(hx, 0, -hz), P(-hx, 0, -hz)
        r0, r1 = P(-hx, rise, 0), P(hx, rise, 0)
        mid = (cx, cy + rise * 0.3, cz)
        self.face([a, b, r1, r0], color, inside=mid, ground_shade=False)
        self.face([c, d, r0, r1], shade(color, 0.9), inside=mid, ground_shade=False)
        if gable is None:
            self.face([b, c, r1], shade(color, 0.8), inside=mid, ground_shade=False)
            self.face([d, a, r0], shade(color, 0.8), inside=mid, ground_shade=False)
        else:
            wx = width / 2
            self.face([P(wx, 0, hz), P(wx, 0, -hz), P(wx, rise, 0)], gable, inside=mid, ground_shade=False)
            self.face([P(-wx, 0, -hz), P(-wx, 0, hz), P(-wx, rise, 0)], gable, inside=mid, ground_shade=False)
        return self

    def ribbon(self, line, left, right, y, color, close=False, stripe=None, ends=(None, None)):
        """A flat strip along a centre line [(x, z), ...] from offset left to right (positive is to the
        right of the direction of the line). stripe(k) may give a colour per segment, None for a gap.
        ends are the points before and after the line where it is one piece of a longer one."""
        sides = _offsets(line, [left, right], ends)
        for k in range(len(line) - 1):
            c = stripe(k) if stripe else color
            if c is None:
                continue  # a gap in a dashed line
            a0, a1 = sides[0][k], sides[1][k]
            b0, b1 = sides[0][k + 1], sides[1][k + 1]
            self.face([(a0[0], y, a0[1]), (b0[0], y, b0[1]), (b1[0], y, b1[1]), (a1[0], y, a1[1])], c, (0, 1, 0))
        return self

    def wall_along(self, line, offset, y0, y1, color, facing_right=True, ends=(None, None)):
        """A vertical wall following a line at a side offset; it faces the line's right when facing_right."""
        side = _offsets(line, [offset], ends)[0]
        for k in range(len(side) - 1):
            a, b = side[k], side[k + 1]
            d = (b[0] - a[0], b[1] - a[1])
            r = right_of(d)
            m = math.hypot(*r) or 1.0
            n = (r[0] / m, 0.0, r[1] / m) if facing_right else (-r[0] / m, 0.0, -r[1] / m)
            self.face([(a[0], y0, a[1]), (b[0], y0, b[1]), (b[0], y1, b[1]), (a[0], y1, a[1])], color, n)
        return self

    def merge(self, other):
        base = len(self.positions)
        self.positions += other.positions
        self.normals += other.normals
        self.colors += other.colors
        self.uvs += other.uvs
        self.indices += [i + base for i in other.indices]
        return self

    def moved(self, offset=(0, 0, 0), heading=0.0, scale=1.0):
        g = Geometry()
        for p in self.positions:
            q = turn((p[0] * scale, p[1] * scale, p[2] * scale), heading)
            g.positions.append((q[0] + offset[0], q[1] + offset[1], q[2] + offset[2]))
        g.normals = [turn(n, heading) for n in self.normals]
        g.colors, g.uvs, g.indices = list(self.colors), list(self.uvs), list(self.indices)
        return g

    def bounds(self):
        xs, ys, zs = zip(*self.positions)
        return (min(xs), min(ys), min(zs)), (max(xs), max(ys), max(zs))


def _offsets(line, offsets, ends=(None, None)):
    """Points beside a polyline at each offset, mitred at the corners. Where ends gives the points before
    and after the line, its end points are mitred with them, so that two pieces of one line meet edge to
    edge on a bend."""
    out = [[] for _ in offsets]
    n = len(line)
    before, after = ends
    for k in range(n):
        prev = line[k - 1] if k > 0 else (before or line[0])
        nxt = line[k + 1] if k < n - 1 else (after or line[-1])
        d = (nxt[0] - prev[0], nxt[1] - prev[1])
        m = math.hypot(*d) or 1.0
        right = (d[1] / m, -d[0] / m)
        for i, off in enumerate(offsets):
            out[i].append((line[k][0] + right[0] * off, line[k][1] + right[1] * off))
    return out


def right_of(d):
    """The right of a ground direction (x, z): up crossed with it."""
    return (d[1], -d[0])
