"""The people of the town: thirteen heroes, the companion, and ten robbers who double as bystanders. Every
body is built on the shared rig (rig.py) from a look: build, skin, clothes and what sits on the head and
back, so that each one reads from behind by outline as well as by colour.

Each part of a body moves with one bone; joints are covered by rounded parts, so bends never open gaps.
"""

import math

from . import rig
from .kit import Geometry, hex_color, shade

HEAD_UNDERLIGHT = 0.8
SKIN = {"light": "#f6d2b3", "tan": "#dba47a", "brown": "#a8704a", "dark": "#6e4630"}

# ---- looks ----
# build: (shoulder width factor, belly factor, limb thickness factor)
# hair: none, short, spiky, long, ponytail, bun, mohawk, curly, afro
# hat: none, cap, beanie, tophat, bandana, helmet, headband
# back: none, pack, cape, sack, scarf
HEROES = [
    # asset numbers 0..12
    dict(name="Max", skin="light", hair="spiky", hair_c="#6b3e1f", hat="none", shirt="#3fa9f5", trim="#1b2a4e",
         pants="#2d3e6e", shoes="#ff5a4e", back="none", build=(1.0, 1.0, 1.0)),
    dict(name="Lily", skin="tan", hair="ponytail", hair_c="#2b1a12", hat="none", shirt="#ff7eb6", trim="#ffffff",
         pants="#5b4fc7", shoes="#ffc93c", back="none", build=(0.9, 0.95, 0.9)),
    dict(name="Bruno", skin="brown", hair="none", hair_c="#1a1a1a", hat="cap", hat_c="#4cd964", shirt="#ffc93c",
         trim="#e0952b", pants="#3b3b47", shoes="#ffffff", back="pack", back_c="#d95d39", build=(1.2, 1.2, 1.15)),
    dict(name="Kenji", skin="light", hair="mohawk", hair_c="#ff5a4e", hat="none", shirt="#23232b", trim="#ff5a4e",
         pants="#44475a", shoes="#3fa9f5", back="none", build=(1.0, 0.95, 1.0)),
    dict(name="Ada", skin="dark", hair="afro", hair_c="#1b120c", hat="headband", hat_c="#ffc93c",
         shirt="#4cd964", trim="#ffffff", pants="#1b2a4e", shoes="#ff7eb6", back="none", build=(0.92, 0.95, 0.9)),
    dict(name="Nina", skin="light", hair="long", hair_c="#f2c14e", hat="none", shirt="#8e5cf7", trim="#ffc93c",
         pants="#2f6fdb", shoes="#ffffff", back="scarf", back_c="#ff5a4e", build=(0.88, 0.9, 0.88)),
    dict(name="Rosa", skin="tan", hair="bun", hair_c="#5a2d16", hat="none", shirt="#ff5a4e", trim="#fff6e0",
         pants="#fff6e0", shoes="#1b2a4e", back="none", build=(0.9, 0.92, 0.9)),
    dict(name="Ollie", skin="light", hair="curly", hair_c="#d2691e", hat="beanie", hat_c="#3fa9f5",
         shirt="#f4a261", trim="#264653", pants="#264653", shoes="#e63946", back="pack", back_c="#2a9d8f",
         build=(1.0, 1.05, 1.0)),
    dict(name="Dev", skin="brown", hair="short", hair_c="#15100c", hat="none", shirt="#2a9d8f", trim="#e9c46a",
         pants="#e9c46a", shoes="#264653", back="cape", back_c="#e63946", build=(1.1, 1.0, 1.05)),
    dict(name="Gus", skin="tan", hair="short", hair_c="#8a8a8a", hat="tophat", hat_c="#23232b", shirt="#ffffff",
         trim="#e63946", pants="#23232b", shoes="#8b5a2b", back="none", build=(1.05, 1.3, 1.05)),
    dict(name="Zed", skin="dark", hair="none", hair_c="#000000", hat="helmet", hat_c="#ffc93c", shirt="#ff8c1a",
         trim="#23232b", pants="#3a5a40", shoes="#23232b", back="pack", back_c="#6c757d", build=(1.15, 1.0, 1.15)),
    dict(name="Tariq", skin="brown", hair="spiky", hair_c="#15100c", hat="bandana", hat_c="#e63946",
         shirt="#1b2a4e", trim="#3fa9f5", pants="#6c757d", shoes="#4cd964", back="none", build=(1.0, 0.95, 1.0)),
    dict(name="Pip", skin="light", hair="short", hair_c="#c0392b", hat="cap", hat_c="#8e5cf7", shirt="#ffd23f",
         trim="#8e5cf7", pants="#3fa9f5", shoes="#ff5a4e", back="none", build=(0.85, 0.9, 0.85)),
]

