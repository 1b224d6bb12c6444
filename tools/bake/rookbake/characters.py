"""Writes the people: a model, a low-detail model and a template for every hero, the companion and every
robber (who doubles as a bystander), their materials and face icons, the clips they all share, and the
animator controllers that play them.

Resource names are the game's: heroes and their materials go by asset number ("HeroMaterials/Hero_6",
"HeroMaterials/low/Hero_6", "HeroMaterials/Materials/Hero_6"), faces by asset number too
("HeroMaterials/face/hero6"); robbers by number ("AIPlayer/AIPlayer3", "AIPlayer/low/AIPlayer3").
"""

import subprocess

from . import jsonout, moves, people, rig
from .glb import Gltf
from .kit import hex_color, shade

CLIPS = "HeroMaterials/Animations/People"
MODELS = "HeroMaterials/Models/"
ROBBER_MODELS = "AIPlayer/Models/"
ROBBER_BOX = {"center": [0, 0.24, 0], "size": [0.2, 0.48, 0.3]}  # robbers are hit through this box
MESH_NODE = "Mesh"
# Hero number -> asset number: the order the game shows its heroes in, and fills its face paths by.
DISPLAY_ORDER = [0, 6, 11, 1, 5, 2, 7, 10, 12, 8, 9, 3, 4]


# ---- models ----

def _skeleton(gl):
    body = gl.node("Body", scale=(rig.BONE_SCALE,) * 3)
    nodes = {}
    for n in rig.ORDER:
        pos, rot = rig.rest_local(n)
        parent = rig.BONES[n][0]
        nodes[n] = gl.node(n, parent=body if parent is None else nodes[parent], position=pos, rotation=rot)
    return body, nodes


def model_bytes(look, detail):
    body = people.build(look, detail)
    gl = Gltf()
    mat = gl.material("Body")
    _root, nodes = _skeleton(gl)
    joints = [nodes[n] for n in rig.ORDER]
    index = {n: i for i, n in enumerate(rig.ORDER)}
    merged = people.Geometry()
    jv, wv = [], []
    for bone in rig.ORDER:
        g = body.parts.get(bone)
        if not g or g.empty():
            continue
        base = len(merged.positions)
        merged.positions += g.positions
        merged.normals += g.normals
        merged.colors += g.colors
        merged.uvs += g.uvs
        merged.indices += [base + i for i in g.indices]
        jv += [(index[bone], 0, 0, 0)] * len(g.positions)
        wv += [(1.0, 0.0, 0.0, 0.0)] * len(g.positions)
    skin = gl.skin(joints, [rig.to_gltf_columns(rig.inverse_bind(n)) for n in rig.ORDER], skeleton=nodes["hip"])
    gl.node(MESH_NODE, mesh=gl.mesh(MESH_NODE, merged, mat, joints=jv, weights=wv), skin=skin)
    return gl.to_bytes(), body.triangle_count()


def clips_bytes(clips):
    """One file of clips on the bare skeleton; controllers name them as CLIPS#name."""
    gl = Gltf()
    _root, nodes = _skeleton(gl)
    for clip in clips:
        frames = max(2, int(round(clip.length * 30)) + 1)
        times = [clip.length * k / (frames - 1) for k in range(frames)]
        poses = [moves.sample(clip.keys, k / (frames - 1)) for k in range(frames)]
        channels = []
        bones = clip.bones if clip.bones is not None else rig.ORDER
        for n in bones:
            rots = [rig.pose_rotation(n, p.get(n, (0, 0, 0))) for p in poses]
            channels.append((nodes[n], "rotation", times, rots))
        if clip.bones is None:
            head = rig.BONES["hip"][1]
            lifts = [rig.scale(rig.add(head, p.get("lift", (0, 0, 0))), 1 / rig.BONE_SCALE) for p in poses]
            channels.append((nodes["hip"], "translation", times, lifts))
        gl.animation(clip.name, channels)
    return gl.to_bytes()


# ---- controllers ----

