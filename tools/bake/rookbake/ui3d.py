"""The 3D pieces of two screens: the mission map's level buttons and digits (materials for every button
state and kind), and the lucky wheel's scene with its own camera."""

import functools
import math
import os
import struct
import subprocess
import zlib

from . import jsonout
from .glb import Gltf
from .kit import Geometry, hex_color
from .canvases import kit as canvas_kit
from .props import glyphs

BUTTON_SCALE = 100.0  # the mesh is tiny and the root scaled up; the map's number layout expects it
SIGN_CENTRE = 0.08  # the sign's middle above the button's origin, seen upright
POST_LENGTH = 0.2  # from the sign's bottom edge down to the road (the map path runs 0.3 above it)
BUTTON_RADIUS = 0.2
DIGIT_SCALE = 76.0
DIGIT_CELL = 0.08 / 5  # a digit is five cells, 0.08 wide
WHEEL_PLACE = (1000.0, 1.2, 1000.0)  # far outside the city, seen only by its own camera
WHEEL_RADIUS = 1.0
RIM_OUTSIDE = WHEEL_RADIUS + 0.08  # the dark rim round the face, and how far it stands out towards the camera
RIM_FRONT = 0.06
# The wheel camera in front of the face. The whole disc lies in the wheel's touch area, whose top edge is 90
# design units over the turning point: seen at 60 degrees on 2:3, the rim is 87 units from the middle. Where
# the area leaves more room round that point (a tall screen stretches it), the game brings the camera nearer.
CAMERA_DISTANCE = 5.2
DESIGN_HALF_HEIGHT = 240  # design units from the middle of the 2:3 screen to its top
DISC_RADIUS = RIM_OUTSIDE / (CAMERA_DISTANCE - RIM_FRONT) / math.tan(math.radians(30)) * DESIGN_HALF_HEIGHT
WHEEL_PATH = "Luckywheel/Wheel"
WHEEL_MATERIAL = "Luckywheel/Materials/Wheel"
POINTER_OVER_RIM = 4  # design units from the rim's top to the pointer's middle: its tip lies on the face
ALERT_SIZE = (260, 230)
HAND_SIDE = 52  # the hint hand's picture, design units
TINT_SIDE = 3000  # design units: more than any screen, whatever its shape
# The amounts and the prizes' badges on the face are pictures on flat quads: the amounts in the bold face of
# the game's display type with its dark outline, the badges the game's own icons on a cream disc, all drawn
# at bake time into one texture.
LABEL_FONT = "DejaVu Sans"  # with bold weight, the face of Fonts/Display
# The texture's sizes are eight times what a 320 x 480 screen draws of them (an amount's em is 10.4 pixels
# there, the largest badge 14.6 across), so that screen and the 640 x 960 one each read them from one of the
# texture's smaller copies at one texel a pixel, not blended with the next, blurrier one; every larger screen
# draws them from a copy that is still larger than it needs.
PICTURE_EM = 84  # pixels to the em in that texture
PICTURE_OUTLINE = 0.1  # the outline round the type, in ems each side, as the screens' display type has it
BADGE_PICTURE = 116  # pixels across a badge
PICTURE_PAD = 16  # clear pixels round every picture, so the texture's smaller copies keep them apart
PICTURE_WIDTH = 1024
WHEEL_PICTURES = "Luckywheel/Textures/Labels"
LABEL_MATERIAL = "Luckywheel/Materials/Labels"
# The interface's icons the prize badges are drawn from: the bake passes those of the assets it bakes; this is
# the repository's own, for whoever reads the wheel's layout without baking.
ICON_SOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "assets", "Images",
                            "UI", "Icons")
# Where the amounts and badges may lie: inside the beads on the rim, outside the hub, and this far from the
# lines between segments and from each other.
FACE_INSIDE = 0.95
HUB_RADIUS = 0.13
SEGMENT_MARGIN = 0.015
MARK_GAP = 0.03
AMOUNT_EM_MOST = 0.16  # the amounts' size on the face, in ems; every one has the size the narrowest allows
BADGE_MOST, BADGE_LEAST = 0.09, 0.04  # a badge's radius

# Map materials: base colours for the button states, icons for the level kinds.
BASES = {"base_mbtn": "#3FA9F5", "base_current_mbtn": "#4CD964", "base_mbtn_Glow": "#FFC93C",
         "locked_base_mbtn": "#8A94A6"}
ICONS = ["collection_mbtn", "bringback_mbtn", "lexhunt_mbtn", "chase_mbtn", "ball_mbtn",
         "challenge_bottle_mbtn", "challenge_jumpingslide_mbtn", "default_mbtn", "locked_mbtn"]

