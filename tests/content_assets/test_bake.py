"""Checks of the baker: the city's layout against the street table the game's code is written for, the
model writer's frame and winding, and that bakes repeat byte for byte."""

import json
import math
import os
import struct
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "bake"))

from rookbake import audio, characters, city_check, city_graph, city_models, clearance, glb, map_route, moves, people, props, rig, statics, ui3d  # noqa: E402
from rookbake.kit import Geometry  # noqa: E402

# Each street's two junctions, as the street code names them: (first, second).
JUNCTIONS_OF_STREET = {
    0: ("Joint_00_06_07_22", "Joint_00_01_07"), 1: ("Joint_00_01_07", "Joint_01_03_20"),
    2: ("Joint_02_13_15_29", "Joint_02_03_14_29"), 3: ("Joint_02_03_14_29", "Joint_01_03_20"),
    4: ("Joint_04_17_19", "Joint_04_09_21_27"), 5: ("Joint_05_08_21_26", "Joint_05_18_20"),
    6: ("Joint_06_16_24", "Joint_00_06_07_22"), 7: ("Joint_00_01_07", "Joint_00_06_07_22"),
    8: ("Joint_05_08_21_26", "Joint_08_09_23_25"), 9: ("Joint_04_09_21_27", "Joint_08_09_23_25"),
    10: ("Joint_10_11_17", "Joint_10_11_12"), 11: ("Joint_10_11_12", "Joint_10_11_17"),
    12: ("Joint_12_18_24", "Joint_10_11_12"), 13: ("Joint_13_14_22", "Joint_02_13_15_29"),
    14: ("Joint_02_03_14_29", "Joint_13_14_22"), 15: ("Joint_15_16_19", "Joint_02_13_15_29"),
    16: ("Joint_15_16_19", "Joint_06_16_24"), 17: ("Joint_04_17_19", "Joint_10_11_17"),
    18: ("Joint_05_18_20", "Joint_12_18_24"), 19: ("Joint_04_17_19", "Joint_15_16_19"),
    20: ("Joint_01_03_20", "Joint_05_18_20"), 21: ("Joint_05_08_21_26", "Joint_04_09_21_27"),
    22: ("Joint_00_06_07_22", "Joint_13_14_22"), 23: ("Joint_08_09_23_25", "Joint_10_11_12"),
    24: ("Joint_06_16_24", "Joint_12_18_24"), 25: ("Joint_08_09_23_25", "Joint_25_26_27"),
    26: ("Joint_05_08_21_26", "Joint_25_26_27"), 27: ("Joint_04_09_21_27", "Joint_25_26_27"),
    29: ("Joint_02_13_15_29", "Joint_02_03_14_29"),
}


def load_city():
    with open(os.path.join(ROOT, "assets", "Terrian", "city.table"), encoding="utf-8") as f:
        return city_graph.build(f.read())


def read_glb(data):
    magic, version, total = struct.unpack_from("<III", data, 0)
    assert magic == 0x46546C67 and version == 2 and total == len(data)
    jlen, _ = struct.unpack_from("<II", data, 12)
    doc = json.loads(data[20:20 + jlen])
    blen, _ = struct.unpack_from("<II", data, 20 + jlen)
    binary = data[28 + jlen:28 + jlen + blen]

    def accessor(i):
        a = doc["accessors"][i]
        v = doc["bufferViews"][a["bufferView"]]
        width = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4}[a["type"]]
        fmt = {5126: "f", 5123: "H", 5125: "I"}[a["componentType"]]
        vals = struct.unpack_from(f"<{a['count'] * width}{fmt}", binary, v["byteOffset"])
        return [vals[k:k + width] for k in range(0, len(vals), width)] if width > 1 else list(vals)

    return doc, accessor


def _segment_meets(a, b, geo):
    """Whether the segment from a to b passes through a triangle of geo."""
    d = [b[i] - a[i] for i in range(3)]
    for k in range(0, len(geo.indices), 3):
        p0, p1, p2 = (geo.positions[v] for v in geo.indices[k:k + 3])
        e1 = [p1[i] - p0[i] for i in range(3)]
        e2 = [p2[i] - p0[i] for i in range(3)]
        h = (d[1] * e2[2] - d[2] * e2[1], d[2] * e2[0] - d[0] * e2[2], d[0] * e2[1] - d[1] * e2[0])
        det = sum(e1[i] * h[i] for i in range(3))
        if abs(det) < 1e-12:
            continue
        s = [a[i] - p0[i] for i in range(3)]
        u = sum(s[i] * h[i] for i in range(3)) / det
        if u < 0 or u > 1:
            continue
        q = (s[1] * e1[2] - s[2] * e1[1], s[2] * e1[0] - s[0] * e1[2], s[0] * e1[1] - s[1] * e1[0])
        v = sum(d[i] * q[i] for i in range(3)) / det
        if v < 0 or u + v > 1:
            continue
        t = sum(e2[i] * q[i] for i in range(3)) / det
        if 0 < t < 1:
            return True
    return False


def _standing_foot_sweep(clip, period, samples=300, on_the_ground=0.01):
    """How fast, in world units a second, the slower foot moves back over the longest stretch it spends
    within on_the_ground of the cycle's lowest ankle height: what the runner's pace must match."""
    poses = [rig.world_pose(moves.sample(clip.keys, k / samples)) for k in range(samples)]
    ground = min(min(p["foot.L"][0][1], p["foot.R"][0][1]) for p in poses)
    speeds = []
    for foot in ("foot.L", "foot.R"):
        down = [p[foot][0][1] < ground + on_the_ground for p in poses]
        first, last = 0, 0
        for i in range(samples):
            if down[i] and not down[i - 1]:
                j = i
                while down[(j + 1) % samples] and j - i < samples:
                    j += 1
                if j - i > last - first:
                    first, last = i, j
        back = poses[first][foot][0][2] - poses[last % samples][foot][0][2]
        speeds.append(back / ((last - first) * period / samples) if last > first else 0.0)
    return min(speeds)