# The heroine whose bag is snatched at the start of a chase. The game shows her with hero number 3's face
# (asset 1), so she has that hero's skin and hair.
GIRL = dict(name="Girl", skin="tan", hair="ponytail", hair_c="#2b1a12", hat="none", shirt="#ffffff", trim="#ff7eb6",
            pants="#ff7eb6", shoes="#ffffff", back="none", build=(0.86, 0.88, 0.85), skirt=True)

# Robbers: striped jumpers, masks, caps and loot sacks; each has its own outline.
ROBBERS = [
    dict(name="Robber 0", skin="light", hair="short", hair_c="#2b1a12", hat="beanie", hat_c="#23232b",
         shirt="#23232b", trim="#fbfbf5", pants="#3b3b47", shoes="#23232b", back="sack", back_c="#c9a66b",
         build=(1.0, 1.0, 1.0), mask=True, stripes=True),
    dict(name="Robber 1", skin="tan", hair="ponytail", hair_c="#15100c", hat="none", shirt="#5b2a86",
         trim="#23232b", pants="#23232b", shoes="#5b2a86", back="none", build=(0.9, 0.9, 0.9), mask=True),
    dict(name="Robber 2", skin="brown", hair="none", hair_c="#000000", hat="cap", hat_c="#23232b",
         shirt="#7a1f1f", trim="#23232b", pants="#2e2e38", shoes="#23232b", back="sack", back_c="#a68a5b",
         build=(1.3, 1.35, 1.2), mask=False, stripes=True),
    dict(name="Robber 3", skin="light", hair="mohawk", hair_c="#4cd964", hat="none", shirt="#2e2e38",
         trim="#4cd964", pants="#1f1f26", shoes="#4cd964", back="none", build=(0.95, 0.9, 0.95), mask=True),
    dict(name="Robber 4", skin="dark", hair="curly", hair_c="#15100c", hat="bandana", hat_c="#ff5a4e",
         shirt="#23232b", trim="#ff5a4e", pants="#3b3b47", shoes="#ff5a4e", back="none", build=(0.9, 0.92, 0.9),
         mask=False, stripes=True),
    dict(name="Robber 5", skin="tan", hair="short", hair_c="#5a5a5a", hat="tophat", hat_c="#1f1f26",
         shirt="#3b3b47", trim="#c9a66b", pants="#1f1f26", shoes="#8b5a2b", back="cape", back_c="#1f1f26",
         build=(1.05, 1.1, 1.0), mask=True),
    dict(name="Robber 6", skin="light", hair="long", hair_c="#8a8a8a", hat="none", shirt="#44475a",
         trim="#ffc93c", pants="#23232b", shoes="#23232b", back="pack", back_c="#23232b", build=(1.1, 1.0, 1.1),
         mask=True, stripes=True),
    dict(name="Robber 7", skin="brown", hair="spiky", hair_c="#15100c", hat="beanie", hat_c="#7a1f1f",
         shirt="#1f3b2e", trim="#23232b", pants="#23232b", shoes="#7a1f1f", back="sack", back_c="#b8956a",
         build=(1.0, 1.05, 1.0), mask=False),
    dict(name="Robber 8", skin="light", hair="none", hair_c="#000000", hat="helmet", hat_c="#23232b",
         shirt="#23232b", trim="#e63946", pants="#23232b", shoes="#e63946", back="none", build=(1.2, 1.0, 1.2),
         mask=True),
    dict(name="Robber 9", skin="dark", hair="afro", hair_c="#15100c", hat="none", shirt="#2e2e38",
         trim="#ffd23f", pants="#1f1f26", shoes="#ffd23f", back="scarf", back_c="#ffd23f", build=(1.1, 1.15, 1.05),
         mask=True, stripes=True),
]


