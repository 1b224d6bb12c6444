"""Street objects: obstacles, vehicles, balls, the bottle, coins, collectibles, the 26 letters, powers, the
glow, bag, suitcase, drop-off area and end gate, as object templates under Objects/ with their models under
Objects/Models/. Pivots lie at the base, the front faces +z (the way the street runs).

Colour says the move: jump hurdles are low with red (or orange) and white stripes, slide bars are overhead
in yellow and black and open beneath, dodge blocks are tall and solid; pickups are saturated, harmful powers
dark with red.

Some templates are authored tiny with a large root scale because the game writes absolute scales on them
(the coin at 200, the powers near 100, the bottle at 40 and 75, carried items at 25): their meshes are built
at world size and shrunk by the root scale here.
"""

import math

from . import jsonout
from .behaviours import components
from .glb import Gltf
from .kit import Geometry, hex_color, shade

PAINTED = "Materials/Painted"
# Hurdles and bars: deep enough that a body moving a physics step's distance still touches them.
HURDLE_DEPTH = 0.16
BAR_LOW, BAR_HIGH, BAR_DEPTH = 0.3, 0.44, 0.14  # the bar: a running chest meets it, a sliding one passes
# A bar's sign stands on two struts well above the run camera's eye (0.765 over the road). Lower, it came
# between the camera and the hero sliding under the bar; just above the eye, the camera grazed its underside
# and the board filled the top of the picture as if the camera went through it. At this height it leaves
# the top of the camera's 60 degree view while still about 0.5 ahead of it.
SIGN_LOW, SIGN_HEIGHT = 1.05, 0.16
GLOW = "Materials/Glow"
MODELS = "Objects/Models/"

RED, ORANGE, WHITE = "#e63946", "#ff8c1a", "#fbfbf5"
YELLOW, BLACK = "#ffd23f", "#23232b"


