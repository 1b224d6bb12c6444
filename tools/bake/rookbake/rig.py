"""The one rig every person in town shares: about four heads tall (0.487 from sole to crown), bones named
as the game looks them up ("Body/hip/spine/chest/..."), each bone's +y running along it towards its child.

The armature node "Body" carries a scale of 25, so every bone has a world scale near 25 and the game's body
boxes, written in bone units, come out at world size. Positions here are in world units at root scale 1.

Poses turn bones about their own axes. Every bone's x axis is the character's right (+x), so a turn about
x swings a limb in the walking plane: positive moves the bone's tip towards its own +z, which is forward
for bones that point up and back for bones that point down.
"""

import math

BONE_SCALE = 25.0
HEIGHT = 0.487

# name: (parent, joint position, tip position); the tip only sets the bone's direction.
BONES = {
    "hip": (None, (0, 0.205, 0), (0, 0.235, 0)),
    "spine": ("hip", (0, 0.235, 0), (0, 0.29, 0.004)),
    "chest": ("spine", (0, 0.29, 0.004), (0, 0.35, 0)),
    "neck": ("chest", (0, 0.352, 0), (0, 0.372, 0.004)),
    "head": ("neck", (0, 0.372, 0.004), (0, 0.487, 0.004)),
    "head_end": ("head", (0, 0.487, 0.004), (0, 0.52, 0.004)),
}
for side, sx in (("L", -1), ("R", 1)):
    BONES.update({
        f"shoulder.{side}": ("chest", (sx * 0.025, 0.34, 0), (sx * 0.07, 0.335, 0)),
        f"upper_arm.{side}": (f"shoulder.{side}", (sx * 0.07, 0.335, 0), (sx * 0.082, 0.27, 0)),
        f"forearm.{side}": (f"upper_arm.{side}", (sx * 0.082, 0.27, 0), (sx * 0.09, 0.21, 0.004)),
        f"hand.{side}": (f"forearm.{side}", (sx * 0.09, 0.21, 0.004), (sx * 0.092, 0.175, 0.006)),
        f"hand.{side}_end": (f"hand.{side}", (sx * 0.092, 0.175, 0.006), (sx * 0.093, 0.15, 0.006)),
        f"thigh.{side}": ("hip", (sx * 0.04, 0.195, 0), (sx * 0.042, 0.11, 0.004)),
        f"shin.{side}": (f"thigh.{side}", (sx * 0.042, 0.11, 0.004), (sx * 0.042, 0.03, -0.004)),
        f"foot.{side}": (f"shin.{side}", (sx * 0.042, 0.03, -0.004), (sx * 0.042, 0.012, 0.05)),
        f"toe.{side}": (f"foot.{side}", (sx * 0.042, 0.012, 0.05), (sx * 0.042, 0.01, 0.08)),
    })

ORDER = list(BONES)  # parents come before children


def path_of(name):
    parts = []
    while name:
        parts.append(name)
        name = BONES[name][0]
    return "Body/" + "/".join(reversed(parts))


# ---- small vector and rotation helpers (quaternions as (x, y, z, w)) ----

def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def scale(a, s):
    return (a[0] * s, a[1] * s, a[2] * s)