class CityLayout(unittest.TestCase):
    def setUp(self):
        self.city = load_city()

    def test_the_city_has_no_layout_problems(self):
        self.assertEqual(city_check.problems(self.city), [])

    def test_each_street_runs_from_its_second_junction_except_street_eight(self):
        for index, (first, second) in JUNCTIONS_OF_STREET.items():
            s = self.city.streets[index]
            start, end = (first, second) if index == 8 else (second, first)
            self.assertEqual((s.first, s.last), (start, end), f"street {index}")
            j0 = self.city.junctions[start]
            self.assertLess(city_graph.dist(s.points[0], j0.centre), 2.0, f"street {index}")

    def test_paths_are_named_with_five_fields_and_waypoints_about_one_apart(self):
        for i, s in self.city.streets.items():
            fields = s.name.split("_")
            self.assertEqual(len(fields), 5)
            self.assertEqual(int(fields[1]), i)
            self.assertEqual(float(fields[2]), 2.0)
            gaps = [city_graph.dist(a, b) for a, b in zip(s.points, s.points[1:])]
            self.assertTrue(all(0.8 < d < 1.2 for d in gaps), f"street {i}: {min(gaps)}..{max(gaps)}")

    def test_street_25_starts_where_the_robbery_is_staged(self):
        s = self.city.streets[25]
        self.assertAlmostEqual(s.points[0][0], 0.72, delta=0.05)
        self.assertAlmostEqual(s.points[0][1], -69.6, delta=0.1)
        self.assertAlmostEqual(s.points[1][1], -68.7, delta=0.2)
        self.assertGreater(s.length(), 32)
        self.assertTrue(all(abs(p[0] - 0.72) < 0.05 for p in s.points), "street 25 runs straight along +z")

    def test_the_intro_path_ends_at_the_first_camera_point(self):
        p = self.city.streets[28].points
        self.assertAlmostEqual(p[-1][0], 0.475, places=3)
        self.assertAlmostEqual(p[-1][1], -70.146, places=3)
        self.assertAlmostEqual(self.city.streets[28].length(), 10, delta=0.5)

    def test_the_tutorial_route_and_level_thirteen_run_straight_on(self):
        route = [(25, False), (23, True), (10, False), (17, False)]
        for (a, rev), (b, _) in zip(route, route[1:]):
            self.assertEqual(city_check.neighbour(self.city, a, rev, 0)[0], b)
        self.assertEqual(city_check.neighbour(self.city, 22, False, 0)[0], 7)
        self.assertEqual(city_check.neighbour(self.city, 7, False, 0)[0], 0)
        self.assertEqual(city_check.neighbour(self.city, 29, False, 0)[0], 13)

    def test_vehicles_have_streets_to_stand_on_and_those_really_run_straight(self):
        straight = [i for i, s in self.city.streets.items() if s.shape == "Straight" and i != city_graph.INTRO_PATH]
        self.assertGreaterEqual(len(straight), 4)
        for i in straight:
            p = self.city.streets[i].points
            d = city_graph.unit(city_graph.sub(p[-1], p[0]))
            off = max(abs((q[0] - p[0][0]) * d[1] - (q[1] - p[0][1]) * d[0]) for q in p)
            self.assertLess(off, 0.05, f"street {i} is marked straight but bends {off:.2f} off its chord")

    def test_a_streets_road_is_one_closed_surface_across_its_chunks(self):
        # An edge of the road's top that only one triangle has is the road's side or a street end; one
        # across the road anywhere else is a crack where the ground shows through.
        for i in sorted(self.city.streets):
            pts = self.city.streets[i].points
            edges = {}
            for geo in city_models.street_chunks(self.city, i):
                key = [tuple(round(c, 6) for c in p) for p in geo.positions]
                for k in range(0, len(geo.indices), 3):
                    tri = geo.indices[k:k + 3]
                    if any(geo.positions[v][1] != city_graph.ROAD_HEIGHT for v in tri):
                        continue
                    for a, b in ((tri[0], tri[1]), (tri[1], tri[2]), (tri[2], tri[0])):
                        e = frozenset((key[a], key[b]))
                        edges[e] = edges.get(e, 0) + 1
            for e in (e for e, n in edges.items() if n == 1):
                a, b = tuple(e) if len(e) == 2 else (next(iter(e)),) * 2
                mid = ((a[0] + b[0]) / 2, (a[2] + b[2]) / 2)
                across = min(city_graph.dist(mid, q) for q in pts) < 0.05
                at_end = min(city_graph.dist(mid, pts[0]), city_graph.dist(mid, pts[-1])) < 0.05
                if across and not at_end:
                    self.fail(f"street {i}: the road parts near ({mid[0]:.2f}, {mid[1]:.2f})")

    def test_nothing_in_the_street_and_junction_models_stands_in_a_runners_way(self):
        self.assertEqual(clearance.problems(self.city), [])

    def test_the_map_camera_sees_each_level_it_opens_on_past_the_junctions(self):
        # The map camera comes to rest one unit above the path two points before the level it opens on, and
        # the level's sign stands beside the path, 0.4 to alternate sides of the way from the sign before.
        pts = map_route.points(self.city)
        rise = city_graph.ROAD_HEIGHT + map_route.PATH_RISE
        signs, prev = [], pts[0]
        for k in range(map_route.SEGMENTS):
            p = pts[k + 1]
            d = city_graph.unit(city_graph.sub(p, prev))
            side = 0.4 if k % 2 == 0 else -0.4
            prev = (p[0] + d[1] * side, p[1] - d[0] * side)
            signs.append(prev)
        near = lambda a, q: city_graph.dist(a, q) < 8
        junctions = {name: city_models.junction_model(self.city, name) for name in self.city.junctions}
        for level in range(3, map_route.SEGMENTS):
            cam, sign = pts[level - 2], signs[level - 1]
            eye = (cam[0], rise + 1.0, cam[1])
            # The sign's middle and both edges.
            d = city_graph.unit(city_graph.sub(sign, cam))
            for u in (0.0, -ui3d.BUTTON_RADIUS * 0.8, ui3d.BUTTON_RADIUS * 0.8):
                aim = (sign[0] + d[1] * u, rise + 0.02 + ui3d.SIGN_CENTRE, sign[1] - d[0] * u)
                for name, geo in junctions.items():
                    if near(self.city.junctions[name].centre, cam):
                        self.assertFalse(_segment_meets(eye, aim, geo), f"level {level}: {name} hides its sign")

    def test_the_market_buntings_cord_is_held_up_at_both_ends(self):
        # On a street that bends, with nothing near the cord's ends but the bunting itself: each end of the cord
        # must have something under it that reaches from the ground up to it.
        bend = [(math.sin(a) * 6.0, math.cos(a) * 6.0) for a in (k * 0.15 for k in range(12))]
        geo = Geometry()
        city_models.bunting(geo, bend, 4.0, ["#e63946"])
        cord_y = max(p[1] for p in geo.positions)
        top = [p for p in geo.positions if p[1] > cord_y - 0.02]
        flat = lambda p, q: city_graph.dist((p[0], p[2]), (q[0], q[2]))
        ends = max(((p, q) for p in top for q in top), key=lambda pq: flat(*pq))
        for end in ends:
            under = [p for p in geo.positions if flat(p, end) < 0.06]
            self.assertLess(min(p[1] for p in under), city_models.KERB_TOP + 0.01, f"nothing holds up {end}")

    def test_the_market_bunting_hangs_well_above_every_camera_that_passes_under_it(self):
        # A camera that passes just under the flags sees nothing else: the strings filled the top of the map
        # view. The eyes over the road: the map camera one unit over its path, the run camera 0.765 over the
        # hero's feet, the robbery scene and home look at most 0.8 over the ground.
        eyes = {"map": city_graph.ROAD_HEIGHT + map_route.PATH_RISE + 1.0, "run": city_graph.ROAD_HEIGHT + 0.765,
                "robbery and home": 0.8}
        margin = 0.5
        street = [(0.0, 2.0 * k) for k in range(6)]
        geo = Geometry()
        city_models.bunting(geo, street, 5.0, ["#e63946"])
        # Everything of it over the road and the pavement, where the cameras pass; its poles stand beyond.
        over = [p for p in geo.positions if abs(p[0]) < city_models.BUNTING_REACH - 0.05]
        self.assertTrue(over, "no flags over the street")
        lowest = min(p[1] for p in over)
        for camera, eye in eyes.items():
            self.assertGreater(lowest, eye + margin, f"the {camera} camera passes just under the bunting")

    def test_the_clearance_check_finds_what_stands_on_a_lane_or_hangs_over_a_turn(self):
        segments = clearance._Segments(clearance.runs(self.city))
        x, z = self.city.streets[25].points[10]
        cases = [
            # (what, where it stands, size, the runs it must be found in)
            ("a crate in the outer lane", (x + 0.4, 0.14, z), (0.2, 0.2, 0.2), {"street 25"}),
            ("a kerb stone beside the road", (x + 0.9, 0.06, z), (0.2, 0.04, 0.2), set()),
            ("a sign above the camera", (x, 1.6, z), (1.0, 0.2, 0.1), set()),
            ("a flat mark on the road", (x, 0.045, z), (0.3, 0.002, 0.3), set()),
        ]
        j = self.city.junctions["Joint_10_11_12"]
        cases.append(("a lamp in the crossing", (j.centre[0], 0.4, j.centre[1]), (0.05, 0.8, 0.05),
                      {"Joint_10_11_12 from 10 into 23", "Joint_10_11_12 from 23 into 10"}))
        for what, centre, size, runs in cases:
            found = set(clearance.intrusions(Geometry().box(centre, size, (1, 1, 1, 1)), segments))
            self.assertTrue(runs <= found if runs else not found, f"{what}: {sorted(found)}")


