"""The world bake: the city's street and junction models, and the boot and game scenes that hold them with
the waypoint paths, cameras, sun, ground and the static catalogue objects."""

import os

from . import characters
from . import city_graph as g
from . import city_models as cm
from . import jsonout
from .behaviours import components
from .canvases import pictures
from .glb import Gltf
from .kit import Geometry, hex_color

GROUND_SIZE = 420.0
GROUND_CENTRE = (0.0, 0.0)
GROUND_TILES = 60
GROUND_PIECE_TILES = 6  # tiles along each side of one drawn piece
TEMPLATE_PARK = [300.0, -100.0, 300.0]


def street_model_name(index):
    return f"Terrian/street_{index:02d}"


def _glb_of_chunks(chunks, prefix):
    gl = Gltf()
    mat = gl.material("Painted", (1, 1, 1, 1))
    for k, geo in enumerate(chunks):
        if geo.empty():
            continue
        mesh = gl.mesh(f"{prefix}_{k}", geo, mat)
        gl.node(f"{prefix}_{k}", mesh=mesh)
    return gl.to_bytes()


def _waypoint_path(s):
    return {
        "name": s.name,
        "components": [{"type": "WaypointPath"}],
        "children": [{"name": f"wp{k}", "position": [p[0], g.ROAD_HEIGHT, p[1]]} for k, p in enumerate(s.points)],
    }


FOG_COLOUR = "#9ED1F5"  # the sky's colour at the horizon
FOG_START, FOG_END = 9.0, 16.5


def ground():
    # Chequered tiles in square pieces of their own, so that the renderer leaves out the pieces
    # that lie outside the view: one piece for the whole ground would be drawn whole every frame.
    h = GROUND_SIZE / 2
    cx, cz = GROUND_CENTRE
    n = GROUND_TILES
    step = GROUND_SIZE / n
    gl = Gltf()
    mat = gl.material("Grass", (1, 1, 1, 1))
    for pi in range(0, n, GROUND_PIECE_TILES):
        for pk in range(0, n, GROUND_PIECE_TILES):
            geo = Geometry()
            for i in range(pi, min(pi + GROUND_PIECE_TILES, n)):
                for k in range(pk, min(pk + GROUND_PIECE_TILES, n)):
                    x0, z0 = cx - h + i * step, cz - h + k * step
                    tint = hex_color("#7cc05a" if (i + k) % 2 else "#78bb57")
                    geo.face([(x0, 0, z0 + step), (x0 + step, 0, z0 + step), (x0 + step, 0, z0), (x0, 0, z0)],
                             tint, (0, 1, 0))
            name = f"Ground_{pi // GROUND_PIECE_TILES}_{pk // GROUND_PIECE_TILES}"
            gl.node(name, mesh=gl.mesh(name, geo, mat))
    return gl.to_bytes()


def game_scene(city, static_objects, behaviours, extra_objects):
    intro = city.streets[g.INTRO_PATH]
    start = intro.points[0]
    objects = [
        {"name": "Main Camera", "tag": "MainCamera", "position": [start[0], 0.6, start[1] - 1.0],
         "components": components({"type": "Camera", "fieldOfView": 60, "nearClip": 0.05, "farClip": 20,
                                   "background": [0.62, 0.82, 0.96, 1]},
                                  behaviours.component("KRX_CamControl"))},
        {"name": "Loading Camera", "active": False, "position": [0, 1, -10],
         "components": [{"type": "Camera", "depth": 5, "clear": "SolidColor",
                         "background": [0.106, 0.165, 0.306, 1]}]},
        # Warm sun from the right and above; the engine's sky light fills from the other side.
        {"name": "Sun", "rotation": [50, -35, 0], "components": [{"type": "Light", "color": [1, 0.95, 0.84, 1],
                                                                  "intensity": 1.1}]},
        # The far clip lies at 17 to 23 with the quality level: the haze closes before it, in the sky's colour.
        {"name": "Render Settings", "components": [{"type": "RenderSettings", "fog": True, "fogColor": FOG_COLOUR,
                                                    "fogStart": FOG_START, "fogEnd": FOG_END}]},
        {"name": "Ground", "model": "Terrian/ground",
         "components": [{"type": "BoxCollider", "center": [0, -0.5, 0], "size": [GROUND_SIZE, 1, GROUND_SIZE]}]},
        {"name": "Player", "tag": "Player", "position": [0.72, g.ROAD_HEIGHT, -69.6],
         "components": components(behaviours.component(
             "KRX_Hero", **characters.face_sprites(), **pictures.hero_pictures()))},
    ]
    # The registry lists paths in scene order, and position i must carry index i.
    objects.append({"name": "Streets", "children": [_waypoint_path(city.streets[i]) for i in sorted(city.streets)]})
    models = []
    for i in sorted(city.streets):
        if i == g.INTRO_PATH:
            continue
        models.append({"name": f"street_{i:02d}", "model": street_model_name(i)})
    for name in sorted(city.junctions):
        models.append({"name": name, "model": f"Terrian/{name}"})
    # Found by path: "Terrian/street_05", "Terrian/Joint_10_11_12"; the wheel screen hides "Terrian" whole.
    objects.append({"name": "Terrian", "children": models})
    objects.append({"name": "StaticObjects", "children": static_objects})
    objects += list(extra_objects)
    return {"objects": objects}