def norm(v):
    n = math.sqrt(v[0] ** 2 + v[1] ** 2 + v[2] ** 2)
    return (v[0] / n, v[1] / n, v[2] / n)


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def qmul(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return (aw * bx + ax * bw + ay * bz - az * by,
            aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw,
            aw * bw - ax * bx - ay * by - az * bz)


def qconj(q):
    return (-q[0], -q[1], -q[2], q[3])


def qrot(q, v):
    p = qmul(qmul(q, (v[0], v[1], v[2], 0.0)), qconj(q))
    return (p[0], p[1], p[2])


def qaxis(axis, deg):
    h = math.radians(deg) / 2
    s = math.sin(h)
    return (axis[0] * s, axis[1] * s, axis[2] * s, math.cos(h))


def qeuler(rx, ry, rz):
    """Turns about the bone's own x, then y, then z (degrees)."""
    return qmul(qmul(qaxis((1, 0, 0), rx), qaxis((0, 1, 0), ry)), qaxis((0, 0, 1), rz))


def pose_rotation(name, turn):
    """A bone's local rotation for a pose turn. Turns about z spread a limb away from the body for positive
    angles on the right and negative ones on the left (as poses are written); the bones' own z turns the
    other way, hence the sign."""
    rx, ry, rz = turn
    if name.endswith((".L", ".R", ".L_end", ".R_end")):
        rz = -rz
    return qmul(rest_local(name)[1], qeuler(rx, ry, rz))


def qbasis(x, y, z):
    m00, m01, m02 = x[0], y[0], z[0]
    m10, m11, m12 = x[1], y[1], z[1]
    m20, m21, m22 = x[2], y[2], z[2]
    tr = m00 + m11 + m22
    if tr > 0:
        s = math.sqrt(tr + 1.0) * 2
        return ((m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s)
    if m00 > m11 and m00 > m22:
        s = math.sqrt(1.0 + m00 - m11 - m22) * 2
        return (0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s)
    if m11 > m22:
        s = math.sqrt(1.0 + m11 - m00 - m22) * 2
        return ((m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s)
    s = math.sqrt(1.0 + m22 - m00 - m11) * 2
    return ((m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s)


def _rest_rotation(name):
    _parent, head, tip = BONES[name]
    y = norm(sub(tip, head))
    hint = (1.0, 0.0, 0.0) if abs(y[0]) < 0.9 else (0.0, 0.0, -1.0 if y[0] > 0 else 1.0)
    z = norm(cross(hint, y))
    x = cross(y, z)
    return qbasis(x, y, z)


REST_ROT = {n: _rest_rotation(n) for n in ORDER}


def rest_local(name):
    """(position in parent bone units, rotation) of a bone at rest."""
    parent, head, _tip = BONES[name]
    if parent is None:
        return scale(head, 1 / BONE_SCALE), REST_ROT[name]
    pr = REST_ROT[parent]
    local = qrot(qconj(pr), sub(head, BONES[parent][1]))
    return scale(local, 1 / BONE_SCALE), qmul(qconj(pr), REST_ROT[name])


def world_pose(pose):
    """World (position, rotation) of every bone for a pose {bone: (rx, ry, rz)} with "lift" (x, y, z) moving
    the hip; the armature stands at the origin."""
    out = {}
    lift = pose.get("lift", (0, 0, 0))
    for n in ORDER:
        parent, head, _tip = BONES[n]
        pos_local, _rest = rest_local(n)
        rot_local = pose_rotation(n, pose.get(n, (0, 0, 0)))
        if parent is None:
            out[n] = (add(head, lift), rot_local)
        else:
            ppos, prot = out[parent]
            out[n] = (add(ppos, qrot(prot, scale(pos_local, BONE_SCALE))), qmul(prot, rot_local))
    return out


def inverse_bind(name):
    """The bone's inverse bind matrix in the game's frame, column-major, relative to the template root."""
    pos = BONES[name][1]
    q = REST_ROT[name]
    # The bone's world matrix is T(pos) R(q) S(25); its inverse is S(1/25) R^T T(-pos).
    cols = [qrot(q, (1, 0, 0)), qrot(q, (0, 1, 0)), qrot(q, (0, 0, 1))]
    rt = [[cols[r][c] / BONE_SCALE for c in range(3)] for r in range(3)]  # rows of R^T / 25
    t = [-sum(rt[r][c] * pos[c] for c in range(3)) for r in range(3)]
    m = [[rt[0][0], rt[0][1], rt[0][2], t[0]],
         [rt[1][0], rt[1][1], rt[1][2], t[1]],
         [rt[2][0], rt[2][1], rt[2][2], t[2]],
         [0, 0, 0, 1]]
    return m


def to_gltf_columns(m):
    """A game-frame row-major 4x4 matrix mirrored into glTF's frame, flattened column by column."""
    k = [-1, 1, 1, 1]
    mm = [[m[r][c] * k[r] * k[c] for c in range(4)] for r in range(4)]
    return tuple(mm[r][c] for c in range(4) for r in range(4))
