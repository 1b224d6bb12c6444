"""Checks of the baker: the city's layout against the street table the game's code is written for, the
model writer's frame and winding, and that bakes repeat byte for byte."""

import json
import os
import struct
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "bake"))

from rookbake import city_check, city_graph, city_models, glb  # noqa: E402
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

    def test_a_street_model_bakes_to_the_same_bytes_twice(self):
        city = load_city()

        def bake():
            gl = glb.Gltf()
            m = gl.material("Painted")
            for k, geo in enumerate(city_models.street_chunks(city, 25)):
                gl.node(f"c{k}", mesh=gl.mesh(f"c{k}", geo, m))
            return gl.to_bytes()

        self.assertEqual(bake(), bake())


if __name__ == "__main__":
    unittest.main()
