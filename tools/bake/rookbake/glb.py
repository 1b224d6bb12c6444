"""A small glTF 2.0 binary writer: meshes (positions, normals, vertex colours, UVs), materials, a node tree,
skins and clips. Output is byte-for-byte the same for the same input.

Geometry comes in the game's left-handed frame (x right, y up, z forward); glTF is right-handed, so x is
mirrored on the way out and triangles are wound counter-clockwise seen from the side their normal faces.
"""

import json
import math
import struct

GL_FLOAT = 5126
GL_UNSIGNED_SHORT = 5123
GL_UNSIGNED_INT = 5125
ARRAY_BUFFER = 34962
ELEMENT_ARRAY_BUFFER = 34963


def _mirror(v):
    return (-v[0], v[1], v[2])


def _mirror_quat(q):
    # A rotation in the mirrored frame: (x, y, z, w) -> (x, -y, -z, w).
    return (q[0], -q[1], -q[2], q[3])


def _r(x):
    # Six decimals keep files stable against last-bit noise in the generators.
    return round(float(x), 6) + 0.0


class Gltf:
    def __init__(self):
        self.bin = bytearray()
        self.doc = {
            "asset": {"version": "2.0", "generator": "rookrun baker"},
            "scene": 0,
            "scenes": [{"nodes": []}],
            "nodes": [],
            "meshes": [],
            "materials": [],
            "accessors": [],
            "bufferViews": [],
        }

    # ---- raw data ----

    def _view(self, data, target=None):
        while len(self.bin) % 4:
            self.bin.append(0)
        view = {"buffer": 0, "byteOffset": len(self.bin), "byteLength": len(data)}
        if target:
            view["target"] = target
        self.bin.extend(data)
        self.doc["bufferViews"].append(view)
        return len(self.doc["bufferViews"]) - 1

    def _accessor(self, values, kind, target=None, minmax=False):
        width = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}[kind]
        flat = [_r(c) for v in values for c in (v if width > 1 else (v,))]
        view = self._view(struct.pack(f"<{len(flat)}f", *flat), target)
        acc = {"bufferView": view, "componentType": GL_FLOAT, "count": len(values), "type": kind}
        if minmax and values:
            cols = list(zip(*values)) if width > 1 else [values]
            acc["min"] = [min(_r(c) for c in col) for col in cols]
            acc["max"] = [max(_r(c) for c in col) for col in cols]
        self.doc["accessors"].append(acc)
        return len(self.doc["accessors"]) - 1

    def _indices(self, idx):
        big = max(idx, default=0) > 65535
        fmt, ctype = ("I", GL_UNSIGNED_INT) if big else ("H", GL_UNSIGNED_SHORT)
        view = self._view(struct.pack(f"<{len(idx)}{fmt}", *idx), ELEMENT_ARRAY_BUFFER)
        self.doc["accessors"].append({"bufferView": view, "componentType": ctype, "count": len(idx), "type": "SCALAR"})
        return len(self.doc["accessors"]) - 1

    # ---- content ----

    def material(self, name, color=(1, 1, 1, 1), double_sided=False):
        m = {"name": name, "pbrMetallicRoughness": {"baseColorFactor": [_r(c) for c in color],
                                                     "metallicFactor": 0.0, "roughnessFactor": 0.9}}
        if double_sided:
            m["doubleSided"] = True
        if len(color) > 3 and color[3] < 1:
            m["alphaMode"] = "BLEND"
        self.doc["materials"].append(m)
        return len(self.doc["materials"]) - 1

    def mesh(self, name, geo, material=0, joints=None, weights=None):
        """geo: a kit.Geometry in game coordinates. joints/weights: per vertex, four each (skinned meshes)."""
        return self.mesh_parts(name, [(geo, material)], joints, weights)

    def mesh_parts(self, name, parts, joints=None, weights=None):
        """One mesh of several parts, one material slot each: [(geometry, material index)]."""
        prims = [self._primitive(geo, material, joints, weights) for geo, material in parts]
        self.doc["meshes"].append({"name": name, "primitives": prims})
        return len(self.doc["meshes"]) - 1

    def _primitive(self, geo, material, joints, weights):
        pos = [_mirror(p) for p in geo.positions]
        nrm = [_mirror(n) for n in geo.normals]
        tris = []
        for k in range(0, len(geo.indices), 3):
            a, b, c = geo.indices[k:k + 3]
            pa, pb, pc = pos[a], pos[b], pos[c]
            e1 = (pb[0] - pa[0], pb[1] - pa[1], pb[2] - pa[2])
            e2 = (pc[0] - pa[0], pc[1] - pa[1], pc[2] - pa[2])
            cr = (e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0])
            n = nrm[a]
            if cr[0] * n[0] + cr[1] * n[1] + cr[2] * n[2] < 0:
                b, c = c, b
            tris += [a, b, c]
        attrs = {
            "POSITION": self._accessor(pos, "VEC3", ARRAY_BUFFER, minmax=True),
            "NORMAL": self._accessor(nrm, "VEC3", ARRAY_BUFFER),
            "COLOR_0": self._accessor(geo.colors, "VEC4", ARRAY_BUFFER),
            "TEXCOORD_0": self._accessor(geo.uvs, "VEC2", ARRAY_BUFFER),
        }
        if joints is not None:
            jflat = [j for v in joints for j in v]
            view = self._view(struct.pack(f"<{len(jflat)}H", *jflat), ARRAY_BUFFER)
            self.doc["accessors"].append({"bufferView": view, "componentType": GL_UNSIGNED_SHORT,
                                          "count": len(joints), "type": "VEC4"})
            attrs["JOINTS_0"] = len(self.doc["accessors"]) - 1
            attrs["WEIGHTS_0"] = self._accessor(weights, "VEC4", ARRAY_BUFFER)
        return {"attributes": attrs, "indices": self._indices(tris), "material": material}

    def node(self, name, mesh=None, parent=None, position=None, rotation=None, scale=None, skin=None):
        """rotation: a quaternion (x, y, z, w) in the game's frame."""
        n = {"name": name}
        if mesh is not None:
            n["mesh"] = mesh
        if skin is not None:
            n["skin"] = skin
        if position is not None:
            n["translation"] = [_r(c) for c in _mirror(position)]
        if rotation is not None:
            n["rotation"] = [_r(c) for c in _mirror_quat(rotation)]
        if scale is not None:
            n["scale"] = [_r(c) for c in scale]
        self.doc["nodes"].append(n)
        i = len(self.doc["nodes"]) - 1
        if parent is None:
            self.doc["scenes"][0]["nodes"].append(i)
        else:
            self.doc["nodes"][parent].setdefault("children", []).append(i)
        return i

    def skin(self, joints, inverse_binds, skeleton=None):
        """inverse_binds: one 4x4 column-major matrix per joint, already in glTF's frame."""
        s = {"joints": joints, "inverseBindMatrices": self._accessor(inverse_binds, "MAT4")}
        if skeleton is not None:
            s["skeleton"] = skeleton
        self.doc.setdefault("skins", []).append(s)
        return len(self.doc["skins"]) - 1

    def animation(self, name, channels):
        """channels: (node, "translation"|"rotation"|"scale", times, values) with values in the game's frame."""
        anim = {"name": name, "samplers": [], "channels": []}
        for node, path, times, values in channels:
            if path == "translation":
                out, kind = [_mirror(v) for v in values], "VEC3"
            elif path == "rotation":
                out, kind = [_mirror_quat(v) for v in values], "VEC4"
            else:
                out, kind = list(values), "VEC3"
            anim["samplers"].append({"input": self._accessor(list(times), "SCALAR", minmax=True),
                                     "output": self._accessor(out, kind), "interpolation": "LINEAR"})
            anim["channels"].append({"sampler": len(anim["samplers"]) - 1, "target": {"node": node, "path": path}})
        self.doc.setdefault("animations", []).append(anim)

    def to_bytes(self):
        doc = dict(self.doc)
        if not doc["materials"]:
            del doc["materials"]
        if not doc["meshes"]:
            del doc["meshes"]
        while len(self.bin) % 4:
            self.bin.append(0)
        doc["buffers"] = [{"byteLength": len(self.bin)}]
        js = json.dumps(doc, separators=(",", ":"), ensure_ascii=True).encode("ascii")
        js += b" " * ((4 - len(js) % 4) % 4)
        total = 12 + 8 + len(js) + 8 + len(self.bin)
        out = bytearray(struct.pack("<III", 0x46546C67, 2, total))
        out += struct.pack("<II", len(js), 0x4E4F534A) + js
        out += struct.pack("<II", len(self.bin), 0x004E4942) + self.bin
        return bytes(out)


def quat_y(deg):
    """A turn about +y by deg, clockwise seen from above in the game's frame, as (x, y, z, w)."""
    h = math.radians(deg) / 2
    return (0.0, math.sin(h), 0.0, math.cos(h))