# Wheel segments in the game's order: where each ends, in degrees of wheel angle, its prize and amount. The
# game counts an angle as the whole part of (angle + 2.25), so a segment ends 1.25 before its table angle,
# and 359 up to 360 already counts as the first.
WHEEL_SEGMENTS = [(58.75, "lives", "10"), (88.75, "coins", "10000"), (103.75, "keys", "10"),
                  (148.75, "coins", "50000"), (178.75, "lives", "30"), (253.75, "coins", "2500"),
                  (268.75, "lives", "50"), (298.75, "coins", "2000"), (343.75, "lives", "20"), (359, "coins", "5000")]
PRIZE_COLOURS = {"lives": ("#FF5A4E", "#FF8A80"), "coins": ("#FFC93C", "#FFE08A"), "keys": ("#3FA9F5", "#8FD0FF")}


def map_materials(write):
    for name, colour in BASES.items():
        write(f"Objects/Map/{name}.mat.json",
              jsonout.dumps({"shader": "lit", "color": colour + "FF",
                             "emission": "#806420" if name.endswith("Glow") else "#000000"}).encode())
    for name in ICONS:
        write(f"Objects/Map/{name}.mat.json", jsonout.dumps(
            {"shader": "transparent", "color": "#FFFFFFFF", "texture": f"Objects/Map/Textures/{name}"}).encode())


def _stood_up(geo):
    """Geometry built upright (y up, its face towards +z, where the map camera comes from) turned into the
    button's own frame, which is z-up: the map pitches every button by -90 degrees about x."""
    g = Geometry()
    g.positions = [(p[0] / BUTTON_SCALE, -p[2] / BUTTON_SCALE, p[1] / BUTTON_SCALE) for p in geo.positions]
    g.normals = [(n[0], -n[2], n[1]) for n in geo.normals]
    g.colors, g.uvs, g.indices = list(geo.colors), list(geo.uvs), list(geo.indices)
    return g


def map_button(write):
    """A round sign on a short post. Seen upright, the map puts the level number about 0.03 above the
    button's origin and 0.087 towards the camera, so the face stands just behind it; the kind's icon fills
    the part above the number."""
    base, icon = Geometry(), Geometry()
    r, cy = BUTTON_RADIUS, SIGN_CENTRE
    face_z, back_z = 0.075, 0.035
    ring = [(math.sin(2 * math.pi * k / 16), math.cos(2 * math.pi * k / 16)) for k in range(16)]
    front = [(c * r, cy + s * r, face_z) for s, c in ring]
    back = [(c * r, cy + s * r, back_z) for s, c in ring]
    base.face(list(reversed(front)), (1, 1, 1, 1), (0, 0, 1), ground_shade=False)
    base.face(back, (0.75, 0.75, 0.75, 1), (0, 0, -1), ground_shade=False)
    for k in range(16):
        a, b = k, (k + 1) % 16
        mid = ((front[a][0] + front[b][0]) / 2, (front[a][1] + front[b][1]) / 2 - cy)
        m = math.hypot(*mid) or 1.0
        base.face([front[a], back[a], back[b], front[b]], (0.85, 0.85, 0.85, 1), (mid[0] / m, mid[1] / m, 0),
                  ground_shade=False)
    # The post, from the sign's bottom edge down to the road.
    bottom = cy - r
    base.merge(Geometry().box((0, bottom - POST_LENGTH / 2, (face_z + back_z) / 2), (0.035, POST_LENGTH, 0.035),
                              hex_color("#2F3E46")))
    half, y0, y1, z = 0.075, 0.095, 0.245, face_z + 0.002
    icon.face([(half, y0, z), (-half, y0, z), (-half, y1, z), (half, y1, z)], (1, 1, 1, 1), (0, 0, 1),
              ground_shade=False, uvs=[(0, 1), (1, 1), (1, 0), (0, 0)])
    gl = Gltf()
    m_icon, m_base = gl.material("Icon"), gl.material("Base")
    mesh = gl.mesh_parts("Button", [(_stood_up(icon), m_icon), (_stood_up(base), m_base)])
    gl.node("Button", mesh=mesh)
    write("Objects/Map/Models/map_level_btn.glb", gl.to_bytes())
    # The collider covers the sign (not the post), a little thicker than it is so a tap near its rim counts.
    centre = (0, -(face_z + back_z) / 2, cy)
    size = (2.2 * r, 0.08, 2.2 * r)
    write("Objects/Map/map_level_btn.obj.json", jsonout.dumps({
        "name": "map_level_btn", "scale": [BUTTON_SCALE] * 3,
        "components": [
            {"type": "MeshRenderer", "mesh": "Objects/Map/Models/map_level_btn#Button",
             "materials": ["Objects/Map/locked_mbtn", "Objects/Map/locked_base_mbtn"]},
            {"type": "BoxCollider", "center": [c / BUTTON_SCALE for c in centre],
             "size": [v / BUTTON_SCALE for v in size]}]}).encode())