# ---- parts ----

class Body:
    """Geometry collected per bone; turned into one skinned mesh by the writer."""

    def __init__(self, detail):
        self.detail = detail  # 1 full, 0 low
        self.parts = {}

    def geo(self, bone):
        return self.parts.setdefault(bone, Geometry())

    def triangle_count(self):
        return sum(g.triangle_count() for g in self.parts.values())

    # Rounded parts are flat-shaded like the rest of the town; their facets are the look.

    def blob(self, bone, center, radii, color, segs=None, rings=None, cut=None, tilt=0.0, underlight=0.0):
        """An ellipsoid; cut keeps only the part above a height fraction (-1..1) for caps and hair. underlight
        (0..1) turns the normals of the facets that face down towards level by that share, so they are lit
        nearly as the front is."""
        segs = segs or (8 if self.detail else 6)
        rings = rings or ((5 if self.detail else 4) if cut is None else (4 if self.detail else 3))
        g = self.geo(bone)
        lo = -math.pi / 2 if cut is None else math.asin(max(-1.0, min(1.0, cut)))
        lat = [lo + (math.pi / 2 - lo) * k / rings for k in range(rings + 1)]

        def point(a, b):
            x = math.cos(b) * math.sin(a) * radii[0]
            y = math.sin(b) * radii[1]
            z = math.cos(b) * math.cos(a) * radii[2]
            if tilt:
                c, s = math.cos(math.radians(tilt)), math.sin(math.radians(tilt))
                y, z = y * c - z * s, y * s + z * c
            return (center[0] + x, center[1] + y, center[2] + z)

        for i in range(segs):
            a0, a1 = 2 * math.pi * i / segs, 2 * math.pi * (i + 1) / segs
            for k in range(rings):
                b0, b1 = lat[k], lat[k + 1]
                p00, p10, p11, p01 = point(a0, b0), point(a1, b0), point(a1, b1), point(a0, b1)
                if k == rings - 1:
                    pts = [p00, p10, p11]
                elif k == 0 and cut is None:
                    pts = [p00, p11, p01]
                else:
                    pts = [p00, p10, p11, p01]
                g.face(pts, color, _lifted(pts, center, underlight) if underlight else None, inside=center,
                       ground_shade=False)
            if cut is not None:
                p0, p1 = point(a0, lat[0]), point(a1, lat[0])
                c = (center[0], point(0, lat[0])[1], center[2])
                g.face([c, p1, p0], shade(color, 0.8), normal=(0, -1, 0), ground_shade=False)

    def limb(self, bone, a, b, ra, rb, color, sides=None, color_b=None):
        """A tapered tube from a (radius ra) to b (radius rb), closed at both ends."""
        sides = sides or (6 if self.detail else 5)
        g = self.geo(bone)
        axis = rig.norm(rig.sub(b, a))
        hint = (1, 0, 0) if abs(axis[0]) < 0.9 else (0, 0, 1)
        u = rig.norm(rig.cross(axis, hint))
        v = rig.cross(axis, u)
        ring = []
        for i in range(sides):
            t = 2 * math.pi * (i + 0.5) / sides
            d = rig.add(rig.scale(u, math.cos(t)), rig.scale(v, math.sin(t)))
            ring.append(d)
        mid = rig.scale(rig.add(a, b), 0.5)
        cb = color_b or color
        for i in range(sides):
            d0, d1 = ring[i], ring[(i + 1) % sides]
            pa0, pa1 = rig.add(a, rig.scale(d0, ra)), rig.add(a, rig.scale(d1, ra))
            pb0, pb1 = rig.add(b, rig.scale(d0, rb)), rig.add(b, rig.scale(d1, rb))
            g.face([pa0, pa1, pb1, pb0], color if color_b is None else cb, inside=mid, ground_shade=False)
        g.face([rig.add(a, rig.scale(d, ra)) for d in ring], color, inside=mid, ground_shade=False)
        g.face([rig.add(b, rig.scale(d, rb)) for d in ring], cb, inside=mid, ground_shade=False)

    def box(self, bone, center, size, color, yaw=0.0):
        g = self.geo(bone)
        g.box(center, size, color, heading=yaw)