def boot_scene(behaviours):
    """The loading screen: a navy card with the title and a bar that fills while the city loads."""
    loading = behaviours.component("LoadingScreen")
    objects = [
        {"name": "Loading Camera", "components": [{"type": "Camera", "clear": "SolidColor",
                                                    "background": [0.106, 0.165, 0.306, 1]}]},
    ]
    if loading is None:
        return {"objects": objects}
    rect = lambda amin, amax, pos, size: {"type": "RectTransform", "anchorMin": amin, "anchorMax": amax,
                                          "pivot": [0.5, 0.5], "pos": pos, "size": size}
    objects.append({"name": "LoadingScreen", "components": [
        {"type": "RectTransform"}, {"type": "Canvas", "order": 100}, {"type": "CanvasScaler"}, loading],
        "children": [
            {"name": "Backdrop", "components": [rect([0, 0], [1, 1], [0, 0], [0, 0]),
                                                {"type": "Image", "color": "#1B2A4EFF"}]},
            {"name": "Title", "components": [
                rect([0.5, 0.5], [0.5, 0.5], [0, 60], [300, 70]),
                {"type": "Text", "text": "Rookrun", "font": "Fonts/Display", "size": 52, "align": "center",
                 "color": "#FFC93CFF", "outline": "#0E1730FF", "outlineWidth": 2.5}]},
            {"name": "Bar", "components": [rect([0.5, 0.5], [0.5, 0.5], [0, -40], [220, 18]),
                                           {"type": "Image", "color": "#0E1730FF"}]},
            {"name": "CharacterClr", "components": [
                rect([0.5, 0.5], [0.5, 0.5], [0, -40], [214, 12]),
                {"type": "Image", "color": "#4CD964FF", "imageType": "filled", "fillMethod": "horizontal",
                 "fill": 0}]},
        ]})
    return {"objects": objects}


def city_of(src):
    with open(os.path.join(src, "Terrian", "city.table"), encoding="utf-8") as f:
        return g.build(f.read())


def bake(city, write, static_objects, behaviours, extra_objects=()):
    """Writes every world file through write(relative path, bytes)."""
    for i in sorted(city.streets):
        if i == g.INTRO_PATH:
            continue
        write(street_model_name(i) + ".glb", _glb_of_chunks(cm.street_chunks(city, i), f"street_{i:02d}"))
    for name in sorted(city.junctions):
        write(f"Terrian/{name}.glb", _glb_of_chunks([cm.junction_model(city, name)], name))
    write("Terrian/ground.glb", ground())
    write("Scenes/index.json", jsonout.dumps(["Scenes/boot", "Scenes/game"]).encode())
    write("Scenes/boot.scene.json", jsonout.dumps(boot_scene(behaviours)).encode())
    write("Scenes/game.scene.json", jsonout.dumps(game_scene(city, static_objects, behaviours, extra_objects)).encode())
    return city