def digits(write):
    gl = Gltf()
    mat = gl.material("Digit")
    for d in "0123456789":
        # Read from +z, where the map camera looks from: the glyphs are turned round.
        # Cream with a navy outline all round and a shadow below it, as the screens' display type: a stroke
        # one block thin reads on the green of the current sign and on the blue of a played one alike.
        geo = glyphs(d, DIGIT_CELL, 0.012, hex_color("#FFF6E0"), origin=(0, 0, 0))
        glyphs(d, DIGIT_CELL, 0.01, hex_color("#1B2A4E"), origin=(0, 0, 0.006), geo=geo, grow=DIGIT_CELL * 0.4)
        glyphs(d, DIGIT_CELL, 0.01, hex_color("#1B2A4E"), origin=(0.003, -0.005, 0.008), geo=geo,
               grow=DIGIT_CELL * 0.4)
        gl.node(f"Num_{d}", mesh=gl.mesh(f"Num_{d}", geo.moved(heading=180, scale=1 / DIGIT_SCALE), mat))
    star = Geometry()
    pts = []
    for k in range(10):
        a = math.pi * k / 5
        rr = 0.04 if k % 2 == 0 else 0.017
        pts.append((math.sin(a) * rr, math.cos(a) * rr))
    for k in range(10):
        a, b = pts[k], pts[(k + 1) % 10]
        for side in (-1, 1):
            star.face([(0, 0, side * 0.005), (a[0], a[1], side * 0.005), (b[0], b[1], side * 0.005)],
                      hex_color("#FFC93C"), (0, 0, side), ground_shade=False)
    gl.node("Star", mesh=gl.mesh("Star", star.moved(scale=1 / DIGIT_SCALE), mat))
    write("Objects/Num/Models/digits.glb", gl.to_bytes())
    for name in list("0123456789") + ["Star"]:
        mesh = f"Num_{name}" if name != "Star" else "Star"
        write(f"Objects/Num/{name}.obj.json", jsonout.dumps({
            "name": name, "scale": [DIGIT_SCALE] * 3,
            "components": [{"type": "MeshRenderer", "mesh": f"Objects/Num/Models/digits#{mesh}",
                            "materials": ["Objects/Num/Digit"]}]}).encode())
    # Unlit: the numbers read the same whichever way the sun falls on the sign.
    write("Objects/Num/Digit.mat.json", jsonout.dumps({"shader": "unlit", "color": "#FFFFFFFF"}).encode())


def _segment_span(i):
    """Where segment i lies on the face, clockwise from its top as the camera sees it. The wheel turns
    clockwise as its angle grows, so the segment under the pointer at angle a is the one a degrees
    counter-clockwise from the face's top."""
    start = WHEEL_SEGMENTS[i - 1][0] if i else WHEEL_SEGMENTS[-1][0] - 360
    return -WHEEL_SEGMENTS[i][0], -start


def _on_wheel(angle, radius, z=0.0):
    """A point on the wheel's face at an angle clockwise from the top, as the wheel camera sees it."""
    a = math.radians(angle)
    return (math.sin(a) * radius, math.cos(a) * radius, z)


def _svg_png(svg):
    return subprocess.run(["rsvg-convert", "--format", "png"], input=svg.encode(), capture_output=True,
                          check=True).stdout


def png_pixels(png):
    """The rows of an 8-bit RGBA picture, not interlaced (as rsvg-convert and the scripted player write
    them), each a bytearray of RGBA."""
    assert png[:8] == b"\x89PNG\r\n\x1a\n"
    at, data, width, height = 8, b"", 0, 0
    while at < len(png):
        size, kind = struct.unpack(">I4s", png[at:at + 8])
        body = png[at + 8:at + 8 + size]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert (depth, colour, interlace) == (8, 6, 0), "an 8-bit RGBA picture, not interlaced"
        elif kind == b"IDAT":
            data += body
        at += size + 12
    raw, stride, rows, prev = zlib.decompress(data), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - 4] if x >= 4 else 0
            up, corner = prev[x], prev[x - 4] if x >= 4 else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                pa, pb, pc = abs(guess - left), abs(guess - up), abs(guess - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line)
        prev = line
    return rows


