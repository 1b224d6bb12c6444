"""The canvas templates, one module per template under "CanvasPrefabs/": each module names its TEMPLATE and
builds it with the shared kit (kit.py). A template carries a behaviour, and a button calls a method, only once
the game registers and describes them, so a screen lights up as its code lands."""

import importlib
import pkgutil

from .. import jsonout
from . import kit

PREFIX = "CanvasPrefabs/"


def templates():
    for info in sorted(pkgutil.iter_modules(__path__), key=lambda i: i.name):
        if info.name in ("kit", "friends_list", "pictures", "result_board"):  # shared pieces, not templates
            continue
        yield importlib.import_module(f"{__name__}.{info.name}")


def bake(write, known):
    kit.bake_pictures(write)
    kit.bake_clips(write)
    k = kit.Kit(known)
    for module in templates():
        if hasattr(module, "bake_clips"):  # a template with clips of its own
            module.bake_clips(write)
        tree = module.build(k)
        tree["name"] = module.TEMPLATE
        write(PREFIX + module.TEMPLATE + ".canvas.json", jsonout.dumps(tree).encode())
