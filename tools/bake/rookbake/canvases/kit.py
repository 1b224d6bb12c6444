"""The screens' shared kit: the palette, draw orders, the panel and button pictures, and builders for the
widgets every canvas is made of. A look is changed here once for every screen.

All positions and sizes are design units of the 320 x 480 screen, y growing upwards from the anchor, as the
canvas format has them. Builders return plain dicts of the canvas template format."""

import subprocess

from .. import jsonout

# ---- palette ----
NAVY = "#1B2A4E"
SKY = "#3FA9F5"
SUN = "#FFC93C"
GO = "#4CD964"
ALARM = "#FF5A4E"
CREAM = "#FFF6E0"
INK = "#0E1730"  # outlines of display type
GREY = "#8A94A6"  # locked and disabled things
DIM = "#0E1730B0"  # the tint behind a popup

# ---- draw orders, low to high ----
ORDER_HUD = 10
ORDER_PICKUP = 15
ORDER_SCREEN = 20
ORDER_SHOP = 30
ORDER_POPUP = 40
ORDER_NICKNAME = 45
ORDER_ALERT = 50
ORDER_TOAST = 60

DISPLAY = "Fonts/Display"
BODY = "Fonts/Body"

# ---- anchors ----
CENTRE = (0.5, 0.5)
TOP = (0.5, 1.0)
BOTTOM = (0.5, 0.0)
TOP_LEFT = (0.0, 1.0)
TOP_RIGHT = (1.0, 1.0)
BOTTOM_LEFT = (0.0, 0.0)
BOTTOM_RIGHT = (1.0, 0.0)
LEFT = (0.0, 0.5)
RIGHT = (1.0, 0.5)

# ---- the kit's pictures (white and greys, tinted by the widget's colour) ----
PANEL = "Images/UI/Kit/panel"
BUTTON = "Images/UI/Kit/button"
ROUND = "Images/UI/Kit/round"
PILL = "Images/UI/Kit/pill"
GLOW = "Images/UI/Kit/glow"

# Pictures are drawn at twice the design size, so they stay sharp on 640 x 960 screens.
_PPU = 200

_PANEL_SVG = """<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96">
<rect x="4" y="8" width="88" height="86" rx="22" fill="#000" fill-opacity="0.28"/>
<rect x="2" y="2" width="92" height="86" rx="22" fill="#9E9E9E"/>
<rect x="8" y="8" width="80" height="74" rx="17" fill="#FFFFFF"/>
<rect x="14" y="12" width="68" height="10" rx="5" fill="#FFFFFF" fill-opacity="0.6"/>
</svg>"""

_BUTTON_SVG = """<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96">
<rect x="3" y="12" width="90" height="82" rx="20" fill="#000" fill-opacity="0.3"/>
<rect x="2" y="2" width="92" height="88" rx="20" fill="#5C5C5C"/>
<rect x="6" y="6" width="84" height="72" rx="16" fill="#FFFFFF"/>
<rect x="14" y="11" width="68" height="14" rx="7" fill="#FFFFFF" fill-opacity="0.55"/>
</svg>"""

_ROUND_SVG = """<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96">
<circle cx="48" cy="52" r="43" fill="#000" fill-opacity="0.3"/>
<circle cx="48" cy="48" r="45" fill="#5C5C5C"/>
<circle cx="48" cy="44" r="39" fill="#FFFFFF"/>
<ellipse cx="48" cy="24" rx="22" ry="8" fill="#FFFFFF" fill-opacity="0.55"/>
</svg>"""

_PILL_SVG = """<svg xmlns="http://www.w3.org/2000/svg" width="96" height="48">
<rect x="1" y="1" width="94" height="46" rx="23" fill="#6E6E6E"/>
<rect x="5" y="5" width="86" height="38" rx="19" fill="#FFFFFF"/>
</svg>"""

_GLOW_SVG = """<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128">
<defs><radialGradient id="g"><stop offset="0" stop-color="#FFF" stop-opacity="0.9"/>
<stop offset="1" stop-color="#FFF" stop-opacity="0"/></radialGradient></defs>
<circle cx="64" cy="64" r="64" fill="url(#g)"/></svg>"""

# name, svg, border in pixels (left, bottom, right, top) for slicing, or None
_PICTURES = [
    (PANEL, _PANEL_SVG, (26, 26, 26, 26)),
    (BUTTON, _BUTTON_SVG, (24, 26, 24, 22)),
    (ROUND, _ROUND_SVG, None),
    (PILL, _PILL_SVG, (24, 20, 24, 20)),
    (GLOW, _GLOW_SVG, None),
]