class ModelWriter(unittest.TestCase):
    def test_models_are_mirrored_into_gltf_and_wound_towards_their_normals(self):
        geo = Geometry().box((1.0, 0.5, 2.0), (1, 1, 1), (1, 0, 0, 1))
        gl = glb.Gltf()
        gl.node("Box", mesh=gl.mesh("Box", geo, gl.material("Red")))
        doc, acc = read_glb(gl.to_bytes())
        prim = doc["meshes"][0]["primitives"][0]
        pos = acc(prim["attributes"]["POSITION"])
        nrm = acc(prim["attributes"]["NORMAL"])
        idx = acc(prim["indices"])
        self.assertAlmostEqual(sum(p[0] for p in pos) / len(pos), -1.0, places=5)
        for k in range(0, len(idx), 3):
            a, b, c = (pos[i] for i in idx[k:k + 3])
            e1 = [b[i] - a[i] for i in range(3)]
            e2 = [c[i] - a[i] for i in range(3)]
            cr = (e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0])
            n = nrm[idx[k]]
            self.assertGreater(sum(cr[i] * n[i] for i in range(3)), 0)

    def test_skins_and_clips_are_written_in_gltf_frame(self):
        gl = glb.Gltf()
        root = gl.node("Hips", position=(0.5, 1.0, 0.0))
        knee = gl.node("Knee", parent=root, position=(0.0, -0.5, 0.0))
        identity = [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1]
        skin = gl.skin([root, knee], [identity, identity], skeleton=root)
        geo = Geometry().box((0, 0.5, 0), (0.2, 1, 0.2), (1, 1, 1, 1))
        n = len(geo.positions)
        gl.node("Body", mesh=gl.mesh("Body", geo, gl.material("Skin"), joints=[(0, 1, 0, 0)] * n,
                                     weights=[(0.5, 0.5, 0, 0)] * n), skin=skin)
        gl.animation("Run", [(root, "translation", [0, 0.5], [(0.5, 1.0, 0.0), (0.5, 1.1, 0.2)]),
                             (knee, "rotation", [0, 0.5], [glb.quat_y(0), glb.quat_y(90)])])
        doc, acc = read_glb(gl.to_bytes())
        self.assertEqual(doc["nodes"][root]["translation"], [-0.5, 1.0, 0.0])
        self.assertEqual(doc["skins"][0]["joints"], [root, knee])
        anim = doc["animations"][0]
        self.assertEqual(anim["name"], "Run")
        moved = acc(anim["samplers"][0]["output"])
        self.assertAlmostEqual(moved[1][0], -0.5, places=5)
        turned = acc(anim["samplers"][1]["output"])[1]
        # A turn about y changes sense in the mirrored frame: the y component flips.
        self.assertAlmostEqual(turned[1], -math.sin(math.radians(45)), places=5)
        self.assertEqual(acc(anim["samplers"][0]["input"]), [0.0, 0.5])

    def test_sounds_encode_to_the_same_bytes_twice_and_stay_under_the_peak(self):
        samples = audio.tone(660, 0.2) + audio.tone(880, 0.2)
        wav = audio.wav_bytes([s * 2 for s in samples])
        peak = max(abs(v) for v in struct.unpack_from(f"<{(len(wav) - 44) // 2}h", wav, 44)) / 32767
        self.assertLess(peak, 10 ** (-1 / 20))
        first = audio.encode_ogg(wav)
        self.assertEqual(first[:4], b"OggS")
        self.assertEqual(first, audio.encode_ogg(wav))

    def test_a_houses_gables_are_its_walls_not_blades_of_roof_over_the_street(self):
        # Seen from the run camera, close under it, a roof-coloured gable standing out over the pavement is a
        # dark wedge cutting into the sky. Upright faces above the walls carry the wall's colour and stand in
        # the walls' planes; only the slopes are roof.
        import random
        roofs = {city_models.hex_color(c) for c in city_models.ROOF_COLOURS}
        seen_gables = 0
        for seed in range(40):
            geo = Geometry()
            city_models.house(geo, random.Random(seed), (0.0, 0.0), (0.0, 1.0), 1, 1.8)
            walls = geo.positions[:20]  # the house's box comes first: four sides and its top
            wall_colour = geo.colors[16]  # the top, which the ground's shade does not reach
            wall_top = max(p[1] for p in walls)
            front, back = min(abs(p[0]) for p in walls), max(abs(p[0]) for p in walls)
            gables = 0
            for i in range(0, len(geo.indices), 3):
                tri = [geo.indices[i + k] for k in range(3)]
                ys = [geo.positions[t][1] for t in tri]
                # Upright, on the walls and rising well above them (a flat roof's low rim does not).
                if abs(geo.normals[tri[0]][1]) > 0.1 or min(ys) < wall_top - 1e-6 or max(ys) < wall_top + 0.2:
                    continue
                gables += 1
                self.assertNotIn(geo.colors[tri[0]], roofs, f"seed {seed}: an upright face of roof")
                self.assertEqual(geo.colors[tri[0]], wall_colour, f"seed {seed}")
                for t in tri:
                    self.assertTrue(front - 1e-6 <= abs(geo.positions[t][0]) <= back + 1e-6,
                                    f"seed {seed}: a gable stands out of the walls' planes")
            seen_gables = seen_gables + 1 if gables else seen_gables
        self.assertGreater(seen_gables, 10)  # most houses have a pitched roof

    def test_a_street_model_bakes_to_the_same_bytes_twice(self):
        city = load_city()

        def bake():
            gl = glb.Gltf()
            m = gl.material("Painted")
            for k, geo in enumerate(city_models.street_chunks(city, 25)):
                gl.node(f"c{k}", mesh=gl.mesh(f"c{k}", geo, m))
            return gl.to_bytes()

        self.assertEqual(bake(), bake())


# Every template the game loads by path, from its street content, map and start-up.
TEMPLATES = (
    ["Objects/" + n for n in (
        "3_laneBlock_O", "3_laneBlock_R", "1_LaneJump_R", "1_LaneJump_O", "3_laneSlide_R", "3_laneSlide_O",
        "3_laneSlide1_R", "3_laneSlide1_O", "1_LaneSlide_R", "1_LaneSlide_O", "2_LaneSlide", "1_LaneBlock_Barrel_B",
        "1_LaneBlock_Barrel_R", "1_LaneBlock_R", "1_LaneBlock_O", "Car_Cop", "Car_FoodVan", "Car_Taxi", "Car_IceVan",
        "Kick_FootBall-white", "Kick_basketBall", "Kick_Rugby-blue", "Kick_Rugby-brown", "Throw_Bottle",
        "Throw_BottleCrackAnim", "col_Dimond", "col_Carcanet", "col_Torc", "col_Necklaces", "col_Chain",
        "col_Cooler", "col_Ring", "col_Hat", "Bag", "suitcase", "EndWall", "BB_Destination", "Glow_Spin",
        "spl_MagnetYellow", "spl_MedPlus", "spl_MedKit", "coin", "coinModified", "spl_Bomb", "spl_Trap",
        "spl_Auto", "spl_SpdInc", "spl_SpdDec", "Dimond", "WhiteSmoke", "Map/map_level_btn", "Num/Star")]
    + ["Objects/Letters/" + chr(65 + i) for i in range(26)] + ["Objects/Num/" + str(d) for d in range(10)])
MATERIALS = ["Objects/Materials/kick_FireTrail"] + ["Objects/Map/" + n for n in (
    "base_mbtn", "base_current_mbtn", "base_mbtn_Glow", "locked_mbtn", "locked_base_mbtn", "collection_mbtn",
    "bringback_mbtn", "lexhunt_mbtn", "chase_mbtn", "ball_mbtn", "challenge_bottle_mbtn",
    "challenge_jumpingslide_mbtn", "default_mbtn")]
TEXTURES = ["Objects/Materials/Texture/" + n for n in ("Coin", "Coin_2x", "Coin_3x", "Coin2X_Multiplier",
                                                      "Coin3X_Multiplier")]
CLEANED_UP_TAGS = {"KickObj", "ThrowObj", "Finish"}


def _states(controller, layer=0):
    return controller["layers"][layer]["states"]


def _events(state):
    return [e["int"] for e in state.get("events", [])]


def _leaving(controller, state, layer=0):
    return [t for t in controller["layers"][layer]["transitions"] if t["from"] in (state, "*")]


class WheelFace(unittest.TestCase):
    """Each segment's amount and prize badge lie inside that segment, clear of the lines to its neighbours, of
    the rim and the hub and of each other, however the game turns them as the wheel spins (an amount along the
    radius turns half round, an upright one and a badge stay level as the wheel turns under them); and the
    amounts are big enough to read on the smallest screen."""

    MARGIN = 0.01  # wheel units from a segment's line
    RIM = 0.97  # inside the beads round the rim
    HUB = 0.14
    FLOOR = 9  # design units of type at 320 x 480

    @staticmethod
    def _turned(points, where, turn):
        a = math.radians(turn)
        c, s = math.cos(a), math.sin(a)
        return [(where[0] + x * c + y * s, where[1] - x * s + y * c) for x, y in points]

    def test_every_amount_and_badge_stays_inside_its_own_segment_and_apart_at_every_turn(self):
        _, marks = ui3d.wheel_geometry()
        per_segment = {}
        for name, geo, where, turn in marks:
            per_segment.setdefault(int(name.split("_")[1]), []).append((name, geo, where, turn))
        self.assertEqual(sorted(per_segment), list(range(len(ui3d.WHEEL_SEGMENTS))))
        design_units = ui3d.DISC_RADIUS / ui3d.RIM_OUTSIDE
        for i, (_, prize, amount) in enumerate(ui3d.WHEEL_SEGMENTS):
            a0, a1 = ui3d._segment_span(i)
            with self.subTest(segment=i, amount=amount, prize=prize):
                kinds = sorted(n.split("_")[0] for n, *_ in per_segment[i])
                self.assertIn(kinds, (["Amount", "Prize"], ["Prize", "Upright"]))
                shapes = {}
                for name, geo, where, turn in per_segment[i]:
                    (x0, y0, _), (x1, y1, _) = geo.bounds()
                    if name.startswith("Prize"):  # a round badge: the disc its picture holds
                        r = min(x1 - x0, y1 - y0) / 2
                        outline = [(r * math.sin(k * math.pi / 18), r * math.cos(k * math.pi / 18)) for k in range(36)]
                    else:
                        self.assertGreaterEqual((y1 - y0) * design_units, self.FLOOR, f"{name} is too small to read")
                        corners = [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]
                        outline = [(corners[k][0] + (corners[(k + 1) % 4][0] - corners[k][0]) * t / 8,
                                    corners[k][1] + (corners[(k + 1) % 4][1] - corners[k][1]) * t / 8)
                                   for k in range(4) for t in range(8)]
                    upright = name.startswith(("Prize", "Upright"))
                    turns = [turn + t for t in range(0, 360, 5)] if upright else [turn, turn + 180]
                    shapes[name.split("_")[0]] = [self._turned(outline, where, t) for t in turns]
                    for t, points in zip(turns, shapes[name.split("_")[0]]):
                        for x, y in points:
                            r, at = math.hypot(x, y), math.degrees(math.atan2(x, y))
                            at = (a0 + a1) / 2 + (at - (a0 + a1) / 2 + 180) % 360 - 180
                            self.assertTrue(self.HUB <= r <= self.RIM, f"{name} at turn {t}: radius {r:.3f}")
                            self.assertGreaterEqual(min(r * math.sin(math.radians(at - a0)),
                                                        r * math.sin(math.radians(a1 - at))),
                                                    self.MARGIN, f"{name} at turn {t} meets its segment's line")
                # The amount and the badge never overlap: every pair of their turns, as the wheel may stop.
                amount_shapes = shapes.get("Amount") or shapes["Upright"]
                for a in amount_shapes:
                    for b in shapes["Prize"]:
                        self.assertFalse(_polygons_meet(a, b), f"segment {i}: the amount runs into its badge")