class Props:
    def __init__(self, write, behaviours):
        self.write = write
        self.b = behaviours

    # ---- writing ----

    def model(self, name, parts, shrink=1.0):
        """parts: [(mesh name, Geometry)]; the mesh is divided by shrink (the template's root scale)."""
        gl = Gltf()
        mat = gl.material("Painted")
        for mesh_name, geo in parts:
            g = geo.moved(scale=1.0 / shrink) if shrink != 1.0 else geo
            gl.node(mesh_name, mesh=gl.mesh(mesh_name, g, mat))
        self.write(MODELS + name + ".glb", gl.to_bytes())
        return MODELS + name

    def template(self, path, obj):
        self.write(path + ".obj.json", jsonout.dumps(obj).encode())

    def simple(self, path, geo, scale=1.0, collider=None, tag=None, extra=(), material=PAINTED, name=None):
        """A template whose root draws one mesh; collider as (kind, fields) in world units."""
        mname = path.split("/")[-1]
        m = self.model(mname, [(mname, geo)], shrink=scale)
        comps = [{"type": "MeshRenderer", "mesh": f"{m}#{mname}", "materials": [material]}]
        if collider:
            kind, fields = collider
            comps.append(_collider_in_local(kind, fields, scale))
        comps += [e for e in extra if e is not None]
        obj = {"name": name or mname, "scale": [scale, scale, scale], "components": comps}
        if tag:
            obj["tag"] = tag
        self.template(path, obj)

    # ---- everything ----

    def bake(self):
        self.materials()
        self.obstacles()
        self.vehicles()
        self.balls()
        self.bottle()
        self.coins()
        self.collectibles()
        self.letters()
        self.powers()
        self.gate_and_areas()
        self.effects()

    def materials(self):
        mats = {
            PAINTED: {"shader": "lit", "color": "#FFFFFFFF"},
            GLOW: {"shader": "additive", "color": "#FFD27AFF"},
            "Objects/Materials/Coin": {"shader": "lit", "color": "#FFFFFFFF", "texture": "Objects/Materials/Texture/Coin"},
            "Objects/Materials/Coin2X": {"shader": "lit", "color": "#FFFFFFFF",
                                         "texture": "Objects/Materials/Texture/Coin2X_Multiplier"},
            "Objects/Materials/Coin3X": {"shader": "lit", "color": "#FFFFFFFF",
                                         "texture": "Objects/Materials/Texture/Coin3X_Multiplier"},
            "Objects/Materials/kick_FireTrail": {"shader": "additive", "color": "#FF8A1EFF"},
            "Objects/Materials/Smoke": {"shader": "transparent", "color": "#FFFFFFB0"},
            # The sky drawn behind everything by cameras that clear with the sky.
            "Materials/Sky": {"shader": "sky", "color": "#FFFFFFFF", "texture": "Textures/sky"},
        }
        for path, m in mats.items():
            self.write(path + ".mat.json", jsonout.dumps(m).encode())

    # ---- obstacles ----

    def obstacles(self):
        for suffix, colour in (("R", RED), ("O", ORANGE)):
            self.simple(f"Objects/3_laneBlock_{suffix}", hurdle(1.34, colour, posts=True), tag="Obj",
                        collider=("box", {"center": [0, 0.1, 0], "size": [1.34, 0.2, HURDLE_DEPTH]}))
            self.simple(f"Objects/1_LaneJump_{suffix}", hurdle(0.38, colour, posts=False), tag="Obj",
                        collider=("box", {"center": [0, 0.1, 0], "size": [0.38, 0.2, HURDLE_DEPTH]}))
            self.simple(f"Objects/3_laneSlide_{suffix}", slide_bar(1.34, colour, sign=False), tag="Obj",
                        collider=bar_collider(1.34))
            self.simple(f"Objects/3_laneSlide1_{suffix}", slide_bar(1.34, colour, sign=True), tag="Obj",
                        collider=bar_collider(1.34))
            self.simple(f"Objects/1_LaneSlide_{suffix}", slide_bar(0.4, colour, sign=False), tag="Obj",
                        collider=bar_collider(0.4))
            self.simple(f"Objects/1_LaneBlock_{suffix}", crate_stack(colour), tag="Obj",
                        collider=("box", {"center": [0, 0.32, 0], "size": [0.36, 0.64, 0.32]}))
        self.simple("Objects/2_LaneSlide", slide_bar(0.82, RED, sign=True), tag="Obj", collider=bar_collider(0.82))
        for suffix, colour in (("B", "#2f6fdb"), ("R", "#d62828")):
            self.simple(f"Objects/1_LaneBlock_Barrel_{suffix}", barrels(colour), tag="Obj",
                        collider=("box", {"center": [0, 0.3, 0], "size": [0.36, 0.6, 0.2]}))

    def vehicles(self):
        looks = {
            "Car_Cop": ("#f5f7fa", "#1d4ed8", "cop"),
            "Car_Taxi": ("#ffc93c", "#23232b", "taxi"),
            "Car_FoodVan": ("#ff7a45", "#fff3e0", "van"),
            "Car_IceVan": ("#ffb3d1", "#ffffff", "ice"),
        }
        for name, (body, trim, kind) in looks.items():
            geo = vehicle(body, trim, kind)
            (x0, _, z0), (x1, y1, z1) = geo.bounds()
            self.simple(f"Objects/{name}", geo, tag="Obj",
                        collider=("box", {"center": [(x0 + x1) / 2, y1 / 2, (z0 + z1) / 2],
                                          "size": [x1 - x0, y1, z1 - z0]}))

    def balls(self):
        r = 0.075
        self.simple("Objects/Kick_FootBall-white", football(r), collider=("sphere", {"center": [0, r, 0], "radius": r}))
        self.simple("Objects/Kick_basketBall", basketball(r), collider=("sphere", {"center": [0, r, 0], "radius": r}))
        for suffix, colour in (("blue", "#2b59c3"), ("brown", "#8b4a22")):
            self.simple(f"Objects/Kick_Rugby-{suffix}", rugby(colour),
                        collider=("capsule", {"center": [0, 0.07, 0], "radius": 0.065, "height": 0.22, "direction": 2}))

    def bottle(self):
        geo = bottle_geo()
        self.simple("Objects/Throw_Bottle", geo, scale=BOTTLE_SCALE,
                    collider=("box", {"center": [0, 0.09, 0], "size": [0.09, 0.18, 0.09]}))
        shards = Geometry()
        for k in range(7):
            a = 2 * math.pi * k / 7
            shards.box((math.sin(a) * 0.08, 0.01, math.cos(a) * 0.08), (0.035, 0.012, 0.02), hex_color("#3aa655", 0.9),
                       heading=k * 51)
        m = self.model("Throw_BottleCrackAnim", [("Shards", shards)])
        self.template("Objects/Throw_BottleCrackAnim", {
            "name": "Throw_BottleCrackAnim",
            "components": [{"type": "MeshRenderer", "mesh": f"{m}#Shards", "materials": [PAINTED]},
                           {"type": "ParticleSystem", "duration": 0.5, "loop": False, "playOnAwake": True, "rate": 0,
                            "burst": 14, "lifetime": 0.5, "startSpeed": 1.2, "startSize": 0.04, "endSize": 0.01,
                            "startColor": [0.55, 0.9, 0.6, 1], "endColor": [0.55, 0.9, 0.6, 0], "gravity": 4,
                            "spread": 60}]})

    def coins(self):
        # The street coin: tiny, scaled 40 on its root, with its trigger, renderer and spin on the root.
        self.simple("Objects/coinModified", coin_geo(), scale=COIN_MODIFIED_SCALE, tag="Coin",
                    material="Objects/Materials/Coin",
                    collider=("capsule", {"center": [0, 0.12, 0], "radius": 0.1, "height": 0.2, "direction": 1,
                                          "trigger": True}),
                    extra=components(self.b.component("KRX_CoinRotation", RotateSpeed=20)))
        # The plain coin: the game scales it to 200 for the coin powers and copies it for flying coins.
        self.simple("Objects/coin", coin_geo(), scale=COIN_SCALE, material="Objects/Materials/Coin")

    def collectibles(self):
        for name, geo in collectible_models().items():
            # The bring-back items are carried in the hand at the game's scale of 25 on the root: authored at
            # the root scale of carried things, they lie on the street at their full size and sit in the hand
            # at half of it, and the pick-up box the game flattens to 0.006 stands 0.3 high, as the bag's.
            scale = CARRIED_SCALE if name in BRING_BACK_ITEMS else 1.0
            self.simple(f"Objects/{name}", geo, scale=scale,
                        collider=("box", {"center": [0, 0.14, 0], "size": [0.26, 0.28, 0.2], "trigger": True}))
        self.simple("Objects/Dimond", diamond("#36c5f0"),
                    collider=("box", {"center": [0, 0.14, 0], "size": [0.26, 0.28, 0.2], "trigger": True}))

    def letters(self):
        for i in range(26):
            ch = chr(65 + i)
            self.simple(f"Objects/Letters/{ch}", letter_geo(ch), name=ch,
                        collider=("box", {"center": [0, 0.15, 0], "size": [0.28, 0.3, 0.18], "trigger": True}))

    def powers(self):
        s = POWER_SCALE
        for name, geo, box in power_models():
            self.simple(f"Objects/{name}", geo, scale=s, collider=("box", box) if box else None)

    def gate_and_areas(self):
        frame, shutter = end_gate()
        m = self.model("EndWall", [("Frame", frame), ("Shutter", shutter)])
        self.write("Objects/EndWall.anim.json", jsonout.dumps({
            "clips": {"Close": {"length": GATE_CLOSE_SECONDS, "loop": False, "curves": [
                {"path": "Shutter", "property": "position", "keys": [[0, [0, GATE_OPEN_LIFT, 0]],
                                                                    [GATE_CLOSE_SECONDS, [0, 0, 0]]]}]}},
            "default": "Close", "playAutomatically": True}).encode())
        self.template("Objects/EndWall", {
            "name": "EndWall",
            "components": [
                {"type": "MeshRenderer", "mesh": f"{m}#Frame", "materials": [PAINTED]},
                # From the ground up across every lane: it can be neither jumped nor slid under.
                {"type": "BoxCollider", "center": [GATE_CENTRE_X, 0.6, 0], "size": [GATE_WIDTH, 1.2, 0.2]},
                {"type": "ClipAnimation", "clips": "Objects/EndWall", "defaultClip": "Close",
                 "playAutomatically": True}],
            "children": [{"name": "Shutter", "position": [0, GATE_OPEN_LIFT, 0],
                          "components": [{"type": "MeshRenderer", "mesh": f"{m}#Shutter", "materials": [PAINTED]}]}]})
        self.simple("Objects/BB_Destination", drop_off_area(),
                    collider=("box", {"center": [0, 0.2, 0], "size": [0.9, 0.4, 0.9], "trigger": True}))
        self.simple("Objects/Glow_Spin", glow_star(), material=GLOW,
                    collider=("box", {"center": [0, 0.0, 0], "size": [0.3, 0.3, 0.16], "trigger": True}))
        for name, geo in (("Bag", money_bag()), ("suitcase", suitcase())):
            # Collider 0.006 high at the root scale of 50: 0.3 in the world, seen from either side.
            self.simple(f"Objects/{name}", geo, scale=CARRIED_SCALE,
                        collider=("box", {"center": [0, 0.15, 0], "size": [0.25, 0.3, 0.2]}))

    def effects(self):
        self.template("Objects/WhiteSmoke", {
            "name": "WhiteSmoke",
            "components": [{"type": "ParticleSystem", "duration": 1.0, "loop": True, "playOnAwake": True, "rate": 24,
                            "lifetime": 0.7, "startSpeed": 0.5, "startSize": 0.08, "endSize": 0.22,
                            "startColor": [1, 1, 1, 0.8], "endColor": [1, 1, 1, 0], "gravity": -0.3, "spread": 25}]})