def _c(h):
    return hex_color(h)


def _lifted(pts, inside, share):
    """The outward normal of a facet, its downward part reduced by share."""
    n = rig.norm(rig.cross(rig.sub(pts[1], pts[0]), rig.sub(pts[2], pts[0])))
    if sum(a * b for a, b in zip(n, rig.sub(pts[0], inside))) < 0:
        n = rig.scale(n, -1)
    if n[1] < 0:
        n = rig.norm((n[0], n[1] * (1 - share), n[2]))
    return n


def build(look, detail=1):
    """The body of one look; returns a Body with geometry in world units at rest."""
    b = Body(detail)
    sw, belly, limb = look["build"]
    skin = _c(SKIN[look["skin"]])
    shirt, trim, pants, shoes = _c(look["shirt"]), _c(look["trim"]), _c(look["pants"]), _c(look["shoes"])
    hair_c = _c(look["hair_c"])
    B = rig.BONES

    # Pelvis and belly.
    b.blob("hip", (0, 0.212, 0), (0.056 * sw, 0.034, 0.04 * belly), pants)
    b.blob("spine", (0, 0.262, 0.004 * belly), (0.054 * sw * (0.9 + 0.1 * belly), 0.04, 0.042 * belly), shirt)
    # Chest: stripes for robbers who wear the jumper.
    if look.get("stripes"):
        for k, y in enumerate((0.298, 0.318, 0.338)):
            b.limb("chest", (0, y - 0.01, 0), (0, y + 0.01, 0), 0.06 * sw, 0.062 * sw - 0.004 * k,
                   shirt if k % 2 == 0 else trim, sides=6 if detail else 5)
        b.blob("chest", (0, 0.318, 0.002), (0.064 * sw, 0.034, 0.042), shirt)
    else:
        b.blob("chest", (0, 0.318, 0.002), (0.066 * sw, 0.04, 0.044), shirt)
        b.box("chest", (0, 0.296, 0.0405), (0.05 * sw, 0.012, 0.006), trim)  # chest badge, the front reads
    if look.get("skirt"):
        b.limb("hip", (0, 0.225, 0), (0, 0.165, 0), 0.05, 0.075, pants)

    # Neck and head.
    b.limb("neck", B["neck"][1], (0, 0.38, 0.004), 0.018, 0.018, skin)
    head_c = (0, 0.425, 0.008)
    # The chin faces away from the sun: lifted, or it reads as a beard.
    b.blob("head", head_c, (0.058, 0.06, 0.056), skin, segs=9 if detail else 8, rings=6 if detail else 5,
           underlight=HEAD_UNDERLIGHT)
    _face(b, head_c, look)
    _hair(b, head_c, look, hair_c)
    _hat(b, head_c, look)

    # Arms, hands and legs.
    for side, sx in (("L", -1), ("R", 1)):
        sh = B[f"upper_arm.{side}"][1]
        el = B[f"forearm.{side}"][1]
        wr = B[f"hand.{side}"][1]
        b.blob(f"shoulder.{side}", sh, (0.026 * limb, 0.024 * limb, 0.026 * limb), shirt, segs=6, rings=4)
        b.limb(f"upper_arm.{side}", sh, el, 0.018 * limb, 0.016 * limb, shirt)
        b.blob(f"forearm.{side}", el, (0.016 * limb, 0.016 * limb, 0.016 * limb), skin, segs=6, rings=3)
        b.limb(f"forearm.{side}", el, wr, 0.015 * limb, 0.014 * limb, skin)
        b.limb(f"forearm.{side}", rig.add(wr, (0, 0.012, 0)), rig.add(wr, (0, 0.002, 0)), 0.017 * limb,
               0.017 * limb, trim)  # cuff
        # Big hands: a fist and a thumb.
        hc = rig.add(wr, (sx * 0.003, -0.018, 0.004))
        b.blob(f"hand.{side}", hc, (0.021, 0.023, 0.021), skin, segs=7 if detail else 6, rings=4)
        b.blob(f"hand.{side}", rig.add(hc, (-sx * 0.012, 0.004, 0.014)), (0.008, 0.01, 0.008), skin, segs=5,
               rings=3)

        hipj = B[f"thigh.{side}"][1]
        kn = B[f"shin.{side}"][1]
        an = B[f"foot.{side}"][1]
        b.limb(f"thigh.{side}", hipj, kn, 0.027 * limb, 0.022 * limb, pants)
        b.blob(f"shin.{side}", kn, (0.021 * limb, 0.02, 0.021 * limb), pants, segs=6, rings=3)
        b.limb(f"shin.{side}", kn, rig.add(an, (0, 0.008, 0)), 0.02 * limb, 0.017 * limb, pants)
        # Chunky shoes: a rounded toe cap on a sole.
        b.box(f"foot.{side}", (sx * 0.043, 0.006, 0.02), (0.05, 0.012, 0.1), shade(shoes, 0.75))
        b.blob(f"foot.{side}", (sx * 0.043, 0.021, 0.018), (0.027, 0.022, 0.05), shoes,
               segs=8 if detail else 6, rings=4, cut=-0.3)

    _back(b, look)
    return b