def _polygons_meet(a, b):
    """Whether two convex outlines overlap, by the separating axis test over their edges."""
    for poly in (a, b):
        for k in range(len(poly)):
            (x0, y0), (x1, y1) = poly[k], poly[(k + 1) % len(poly)]
            nx, ny = y1 - y0, x0 - x1
            if nx == 0 and ny == 0:
                continue
            pa = [nx * x + ny * y for x, y in a]
            pb = [nx * x + ny * y for x, y in b]
            if max(pa) < min(pb) or max(pb) < min(pa):
                return False
    return True


class Digits(unittest.TestCase):
    def test_each_digit_is_one_piece_of_blocks_joined_along_their_sides(self):
        # Blocks that meet only at a corner show the drop shadow between them: the number reads broken.
        for d in "0123456789":
            rows = props.FONT[d]
            cells = {(r, c) for r, row in enumerate(rows) for c, px in enumerate(row) if px == "#"}
            for r, c in cells:
                for dr, dc in ((1, 1), (1, -1)):
                    if (r + dr, c + dc) in cells:
                        self.assertTrue((r + dr, c) in cells or (r, c + dc) in cells,
                                        f"{d}: blocks {(r, c)} and {(r + dr, c + dc)} touch only at a corner")
            seen, pending = set(), [min(cells)]
            while pending:
                r, c = pending.pop()
                if (r, c) in seen or (r, c) not in cells:
                    continue
                seen.add((r, c))
                pending += [(r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)]
            self.assertEqual(seen, cells, f"{d} falls apart")


class People(unittest.TestCase):
    def test_every_person_keeps_within_the_triangle_range_and_the_low_copy_is_lighter(self):
        for look in people.HEROES + [people.GIRL] + people.ROBBERS:
            high, low = people.build(look, 1).triangle_count(), people.build(look, 0).triangle_count()
            self.assertTrue(800 <= low < high <= 1500, (look["name"], low, high))

    def test_people_and_their_clips_bake_to_the_same_bytes_twice(self):
        look = people.ROBBERS[0]
        self.assertEqual(characters.model_bytes(look, 0), characters.model_bytes(look, 0))
        clips = moves.all_clips()[:3]
        self.assertEqual(characters.clips_bytes(clips), characters.clips_bytes(clips))

    def test_the_rig_at_rest_puts_every_bone_where_its_table_says(self):
        pose = rig.world_pose({})
        for name, (_parent, head, _tip) in rig.BONES.items():
            for got, want in zip(pose[name][0], head):
                self.assertAlmostEqual(got, want, places=6, msg=name)
        # Each bone runs along its own +y towards its tip, so boxes along +y follow the limb.
        _p, head, tip = rig.BONES["thigh.R"]
        along = rig.qrot(pose["thigh.R"][1], (0, 1, 0))
        self.assertGreater(rig.dot(along, rig.norm(rig.sub(tip, head))), 0.999)

    def test_every_state_plays_a_clip_that_is_baked(self):
        names = {c.name for c in moves.all_clips()}
        for make in (characters.hero_controller, characters.robber_controller, characters.bystander_controller,
                     characters.heroine_controller, characters.menu_controller, characters.result_controller):
            c = make()
            for layer in c["layers"]:
                for state, body in layer["states"].items():
                    if "clip" in body:
                        self.assertIn(body["clip"].split("#")[1], names, (make.__name__, state))
                for t in layer["transitions"]:
                    for end in (t["from"], t["to"]):
                        self.assertTrue(end == "*" or end in layer["states"], (make.__name__, end))

    def test_each_clip_sends_the_events_the_game_waits_for(self):
        hero, robber, bystander = (characters.hero_controller(), characters.robber_controller(),
                                   characters.bystander_controller())
        cases = [
            (hero, "Jump", [2]), (hero, "Sliding", [2]), (hero, "Kick", [2]), (hero, "Leftkick", [2]),
            (hero, "Pick", [2]), (hero, "Throw", [3]), (hero, "RunToStop", [1]), (hero, "360SpinDeath", [1]),
            (hero, "FallBack", [1]), (hero, "GameOver", [1]), (hero, "Pit", [1]), (hero, "MissionSuccess", [1]),
            (hero, "looser", []), (hero, "LeftLaneShift", []), (hero, "RightLaneShift", []),
            (hero, "Running", [50, 50]), (hero, "Idle", []),
            (robber, "Grab", [24, 25]), (robber, "Jump", [2]), (robber, "Sliding", [2]), (robber, "Pick", [4]),
            (robber, "Attacked", [5]), (robber, "UTurn", [5]), (robber, "Fall", [1]), (robber, "FallThrow", [6]),
            (bystander, "Jump", [2]), (bystander, "Sliding", [2]), (bystander, "Throw", [3]),
        ]
        for controller, state, codes in cases:
            self.assertEqual(_events(_states(controller)[state]), codes, state)
        self.assertEqual(_events(_states(hero, 1)["GameOverHit"]), [5])
        # Stops send their event once and hold: they do not loop.
        for state in ("RunToStop", "360SpinDeath", "FallBack", "GameOver", "Pit", "MissionSuccess"):
            self.assertFalse(_states(hero)[state]["loop"], state)
        self.assertFalse(_states(bystander)["Throw"]["loop"])

    def test_clip_timing_the_game_relies_on(self):
        clips = {c.name: c for c in moves.all_clips()}
        at = {c.name: {code: t for t, code in c.events} for c in clips.values()}
        self.assertLess(at["MissionSuccess"][1], 0.95)  # still current in the frame after the event
        self.assertAlmostEqual(at["Throw"][3] * clips["Throw"].length, 0.25, delta=0.05)
        self.assertAlmostEqual(at["Bystander_Throw"][3] * clips["Bystander_Throw"].length, 1.0, delta=0.1)
        self.assertLessEqual(at["Robber_Fall"][1] * clips["Robber_Fall"].length, 1.5)
        self.assertAlmostEqual(clips["GameOverHit"].length, 0.5, delta=0.1)
        for kick in ("Kick", "Leftkick"):  # from 35 %, still current 2.45 units on at speed 2.5
            self.assertGreaterEqual(0.65 * clips[kick].length, 2.45 / 2.5)
        self.assertAlmostEqual(clips["Pick"].length, 0.9, delta=0.1)
        for tackle in ("Bystander_Kick", "Bystander_Punch", "Bystander_UpperKick", "Bystander_LegSweep"):
            c = clips[tackle]
            strike = max(c.keys, key=lambda k: abs(k[1].get("thigh.R", (0, 0, 0))[0]) +
                         abs(k[1].get("upper_arm.R", (0, 0, 0))[0]))[0]
            self.assertLessEqual(strike * c.length, 0.35, tackle)

    def test_the_jump_peaks_and_lands_and_the_slide_dips_where_the_feet_tracking_expects(self):
        def hip(clip, t):
            return moves.sample(clip.keys, t).get("lift", (0, 0, 0))[1]

        clips = {c.name: c for c in moves.all_clips()}
        ts = [k / 200 for k in range(201)]
        jump = [hip(clips["Jump"], t) for t in ts]
        self.assertAlmostEqual(ts[jump.index(max(jump))], 0.23, delta=0.02)
        self.assertLessEqual(hip(clips["Jump"], 0.46), 0)
        slide = [hip(clips["Sliding"], t) for t in ts]
        low = ts[slide.index(min(slide))]
        self.assertTrue(0.16 <= low <= 0.3, low)
        self.assertGreater(hip(clips["Sliding"], 0.53), min(slide) / 4)

    def test_a_lost_runs_slump_bows_the_head_no_further_than_shows_its_back_to_the_run_camera(self):
        # The run's camera stays behind the hero as he slumps at a lost run; a head hung further than this
        # turns its bare underside to the camera, which reads as a face with no eyes or mouth.
        rest = rig.world_pose({})["head"][1]

        def bow(pose):
            up = rig.qrot(rig.qmul(rig.world_pose(pose)["head"][1], rig.qconj(rest)), (0, 1, 0))
            return math.degrees(math.acos(max(-1.0, min(1.0, up[1]))))

        looser = next(c for c in moves.all_clips() if c.name == "looser")
        self.assertLessEqual(max(bow(moves.sample(looser.keys, k / 50)) for k in range(51)), 60)

    def test_robbers_and_bystanders_run_in_place(self):
        for clip in moves.all_clips():
            if clip.name.startswith(("Robber_", "Bystander_")):
                for _t, pose in clip.keys:
                    lift = pose.get("lift", (0, 0, 0))
                    self.assertEqual((lift[0], lift[2]), (0, 0), clip.name)

    def test_the_foot_a_robber_or_bystander_stands_on_sweeps_back_at_his_own_pace(self):
        # (clip, animator speed, world units a second): the robber keeps about the hero's chase pace at one
        # below the default animation speed; bystanders run at a fixed 1.75 at the animator's own speed.
        runs = [("Robber_Run", 1.0, 3.0), ("Bystander_Run", 1.0, 1.75)]
        clips = {c.name: c for c in moves.all_clips()}
        for name, speed, pace in runs:
            sweep = _standing_foot_sweep(clips[name], clips[name].length / speed)
            # Slower, the foot skates forward under him; much faster, it is dragged back along the ground.
            self.assertGreaterEqual(sweep, 0.8 * pace, name)
            self.assertLessEqual(sweep, 1.3 * pace, name)

    def test_stale_state_numbers_never_replay_a_held_stop(self):
        hero, robber = characters.hero_controller(), characters.robber_controller()

        def on(controller, state, value):
            return [t for t in _leaving(controller, state) if ["AnimState", "==", value] in t.get("conditions", [])]

        for value in (5, 7, 8, 31):
            self.assertEqual(on(hero, "Idle", value), [], value)
        for t in hero["layers"][0]["transitions"]:
            self.assertNotIn(["AnimState", "==", 7], t.get("conditions", []))
        for state in ("RunToStop", "360SpinDeath", "FallBack", "GameOver", "Pit", "MissionSuccess", "looser"):
            self.assertEqual(_leaving(hero, state), [], state)
        # A hit and a turn always reach their end event; only a catch breaks in.
        for state in ("Attacked", "UTurn"):
            self.assertEqual({t["to"] for t in _leaving(robber, state)}, {"Fall", "Lying", "FallThrow"})