# ---- scales that the game's absolute values rely on ----

COIN_SCALE = 200.0
COIN_MODIFIED_SCALE = 40.0
POWER_SCALE = 100.0
BOTTLE_SCALE = 60.0
CARRIED_SCALE = 50.0
BRING_BACK_ITEMS = ("col_Hat", "col_Cooler", "col_Ring", "col_Chain", "col_Carcanet", "col_Torc", "col_Necklaces")
GATE_CLOSE_SECONDS = 0.5
GATE_OPEN_LIFT = 1.1
GATE_WIDTH = 2.0
GATE_CENTRE_X = -0.4  # the gate stands on the +0.4 lane and must close all three


def _collider_in_local(kind, fields, scale):
    """Collider fields are written in world units above; the template stores them under its root scale."""
    f = dict(fields)
    out = {"type": {"box": "BoxCollider", "sphere": "SphereCollider", "capsule": "CapsuleCollider"}[kind]}
    for key in ("center", "size"):
        if key in f:
            f[key] = [v / scale for v in f[key]]
    for key in ("radius", "height"):
        if key in f:
            f[key] = f[key] / scale
    trigger = f.pop("trigger", None)
    out.update(f)
    if trigger:
        out["trigger"] = True
    return out


def bar_collider(width):
    # Around the bar only: its lower edge at 0.3 lets a sliding body pass and stops a running chest.
    return ("box", {"center": [0, (BAR_LOW + BAR_HIGH) / 2, 0], "size": [width, BAR_HIGH - BAR_LOW, BAR_DEPTH]})


# ---- obstacle models ----


