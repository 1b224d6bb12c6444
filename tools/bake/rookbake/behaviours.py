"""Game behaviours that content names. A template or scene that names a behaviour the game has not
registered fails to load, so content carries a behaviour only once the game's code registers it; the baker
reads the registrations from the game's sources."""

import os
import re

_REGISTER = re.compile(r"ENG_REGISTER\(\s*(\w+)\s*\)")


def registered(source_root):
    names = set()
    for base, _dirs, files in os.walk(os.path.join(source_root, "src")):
        for n in files:
            if n.endswith(".cpp"):
                with open(os.path.join(base, n), encoding="utf-8", errors="replace") as f:
                    names.update(_REGISTER.findall(f.read()))
    return names


class Behaviours:
    def __init__(self, names):
        self.names = set(names)

    def component(self, name, **fields):
        """The component list entry for a behaviour, or None while the game does not register it."""
        if name not in self.names:
            return None
        c = {"type": name}
        c.update(fields)
        return c


def components(*entries):
    return [e for e in entries if e is not None]