def _state(clip, loop=None, events=None, speed=1.0):
    c = next(c for c in moves.all_clips() if c.name == clip)
    s = {"clip": f"{CLIPS}#{clip}", "speed": speed, "loop": c.loop if loop is None else loop}
    ev = c.events if events is None else events
    if ev:
        s["events"] = [{"time": t, "function": "EndOfAnimCheck", "int": code} for t, code in ev]
    return s


def _when(param, value, frm, to, duration=0.1, offset=0):
    return {"from": frm, "to": to, "duration": duration, "offset": offset, "exitTime": None,
            "conditions": [[param, "==", value]]}


def hero_controller():
    states = {
        "Idle": _state("Idle"), "IdleToRun": _state("IdleToRun"), "Running": _state("Run"),
        "RunBlend": _state("Run"), "LeftLaneShift": _state("LeftLaneShift"), "RightLaneShift": _state("RightLaneShift"),
        "Jump": _state("Jump"), "Sliding": _state("Sliding"), "Kick": _state("Kick"), "Leftkick": _state("Leftkick"),
        "Pick": _state("Pick"), "Throw": _state("Throw"), "RunToStop": _state("RunToStop"),
        "360SpinDeath": _state("360SpinDeath"), "FallBack": _state("FallBack"), "GameOver": _state("GameOver"),
        "Pit": _state("Pit"), "MissionSuccess": _state("MissionSuccess"), "looser": _state("looser"),
        "Walking": _state("Walking"),
    }
    moving = ["Running", "RunBlend", "LeftLaneShift", "RightLaneShift", "IdleToRun", "Walking"]
    actions = ["Jump", "Sliding", "Kick", "Leftkick", "Pick", "Throw"]
    t = []
    # While moving, the state number picks the move. Actions end only through their own end event (2), which
    # puts the number back to running; crashes (5) and pits (8) break into anything that moves. Idle and the
    # stops that hold their last pose react to nothing, so a stale number never replays them.
    by_number = {2: "Jump", 3: "Sliding", 4: "Pick", 9: "Kick", 12: "Leftkick", 13: "Throw", 10: "LeftLaneShift",
                 11: "RightLaneShift", 18: "Walking", 24: "MissionSuccess"}
    for frm in moving:
        for value, to in by_number.items():
            if to != frm:
                # A jump or slide leaves the stride at once: the heights stand still while it blends in.
                t.append(_when("AnimState", value, frm, to, 0.05 if to in ("Jump", "Sliding") else 0.1))
        if frm not in ("Running", "IdleToRun"):
            t.append(_when("AnimState", 1, frm, "Running", 0.12))
            t.append(_when("AnimState", 16, frm, "Running", 0.12))
    for frm in actions:
        t.append(_when("AnimState", 1, frm, "Running", 0.12))
    for frm in moving + actions:
        t.append(_when("AnimState", 5, frm, "GameOver", 0.08))
        t.append(_when("AnimState", 8, frm, "Pit", 0.05))
    t.append(_when("AnimState", 0, "Running", "Idle", 0.2))
    t.append(_when("AnimState", 0, "Walking", "Idle", 0.2))
    t.append({"from": "IdleToRun", "to": "Running", "duration": 0.1, "exitTime": 1})
    hit = {"clip": f"{CLIPS}#GameOverHit", "loop": False,
           "events": [{"time": 0.96, "function": "EndOfAnimCheck", "int": 5}]}
    return {
        "parameters": {"AnimState": {"int": 0}},
        "layers": [
            {"name": "Base", "weight": 1, "default": "Idle", "states": states, "transitions": t},
            {"name": "Catch", "weight": 1, "default": "Empty",
             "states": {"Empty": {"length": 0.5}, "GameOverHit": hit},
             "transitions": [{"from": "GameOverHit", "to": "Empty", "duration": 0.1, "exitTime": 1}]},
        ],
    }