def _striped_board(geo, width, y0, y1, depth, a, b, stripes):
    step = width / stripes
    for k in range(stripes):
        x = -width / 2 + step * (k + 0.5)
        geo.box((x, (y0 + y1) / 2, 0), (step + 0.001, y1 - y0, depth), hex_color(a if k % 2 == 0 else b))


def hurdle(width, colour, posts):
    geo = Geometry()
    _striped_board(geo, width, 0.09, 0.2, HURDLE_DEPTH, colour, WHITE, max(3, int(width / 0.12)))
    for x in (-width / 2 + 0.04, width / 2 - 0.04):
        geo.box((x, 0.045, 0), (0.05, 0.09, 0.05), hex_color("#5a5a66"))
        geo.box((x, 0.005, 0), (0.06, 0.01, 0.16), hex_color("#3c3c44"))
    if posts:
        for x in (-0.4, 0.0, 0.4):
            geo.box((x, 0.045, 0), (0.04, 0.09, 0.04), hex_color("#5a5a66"))
    # A blinking lamp on top, for reading at speed.
    geo.box((width / 2 - 0.05, 0.225, 0), (0.05, 0.05, 0.05), hex_color("#ffb000"))
    return geo


def slide_bar(width, colour, sign):
    geo = Geometry()
    bar_lo, bar_hi = BAR_LOW, BAR_HIGH
    _striped_board(geo, width, bar_lo, bar_hi, BAR_DEPTH, YELLOW, BLACK, max(3, int(width / 0.1)))
    post = hex_color("#54545e")
    for x in (-width / 2 - 0.04, width / 2 + 0.04):
        geo.box((x, bar_hi / 2 + 0.05, 0), (0.05, bar_hi + 0.1, 0.05), post)
        geo.box((x, 0.01, 0), (0.12, 0.02, 0.14), hex_color("#3c3c44"))
    if sign:
        sign_w, sign_y = min(width, 0.6), SIGN_LOW + SIGN_HEIGHT / 2
        for x in (-sign_w / 2 + 0.05, sign_w / 2 - 0.05):
            geo.box((x, (bar_hi + SIGN_LOW) / 2, 0), (0.03, SIGN_LOW - bar_hi, 0.03), post)
        geo.box((0, sign_y, 0), (sign_w, SIGN_HEIGHT, 0.03), hex_color(colour), top=hex_color(WHITE))
        # The band goes on both faces: a runner meets the bar from either side, and a bare red board reads
        # as an unfinished box.
        for face in (0.016, -0.016):
            geo.box((0, sign_y, face), (sign_w * 0.7, 0.05, 0.004), hex_color(WHITE))
    return geo


def crate_stack(colour):
    geo = Geometry()
    c = hex_color(colour)
    geo.bevel_box((0, 0.16, 0), (0.36, 0.32, 0.32), c, 0.03, top=shade(c, 1.1))
    geo.bevel_box((0, 0.48, 0), (0.32, 0.32, 0.3), shade(c, 0.9), 0.03, heading=8, top=shade(c, 1.05))
    for y in (0.16, 0.48):
        geo.box((0, y, 0.165), (0.3, 0.04, 0.01), hex_color(WHITE))
        geo.box((0, y, -0.165), (0.3, 0.04, 0.01), hex_color(WHITE))
    return geo


def barrels(colour):
    geo = Geometry()
    c = hex_color(colour)
    for dx, dz, y in ((-0.08, 0.0, 0.0), (0.08, 0.0, 0.0), (0.0, 0.0, 0.3)):
        geo.cylinder((dx, y, dz), 0.1, 0.3, c, segments=8, top=hex_color("#cfd4da"))
        geo.cylinder((dx, y + 0.08, dz), 0.103, 0.03, hex_color(WHITE), segments=8, cap=False)
        geo.cylinder((dx, y + 0.2, dz), 0.103, 0.03, hex_color(WHITE), segments=8, cap=False)
    return geo