def _face(b, hc, look):
    white, dark = _c("#fbfbf5"), _c("#23232b")
    hair = _c(look["hair_c"])
    fz = hc[2] + 0.05
    for sx in (-1, 1):
        eye = (hc[0] + sx * 0.021, hc[1] + 0.006, fz)
        b.blob("head", eye, (0.011, 0.013, 0.006), white, segs=6, rings=3)
        b.blob("head", (eye[0], eye[1] - 0.001, fz + 0.005), (0.006, 0.007, 0.003), dark, segs=5, rings=2)
        brow_c = shade(hair, 0.7) if look["hair"] != "none" else shade(_c(SKIN[look["skin"]]), 0.55)
        b.box("head", (eye[0], eye[1] + 0.017, fz - 0.001), (0.02, 0.005, 0.008), brow_c,
              yaw=0)
    b.blob("head", (hc[0], hc[1] - 0.008, fz + 0.004), (0.008, 0.008, 0.008), shade(_c(SKIN[look["skin"]]), 0.9),
           segs=5, rings=3)  # nose
    # The mouth stands out of the rounded face along its whole width, or only its two ends would show.
    b.box("head", (hc[0], hc[1] - 0.028, fz - 0.003), (0.024, 0.005, 0.01), _c("#9b2c2c"))
    for sx in (-1, 1):
        b.blob("head", (hc[0] + sx * 0.058, hc[1], hc[2]), (0.008, 0.014, 0.01), _c(SKIN[look["skin"]]),
               segs=5, rings=2)  # ears
    if look.get("mask"):
        _mask_band(b, hc, dark)
        for sx in (-1, 1):  # eye holes show the eyes again
            b.blob("head", (hc[0] + sx * 0.021, hc[1] + 0.006, fz + 0.01), (0.009, 0.008, 0.003), white,
                   segs=6, rings=2)
            b.blob("head", (hc[0] + sx * 0.021, hc[1] + 0.005, fz + 0.0125), (0.005, 0.005, 0.002), dark,
                   segs=5, rings=2)