def robber_controller():
    states = {
        "Idle": _state("Robber_Idle"), "Running": _state("Robber_Run"), "Walking": _state("Robber_Walk"),
        "Grab": _state("Robber_Grab"), "Jump": _state("Robber_Jump"), "Sliding": _state("Robber_Slide"),
        "Pick": _state("Robber_Pick"), "Attacked": _state("Robber_Attacked"), "UTurn": _state("Robber_UTurn"),
        "Fall": _state("Robber_Fall"), "Lying": _state("Robber_Lying"), "FallThrow": _state("Robber_FallThrow"),
        "GonnaDie": _state("Robber_GonnaDie"),
    }
    by_number = {0: "Idle", 1: "Running", 2: "Jump", 3: "Sliding", 4: "Pick", 5: "Fall", 14: "Attacked",
                 15: "UTurn", 16: "Lying", 17: "FallThrow", 18: "Walking", 29: "Grab", 30: "GonnaDie"}
    t = []
    # A hit and a U-turn always reach their end event (5): only a catch breaks into them.
    free = ["Idle", "Running", "Walking", "Jump", "Sliding", "Pick", "GonnaDie", "Grab"]
    for frm in free:
        for value, to in by_number.items():
            if to != frm and not (frm == "Grab" and value not in (1, 5, 0)):
                t.append(_when("AnimState", value, frm, to))
    for frm in ("Attacked", "UTurn"):
        for value in (5, 16, 17):
            t.append(_when("AnimState", value, frm, by_number[value]))
    for frm in ("Fall", "Lying", "FallThrow"):
        for value in (0, 1, 16, 17):
            if by_number[value] != frm:
                t.append(_when("AnimState", value, frm, by_number[value], 0.2))
    return {"parameters": {"AnimState": {"int": 0}},
            "layers": [{"name": "Base", "weight": 1, "default": "Idle", "states": states, "transitions": t}]}


def bystander_controller():
    states = {
        "Idle": _state("Bystander_Idle"), "Running": _state("Bystander_Run"), "Jump": _state("Bystander_Jump"),
        "Sliding": _state("Bystander_Slide"), "Kick": _state("Bystander_Kick"), "Throw": _state("Bystander_Throw"),
        "Peek": _state("Bystander_Peek"), "Distraction": _state("Bystander_Taunt"),
        "Punch": _state("Bystander_Punch"), "UpperKick": _state("Bystander_UpperKick"),
        "LegSweep": _state("Bystander_LegSweep"),
    }
    by_number = {0: "Idle", 1: "Running", 2: "Jump", 3: "Sliding", 9: "Kick", 13: "Throw", 23: "Peek",
                 25: "Distraction", 26: "Punch", 27: "UpperKick", 28: "LegSweep"}
    t = [_when("SurpriseAIstate", v, "*", s, 0.08) for v, s in by_number.items()]
    return {"parameters": {"SurpriseAIstate": {"int": 0}},
            "layers": [{"name": "Base", "weight": 1, "default": "Idle", "states": states, "transitions": t}]}


def heroine_controller():
    states = {"Idle": _state("Girl_Idle"), "Robbed": _state("Girl_Robbed"), "Upset": _state("Girl_Upset")}
    t = [_when("GirlState", 14, "Idle", "Robbed", 0.05),
         {"from": "Robbed", "to": "Upset", "duration": 0.2, "exitTime": 1},
         _when("GirlState", 0, "Upset", "Idle", 0.3)]
    return {"parameters": {"GirlState": {"int": 0}},
            "layers": [{"name": "Base", "weight": 1, "default": "Idle", "states": states, "transitions": t}]}


def menu_controller():
    """The carousel: the centred character (animate = its own position) shows off, the others stand."""
    shows = ["Show_Wave", "Show_Flex", "Show_Ready"]
    states = {"Idle": _state("Idle")}
    for s in shows:
        states[s] = _state(s)
    t = []
    for position in range(13):
        t.append(_when("animate", position, "*", shows[position % len(shows)], 0.15))
    t.append(_when("animate", 50, "*", "Idle", 0.2))
    return {"parameters": {"animate": {"int": 50}},
            "layers": [{"name": "Base", "weight": 1, "default": "Idle", "states": states, "transitions": t}]}