def vehicle(body, trim, kind):
    geo = Geometry()
    b, t = hex_color(body), hex_color(trim)
    glass = hex_color("#9ad0f5")
    length, width = 0.9, 0.42
    tall = kind in ("van", "ice")
    geo.bevel_box((0, 0.13, 0), (width, 0.16, length), b, 0.03)
    if tall:
        geo.bevel_box((0, 0.34, -0.08), (width - 0.02, 0.3, length * 0.72), b, 0.03, top=shade(b, 1.05))
        geo.box((0, 0.32, 0.3), (width - 0.06, 0.12, 0.02), glass)
        geo.box((width / 2 - 0.005, 0.33, -0.08), (0.01, 0.12, 0.4), t)
        if kind == "ice":
            geo.cone((0, 0.49, -0.05), 0.06, 0.16, hex_color("#f4c27a"), segments=6)
            geo.blob((0, 0.66, -0.05), 0.07, hex_color("#ff8fab"))
        else:
            geo.box((0, 0.52, -0.1), (0.3, 0.06, 0.4), t)
    else:
        geo.bevel_box((0, 0.28, -0.05), (width - 0.06, 0.14, length * 0.5), b, 0.04)
        for z in (0.2, -0.3):
            geo.box((0, 0.28, z), (width - 0.1, 0.1, 0.02), glass)
        if kind == "cop":
            geo.box((0, 0.13, 0), (width + 0.004, 0.05, length * 0.6), t)
            geo.box((-0.05, 0.37, -0.05), (0.08, 0.04, 0.06), hex_color("#ff3b30"))
            geo.box((0.05, 0.37, -0.05), (0.08, 0.04, 0.06), hex_color("#3b82f6"))
        else:
            geo.box((0, 0.37, -0.05), (0.14, 0.05, 0.05), hex_color("#fff3e0"))
            for k in range(6):
                geo.box((width / 2 + 0.002, 0.15, -0.3 + k * 0.12), (0.004, 0.03, 0.06),
                        t if k % 2 == 0 else b)
    for x in (-width / 2 + 0.03, width / 2 - 0.03):
        for z in (-length * 0.32, length * 0.32):
            geo.box((x, 0.065, z), (0.06, 0.13, 0.13), hex_color("#222228"))
    geo.box((0.13, 0.14, length / 2 + 0.004), (0.07, 0.04, 0.01), hex_color("#fff7c2"))
    geo.box((-0.13, 0.14, length / 2 + 0.004), (0.07, 0.04, 0.01), hex_color("#fff7c2"))
    geo.box((0.13, 0.14, -length / 2 - 0.004), (0.07, 0.04, 0.01), hex_color("#e63946"))
    geo.box((-0.13, 0.14, -length / 2 - 0.004), (0.07, 0.04, 0.01), hex_color("#e63946"))
    return geo


# ---- balls and bottle ----


def football(r):
    geo = Geometry()
    geo.blob((0, r, 0), r, hex_color(WHITE))
    for a in range(0, 360, 120):
        x, z = math.sin(math.radians(a)) * r * 0.7, math.cos(math.radians(a)) * r * 0.7
        geo.blob((x, r * 1.35, z), r * 0.3, hex_color(BLACK), squash=0.5)
    return geo


def basketball(r):
    geo = Geometry()
    geo.blob((0, r, 0), r, hex_color("#f28c28"))
    geo.cylinder((0, r - 0.006, 0), r * 1.02, 0.012, hex_color(BLACK), segments=8, cap=False)
    return geo


def rugby(colour):
    geo = Geometry()
    c = hex_color(colour)
    for k, (z, rr) in enumerate(((-0.07, 0.045), (0.0, 0.07), (0.07, 0.045))):
        geo.blob((0, 0.07, z), rr, shade(c, 1.0 + 0.05 * k))
    geo.box((0, 0.14, 0), (0.012, 0.006, 0.08), hex_color(WHITE))
    return geo


def bottle_geo():
    geo = Geometry()
    g = hex_color("#2fa84f")
    geo.cylinder((0, 0, 0), 0.045, 0.12, g, segments=8)
    geo.cylinder((0, 0.12, 0), 0.045, 0.03, g, segments=8, radius_top=0.016)
    geo.cylinder((0, 0.15, 0), 0.016, 0.03, g, segments=6)
    geo.cylinder((0, 0.03, 0), 0.047, 0.05, hex_color("#fff3e0"), segments=8, cap=False)
    return geo


# ---- coins and pickups ----


def coin_geo():
    """A thick disc facing +z, 0.2 across, textured on both faces."""
    geo = Geometry()
    r, h, y = 0.1, 0.022, 0.12
    n = 12
    ring = [(math.sin(2 * math.pi * k / n) * r, math.cos(2 * math.pi * k / n) * r) for k in range(n)]
    uv = [(0.5 + 0.5 * math.sin(2 * math.pi * k / n), 0.5 - 0.5 * math.cos(2 * math.pi * k / n)) for k in range(n)]
    rim = hex_color("#f5b700")
    for side in (1, -1):
        pts = [(x, y + yy, side * h / 2) for x, yy in ring]
        uvs = [(u if side > 0 else 1 - u, v) for u, v in uv]
        if side < 0:
            pts, uvs = pts[::-1], uvs[::-1]
        geo.face(pts, (1, 1, 1, 1), (0, 0, side), ground_shade=False, uvs=uvs)
    for k in range(n):
        a, b = ring[k], ring[(k + 1) % n]
        mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        m = math.hypot(*mid)
        geo.face([(a[0], y + a[1], h / 2), (b[0], y + b[1], h / 2), (b[0], y + b[1], -h / 2), (a[0], y + a[1], -h / 2)],
                 rim, (mid[0] / m, mid[1] / m, 0), ground_shade=False, uvs=[(0.02, 0.02)] * 4)
    return geo


def diamond(colour):
    geo = Geometry()
    c = hex_color(colour)
    top, mid, bot = 0.26, 0.19, 0.02
    n = 6
    ring = [(math.sin(2 * math.pi * k / n) * 0.11, math.cos(2 * math.pi * k / n) * 0.11) for k in range(n)]
    crown = [(x * 0.55, z * 0.55) for x, z in ring]
    centre = (0, 0.16, 0)
    for k in range(n):
        a, b = ring[k], ring[(k + 1) % n]
        ca, cb = crown[k], crown[(k + 1) % n]
        geo.face([(a[0], mid, a[1]), (b[0], mid, b[1]), (0, bot, 0)], shade(c, 0.8 + 0.05 * (k % 3)), inside=centre,
                 ground_shade=False)
        geo.face([(a[0], mid, a[1]), (b[0], mid, b[1]), (cb[0], top, cb[1]), (ca[0], top, ca[1])],
                 shade(c, 1.1 + 0.05 * (k % 2)), inside=centre, ground_shade=False)
    geo.face([(x, top, z) for x, z in crown[::-1]], shade(c, 1.25), (0, 1, 0))
    return geo