HAIRLINE_TILT = -14.0  # degrees the hair cap is tipped back about its centre

# The robbers' mask: a band round the head at the eyes, wide at the front and drawn in at the back, where
# the hair's coarse facets would otherwise let its corners through.
MASK_LOW, MASK_HIGH = -0.004, 0.017  # from the head's centre
MASK_SIDE, MASK_FRONT, MASK_BACK = 0.0615, 0.061, 0.05
MASK_SEGMENTS = 10


def _mask_band(b, hc, colour):
    g = b.geo("head")
    ring = []
    for k in range(MASK_SEGMENTS):
        a = 2 * math.pi * k / MASK_SEGMENTS
        depth = MASK_FRONT if math.cos(a) > 0 else MASK_BACK
        ring.append((hc[0] + math.sin(a) * MASK_SIDE, hc[2] + math.cos(a) * depth))
    lo, hi = hc[1] + MASK_LOW, hc[1] + MASK_HIGH
    for k in range(MASK_SEGMENTS):
        (x0, z0), (x1, z1) = ring[k], ring[(k + 1) % MASK_SEGMENTS]
        g.face([(x0, lo, z0), (x1, lo, z1), (x1, hi, z1), (x0, hi, z0)], colour, inside=hc, ground_shade=False)


def _hair(b, hc, look, c):
    style = look["hair"]
    if style == "none":
        return
    top = (hc[0], hc[1] + 0.004, hc[2] - 0.004)
    if style in ("short", "spiky", "mohawk", "ponytail", "bun", "long", "curly"):
        # Tipped back, so the hairline rises over the brows at the front and stays low at the nape.
        b.blob("head", top, (0.062, 0.064, 0.06), c, cut=0.15, tilt=HAIRLINE_TILT)
        b.blob("head", (hc[0], hc[1] - 0.006, hc[2] - 0.01), (0.062, 0.056, 0.054), c, cut=-0.2)  # back
    if style == "spiky":
        for k in range(5 if b.detail else 3):
            a = math.radians(-60 + 30 * k * (4 / (4 if b.detail else 2)))
            base = (hc[0] + math.sin(a) * 0.03, hc[1] + 0.05, hc[2] - 0.01)
            tip = (hc[0] + math.sin(a) * 0.06, hc[1] + 0.09, hc[2] - 0.03)
            b.limb("head", base, tip, 0.018, 0.002, c, sides=4)
    elif style == "mohawk":
        b.box("head", (hc[0], hc[1] + 0.075, hc[2] - 0.01), (0.014, 0.035, 0.1), c)
    elif style == "ponytail":
        b.blob("head", (hc[0], hc[1] + 0.02, hc[2] - 0.065), (0.018, 0.018, 0.018), c, segs=6, rings=3)
        b.limb("head", (hc[0], hc[1] + 0.015, hc[2] - 0.075), (hc[0], hc[1] - 0.06, hc[2] - 0.09), 0.017, 0.008, c)
    elif style == "bun":
        b.blob("head", (hc[0], hc[1] + 0.07, hc[2] - 0.02), (0.028, 0.024, 0.028), c, segs=7, rings=4)
    elif style == "long":
        b.limb("head", (hc[0], hc[1] + 0.02, hc[2] - 0.03), (hc[0], hc[1] - 0.085, hc[2] - 0.04), 0.058, 0.05, c)
    elif style == "curly":
        for k in range(6 if b.detail else 4):
            a = 2 * math.pi * k / (6 if b.detail else 4)
            b.blob("head", (hc[0] + math.sin(a) * 0.045, hc[1] + 0.045, hc[2] + math.cos(a) * 0.04 - 0.01),
                   (0.022, 0.02, 0.022), c, segs=5, rings=3)
    elif style == "afro":
        b.blob("head", (hc[0], hc[1] + 0.03, hc[2] - 0.012), (0.088, 0.08, 0.082), c, cut=-0.25)