def result_controller():
    """The result screen's hero: cheering after a won run, tired after the robbers got away."""
    states = {"Victory": _state("Result_Victory"), "Tired": _state("Result_Tired")}
    t = [{"from": "*", "to": "Tired", "duration": 0.1, "conditions": [["Isgameover"]]},
         _when("Isgameover", 0, "*", "Victory")]
    return {"parameters": {"Isgameover": {"bool": False}},
            "layers": [{"name": "Base", "weight": 1, "default": "Victory", "states": states, "transitions": t}]}


# ---- faces ----

def _darker(colour, f):
    r, g, b, _ = shade(hex_color(colour), f)
    return f"#{round(r * 255):02X}{round(g * 255):02X}{round(b * 255):02X}"


def face_svg(look):
    skin = people.SKIN[look["skin"]]
    hair = look["hair_c"]
    hat = look.get("hat_c", hair)
    robber = look["name"].startswith("Robber")
    # The badge: a navy rim round a sky disc (alarm red for robbers); the shoulders stay inside the disc, while
    # hair and hats may rise over the rim.
    disc = "#FF5A4E" if robber else "#3FA9F5"
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">',
             '<defs><clipPath id="disc"><circle cx="64" cy="64" r="56"/></clipPath></defs>',
             f'<circle cx="64" cy="64" r="61" fill="#1B2A4E"/><circle cx="64" cy="64" r="56" fill="{disc}"/>',
             '<circle cx="64" cy="64" r="50" fill="#FFFFFF" opacity="0.12"/>',
             f'<g clip-path="url(#disc)"><rect x="54" y="90" width="20" height="16" fill="{_darker(skin, 0.85)}"/>'
             f'<rect x="30" y="98" width="68" height="44" rx="20" fill="{look["shirt"]}" stroke="#1B2A4E" '
             f'stroke-width="4"/><path d="M52 100 Q64 112 76 100" fill="none" stroke="{look["trim"]}" '
             'stroke-width="5" stroke-linecap="round"/></g>']
    style = look["hair"]
    if style == "afro":
        parts.append(f'<circle cx="64" cy="52" r="38" fill="{hair}" stroke="#1B2A4E" stroke-width="4"/>')
    if style == "long":
        # Locks framing the face down past the chin; they cover the ears.
        parts.append(f'<path d="M20 62 Q16 20 64 16 Q112 20 108 62 L112 106 Q94 116 84 100 L44 100 Q34 116 16 106 Z" '
                     f'fill="{hair}" stroke="#1B2A4E" stroke-width="4" stroke-linejoin="round"/>')
    if style == "ponytail":
        parts.append(f'<path d="M92 28 Q124 30 120 66 Q117 90 104 98 Q112 66 90 44 Z" fill="{hair}" '
                     'stroke="#1B2A4E" stroke-width="4" stroke-linejoin="round"/>'
                     f'<circle cx="98" cy="32" r="6" fill="{look["trim"]}" stroke="#1B2A4E" stroke-width="3"/>')
    if style != "long":
        parts.append(f'<ellipse cx="22" cy="64" rx="7" ry="10" fill="{skin}" stroke="#1B2A4E" stroke-width="4"/>'
                     f'<ellipse cx="106" cy="64" rx="7" ry="10" fill="{skin}" stroke="#1B2A4E" stroke-width="4"/>')
    parts.append(f'<ellipse cx="64" cy="62" rx="40" ry="42" fill="{skin}" stroke="#1B2A4E" stroke-width="4"/>')
    if style in ("short", "spiky", "ponytail", "bun", "long", "curly", "mohawk"):
        parts.append(f'<path d="M24 58 Q26 18 64 18 Q102 18 104 58 Q90 40 64 38 Q38 40 24 58 Z" fill="{hair}" '
                     'stroke="#1B2A4E" stroke-width="4"/>')
    if style == "spiky":
        parts.append(f'<path d="M34 30 L40 6 L52 24 L62 2 L72 24 L86 6 L92 30 Z" fill="{hair}" stroke="#1B2A4E" '
                     'stroke-width="4"/>')
    if style == "mohawk":
        parts.append(f'<rect x="56" y="2" width="16" height="30" rx="5" fill="{hair}" stroke="#1B2A4E" '
                     'stroke-width="4"/>')
    if style == "bun":
        parts.append(f'<circle cx="64" cy="14" r="12" fill="{hair}" stroke="#1B2A4E" stroke-width="4"/>')
    if style == "curly":
        for x in (34, 50, 64, 78, 94):
            parts.append(f'<circle cx="{x}" cy="26" r="11" fill="{hair}" stroke="#1B2A4E" stroke-width="3"/>')
    hat_kind = look["hat"]
    if hat_kind == "cap":
        parts.append(f'<path d="M24 50 Q26 14 64 14 Q102 14 104 50 Z" fill="{hat}" stroke="#1B2A4E" '
                     'stroke-width="4"/><rect x="50" y="42" width="66" height="10" rx="5" fill="'
                     f'{hat}" stroke="#1B2A4E" stroke-width="4"/>')
    elif hat_kind == "beanie":
        parts.append(f'<path d="M24 50 Q24 10 64 10 Q104 10 104 50 Z" fill="{hat}" stroke="#1B2A4E" '
                     'stroke-width="4"/><circle cx="64" cy="8" r="8" fill="#FFF6E0" stroke="#1B2A4E" '
                     'stroke-width="3"/>')
    elif hat_kind == "tophat":
        parts.append(f'<rect x="40" y="0" width="48" height="34" fill="{hat}" stroke="#1B2A4E" stroke-width="4"/>'
                     f'<rect x="22" y="30" width="84" height="10" rx="4" fill="{hat}" stroke="#1B2A4E" '
                     'stroke-width="4"/>')
    elif hat_kind in ("bandana", "headband"):
        parts.append(f'<rect x="24" y="30" width="80" height="12" rx="5" fill="{hat}" stroke="#1B2A4E" '
                     'stroke-width="4"/>')
    elif hat_kind == "helmet":
        parts.append(f'<path d="M20 54 Q22 8 64 8 Q106 8 108 54 Z" fill="{hat}" stroke="#1B2A4E" '
                     'stroke-width="4"/>')
    brow = hair if style != "none" else "#5a3b2a"
    if look.get("mask"):
        parts.append('<rect x="24" y="50" width="80" height="22" rx="9" fill="#23232B"/>')
    parts.append('<ellipse cx="48" cy="62" rx="9" ry="10" fill="#FBFBF5"/><ellipse cx="80" cy="62" rx="9" '
                 'ry="10" fill="#FBFBF5"/><circle cx="50" cy="63" r="5" fill="#23232B"/>'
                 '<circle cx="82" cy="63" r="5" fill="#23232B"/>')
    frown = robber
    parts.append(f'<rect x="37" y="44" width="22" height="6" rx="3" fill="{brow}" '
                 f'transform="rotate({8 if frown else -6} 48 47)"/>'
                 f'<rect x="69" y="44" width="22" height="6" rx="3" fill="{brow}" '
                 f'transform="rotate({-8 if frown else 6} 80 47)"/>')
    parts.append(f'<path d="M59 76 Q64 81 69 76" stroke="{_darker(skin, 0.7)}" stroke-width="4" '
                 'fill="none" stroke-linecap="round"/>')
    if not frown:
        parts.append('<circle cx="36" cy="80" r="7" fill="#FF8FAB" opacity="0.45"/>'
                     '<circle cx="92" cy="80" r="7" fill="#FF8FAB" opacity="0.45"/>')
    if frown:
        parts.append('<path d="M50 90 Q64 82 78 90" stroke="#9B2C2C" stroke-width="5" fill="none" '
                     'stroke-linecap="round"/>')
    else:
        parts.append('<path d="M48 84 Q64 98 80 84" stroke="#9B2C2C" stroke-width="5" fill="none" '
                     'stroke-linecap="round"/>')
    parts.append("</svg>")
    return "".join(parts)