def _ring_of_beads(geo, radius, y, colour, n=10, size=0.03, tilt=0.0):
    for k in range(n):
        a = 2 * math.pi * k / n
        geo.blob((math.sin(a) * radius, y + math.cos(a) * radius * math.cos(tilt), math.cos(a) * radius * math.sin(tilt)),
                 size, hex_color(colour))


def collectible_models():
    out = {}
    out["col_Dimond"] = diamond("#3fd0ff")
    g = Geometry()
    _ring_of_beads(g, 0.09, 0.13, "#ffd23f", n=11, size=0.022)
    g.blob((0, 0.04, 0), 0.04, hex_color("#ff3b6b"))
    out["col_Chain"] = g
    g = Geometry()
    g.cylinder((0, 0.0, 0), 0.08, 0.04, hex_color("#ffd23f"), segments=10, top=hex_color("#ffe48a"))
    g.cylinder((0, 0.04, 0), 0.05, 0.02, hex_color("#e0a800"), segments=10)
    g.blob((0, 0.11, 0), 0.045, hex_color("#ff3b6b"))
    out["col_Ring"] = g
    g = Geometry()
    g.cylinder((0, 0, 0), 0.14, 0.02, hex_color("#7b2cbf"), segments=10)
    g.cylinder((0, 0.02, 0), 0.08, 0.14, hex_color("#9d4edd"), segments=10, top=hex_color("#b983ff"))
    g.cylinder((0, 0.04, 0), 0.083, 0.03, hex_color("#ffd23f"), segments=10, cap=False)
    out["col_Hat"] = g
    g = Geometry()
    for x in (-0.065, 0.065):
        g.bevel_box((x, 0.14, 0), (0.11, 0.08, 0.02), hex_color("#14213d"), 0.01)
        g.box((x, 0.14, 0.011), (0.08, 0.05, 0.004), hex_color("#3a86ff"))
    g.box((0, 0.16, 0), (0.04, 0.015, 0.015), hex_color("#ff006e"))
    g.box((0, 0.04, 0), (0.04, 0.08, 0.04), hex_color("#ff006e"))
    out["col_Cooler"] = g
    for name, colour, gem in (("col_Carcanet", "#ffd23f", "#00c2a8"), ("col_Torc", "#e0a800", "#ff3b30"),
                              ("col_Necklaces", "#f1f1f1", "#3a86ff")):
        g = Geometry()
        _ring_of_beads(g, 0.1, 0.14, colour, n=12, size=0.024)
        g.blob((0, 0.035, 0), 0.045, hex_color(gem))
        out[name] = g
    return out


# A chunky 5 x 7 pixel alphabet: '#' is a block.
FONT = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "C": [".####", "#....", "#....", "#....", "#....", "#....", ".####"],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "F": ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    "G": [".####", "#....", "#....", "#..##", "#...#", "#...#", ".####"],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "I": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"],
    "J": ["..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."],
    "K": ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "Q": [".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"],
    "X": ["#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"],
    "Y": ["#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."],
    "Z": ["#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"],
}
# The digits have square corners: each block touches the next along a side, never only at a corner, so a
# number on a map sign or the wheel reads as solid bars with no gaps between them.
FONT.update({
    "0": ["#####", "#...#", "#...#", "#...#", "#...#", "#...#", "#####"],
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": ["#####", "....#", "....#", "#####", "#....", "#....", "#####"],
    "3": ["#####", "....#", "....#", ".####", "....#", "....#", "#####"],
    "4": ["#...#", "#...#", "#...#", "#####", "....#", "....#", "....#"],
    "5": ["#####", "#....", "#....", "#####", "....#", "....#", "#####"],
    "6": ["#####", "#....", "#....", "#####", "#...#", "#...#", "#####"],
    "7": ["#####", "....#", "....#", "....#", "....#", "....#", "....#"],
    "8": ["#####", "#...#", "#...#", "#####", "#...#", "#...#", "#####"],
    "9": ["#####", "#...#", "#...#", "#####", "....#", "....#", "#####"],
})


def glyphs(text, cell, depth, colour, origin=(0.0, 0.0, 0.0), geo=None, facing_z=True, grow=0.0):
    """Blocky text of the pixel font, centred on origin, standing in the xy plane (seen from -z). grow widens
    every block by that much on each side: the same text grown and set behind it is its outline."""
    geo = geo or Geometry()
    width = len(text) * 6 - 1
    for i, ch in enumerate(text):
        for r, row in enumerate(FONT[ch]):
            for c, px in enumerate(row):
                if px != "#":
                    continue
                x = origin[0] + (i * 6 + c - (width - 1) / 2) * cell
                y = origin[1] + (3 - r) * cell
                geo.box((x, y, origin[2]), (cell + 0.0005 + 2 * grow, cell + 0.0005 + 2 * grow, depth), colour)
    return geo