def _hat(b, hc, look):
    hat = look["hat"]
    if hat == "none":
        return
    c = _c(look["hat_c"])
    if hat == "cap":
        b.blob("head", (hc[0], hc[1] + 0.012, hc[2] - 0.003), (0.064, 0.062, 0.062), c, cut=0.25)
        b.box("head", (hc[0], hc[1] + 0.027, hc[2] + 0.07), (0.09, 0.008, 0.05), shade(c, 0.85))
    elif hat == "beanie":
        b.blob("head", (hc[0], hc[1] + 0.012, hc[2] - 0.003), (0.066, 0.07, 0.064), c, cut=0.1)
        b.limb("head", (hc[0], hc[1] + 0.025, hc[2] - 0.003), (hc[0], hc[1] + 0.04, hc[2] - 0.003), 0.066, 0.063,
               shade(c, 0.8))
        b.blob("head", (hc[0], hc[1] + 0.085, hc[2] - 0.005), (0.016, 0.016, 0.016), _c("#fbfbf5"), segs=5, rings=3)
    elif hat == "tophat":
        b.limb("head", (hc[0], hc[1] + 0.045, hc[2]), (hc[0], hc[1] + 0.052, hc[2]), 0.09, 0.09, c)
        b.limb("head", (hc[0], hc[1] + 0.05, hc[2]), (hc[0], hc[1] + 0.13, hc[2]), 0.052, 0.056, c)
        b.limb("head", (hc[0], hc[1] + 0.055, hc[2]), (hc[0], hc[1] + 0.068, hc[2]), 0.0535, 0.0535, _c("#e63946"))
    elif hat == "bandana":
        b.limb("head", (hc[0], hc[1] + 0.03, hc[2] - 0.004), (hc[0], hc[1] + 0.045, hc[2] - 0.004), 0.062, 0.06, c)
        b.limb("head", (hc[0], hc[1] + 0.035, hc[2] - 0.06), (hc[0] + 0.02, hc[1] - 0.01, hc[2] - 0.085), 0.012,
               0.004, c, sides=4)
    elif hat == "helmet":
        b.blob("head", (hc[0], hc[1] + 0.01, hc[2] - 0.004), (0.07, 0.072, 0.07), c, cut=0.0)
        b.box("head", (hc[0], hc[1] + 0.072, hc[2] - 0.004), (0.016, 0.012, 0.13), shade(c, 0.7))
    elif hat == "headband":
        b.limb("head", (hc[0], hc[1] + 0.028, hc[2] - 0.005), (hc[0], hc[1] + 0.04, hc[2] - 0.005), 0.09, 0.088, c)


def _back(b, look):
    back = look.get("back", "none")
    if back == "none":
        return
    c = _c(look["back_c"])
    if back == "pack":
        b.box("chest", (0, 0.31, -0.062), (0.085, 0.09, 0.04), c)
        b.box("chest", (0, 0.29, -0.084), (0.06, 0.04, 0.01), shade(c, 0.8))
    elif back == "cape":
        b.limb("chest", (0, 0.345, -0.035), (0, 0.2, -0.07), 0.05, 0.08, c, sides=5)
    elif back == "sack":
        b.blob("chest", (0.01, 0.33, -0.08), (0.055, 0.06, 0.045), c, segs=6, rings=4)
        b.limb("chest", (0.01, 0.38, -0.08), (0.01, 0.395, -0.078), 0.014, 0.02, shade(c, 0.8), sides=5)
        b.box("chest", (0.01, 0.335, -0.126), (0.04, 0.04, 0.004), _c("#3a7d2c"))  # the loot mark
    elif back == "scarf":
        b.limb("chest", (0, 0.352, 0), (0, 0.362, 0), 0.032, 0.03, c)
        b.limb("chest", (0.02, 0.352, -0.028), (0.035, 0.27, -0.05), 0.012, 0.01, c, sides=4)