def hero_face(asset):
    return f"HeroMaterials/face/hero{asset}"


def robber_face(index):
    return f"AIPlayer/Materials/Faces/AIPlayer{index}"


def face_sprites():
    """The face pictures the scene sets on the hero controller: heroes by hero number, robbers by number."""
    return {"heroFaceSprites": [hero_face(a) for a in DISPLAY_ORDER],
            "enemyFaceSprite": [robber_face(i) for i in range(len(people.ROBBERS))]}


def png_of_svg(svg):
    return subprocess.run(["rsvg-convert", "-f", "png"], input=svg.encode(), capture_output=True, check=True).stdout


# ---- everything ----

def _template(write, path, model, name, tag, controller, root_motion, extra=()):
    comps = [{"type": "Animator", "controller": controller, "applyRootMotion": root_motion}]
    comps += list(extra)
    obj = {"name": name, "tag": tag, "model": model, "components": comps}
    write(path + ".obj.json", jsonout.dumps(obj).encode())


def _material(write, path, shader="lit", color="#FFFFFFFF"):
    write(path + ".mat.json", jsonout.dumps({"shader": shader, "color": color}).encode())


def bake(write):
    counts = {}
    clips = moves.all_clips()
    write(CLIPS + ".glb", clips_bytes(clips))
    controllers = {
        "Controller/Hero": hero_controller(), "Controller/AIPlayerCtrlr": robber_controller(),
        "Controller/Surprise_playerController": bystander_controller(), "Controller/Heroine": heroine_controller(),
        "Controller/Anim_menu": menu_controller(), "Controller/GUI_Char_Contoller": result_controller(),
    }
    for path, c in controllers.items():
        write(path + ".ctrl.json", jsonout.dumps(c).encode())

    for asset, look in enumerate(people.HEROES):
        for detail, folder in ((1, ""), (0, "low/")):
            data, tris = model_bytes(look, detail)
            model = f"{MODELS}{folder}Hero_{asset}"
            write(model + ".glb", data)
            counts[model] = tris
            _template(write, f"HeroMaterials/{folder}Hero_{asset}", model, f"Hero_{asset}", "Untagged",
                      "Controller/Hero", False)
        _material(write, f"HeroMaterials/Materials/Hero_{asset}")
        write(hero_face(asset) + ".png", png_of_svg(face_svg(look)))

    data, tris = model_bytes(people.GIRL, 1)
    write(MODELS + "Girl.glb", data)
    counts[MODELS + "Girl"] = tris
    _template(write, "HeroMaterials/Girl", MODELS + "Girl", "Girl", "Untagged", "Controller/Heroine", False)
    _material(write, "HeroMaterials/Materials/Girl")
    write("HeroMaterials/face/Heroine.png", png_of_svg(face_svg(people.GIRL)))
    # One see-through material for every hero; loaded below full alpha, so its blink shows.
    _material(write, "HeroMaterials/Materials/hero_Transparent", "transparent", "#FFFFFF99")
    _material(write, "HeroMaterials/Materials/ShadowProjector", "transparent", "#00000073")

    box = {"type": "BoxCollider", **ROBBER_BOX}
    for i, look in enumerate(people.ROBBERS):
        for detail, folder in ((1, ""), (0, "low/")):
            data, tris = model_bytes(look, detail)
            model = f"{ROBBER_MODELS}{folder}AIPlayer{i}"
            write(model + ".glb", data)
            counts[model] = tris
            _template(write, f"AIPlayer/{folder}AIPlayer{i}", model, look["name"], f"AIPlayer{i}",
                      "Controller/AIPlayerCtrlr", True, extra=[box])
        _material(write, f"AIPlayer/Materials/AIPlayer{i}")
        write(robber_face(i) + ".png", png_of_svg(face_svg(look)))
    return counts