def _png(svg):
    return subprocess.run(["rsvg-convert", "--format", "png"], input=svg.encode(), capture_output=True,
                          check=True).stdout


def bake_pictures(write):
    for path, svg, border in _PICTURES:
        write(path + ".png", _png(svg))
        sprite = {"texture": path, "pixelsPerUnit": _PPU}
        if border:
            sprite["border"] = list(border)
        write(path + ".sprite.json", jsonout.dumps(sprite).encode())


def _colour(c):
    return c if len(c) == 9 else c + "FF"


class Kit:
    """Builders for one bake; knows which behaviours and methods the game registers."""

    def __init__(self, known):
        self.known = known

    # ---- plumbing ----
    def behaviour(self, name, **fields):
        """A behaviour component, or None while the game does not register it."""
        return self.known.component(name, **fields)

    def call(self, behaviour, method, target="", arg=None):
        """A button's call of a method by name, kept only while the behaviour lists it."""
        if not self.known.has_method(behaviour, method):
            return None
        c = {"target": target, "method": method}
        if arg is not None:
            c["arg"] = arg
        return c

    @staticmethod
    def rect(anchor=CENTRE, pos=(0, 0), size=(100, 40), pivot=None, stretch=None):
        """A rectangle at a point anchor, or stretched over (x0, y0, x1, y1) of the parent, size then being
        the inset (negative values shrink it)."""
        if stretch:
            return {"type": "RectTransform", "anchorMin": [stretch[0], stretch[1]],
                    "anchorMax": [stretch[2], stretch[3]], "pivot": list(pivot or CENTRE), "pos": list(pos),
                    "size": list(size)}
        return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
                "pivot": list(pivot or CENTRE), "pos": list(pos), "size": list(size)}

    @staticmethod
    def node(name, components, children=(), active=True):
        o = {"name": name}
        if not active:
            o["active"] = False
        o["components"] = [c for c in components if c is not None]
        kids = [c for c in children if c is not None]
        if kids:
            o["children"] = kids
        return o

    def canvas(self, name, order, children, behaviours=()):
        """A canvas root, saved active, filling the screen. The whole 320 x 480 design area fits any screen: a
        taller phone gives the canvas more height and a wider one more width, which edge-anchored bars take up."""
        comps = [self.rect(stretch=(0, 0, 1, 1), size=(0, 0)), {"type": "Canvas", "order": order},
                 {"type": "CanvasScaler", "reference": [320, 480], "expand": True}]
        return self.node(name, comps + list(behaviours), children)

    def group(self, name, children=(), anchor=CENTRE, pos=(0, 0), size=(320, 480), active=True, stretch=None,
              extra=()):
        """An empty object with a rectangle that holds others."""
        return self.node(name, [self.rect(anchor, pos, size, stretch=stretch)] + list(extra), children, active)

    # ---- widgets ----
    def image(self, name, sprite=None, anchor=CENTRE, pos=(0, 0), size=(40, 40), colour="#FFFFFF", children=(),
              active=True, enabled=True, raycast=False, fill=None, extra=(), sliced=False, aspect=False):
        img = {"type": "Image", "color": _colour(colour), "raycast": raycast}
        if sprite:
            img["sprite"] = sprite
        if sliced:
            img["imageType"] = "sliced"
        if aspect:
            img["preserveAspect"] = True
        if fill:
            img.update({"imageType": "filled", "fillMethod": fill[0], "fillOrigin": fill[1], "fill": fill[2]})
        if not enabled:
            img["enabled"] = False
        return self.node(name, [self.rect(anchor, pos, size), img] + list(extra), children, active)

    def backdrop(self, name="Backdrop", colour=NAVY, raycast=True):
        """A full-screen colour: opaque behind full screens, see-through behind popups."""
        return self.node(name, [self.rect(stretch=(0, 0, 1, 1), size=(0, 0)),
                                {"type": "Image", "color": _colour(colour), "raycast": raycast}])

    def result_canvas(self, name, order, children, behaviours=()):
        """A result screen. The game draws it with the result hero's camera one unit ahead (the hero stands
        closer, so he shows in front of it); its opaque backdrop hides the run's world behind."""
        root = self.canvas(name, order, [self.backdrop(raycast=False)] + list(children), behaviours)
        for c in root["components"]:
            if c["type"] == "Canvas":
                c["mode"] = "camera"
        return root

    def panel(self, name, anchor=CENTRE, pos=(0, 0), size=(280, 300), colour=CREAM, children=(), active=True,
              extra=(), raycast=True):
        """A rounded panel with a darker rim and a soft shadow."""
        return self.image(name, PANEL, anchor, pos, size, colour, children, active, raycast=raycast, sliced=True,
                          extra=extra)

    def text(self, name, text="", anchor=CENTRE, pos=(0, 0), size=(200, 30), points=18, colour=CREAM,
             font=DISPLAY, outline=INK, align="center", active=True, enabled=True, best_fit=True, wrap=True):
        """Display type with a dark outline (outline=None for body text on light panels)."""
        t = {"type": "Text", "text": text, "font": font, "size": points, "align": align, "color": _colour(colour),
             "wrap": wrap}
        if best_fit:
            t["bestFit"] = [max(6, points // 2), points]
        if outline:
            t.update({"outline": _colour(outline), "outlineWidth": 1.5 if points >= 16 else 1})
        if not enabled:
            t["enabled"] = False
        return self.node(name, [self.rect(anchor, pos, size), t], (), active)

    def body(self, name, text="", anchor=CENTRE, pos=(0, 0), size=(200, 30), points=14, colour=NAVY, **kw):
        """Plain text for reading on a light panel."""
        return self.text(name, text, anchor, pos, size, points, colour, BODY, None, **kw)

    def button(self, name, anchor=CENTRE, pos=(0, 0), size=(120, 44), caption=None, colour=GO, calls=(),
               children=(), active=True, caption_name="Text", points=18, icon=None, round_=False,
               interactable=True):
        """A thick button with a lip that sinks when pressed. calls: call() results (None ones are dropped)."""
        kids = []
        if icon:
            side = min(size[0], size[1]) * 0.62
            kids.append(self.image("Icon", icon, CENTRE, (0, 2), (side, side), aspect=True))
        if caption is not None:
            kids.append(self.text(caption_name, caption, CENTRE, (0, 2), (size[0] - 14, size[1] - 12), points))
        kids += list(children)
        btn = {"type": "Button", "onClick": [c for c in calls if c is not None], "sinkBy": 3}
        if not interactable:
            btn["interactable"] = False
        img = {"type": "Image", "sprite": ROUND if round_ else BUTTON, "color": _colour(colour), "raycast": True}
        if not round_:
            img["imageType"] = "sliced"
        return self.node(name, [self.rect(anchor, pos, size), img, btn], kids, active)

    def icon_button(self, name, icon, anchor=CENTRE, pos=(0, 0), side=40, colour=SKY, calls=(), **kw):
        """A round button with an outlined icon; at least 28 units for a finger."""
        return self.button(name, anchor, pos, (side, side), None, colour, calls, icon=icon, round_=True, **kw)

    def tap_area(self, name, calls=(), children=(), active=True, colour="#00000000"):
        """A see-through button over the whole screen: the way on from a tap-to-continue."""
        btn = {"type": "Button", "onClick": [c for c in calls if c is not None], "sinkBy": 0}
        return self.node(name, [self.rect(stretch=(0, 0, 1, 1), size=(0, 0)),
                                {"type": "Image", "color": _colour(colour), "raycast": True}, btn], children, active)

    def counter(self, name, icon, value="0", anchor=TOP_LEFT, pos=(0, 0), width=86, text_name="Count",
                icon_name="Icon", calls=(), children=()):
        """A currency pill: its icon at the left end, the amount beside it. A pill that takes a press (calls)
        stands 28 units high, a finger's least target; one that only shows an amount stays 26."""
        kids = [self.image(icon_name, icon, LEFT, (12, 0), (26, 26), aspect=True),
                self.text(text_name, value, CENTRE, (12, 0), (width - 34, 20), 14, align="center")]
        kids += list(children)
        comps = [self.rect(anchor, pos, (width, 28 if calls else 26)),
                 {"type": "Image", "sprite": PILL, "imageType": "sliced", "color": _colour(NAVY),
                  "raycast": bool(calls)}]
        if calls:
            comps.append({"type": "Button", "onClick": [c for c in calls if c is not None]})
        return self.node(name, comps, kids)

    def caption(self, node, key):
        """A label that no code fills follows the language through its translation key."""
        c = self.behaviour("ScreenCaption", key=key)
        if c:
            node["components"].append(c)
        return node

    def captions(self, tree, keys):
        """Captions by object path below the canvas (path: translation key); the label is the node itself or
        its first text."""
        for path, key in keys.items():
            node = tree
            for part in path.split("/"):
                node = next(c for c in node.get("children", []) if c["name"] == part)
            while not any(c["type"] == "Text" for c in node["components"]):
                node = node["children"][-1]
            self.caption(node, key)
        return tree

    def title(self, name, text, anchor=TOP, pos=(0, -30), size=(260, 44), points=30, colour=SUN):
        return self.text(name, text, anchor, pos, size, points, colour)

    def popup(self, name, children, size=(280, 320), pos=(0, 0), colour=CREAM, active=True, clips=None):
        """A popup body on a dim tint; clips is a legacy animation component for its slide and close."""
        return self.panel(name, CENTRE, pos, size, colour, children, active, extra=[clips] if clips else ())

    def bar(self, green, red, anchor, pos, size=(112, 13), red_fills_from=1):
        """An energy bar: a static green bar with the red one over it, filling with lost energy. The red one
        stops short of the green one's round ends, so its square ends never stick out of them."""
        return [self.image(green, PILL, anchor, pos, size, GO, sliced=True),
                self.image(red, None, anchor, pos, (size[0] - size[1], size[1] - 4), ALARM,
                           fill=("horizontal", red_fills_from, 0))]


POPUP_CLIPS = "UI/Clips/Popup"
FACE_CLIPS = "UI/Clips/FacePop"  # a result face popping in, about 0.2 s
STAR_CLIPS = "UI/Clips/StarPop"  # an earned star, about 0.4 s
_OFF = 520  # design units: far enough to leave the screen in any direction


def _slide(to):
    return {"length": 1.0, "loop": False, "curves": [
        {"path": "", "property": "anchoredPosition", "keys": [[0, [0, 0]], [0.35, [to[0], to[1]]],
                                                                [1.0, [to[0], to[1]]]]}]}


def bake_clips(write):
    """The popup clips: a pop-in when shown, and the closing clips, each at most 1 s and holding its end pose
    (the popup is hidden by a delayed call after them)."""
    clips = {
        "AlertAppear": {"length": 0.4, "loop": False, "curves": [
            {"path": "", "property": "scale", "keys": [[0, [0.6, 0.6, 1]], [0.25, [1.06, 1.06, 1]],
                                                        [0.4, [1, 1, 1]]]}]},
        "AlertDisappearToRight": _slide((_OFF, 0)),
        "AlertDisappearToLeft": _slide((-_OFF, 0)),
        "AlertDisappearToTop": _slide((0, _OFF)),
        "AlertDisappearToBottom": _slide((0, -_OFF)),
        "BobbleReverseEffect": {"length": 1.0, "loop": False, "curves": [
            {"path": "", "property": "scale", "keys": [[0, [1, 1, 1]], [0.12, [1.1, 1.1, 1]], [0.4, [0, 0, 1]],
                                                        [1.0, [0, 0, 1]]]}]},
    }
    pops = {FACE_CLIPS: ("FacePop", 0.2, 1.2), STAR_CLIPS: ("StarPop", 0.4, 1.3)}
    for path, (name, length, peak) in pops.items():
        pop = {name: {"length": length, "loop": False, "curves": [
            {"path": "", "property": "scale", "keys": [[0, [0, 0, 1]], [length * 0.6, [peak, peak, 1]],
                                                        [length, [1, 1, 1]]]}]}}
        write(path + ".anim.json", jsonout.dumps({"clips": pop, "default": name, "playAutomatically": False}).encode())
    write(POPUP_CLIPS + ".anim.json",
          jsonout.dumps({"clips": clips, "default": "AlertAppear", "playAutomatically": True}).encode())


def popup_clips():
    """The popup clips on a popup's body: it pops in when shown and slides out by name."""
    return {"type": "ClipAnimation", "clips": POPUP_CLIPS}


def pop_clips(path):
    """A clip player that pops its object in when the screen plays it."""
    return {"type": "ClipAnimation", "clips": path}


def anchor_at(anchor, pos):
    """The point pos from anchor as an anchor of its own (design units on the 320 x 480 screen): a widget
    whose anchored position the game writes, such as a marker orbiting a dial, is anchored there."""
    return (anchor[0] + pos[0] / 320, anchor[1] + pos[1] / 480)


def icon(name):
    """An outlined icon under Images/UI/Icons (from the SVG sources in assets/)."""
    return "Images/UI/Icons/" + name