LETTER_COLOURS = ["#ff5a4e", "#ffc93c", "#4cd964", "#3fa9f5", "#c77dff"]


def letter_geo(ch):
    """A letter of blocks, 0.26 tall, standing on a small plinth and seen from both sides."""
    geo = Geometry()
    rows = FONT[ch]
    cell = 0.036
    colour = hex_color(LETTER_COLOURS[(ord(ch) - 65) % len(LETTER_COLOURS)])
    base = 0.03
    for r, row in enumerate(rows):
        for c, px in enumerate(row):
            if px != "#":
                continue
            x = (c - 2) * cell
            y = base + (6 - r) * cell + cell / 2
            geo.bevel_box((x, y - cell / 2, 0), (cell + 0.001, cell, 0.06), colour, 0.008, top=shade(colour, 1.15))
    geo.cylinder((0, 0, 0), 0.1, base, hex_color("#1b2a4e"), segments=8, top=hex_color("#fff6e0"))
    return geo


def power_models():
    """(template name, world-size model, collider or None)."""
    out = []
    g = Geometry()  # magnet: a red horseshoe with bright tips
    for x in (-0.07, 0.07):
        g.bevel_box((x, 0.12, 0), (0.06, 0.16, 0.06), hex_color("#e63946"), 0.01)
        g.box((x, 0.025, 0), (0.062, 0.05, 0.062), hex_color("#f1f1f1"))
    g.bevel_box((0, 0.22, 0), (0.2, 0.06, 0.06), hex_color("#e63946"), 0.015)
    g.box((0, 0.2, 0.032), (0.12, 0.02, 0.004), hex_color("#ffd23f"))
    out.append(("spl_MagnetYellow", g, None))
    g = Geometry()  # small potion: a green flask with a plus
    g.cylinder((0, 0, 0), 0.07, 0.14, hex_color("#2ecc71"), segments=8)
    g.cylinder((0, 0.14, 0), 0.03, 0.06, hex_color("#a8f0c6"), segments=6)
    g.box((0, 0.07, 0.071), (0.07, 0.02, 0.004), hex_color(WHITE))
    g.box((0, 0.07, 0.071), (0.02, 0.07, 0.004), hex_color(WHITE))
    out.append(("spl_MedPlus", g, None))
    g = Geometry()  # big potion: a first-aid case
    g.bevel_box((0, 0.1, 0), (0.26, 0.2, 0.16), hex_color("#ff3b3b"), 0.02)
    g.box((0, 0.1, 0.082), (0.12, 0.035, 0.004), hex_color(WHITE))
    g.box((0, 0.1, 0.082), (0.035, 0.12, 0.004), hex_color(WHITE))
    g.box((0, 0.1, -0.082), (0.12, 0.035, 0.004), hex_color(WHITE))
    g.box((0, 0.1, -0.082), (0.035, 0.12, 0.004), hex_color(WHITE))
    g.box((0, 0.215, 0), (0.1, 0.03, 0.03), hex_color("#7a0f0f"))
    out.append(("spl_MedKit", g, None))
    g = Geometry()  # bomb: dark, with a red band and a lit fuse; carries its own trigger
    g.blob((0, 0.12, 0), 0.11, hex_color("#2b2b33"))
    g.cylinder((0, 0.1, 0), 0.112, 0.03, hex_color("#d00000"), segments=8, cap=False)
    g.cylinder((0, 0.22, 0), 0.02, 0.05, hex_color("#6b6b73"), segments=5)
    g.blob((0, 0.29, 0), 0.025, hex_color("#ffb000"))
    out.append(("spl_Bomb", g, {"center": [0, 0.13, 0], "size": [0.24, 0.26, 0.2], "trigger": True}))
    g = Geometry()  # trap: dark jaws with red teeth
    g.cylinder((0, 0, 0), 0.13, 0.03, hex_color("#33333b"), segments=10)
    for k in range(8):
        a = 2 * math.pi * k / 8
        g.cone((math.sin(a) * 0.1, 0.03, math.cos(a) * 0.1), 0.025, 0.08, hex_color("#d00000"), segments=4)
    out.append(("spl_Trap", g, None))
    g = Geometry()  # shield: blue with a gold star-like boss
    g.bevel_box((0, 0.14, 0), (0.2, 0.2, 0.04), hex_color("#1d6fe8"), 0.02)
    g.cone((0, 0.0, 0), 0.1, 0.05, hex_color("#1d6fe8"), segments=4)
    g.blob((0, 0.15, 0.025), 0.04, hex_color("#ffd23f"), squash=0.7)
    out.append(("spl_Auto", g, None))
    g = Geometry()  # speed up: a green chevron arrow
    for k in range(2):
        y = 0.08 + k * 0.08
        g.bevel_box((-0.045, y, 0), (0.1, 0.04, 0.05), hex_color("#4cd964"), 0.01, heading=0)
        g.bevel_box((0.045, y, 0), (0.1, 0.04, 0.05), hex_color("#4cd964"), 0.01, heading=0)
        g.box((0, y + 0.03, 0), (0.05, 0.04, 0.05), hex_color("#b9ffcb"))
    out.append(("spl_SpdInc", g, None))
    g = Geometry()  # slow down: a dark snail shell with red
    g.blob((0, 0.12, 0), 0.1, hex_color("#3a2e39"))
    g.cylinder((0, 0.11, -0.01), 0.06, 0.03, hex_color("#d00000"), segments=8)
    g.bevel_box((0, 0.03, 0.03), (0.08, 0.05, 0.22), hex_color("#5a4a4a"), 0.02)
    out.append(("spl_SpdDec", g, None))
    return out