def luminance(colour):
    """The relative luminance of "#RRGGBB[AA]", as contrast ratios use it."""
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(int(colour[i:i + 2], 16)) for i in (1, 3, 5))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def saturation(colour):
    channels = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    return (max(channels) - min(channels)) / max(max(channels), 1)


class BakedAssets(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        import subprocess
        import tempfile

        cls.tmp = tempfile.TemporaryDirectory()
        cls.out = cls.tmp.name
        subprocess.run([sys.executable, os.path.join(ROOT, "tools", "bake", "bake.py"), "--src",
                        os.path.join(ROOT, "assets"), "--out", cls.out, "--force"], check=True)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def path(self, rel):
        return os.path.join(self.out, rel)

    def load(self, rel):
        with open(self.path(rel), encoding="utf-8") as f:
            return json.load(f)

    def mesh_exists(self, ref):
        model, name = ref.split("#")
        with open(self.path(model + ".glb"), "rb") as f:
            doc, _ = read_glb(f.read())
        return name in [n["name"] for n in doc["nodes"]]

    def check_object(self, obj, where):
        self.assertNotIn(obj.get("tag"), CLEANED_UP_TAGS, where)
        for c in obj.get("components", []):
            if c["type"] == "MeshRenderer":
                self.assertTrue(self.mesh_exists(c["mesh"]), f"{where}: {c['mesh']}")
                for m in c["materials"]:
                    self.assertTrue(os.path.exists(self.path(m + ".mat.json")), f"{where}: {m}")
            if c["type"] == "ClipAnimation":
                self.assertTrue(os.path.exists(self.path(c["clips"] + ".anim.json")), where)
        if "model" in obj:
            self.assertTrue(os.path.exists(self.path(obj["model"] + ".glb")), f"{where}: {obj['model']}")
        for child in obj.get("children", []):
            self.check_object(child, where)

    def test_every_template_the_game_names_is_baked_with_its_meshes_and_materials(self):
        for t in TEMPLATES:
            self.assertTrue(os.path.exists(self.path(t + ".obj.json")), t)
            self.check_object(self.load(t + ".obj.json"), t)
        for m in MATERIALS:
            mat = self.load(m + ".mat.json")
            if "texture" in mat:
                self.assertTrue(os.path.exists(self.path(mat["texture"] + ".png")), m)
        for t in TEXTURES:
            self.assertTrue(os.path.exists(self.path(t + ".png")), t)

    def test_the_game_scene_holds_what_the_game_finds_in_it(self):
        index = self.load("Scenes/index.json")
        self.assertEqual(index, ["Scenes/boot", "Scenes/game"])
        scene = self.load("Scenes/game.scene.json")["objects"]
        for o in scene:
            self.check_object(o, "Scenes/game: " + o["name"])
        by_name = {o["name"]: o for o in scene}
        self.assertEqual(by_name["Main Camera"]["tag"], "MainCamera")
        self.assertEqual(by_name["Player"]["tag"], "Player")
        self.assertIn("Loading Camera", by_name)
        # Hiding the wheel's root hides the wheel and its screen with it.
        self.assertLessEqual({"Luckywheel_Cam", "Wheel"}, {c["name"] for c in by_name["Luckywheel"]["children"]})
        paths = by_name["Streets"]["children"]
        self.assertEqual([int(p["name"].split("_")[1]) for p in paths], list(range(30)))
        models = {c["name"] for c in by_name["Terrian"]["children"]}
        for index_, (first, second) in JUNCTIONS_OF_STREET.items():
            self.assertIn(f"street_{index_:02d}", models)
            self.assertIn(first, models)
            self.assertIn(second, models)
        self.assertNotIn("street_28", models)
        statics = {c["name"]: c for c in by_name["StaticObjects"]["children"]}
        for site in ("Brick29", "BrokenWall29"):
            self.assertEqual(statics[site]["tag"], "Obj")
            self.assertTrue(any(c["type"] == "BoxCollider" for c in statics[site]["components"]))
        for name in statics:
            if name.startswith("Pit") and not name.endswith("Cap"):
                self.assertIn(name + "Cap", statics)

    def test_pits_are_drawn_in_the_lane_where_the_hero_falls_in(self):
        # The game's fall test reads each pit's street, distance, lane offset and across-size from the game
        # data file; the hole and its lid must be drawn there, and no wider, or heroes run over a drawn hole.
        pits = []
        with open(os.path.join(ROOT, "assets", "Info", "objDetails.txt"), encoding="utf-8") as f:
            for line in f:
                cols = line.strip().split("~")
                if len(cols) > 11 and cols[0] == "0" and cols[1].isdigit() and 300 <= int(cols[1]) < 400:
                    pits.append((cols[3], float(cols[4]), int(cols[9]), float(cols[10]), float(cols[11])))
        self.assertEqual(len(pits), 20)
        self.assertTrue(any(offset != 0 for *_, offset in pits))
        city = load_city()
        scene = {o["name"]: o for o in self.load("Scenes/game.scene.json")["objects"]}
        placed = {c["name"]: c for c in scene["StaticObjects"]["children"]}
        (x0, _, _), (x1, _, _) = statics.hole().bounds()
        for name, across, street, dist, offset in pits:
            (px, pz), _ = statics.place(city, street, dist, offset)
            for part in (name, name + "Cap"):
                x, _, z = placed[part]["position"]
                self.assertAlmostEqual(math.hypot(x - px, z - pz), 0, delta=1e-3, msg=part)
            self.assertLessEqual(x1 - x0, across, name)

    def test_the_lives_counter_its_add_button_and_the_keys_stand_apart_on_home_and_on_the_map(self):
        wanted = ("LifeIcon", "LifeAdd", "KeyBg")
        for canvas in ("HomeScreenCanvas", "MapScreenCanvas"):
            rects = {}
            for node in self.load(f"CanvasPrefabs/{canvas}.canvas.json")["children"]:
                if node["name"] in wanted:
                    rect = node["components"][0]
                    (x, y), (w, h) = rect["pos"], rect["size"]
                    rects[node["name"]] = (x - w / 2, x + w / 2, y - h / 2, y + h / 2)
            self.assertEqual(sorted(rects), sorted(wanted), canvas)
            for i, a in enumerate(wanted):
                for b in wanted[i + 1:]:
                    (l1, r1, b1, t1), (l2, r2, b2, t2) = rects[a], rects[b]
                    apart = r1 <= l2 or r2 <= l1 or t1 <= b2 or t2 <= b1
                    self.assertTrue(apart, f"{canvas}: {a} overlaps {b}")

    def test_a_runs_pause_button_stands_clear_of_the_collection_counters_on_every_phone_shape(self):
        """The counters hang from a point that follows the screen's height, the pause button from the top left;
        on a canvas 320 units wide, from 2:3 (480 high) to 9:21 (747 high), nothing of theirs may overlap."""

        def rects(canvas, width, height):
            out = {}
            for node in self.load(f"CanvasPrefabs/{canvas}.canvas.json")["children"]:
                rect = node["components"][0]
                (ax, ay), (x, y), (w, h) = rect["anchorMin"], rect["pos"], rect["size"]
                cx, cy = ax * width + x, ay * height + y
                out[node["name"]] = (cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2)
            return out

        for height in (480, 560, 640, 747):
            (l1, r1, b1, t1) = rects("PauseButtonCanvas", 320, height)["PauseBtn"]
            for canvas in ("SingleCollectionCanvas", "DoubleCollectionCanvas", "TripleCollectionCanvas"):
                for name, (l2, r2, b2, t2) in rects(canvas, 320, height).items():
                    apart = r1 <= l2 or r2 <= l1 or t1 <= b2 or t2 <= b1
                    self.assertTrue(apart, f"{canvas}/{name} under the pause button at 320 x {height}")

    def test_every_button_on_every_screen_is_at_least_a_fingers_width_each_way(self):
        """Buttons, toggles and the currency pills that open the shop: 28 design units or more across and up."""
        least = 28
        small = []

        def walk(node, path):
            comps = node.get("components", [])
            rect = next((c for c in comps if c["type"] == "RectTransform"), None)
            pressed = any(c["type"] in ("Button", "Toggle") for c in comps)
            if pressed and rect and rect["anchorMin"] == rect["anchorMax"] and min(rect["size"]) < least:
                small.append(f"{path} {rect['size']}")
            for child in node.get("children", []):
                walk(child, f"{path}/{child['name']}")

        folder = self.path("CanvasPrefabs")
        for name in sorted(os.listdir(folder)):
            if name.endswith(".canvas.json"):
                walk(self.load(f"CanvasPrefabs/{name}"), name.split(".")[0])
        wheel = [c for c in self.load("Scenes/game.scene.json")["objects"] if c["name"] == "Luckywheel"]
        self.assertTrue(wheel, "the wheel's scene object")
        walk(wheel[0], "Luckywheel")
        self.assertEqual(small, [])

    def test_a_result_screens_tab_names_are_drawn_once_whichever_tab_is_marked(self):
        # The strip's own labels always show; a tab's highlight goes over them, so it must hide them whole and
        # name each tab exactly where the strip does, or the two names show side by side.
        for canvas, tabs in (("ChaseEndCanvas", 3), ("MissionEndCanvas", 2)):
            kids = {n["name"]: n for n in self.load(f"CanvasPrefabs/{canvas}.canvas.json")["children"]}
            board = kids["Board"]["components"][0]
            (bx, by), (bw, bh) = board["pos"], board["size"]
            strip_labels = [bx - bw / 2 + bw / tabs * (i + 0.5) for i in range(tabs)]
            highlights = [n for name, n in kids.items() if name.startswith("LB_")]
            self.assertEqual(len(highlights), tabs, canvas)
            for h in highlights:
                rect = h["components"][0]
                self.assertEqual((rect["pos"], rect["size"]), ([bx, by], [bw, bh]), h["name"])
                self.assertTrue(any(c["type"] == "Image" for c in h["components"]), f"{h['name']} covers nothing")
                texts = [c for c in h["children"] if any(k["type"] == "Text" for k in c["components"])]
                xs = [round(bx + t["components"][0]["pos"][0], 2) for t in texts]
                self.assertEqual(xs, [round(x, 2) for x in strip_labels], h["name"])
            # What shows of the panel hangs below the strip, never on it.
            for name, n in kids.items():
                if name.startswith(("List", "DotList")) or name in ("Loading", "Connection"):
                    (x, y), (w, hgt) = n["components"][0]["pos"], n["components"][0]["size"]
                    self.assertLessEqual(y + hgt / 2, by - bh / 2, f"{canvas}: {name} is on the tab strip")
                if name.startswith(("List", "DotList")):
                    picture = next(c for c in n["children"] if "Image" in c["name"])
                    image = next(c for c in picture["components"] if c["type"] == "Image")
                    self.assertIn("sprite", image, f"{canvas}: {name} shows a bare white square")
        # Next is hidden by switching its image off: nothing of it may stand on its own.
        nxt = next(n for n in self.load("CanvasPrefabs/MissionEndCanvas.canvas.json")["children"]
                   if n["name"] == "NextMsn")
        self.assertEqual(nxt.get("children", []), [])
        # Next stands level with Retry's slot: Retry and Next, or Home and Retry in Next's place, read as one row.
        retry = next(n for n in self.load("CanvasPrefabs/MissionEndCanvas.canvas.json")["children"]
                     if n["name"] == "Retry")
        self.assertAlmostEqual(nxt["components"][0]["anchorMin"][1], retry["components"][0]["anchorMin"][1], 4)

    def test_a_result_boards_note_lies_on_its_card_where_the_rows_cover_it_and_the_loading_note_takes_its_place(self):
        # The board's card runs from the strip's middle to below the screen's middle (a tall screen shows no bare
        # band); its "no scores" note must vanish under the second and third rows when they show. The loading
        # and connection notes, which the screen shows instead of it while the rows do not show, stand in its
        # place on the card.
        for canvas in ("ChaseEndCanvas", "MissionEndCanvas"):
            kids = {n["name"]: n for n in self.load(f"CanvasPrefabs/{canvas}.canvas.json")["children"]}
            strip = kids["Board"]["components"][0]
            card = kids["BoardCard"]
            r = card["components"][0]
            self.assertEqual((r["anchorMin"], r["anchorMax"], r["pivot"]), ([0.5, 0.5], [0.5, 1], [0.5, 1]), canvas)
            self.assertEqual(r["pos"], strip["pos"], f"{canvas}: the card hangs from the strip's middle")
            note = next(c for c in card["children"] if c["name"] == "NoScores")["components"][0]
            note_top = r["pos"][1] + note["pos"][1] + note["size"][1] / 2  # below the screen's top
            note_bottom = note_top - note["size"][1]

            def span(name):
                (_, y), (_, h) = kids[name]["components"][0]["pos"], kids[name]["components"][0]["size"]
                return y + h / 2, y - h / 2

            covered = sorted(span("List2") + span("List3"))
            self.assertLessEqual(covered[-1] - covered[0], 2 * 22, canvas)  # the two rows touch
            self.assertGreaterEqual(covered[-1], note_top, f"{canvas}: the note shows above the rows")
            self.assertLessEqual(covered[0], note_bottom, f"{canvas}: the note shows below the rows")
            for name in ("List2", "List3"):
                self.assertTrue(any(c["type"] == "Image" for c in kids[name]["components"]), f"{name} is see-through")
            for name in ("Loading", "Connection"):
                top, bottom = span(name)
                self.assertAlmostEqual((top + bottom) / 2, (note_top + note_bottom) / 2, 3,
                                       msg=f"{canvas}: {name} is not in the note's place")
            # On the 2:3 screen (480 high) the note still lies on the card.
            self.assertGreater(note_bottom, r["pos"][1] - (480 / 2 + r["size"][1]), f"{canvas}: the note is off the card")

    def test_a_result_boards_notes_read_on_its_navy_card(self):
        # The loading and connection notes take the "no scores" note's place on the card while no rows show.
        def colour(node, kind):
            return next(c["color"] for c in node["components"] if c["type"] == kind)

        for canvas in ("ChaseEndCanvas", "MissionEndCanvas"):
            kids = {n["name"]: n for n in self.load(f"CanvasPrefabs/{canvas}.canvas.json")["children"]}
            card = luminance(colour(kids["BoardCard"], "Image"))
            note = next(c for c in kids["BoardCard"]["children"] if c["name"] == "NoScores")
            for name, node in (("Loading", kids["Loading"]), ("Connection", kids["Connection"]), ("NoScores", note)):
                text = luminance(colour(node, "Text"))
                ratio = (max(text, card) + 0.05) / (min(text, card) + 0.05)
                self.assertGreaterEqual(ratio, 4.5, f"{canvas}: {name} on the card")

    def test_the_shops_not_enough_alert_dims_the_whole_shop_under_its_panel(self):
        kids = {n["name"]: n for n in self.load("CanvasPrefabs/ShopScreenCanvas.canvas.json")["children"]}
        alert = kids["NotEnoughAlert"]
        names = [c["name"] for c in alert["children"]]
        self.assertLess(names.index("Tint"), names.index("Panel"))
        tint = alert["children"][names.index("Tint")]
        rect = tint["components"][0]
        self.assertEqual(rect["anchorMin"], rect["anchorMax"])
        # From the screen's middle it reaches past the edges of the tallest and the widest screens.
        self.assertGreaterEqual(min(rect["size"]) / 2, 2400 / (1080 / 320) / 2 + abs(rect["pos"][1]))
        image = next(c for c in tint["components"] if c["type"] == "Image")
        self.assertGreater(int(image["color"][7:9], 16), 0x80, "the tint is too faint to read as a popup's")
        self.assertFalse(any(c["type"] == "Image" for c in alert["components"]), "the alert's own object is drawn")

    def test_the_free_tabs_buttons_look_pressable_with_their_dark_label_and_unlike_greyed_ones(self):
        # A ready free reward's label is drawn black, so its button is light; but light in a colour of its own,
        # never near the grey that marks a button that can't be pressed.
        greyed = "#8A94A6"
        content = self.canvas_children("ShopScreenCanvas", ("FreeTab_Content", "Scroll View", "Viewport", "Content"))
        self.assertEqual(len(content), 7)
        for name, row in content.items():
            button = next(c for c in row["children"] if c["name"] == "PriceButton")
            colour = next(c["color"] for c in button["components"] if c["type"] == "Image")
            self.assertGreaterEqual((luminance(colour) + 0.05) / 0.05, 7, f"row {name}: black on {colour}")
            self.assertGreaterEqual(saturation(colour), 2 * saturation(greyed), f"row {name}: {colour} reads as grey")

    def test_offer_and_shop_row_texts_keep_to_the_buttons_face_and_clear_of_the_button_beside_them(self):
        # A button's picture has a lip along its lower edge (9 units with its shadow) and a rim over it (2):
        # words on the button stay on the face between them.
        combo = self.canvas_children("StartUpAlertCanvas", ("MasterObj", "ComboPack"))
        for name in ("1", "2", "3"):
            w, h = combo[name]["components"][0]["size"]
            amount = next(c for c in combo[name]["children"] if c["name"] == "Amount")
            self.assertTrue(self.within(self.box(amount, (w, h)), (-w / 2, w / 2, -h / 2 + 9, h / 2 - 2)),
                            f"combo row {name}: its amount runs onto the lip or the rim")
        # A shop row's title and description end well before the row's button.
        for tab in ("StoreTab_Content", "ComboTab_Content", "BoostTab_Content", "FreeTab_Content"):
            rows = self.canvas_children("ShopScreenCanvas", (tab, "Scroll View", "Viewport", "Content"))
            for name, row in rows.items():
                size = row["components"][0]["size"]
                kids = {c["name"]: c for c in row["children"]}
                button = self.box(kids["PriceButton"], size)
                for text in ("Heading1", "Heading2"):
                    self.assertGreaterEqual(button[0] - self.box(kids[text], size)[1], 6, f"{tab} {name} {text}")

    def test_the_open_shop_tab_is_underlined_by_its_own_content(self):
        kids = self.canvas_children("ShopScreenCanvas")
        tabs = [("StoreHeading", "StoreTab_Content"), ("ComboHeading", "ComboTab_Content"),
                ("BoostHeading", "BoostTab_Content"), ("FreeHeading", "FreeTab_Content")]
        for heading, content in tabs:
            head = kids[heading]["components"][0]
            area = kids[content]["components"][0]
            mark = next(n for n in kids[content]["children"] if n["name"] == "OpenTabMark")["components"][0]
            self.assertEqual((head["anchorMin"], area["anchorMax"][1], mark["anchorMin"]), ([0.5, 1], 1, [0.5, 1]))
            # Below the screen's top edge: the list's top, the chosen tab's bottom (grown a tenth), the mark.
            list_top = area["pos"][1] + area["size"][1] / 2
            tab_bottom = head["pos"][1] - head["size"][1] * 1.1 / 2
            mark_top = list_top + mark["pos"][1] + mark["size"][1] / 2
            self.assertAlmostEqual(mark["pos"][0], head["pos"][0], msg=f"{content}: the mark is under another tab")
            self.assertLess(mark["size"][0], head["size"][0], content)
            self.assertLessEqual(mark_top, tab_bottom + 1, f"{content}: the mark covers its tab's label")
            self.assertGreaterEqual(mark_top - mark["size"][1], list_top - 6, f"{content}: the mark lies on the rows")

    @staticmethod
    def caption_keys(node):
        keys = {c["key"] for c in node["components"] if c["type"] == "ScreenCaption"}
        for child in node.get("children", []):
            keys |= BakedAssets.caption_keys(child)
        return keys

    def test_the_catch_banner_has_a_key_of_its_own_that_no_result_screen_label_reads(self):
        banner = self.canvas_children("ChaseTapToContinue")["Caught"]
        (key,) = self.caption_keys(banner)
        for canvas in ("ChaseEndCanvas", "MissionEndCanvas"):
            self.assertNotIn(key, self.caption_keys(self.load(f"CanvasPrefabs/{canvas}.canvas.json")), canvas)
        # The chase end fills its tabs and rows from the "Caught" key in code, so the banner must not share it.
        self.assertNotEqual(key, "Caught")

    def test_every_shop_list_lies_on_a_tray_that_reaches_the_bottom_of_its_window(self):
        kids = self.canvas_children("ShopScreenCanvas")
        for content in ("StoreTab_Content", "ComboTab_Content", "BoostTab_Content", "FreeTab_Content"):
            parts = {n["name"]: n for n in kids[content]["children"]}
            well = parts.get("TrayWell")
            self.assertIsNotNone(well, content)
            rect = well["components"][0]
            self.assertEqual((rect["anchorMin"], rect["anchorMax"], rect["size"]), ([0, 0], [1, 1], [0, 0]), content)
            order = [n["name"] for n in kids[content]["children"]]
            self.assertLess(order.index("TrayWell"), order.index("Scroll View"), f"{content}: the well covers the rows")

    def test_home_spins_badge_sits_on_the_wheel_buttons_corner_and_clear_of_the_button_below(self):
        kids = self.canvas_children("HomeScreenCanvas")
        # Side buttons share one anchor, so their boxes compare in design units about it.
        box = lambda n: self.box(kids[n], (0, 0))  # noqa: E731
        badge, wheel, free = box("LuckyWheelCnt"), box("LuckyWheel_Icon"), box("WatchVideo")
        self.assertEqual(kids["LuckyWheelCnt"]["components"][0]["anchorMin"],
                         kids["LuckyWheel_Icon"]["components"][0]["anchorMin"])
        self.assertFalse(self.apart(badge, wheel), "the badge floats off the wheel button")
        self.assertGreater(badge[1], wheel[1], "the badge is not at the wheel's right")
        self.assertGreater(badge[3], wheel[3], "the badge is not at the wheel's top")
        self.assertTrue(self.apart(badge, free), "the badge lies on the free-lives button")
        self.assertTrue(any(c["type"] == "Image" for c in kids["LuckyWheelCnt"]["components"]), "no badge behind the number")

    def test_the_unlock_toast_leaves_air_above_and_below_its_text_and_clears_the_chase_button(self):
        kids = self.canvas_children("HomeScreenCanvas")
        toast = kids["UnlockToast"]
        (_, _), (w, h) = toast["components"][0]["pos"], toast["components"][0]["size"]
        text = next(n for n in toast["children"] if n["name"] == "ToastText")["components"][0]
        self.assertGreaterEqual((h - text["size"][1]) / 2 - abs(text["pos"][1]), 8, "the text touches the box's edge")
        # At 2:3, in design units from the screen's middle: the chase button hangs from the bottom edge.
        top = self.box(toast, (320, 480))
        chase = self.box(kids["ChaseBtn"], (320, 480))
        self.assertTrue(self.apart(top, chase), "the toast lies on the chase button")

    def canvas_children(self, canvas, under=()):
        node = self.load(f"CanvasPrefabs/{canvas}.canvas.json")
        for name in under:
            node = next(n for n in node["children"] if n["name"] == name)
        return {n["name"]: n for n in node.get("children", [])}

    @staticmethod
    def box(node, parent_size, pos=None):
        """A centre-pivoted child's (left, right, bottom, top) in its parent's centre frame; a child stretched
        between its anchors is as wide (or tall) as their span and its size's inset."""
        rect = node["components"][0]
        (x0, y0), (x1, y1) = rect["anchorMin"], rect["anchorMax"]
        (x, y), (w, h) = pos or rect["pos"], rect["size"]
        w, h = w + (x1 - x0) * parent_size[0], h + (y1 - y0) * parent_size[1]
        x, y = x + ((x0 + x1) / 2 - 0.5) * parent_size[0], y + ((y0 + y1) / 2 - 0.5) * parent_size[1]
        return (x - w / 2, x + w / 2, y - h / 2, y + h / 2)

    @staticmethod
    def apart(a, b):
        return a[1] <= b[0] or b[1] <= a[0] or a[3] <= b[2] or b[3] <= a[2]

    @staticmethod
    def within(inner, outer):
        return outer[0] <= inner[0] and inner[1] <= outer[1] and outer[2] <= inner[2] and inner[3] <= outer[3]

    def test_the_gesture_hints_words_stand_on_their_plate_and_no_hand_reaches_it_as_it_sweeps(self):
        kids = self.canvas_children("TutorialHandTapCanvas")
        plate = self.box(kids["Plate"], (320, 480))
        self.assertTrue(self.within(self.box(kids["AnimText"], (320, 480)), plate))
        clips = self.load("UI/Clips/Gesture.anim.json")["clips"]
        for hand in ("Left", "Right", "Jump", "Slide", "Tap"):
            node = kids[hand]
            side = node["components"][0]["size"][0]
            turn = math.radians(node.get("rotation", [0, 0, 0])[2])
            reach = side / 2 * (abs(math.cos(turn)) + abs(math.sin(turn)))  # half the turned hand's box
            keys = [k[1] for c in clips["Hand" + hand]["curves"] if c["property"] == "anchoredPosition"
                    for k in c["keys"]] or [node["components"][0]["pos"]]
            for x, y in keys:
                self.assertTrue(self.apart((x - reach, x + reach, y - reach, y + reach), plate), f"{hand} at {x}, {y}")

    def test_the_languages_panel_hides_the_whole_settings_panel_with_its_close_button(self):
        """Both popups stand in the screen's middle, on one canvas that keeps its design size's proportions, so
        what holds in design units holds on every shape."""
        screen = (320, 480)
        settings = self.canvas_children("SettingsCanvas", ["MasterObj"])["BG"]
        settings_box = self.box(settings, screen)
        size = settings["components"][0]["size"]
        close = next(n for n in settings["children"] if n["name"] == "Close")
        cl, cr, cb, ct = self.box(close, size)
        hidden = (min(settings_box[0], cl), max(settings_box[1], cr), min(settings_box[2], cb), max(settings_box[3], ct))
        tab = self.canvas_children("SettingsCanvas", ["LanguageTab"])
        self.assertTrue(self.within(hidden, self.box(tab["BG"], screen)), "settings shows beside the languages")
        ok = self.box(tab["OkButton"], screen)
        self.assertTrue(self.within(ok, self.box(tab["BG"], screen)), "OK leaves the languages panel")

    def test_the_friends_popups_show_each_part_apart_and_the_heart_inside_the_connect_button(self):
        for canvas in ("AskFriendsCanvas", "SendLifeCanvas", "MailBoxCanvas"):
            kids = self.canvas_children(canvas, ["MasterObj"])
            size = self.canvas_children(canvas)["MasterObj"]["components"][0]["size"]
            connect_at = (0, -16.1)  # where the popup places its connect button when shown
            boxes = {name: self.box(kids[name], size, connect_at if name == "FConnectBtn" else None)
                     for name in ("ListWell", "FConnectBtn", "CheckAll", "Close")}
            boxes["Heading"] = self.box(next(n for name, n in kids.items() if name.endswith("BG")), size)
            boxes["Action"] = self.box(next(kids[n] for n in ("AskBtn", "SendBtn", "AcceptBtn") if n in kids), size)
            names = sorted(boxes)
            for i, a in enumerate(names):
                self.assertTrue(self.within(boxes[a], (-size[0] / 2 - 20, size[0] / 2 + 20,
                                                       -size[1] / 2, size[1] / 2 + 20)), f"{canvas}: {a}")
                for b in names[i + 1:]:
                    if "Close" not in (a, b):
                        self.assertTrue(self.apart(boxes[a], boxes[b]), f"{canvas}: {a} overlaps {b}")
            self.assertTrue(self.within(self.box(kids["StatusText"], size), boxes["ListWell"]), canvas)
            button = kids["FConnectBtn"]
            bw, bh = button["components"][0]["size"]
            heart = {n["name"]: n for n in button["children"]}["HeartCorner"]
            self.assertTrue(self.within(self.box(heart, (bw, bh)), (-bw / 2, bw / 2, -bh / 2, bh / 2)), canvas)

    def test_the_leaderboards_panel_holds_its_five_rows_with_no_bare_half_under_them(self):
        kids = self.canvas_children("LeaderBoardCanvasAlert")
        screen = (320, 480)
        panel = self.box(kids["Body"], screen)
        self.assertTrue(self.within(self.box(kids["LBTitle"], screen), panel))
        for rows in ("TabsWithOutDot", "TabsWithDot"):
            group = kids[rows]
            at, size = group["components"][0]["pos"], group["components"][0]["size"]
            last = self.box({n["name"]: n for n in group["children"]}["Tab4"], size)
            bottom = at[1] + last[2]
            self.assertGreater(bottom, panel[2] + 10, rows)  # a margin under the last row...
            self.assertLess(bottom, panel[2] + 40, rows)  # ...and no more

    def test_the_leaderboards_no_scores_line_stands_in_the_middle_of_its_empty_list(self):
        kids = self.canvas_children("LeaderBoardCanvasAlert")
        group = kids["TabsWithOutDot"]
        at, size = group["components"][0]["pos"], group["components"][0]["size"]
        rows = {n["name"]: n for n in group["children"]}
        top, bottom = at[1] + self.box(rows["Tab0"], size)[3], at[1] + self.box(rows["Tab4"], size)[2]
        note = self.box(kids["NoScores"], (320, 480))
        self.assertAlmostEqual((note[2] + note[3]) / 2, (top + bottom) / 2, delta=4)

    def test_a_lost_missions_title_takes_the_room_of_the_stars_and_score_it_has_not_got(self):
        # Between the counters and the total a lost mission shows only its title: where a won one has its
        # stars and score, the title must stand, or the band is bare.
        kids = self.canvas_children("MissionEndCanvas")

        def span(name):
            r = kids[name]["components"][0]
            self.assertEqual(r["anchorMin"][1], 1, f"{name} hangs from the screen's top")
            return r["pos"][1] - r["size"][1] / 2, r["pos"][1] + r["size"][1] / 2

        low, high = span("MissionFailed")
        for name in ("GreyStars", "ScoreMissionCompleted"):
            self.assertTrue(low <= sum(span(name)) / 2 <= high, f"the title leaves {name}'s place bare")
        self.assertLessEqual(high, span("KeyCnt")[0], "the title runs into the counters")
        self.assertGreaterEqual(low, span("TotalScoreTxt")[1], "the title runs into the total")

    def test_slide_bars_stop_a_running_chest_and_let_a_sliding_one_pass(self):
        for t in ("3_laneSlide_R", "3_laneSlide1_O", "1_LaneSlide_R", "2_LaneSlide"):
            box = [c for c in self.load(f"Objects/{t}.obj.json")["components"] if c["type"] == "BoxCollider"][0]
            lower = box["center"][1] - box["size"][1] / 2
            self.assertAlmostEqual(lower, 0.3, delta=0.02, msg=t)

    def test_pickups_scaled_by_the_game_keep_their_world_size(self):
        coin = self.load("Objects/coinModified.obj.json")
        capsule = [c for c in coin["components"] if c["type"] == "CapsuleCollider"][0]
        self.assertTrue(capsule["trigger"])
        self.assertAlmostEqual(capsule["height"], 0.005, places=6)
        for t, scale in (("coin", 200), ("spl_MagnetYellow", 100), ("spl_Auto", 100), ("Throw_Bottle", 60)):
            self.assertEqual(self.load(f"Objects/{t}.obj.json")["scale"], [scale] * 3, t)
        bag = self.load("Objects/Bag.obj.json")
        box = [c for c in bag["components"] if c["type"] == "BoxCollider"][0]
        self.assertGreaterEqual(box["size"][1] * bag["scale"][1], 0.25)

    def test_no_obstacle_collider_is_bigger_than_what_is_drawn(self):
        obstacles = [t for t in TEMPLATES if any(k in t for k in ("lane", "Lane", "Car_"))]
        self.assertEqual(len(obstacles), 19)
        for t in obstacles:
            obj = self.load(t + ".obj.json")
            box = [c for c in obj["components"] if c["type"] == "BoxCollider"][0]
            renderer = [c for c in obj["components"] if c["type"] == "MeshRenderer"][0]
            model, name = renderer["mesh"].split("#")
            with open(self.path(model + ".glb"), "rb") as f:
                doc, _ = read_glb(f.read())
            mesh = doc["meshes"][[n.get("mesh") for n in doc["nodes"] if n["name"] == name][0]]
            pos = doc["accessors"][mesh["primitives"][0]["attributes"]["POSITION"]]
            # Back to the game's frame: x is mirrored in the file.
            lo = [-pos["max"][0], pos["min"][1], pos["min"][2]]
            hi = [-pos["min"][0], pos["max"][1], pos["max"][2]]
            for axis in range(3):
                half = box["size"][axis] / 2
                self.assertGreaterEqual(box["center"][axis] - half, lo[axis] - 1e-4, f"{t} axis {axis}")
                self.assertLessEqual(box["center"][axis] + half, hi[axis] + 1e-4, f"{t} axis {axis}")

    def test_the_end_gate_closes_within_its_time_and_blocks_every_lane(self):
        gate = self.load("Objects/EndWall.obj.json")
        box = [c for c in gate["components"] if c["type"] == "BoxCollider"][0]
        # Placed on the +0.4 lane: the box must reach past -0.4 - 0.1 and +0.4 + 0.1 in the street's frame.
        self.assertLessEqual(box["center"][0] - box["size"][0] / 2 + 0.4, -0.5)
        self.assertGreaterEqual(box["center"][0] + box["size"][0] / 2 + 0.4, 0.5)
        self.assertAlmostEqual(box["center"][1] - box["size"][1] / 2, 0.0)
        clips = self.load("Objects/EndWall.anim.json")
        self.assertLess(clips["clips"]["Close"]["length"], 0.7)
        self.assertTrue(clips["playAutomatically"])

    def test_a_bars_sign_stands_well_above_the_run_cameras_eye_so_the_sliding_hero_stays_in_view(self):
        eye = 0.765  # the run camera's height over the road
        bar_top = 0.44
        # The camera passes under the sign: its underside must leave the top of the 60 degree view while still
        # 0.4 ahead of the camera, not graze over it.
        over_eye = 0.4 * math.tan(math.radians(30))
        for t in ("3_laneSlide1_R", "3_laneSlide1_O", "2_LaneSlide", "3_laneSlide_R", "1_LaneSlide_O"):
            with open(self.path(f"Objects/Models/{t}.glb"), "rb") as f:
                doc, accessor = read_glb(f.read())
            primitive = doc["meshes"][0]["primitives"][0]
            points = accessor(primitive["attributes"]["POSITION"])
            corners = accessor(primitive["indices"])
            # Over the middle of the bar, where the camera looks at the hero and passes, nothing between its top
            # and well above the eye.
            for k in range(0, len(corners), 3):
                tri = [points[i] for i in corners[k:k + 3]]
                xs, ys = [p[0] for p in tri], [p[1] for p in tri]
                across = min(xs) < 0.2 and max(xs) > -0.2
                self.assertFalse(across and min(ys) < eye + over_eye and max(ys) > bar_top + 0.005, f"{t}: {tri}")


if __name__ == "__main__":
    unittest.main()