def _png_bytes(rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    head = struct.pack(">IIBBBBB", len(rows[0]) // 4, len(rows), 8, 6, 0, 0, 0)
    body = zlib.compress(b"".join(b"\x00" + bytes(r) for r in rows), 9)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", body) + chunk(b"IEND", b"")


def _inked(rows):
    """The picture cut to what is drawn in it."""
    drawn = [(x, y) for y, r in enumerate(rows) for x in range(len(r) // 4) if r[4 * x + 3]]
    x0, x1 = min(x for x, _ in drawn), max(x for x, _ in drawn) + 1
    y0, y1 = min(y for _, y in drawn), max(y for _, y in drawn) + 1
    return [r[4 * x0:4 * x1] for r in rows[y0:y1]]


def _amount_picture(amount):
    em, line = PICTURE_EM, PICTURE_OUTLINE * PICTURE_EM
    w, h = int(len(amount) * em + 4 * line), int(1.6 * em)
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}"><text x="{2 * line}" y="{1.1 * em}" '
           f'font-family="{LABEL_FONT}" font-weight="bold" font-size="{em}" fill="{canvas_kit.CREAM}" '
           f'stroke="{canvas_kit.INK}" stroke-width="{2 * line}" stroke-linejoin="round" paint-order="stroke">'
           f'{amount}</text></svg>')
    return _inked(png_pixels(_svg_png(svg)))


def _badge_picture(prize, icons):
    """The prize's icon, as the counters under the wheel show it, on a cream disc that reads on any segment."""
    with open(os.path.join(icons, {"lives": "life", "coins": "coin", "keys": "key"}[prize] + ".svg"),
              encoding="utf-8") as f:
        icon = f.read()
    side, ring = BADGE_PICTURE, BADGE_PICTURE * 0.05
    inner = icon[icon.index(">") + 1:icon.rindex("</svg>")]
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{side}" height="{side}">'
           f'<circle cx="{side / 2}" cy="{side / 2}" r="{side / 2 - ring / 2}" fill="{canvas_kit.CREAM}" '
           f'stroke="{canvas_kit.INK}" stroke-width="{ring}"/>'
           f'<svg x="{side * 0.12}" y="{side * 0.12}" width="{side * 0.76}" height="{side * 0.76}" '
           f'viewBox="0 0 96 96">{inner}</svg></svg>')
    rows = png_pixels(_svg_png(svg))
    assert len(rows) == side
    return rows


@functools.lru_cache(maxsize=None)
def wheel_pictures(icons=ICON_SOURCES):
    """The one texture of the amounts and badges, and where each lies in it: {name: ((u0, v0, u1, v1), (width,
    height) in pixels)}, with v from the picture's top. Every badge has the same size, so where each picture
    lies does not depend on the icons drawn."""
    pictures = {f"amount {a}": _amount_picture(a) for a in sorted({a for _, _, a in WHEEL_SEGMENTS})}
    pictures.update({f"badge {p}": _badge_picture(p, icons) for p in sorted(PRIZE_COLOURS)})
    # Shelves across the texture, the tallest pictures first.
    placed, x, y, shelf = {}, 0, 0, 0
    for name in sorted(pictures, key=lambda n: (-len(pictures[n]), n)):
        w, h = len(pictures[name][0]) // 4 + 2 * PICTURE_PAD, len(pictures[name]) + 2 * PICTURE_PAD
        if x + w > PICTURE_WIDTH:
            x, y, shelf = 0, y + shelf, 0
        placed[name] = (x + PICTURE_PAD, y + PICTURE_PAD)
        x, shelf = x + w, max(shelf, h)
    height = y + shelf
    height += -height % 4
    rows = [bytearray(PICTURE_WIDTH * 4) for _ in range(height)]
    cells = {}
    for name, (px, py) in placed.items():
        pic = pictures[name]
        w, h = len(pic[0]) // 4, len(pic)
        for k, r in enumerate(pic):
            rows[py + k][4 * px:4 * (px + w)] = r
        cells[name] = ((px / PICTURE_WIDTH, py / height, (px + w) / PICTURE_WIDTH, (py + h) / height), (w, h))
    return _png_bytes(rows), cells


def _picture_quad(cell, width, height):
    """A flat quad of the given size about its middle, facing the wheel camera (seen from -z, see
    _facing_back), showing its picture upright and reading along +x."""
    (u0, v0, u1, v1), _ = cell
    x, y, z = width / 2, height / 2, -0.01
    g = Geometry()
    g.face([(-x, y, z), (x, y, z), (x, -y, z), (-x, -y, z)], (1, 1, 1, 1), (0, 0, -1), ground_shade=False,
           uvs=[(u0, v0), (u1, v0), (u1, v1), (u0, v1)])
    return g


def _amount_size(amount, em):
    _, (w, h) = wheel_pictures()[1][f"amount {amount}"]
    return w / PICTURE_EM * em, h / PICTURE_EM * em


def _segment_layout(i, em):
    """Where segment i's amount and badge lie at the amounts' size em, or None when they do not fit: (amount
    upright, the amount's middle as a radius on the segment's middle line, the badge's radius and middle).
    An amount short enough to stand upright inside its segment whatever way the wheel turns does so, out by
    the rim; a longer one lies along the radius, its outer end by the rim. The badge sits between it and the
    hub, as large as the segment leaves room for."""
    a0, a1 = _segment_span(i)
    half = math.radians(a1 - a0) / 2
    s, c = math.sin(half), math.cos(half)
    length, height = _amount_size(WHEEL_SEGMENTS[i][2], em)
    reach = math.hypot(length, height) / 2  # an upright amount turns about its middle on the face
    middle = FACE_INSIDE - reach
    if middle * s - SEGMENT_MARGIN >= reach:
        upright, inside = True, middle - reach
    else:
        outer = math.sqrt(FACE_INSIDE ** 2 - (height / 2) ** 2)
        upright, middle, inside = False, outer - length / 2, outer - length
        if inside * s - height / 2 * c < SEGMENT_MARGIN:
            return None
    inside -= MARK_GAP
    badge = min(BADGE_MOST, (inside * s - SEGMENT_MARGIN) / (1 + s), (inside - HUB_RADIUS - SEGMENT_MARGIN) / 2)
    if badge < BADGE_LEAST:
        return None
    return upright, middle, badge, inside - badge


@functools.lru_cache(maxsize=None)
def amount_em():
    """The amounts' size: the largest, up to AMOUNT_EM_MOST, at which every segment holds its own."""
    most = AMOUNT_EM_MOST
    for i in range(len(WHEEL_SEGMENTS)):
        if _segment_layout(i, most) is None:
            lo, hi = 0.0, most
            for _ in range(40):
                mid = (lo + hi) / 2
                lo, hi = (mid, hi) if _segment_layout(i, mid) else (lo, mid)
            most = lo
    return most


def wheel_geometry():
    """The wheel's face, rim and hub, and apart from them each segment's amount and prize badge as (name,
    geometry about its own middle, where its middle lies on the wheel, how far it is turned clockwise as the
    camera sees it). The game keeps those readable as the wheel turns: an amount along its radius turns half
    round whenever it would read backwards; a badge, and an amount short enough to stand across its segment,
    stand upright."""
    face, rim = Geometry(), Geometry()
    marks = []
    cells = wheel_pictures()[1]
    em = amount_em()
    for i, (_, prize, amount) in enumerate(WHEEL_SEGMENTS):
        a0, a1 = _segment_span(i)
        dark, light = PRIZE_COLOURS[prize]
        steps = max(2, int((a1 - a0) / 10))
        for k in range(steps):
            b0 = a0 + (a1 - a0) * k / steps
            b1 = a0 + (a1 - a0) * (k + 1) / steps
            col = hex_color(dark if i % 2 == 0 else light)
            face.face([(0, 0, -0.05), _on_wheel(b0, WHEEL_RADIUS, -0.05), _on_wheel(b1, WHEEL_RADIUS, -0.05)],
                      col, (0, 0, -1), ground_shade=False)
        # At rest the amounts along the radius on the right half read from the hub outwards and those on the
        # left from the rim inwards, so that none reads backwards; turning, the game keeps it so.
        mid = (a0 + a1) / 2
        upright, middle, badge, badge_middle = _segment_layout(i, em)
        label = _picture_quad(cells[f"amount {amount}"], *_amount_size(amount, em))
        where = _on_wheel(mid, middle, -0.055)
        if upright:
            marks.append((f"Upright_{i}", label, where, 0))
        else:
            marks.append((f"Amount_{i}", label, where, (270 if 0 < mid % 360 < 180 else 90) + mid))
        marks.append((f"Prize_{i}", _picture_quad(cells[f"badge {prize}"], 2 * badge, 2 * badge),
                      _on_wheel(mid, badge_middle, -0.055), 0))
    for k in range(20):
        p = _on_wheel(k * 18, WHEEL_RADIUS + 0.02, -0.08)
        rim.blob(p, 0.035, hex_color("#FFF6E0"))
    n = 40
    for k in range(n):
        a, b = k * 360 / n, (k + 1) * 360 / n
        pa0, pb0 = _on_wheel(a, WHEEL_RADIUS, -0.06), _on_wheel(b, WHEEL_RADIUS, -0.06)
        pa1, pb1 = _on_wheel(a, RIM_OUTSIDE, -RIM_FRONT), _on_wheel(b, RIM_OUTSIDE, -RIM_FRONT)
        rim.face([pa0, pa1, pb1, pb0], hex_color("#1B2A4E"), (0, 0, -1), ground_shade=False)
    hub = Geometry()
    for k in range(10):
        a, b = k * 36, (k + 1) * 36
        hub.face([(0, 0, -0.12), _on_wheel(a, 0.13, -0.1), _on_wheel(b, 0.13, -0.1)], hex_color("#FFC93C"),
                 (0, 0, -1), ground_shade=False)
    face.merge(rim).merge(hub)
    return face, marks


def _rotate_about_z(geo, angle):
    """Turns geometry about the wheel's axis, clockwise by angle as the wheel camera sees it."""
    a = math.radians(angle)
    c, s = math.cos(a), math.sin(a)
    out = Geometry()
    out.positions = [(x * c + y * s, -x * s + y * c, z) for x, y, z in geo.positions]
    out.normals = [(x * c + y * s, -x * s + y * c, z) for x, y, z in geo.normals]
    out.colors, out.uvs, out.indices = list(geo.colors), list(geo.uvs), list(geo.indices)
    return out


def _facing_back(geo):
    """Turns geometry built for a camera on the -z side to face one on the +z side, looking back along -z.
    From there a growing turn about z, the wheel angle, looks clockwise."""
    out = Geometry()
    out.positions = [(-x, y, -z) for x, y, z in geo.positions]
    out.normals = [(-x, y, -z) for x, y, z in geo.normals]
    out.colors, out.uvs, out.indices = list(geo.colors), list(geo.uvs), list(geo.indices)
    return out


def backdrop():
    g = Geometry()
    n = 16
    for k in range(n):
        a, b = k * 360 / n, (k + 1) * 360 / n
        col = hex_color("#3FA9F5" if k % 2 else "#6CC0FA")
        g.face([(0, 0, 0.3), _on_wheel(a, 6, 0.3), _on_wheel(b, 6, 0.3)], col, (0, 0, -1), ground_shade=False)
    return g


def stand():
    """The post behind the wheel and its foot, which stands clear above the spin bar."""
    g = Geometry()
    g.bevel_box((0, -0.8, 0.15), (0.25, 1.4, 0.2), hex_color("#1B2A4E"), 0.04)
    g.bevel_box((0, -1.5, 0.15), (1.2, 0.15, 0.5), hex_color("#1B2A4E"), 0.04)
    return g


def wheel(write, behaviours, icons):
    gl = Gltf()
    mat = gl.material("Painted")
    face, marks = wheel_geometry()
    gl.node("Wheel", mesh=gl.mesh("Wheel", _facing_back(face), mat))
    for name, geo, _, _ in marks:
        gl.node(name, mesh=gl.mesh(name, _facing_back(geo), mat))
    gl.node("Backdrop", mesh=gl.mesh("Backdrop", _facing_back(backdrop()), mat))
    gl.node("Stand", mesh=gl.mesh("Stand", _facing_back(stand()), mat))
    write("Luckywheel/Models/wheel.glb", gl.to_bytes())
    # Unlit: the city's sun falls on the wheel from behind, and the screen should read the same anyway.
    write(WHEEL_MATERIAL + ".mat.json", jsonout.dumps({"shader": "unlit", "color": "#FFFFFFFF"}).encode())
    # The amounts and badges blend their soft edges over the face: a colour a hair short of opaque has the
    # renderer blend them while they stay unlit like the face.
    write(WHEEL_PICTURES + ".png", wheel_pictures(icons)[0])
    write(LABEL_MATERIAL + ".mat.json", jsonout.dumps(
        {"shader": "unlit", "color": "#FFFFFFFE", "texture": WHEEL_PICTURES}).encode())
    renderer = lambda mesh, material=WHEEL_MATERIAL: {"type": "MeshRenderer",
                                                      "mesh": f"Luckywheel/Models/wheel#{mesh}",
                                                      "materials": [material]}
    k = canvas_kit.Kit(behaviours)
    lucky = behaviours.component("KRX_LuckyWheel", HomeImg=canvas_kit.icon("home"), BackImg=canvas_kit.icon("back"))
    x, y, z = WHEEL_PLACE
    # The root waits hidden, its camera off, until the wheel screen shows it; its children are saved active,
    # so showing the root shows the wheel and its screen. The wheel turns about its own z by the wheel
    # angle; its canvas is a screen canvas of its own and keeps still.
    return [{"name": "Luckywheel", "active": False, "position": [x, y, z], "components": [renderer("Backdrop")],
             "children": [
        {"name": "Luckywheel_Cam", "position": [0, 0, CAMERA_DISTANCE], "rotation": [0, 180, 0],
         "components": [{"type": "Camera", "fieldOfView": 60, "farClip": 12, "clear": "SolidColor",
                         "background": [0.25, 0.66, 0.96, 1]},
                        {"type": "AudioListener"}]},
        {"name": "Stand", "components": [renderer("Stand")]},
        {"name": "Wheel", "components": [c for c in (renderer("Wheel"), lucky) if c],
         "children": [wheel_canvas(k)] + [_mark(name, where, turn, renderer, behaviours) for name, _, where, turn in marks]}]}]


def _mark(name, where, turn, renderer, behaviours):
    """A segment's amount or icon on the turning wheel, at its place on the face and turned about the wheel's
    axis as the face is built facing the other way (see _facing_back), so the game reads its line from its
    own rotation."""
    x, y, z = where
    keeper = behaviours.component("WheelAmount", upright=name.startswith(("Prize", "Upright")))
    return {"name": name, "position": [-x, y, -z], "rotation": [0, 0, turn],
            "components": [c for c in (renderer(name, LABEL_MATERIAL), keeper) if c]}


def wheel_canvas(k):
    """The wheel screen over the scene. Its buttons keep out of the wheel's touch area, design x 30 to 305
    and y 150 to 385 from the top."""
    S = "KRX_LuckyWheel"
    ck = canvas_kit

    def call(method, **kw):  # paths in a scene start at its root object
        return k.call(S, method, target=WHEEL_PATH, **kw)

    home = k.node("LuckyWheelHome", [k.rect(ck.TOP_LEFT, (32, -32), (44, 44)),
                                     {"type": "Image", "sprite": ck.icon("home"), "color": "#FFFFFFFF",
                                      "raycast": True, "preserveAspect": True},
                                     {"type": "Button", "onClick": [c for c in [call("HS_HomeBtn", arg=1)] if c],
                                      "sinkBy": 2}])

    def counter(name, pic, x, image, count):
        return k.counter(name, ck.icon(pic), "0", ck.CENTRE, (x, 0), 90, text_name=count, icon_name=image)

    bottom = k.group("BottomBg", [counter("HeartBg", "life", -100, "LifeImg", "LifeCnt"),
                                  counter("KeyBg", "key", 0, "KeyImg", "KeyCnt"),
                                  counter("CoinBg", "coin", 100, "CoinImg", "CoinCnt")], ck.BOTTOM, (0, 24), (300, 30))
    more = k.button("MoreSpinLW", ck.BOTTOM, (0, 70), (176, 40), None, ck.GO, [call("SpinCountBtn")], children=[
        k.image("Icon", ck.icon("wheel"), ck.LEFT, (20, 0), (28, 28), aspect=True),
        k.text("SpinCnt", "", ck.CENTRE, (12, 2), (120, 26), 16),
        k.text("NextSpinTime", "", ck.CENTRE, (12, 2), (120, 26), 15)])
    # The alert is a popup of its own: the tint is its first child, centred on it and larger than any screen,
    # so the whole wheel screen is dimmed under its panel while it pops in and slides out; the alert's own
    # object only holds its parts.
    tint = k.node("Tint", [k.rect(ck.CENTRE, (0, 0), (TINT_SIDE, TINT_SIDE)),
                           {"type": "Image", "color": ck.DIM, "raycast": True}])
    alert = k.node("NotEnoughAlert", [k.rect(ck.CENTRE, (0, 0), ALERT_SIZE), ck.popup_clips()], active=False,
                   children=[
                       tint, k.panel("Panel", ck.CENTRE, (0, 0), ALERT_SIZE, ck.CREAM),
                       # Room for a long heading on two lines ("Verfügbare / Drehungen : 0"), not one shrunk.
                       k.text("Heading", "", ck.TOP, (0, -38), (230, 50), 20, ck.SUN),
                       k.body("Description", "", ck.CENTRE, (0, 20), (230, 40), 15),
                       k.button("LaterBtn", ck.CENTRE, (-63, -62), (116, 44), "", ck.SKY,
                                [call("HS_CloseNotEnoughAlert", arg=1)], points=16),
                       k.button("StoreBtn", ck.CENTRE, (63, -62), (116, 44), "", ck.GO, [call("HS_AlertStore")],
                                points=16)])
    # Over the pointer, from the wheel's middle up: the warning just over the pointer (which would hide the
    # middle of a line at its own height), then the prize under the pointer, as a tag hung over it rather
    # than a second heading. They go with the wheel, which stands in the middle of every screen.
    pointer = round(DISC_RADIUS + POINTER_OVER_RIM, 1)
    # The hint hand points up at the rim from the lower right, its picture's corner nearest the middle on
    # the face's edge, so it hides none of the amounts and badges; the game moves it out with a wheel drawn
    # larger.
    edge = WHEEL_RADIUS / RIM_OUTSIDE * DISC_RADIUS / math.sqrt(2)
    hand = round(edge + HAND_SIDE / 2, 1)
    warning = pointer + 15 + 2 + 8
    tag = warning + 8 + 2 + 13
    tree = k.canvas("LuckyWheelCanvas", ck.ORDER_SCREEN, [
        # Room for a long name on two lines ("Roue de la / chance") at the heading's size, beside the home
        # button; a short one stands on the first line, level with the button. Wide enough for the Japanese
        # name, one word, at that size: shrunk, it would stand higher than the button.
        k.caption(k.text("Title", "Lucky wheel", ck.TOP, (0, -42), (212, 64), 26, ck.SUN, align="upperCenter"),
                  "LuckyWheel"),
        home,
        # Wide enough for the longest prize at full size ("50000 Münzen", "50000 Monedas").
        k.image("RewardTag", ck.PILL, ck.CENTRE, (0, tag), (168, 26), ck.SUN, sliced=True),
        k.text("RewardInSpin", "", ck.CENTRE, (0, tag), (152, 20), 16, ck.NAVY, outline=None),
        k.text("WrongDirection", "", ck.CENTRE, (0, warning), (260, 16), 14, ck.ALARM),
        k.image("ArrowPos", ck.icon("pointer"), ck.CENTRE, (0, pointer), (30, 30), aspect=True),
        k.image("HandTapAnim", ck.icon("hand"), ck.CENTRE, (hand, -hand), (HAND_SIDE, HAND_SIDE), aspect=True,
                active=False),
        more, bottom, alert],
        # The prize's icons fly over this screen, so their flight belongs to its canvas.
        behaviours=[b for b in [k.behaviour("KRX_CollectionAnim")] if b])
    return tree


# The carousel's backdrop, in its camera's own frame (x right, y up, looking along +z), set just in front of the
# camera's far plane: a sky and a floor behind the centred hero and his neighbours, which hides what lies
# beyond the ring and the city that the main camera draws under the menu's window.
CAROUSEL_FEET = 0.27  # where the heroes' feet stand in that frame: 0.21 below the eye, tipped 1.7 degrees down
CAROUSEL_HALF = 3.0


# The ring's heroes beyond the centred one's neighbours stand more than this far to a side (world units across
# the view); on a screen wider than the view's width they would show cut at its edges. Two strips of the same
# sky and floor stand in front of them there, nearer the camera than any hero so far to the side comes, so the
# picture runs on to the screen's edges with only the three heroes in it. Each strip's inner edge fades in over
# CAROUSEL_WINGS_FADE, so that a hero coming round the ring from behind it during a turn shows by degrees, not
# cut along a line inside the screen.
CAROUSEL_WINGS_FROM = 0.505
CAROUSEL_WINGS_FADE = 0.03  # whole before the hand of a hero at rest behind it
CAROUSEL_WINGS_NEARER = 0.25
CAROUSEL_WINGS_MATERIAL = "Carousel/Materials/Wings"


def _sky_and_floor(g, x0, x1, z, a0=1.0, a1=1.0):
    """The sky above the heroes' feet and the floor below them, from x0 to x1, opaque by a0 at x0 and a1 at x1."""
    h, f = CAROUSEL_HALF, CAROUSEL_FEET
    back = (0, 0, -1)  # towards the camera
    sky_top, horizon = hex_color("#6CC0FA"), hex_color("#CDEBFF")
    grass_near, grass_far = hex_color("#4CC45A"), hex_color("#8FE08F")
    for (y0, y1, c0, c1) in ((f, h, horizon, sky_top), (-h, f, grass_near, grass_far)):
        base = len(g.positions)
        for (x, y, c, a) in ((x0, y0, c0, a0), (x1, y0, c0, a1), (x1, y1, c1, a1), (x0, y1, c1, a0)):
            g.positions.append((x, y, z))
            g.normals.append(back)
            g.colors.append(c[:3] + (a,))
            g.uvs.append((x, y))
        # Either way round the strip runs, its faces look towards the camera.
        g.indices += [base, base + 2, base + 1, base, base + 3, base + 2] if x1 > x0 else \
            [base, base + 1, base + 2, base, base + 2, base + 3]


def carousel_backdrop():
    g = Geometry()
    _sky_and_floor(g, -CAROUSEL_HALF, CAROUSEL_HALF, 0.0)
    return g


def carousel_wings():
    g = Geometry()
    z, w, fade = -CAROUSEL_WINGS_NEARER, CAROUSEL_WINGS_FROM, CAROUSEL_WINGS_FADE
    for side in (-1, 1):
        _sky_and_floor(g, side * w, side * (w + fade), z, 0.0, 1.0)
        _sky_and_floor(g, side * (w + fade), side * CAROUSEL_HALF, z)
    return g


def carousel(write):
    gl = Gltf()
    gl.node("Backdrop", mesh=gl.mesh("Backdrop", carousel_backdrop(), gl.material("Painted")))
    gl.node("Wings", mesh=gl.mesh("Wings", carousel_wings(), gl.material("Painted")))
    write("Carousel/Models/backdrop.glb", gl.to_bytes())
    # Unlit as the backdrop is; all but opaque, so the wings are drawn over the heroes behind them and blend.
    write(CAROUSEL_WINGS_MATERIAL + ".mat.json", jsonout.dumps({"shader": "unlit", "color": "#FFFFFFFE"}).encode())
    return {"name": "CarouselBackdrop", "active": False,
            "components": [{"type": "MeshRenderer", "mesh": "Carousel/Models/backdrop#Backdrop",
                            "materials": [WHEEL_MATERIAL]}],
            "children": [{"name": "Wings", "components": [
                {"type": "MeshRenderer", "mesh": "Carousel/Models/backdrop#Wings",
                 "materials": [CAROUSEL_WINGS_MATERIAL]}]}]}


def bake(write, behaviours, icons):
    map_materials(write)
    map_button(write)
    digits(write)
    return wheel(write, behaviours, icons) + [carousel(write)]