def end_gate():
    frame, shutter = Geometry(), Geometry()
    x0, x1 = GATE_CENTRE_X - GATE_WIDTH / 2, GATE_CENTRE_X + GATE_WIDTH / 2
    post = hex_color("#1b2a4e")
    for x in (x0, x1):
        frame.bevel_box((x, 0.7, 0), (0.12, 1.4, 0.14), post, 0.03)
    frame.box((GATE_CENTRE_X, 1.36, 0), (GATE_WIDTH + 0.12, 0.12, 0.14), post, top=hex_color("#ffc93c"))
    n = 10
    step = (GATE_WIDTH - 0.12) / n
    for k in range(n):
        x = x0 + 0.06 + step * (k + 0.5)
        shutter.box((x, 0.6, 0), (step + 0.001, 1.2, 0.06), hex_color("#ff5a4e" if k % 2 == 0 else WHITE))
    shutter.box((GATE_CENTRE_X, 1.1, 0.035), (0.5, 0.12, 0.01), hex_color("#1b2a4e"))
    return frame, shutter


def drop_off_area():
    g = Geometry()
    g.cylinder((0, 0.0, 0), 0.42, 0.02, hex_color("#4cd964"), segments=12, top=hex_color("#b9ffcb"))
    g.cylinder((0, 0.0, 0), 0.3, 0.025, hex_color("#ffc93c"), segments=12)
    g.box((0.3, 0.35, 0), (0.03, 0.7, 0.03), hex_color("#6b6b73"))
    g.face([(0.3, 0.68, 0), (0.3, 0.5, 0), (0.52, 0.59, 0)], hex_color("#ff5a4e"), (0, 0, 1), ground_shade=False)
    g.face([(0.3, 0.5, 0), (0.3, 0.68, 0), (0.52, 0.59, 0)], hex_color("#ff5a4e"), (0, 0, -1), ground_shade=False)
    return g


def glow_star():
    """A flat burst, upright and facing +z; it spins about its own z axis."""
    g = Geometry()
    n = 8
    for side in (1, -1):
        for k in range(n):
            a0 = 2 * math.pi * k / n
            a1 = 2 * math.pi * (k + 0.5) / n
            a2 = 2 * math.pi * (k + 1) / n
            pts = [(0, 0, side * 0.005), (math.sin(a0) * 0.07, math.cos(a0) * 0.07, side * 0.005),
                   (math.sin(a1) * 0.16, math.cos(a1) * 0.16, side * 0.005),
                   (math.sin(a2) * 0.07, math.cos(a2) * 0.07, side * 0.005)]
            g.face(pts[:3], hex_color("#ffd27a"), (0, 0, side), ground_shade=False)
            g.face([pts[0], pts[2], pts[3]], hex_color("#ff9f1c"), (0, 0, side), ground_shade=False)
    return g


BAG_SIZE = 0.65  # the handbag's measures below are in this unit


def money_bag():
    """A small handbag with a clasp: about half her torso across, held by the handle on its top."""
    k = BAG_SIZE
    g = Geometry()
    red, handle, gold = hex_color("#c0392b"), hex_color("#5a1e12"), hex_color("#ffd23f")
    g.bevel_box((0, 0.08 * k, 0), (0.15 * k, 0.1 * k, 0.055 * k), red, 0.015 * k)
    g.box((0, 0.125 * k, 0), (0.154 * k, 0.012 * k, 0.058 * k), handle)
    # The handle: two posts and a bar over them.
    for x in (-0.045, 0.045):
        g.box((x * k, 0.15 * k, 0), (0.012 * k, 0.04 * k, 0.012 * k), handle)
    g.box((0, 0.17 * k, 0), (0.102 * k, 0.012 * k, 0.012 * k), handle)
    g.box((0, 0.105 * k, 0.03 * k), (0.03 * k, 0.024 * k, 0.006 * k), gold)
    return g


SUITCASE_SIZE = 0.45  # of the first cut, which was wider than the body of the hero who carries it


def suitcase():
    k = SUITCASE_SIZE
    g = Geometry()
    g.bevel_box((0, 0.12 * k, 0), (0.26 * k, 0.2 * k, 0.08 * k), hex_color("#8b4513"), 0.02 * k)
    g.box((0, 0.12 * k, 0), (0.264 * k, 0.03 * k, 0.084 * k), hex_color("#ffd23f"))
    g.box((0, 0.25 * k, 0), (0.1 * k, 0.03 * k, 0.02 * k), hex_color("#3e2109"))
    return g


def bake(write, behaviours):
    Props(write, behaviours).bake()
