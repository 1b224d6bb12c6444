"""Game behaviours that content names. A template or scene that names a behaviour the game has not
registered fails to load, so content carries a behaviour only once the game's code registers it; the baker
reads the registrations from the game's sources."""

import os
import re

_REGISTER = re.compile(r"ENG_REGISTER\(\s*(\w+)\s*\)")
_REGISTER_DERIVED = re.compile(r"ENG_REGISTER_DERIVED\(\s*(\w+)\s*,\s*(\w+)\s*\)")
_DESCRIBE = re.compile(r"describe\(\s*eng::Describer<(\w+)>\s*&\s*\w*\s*\)\s*\{")
_METHOD = re.compile(r"\.method\(\s*\"(\w+)\"")


def _sources(source_root, exts):
    for base, _dirs, files in os.walk(os.path.join(source_root, "src")):
        for n in sorted(files):
            if n.endswith(exts):
                with open(os.path.join(base, n), encoding="utf-8", errors="replace") as f:
                    yield f.read()


def _body(text, start):
    depth = 0
    for i in range(start, len(text)):
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
            if depth == 0:
                return text[start:i]
    return text[start:]


def _bases(source_root):
    """Behaviours registered as derived from another: derived name -> base name."""
    bases = {}
    for text in _sources(source_root, (".cpp",)):
        bases.update(dict(_REGISTER_DERIVED.findall(text)))
    return bases


def described(source_root):
    """The methods each behaviour lists in its describe(), with those of the behaviour it derives from:
    the names buttons and delayed calls may use."""
    methods = {}
    for text in _sources(source_root, (".cpp", ".h")):
        for m in _DESCRIBE.finditer(text):
            body = _body(text, m.end() - 1)
            methods.setdefault(m.group(1), set()).update(_METHOD.findall(body))
    bases = _bases(source_root)
    for name in bases:
        base, seen = bases[name], {name}
        while base and base not in seen:
            methods.setdefault(name, set()).update(methods.get(base, ()))
            seen.add(base)
            base = bases.get(base)
    return methods


def registered(source_root):
    names = set()
    for base, _dirs, files in os.walk(os.path.join(source_root, "src")):
        for n in files:
            if n.endswith(".cpp"):
                with open(os.path.join(base, n), encoding="utf-8", errors="replace") as f:
                    text = f.read()
                    names.update(_REGISTER.findall(text))
                    names.update(derived for derived, _base in _REGISTER_DERIVED.findall(text))
    return names


class Behaviours:
    def __init__(self, names, methods=None):
        self.names = set(names)
        self.methods = methods or {}

    def has_method(self, name, method):
        """True when the behaviour is registered and lists the method, so a call to it loads."""
        return name in self.names and method in self.methods.get(name, ())

    def component(self, name, **fields):
        """The component list entry for a behaviour, or None while the game does not register it."""
        if name not in self.names:
            return None
        c = {"type": name}
        c.update(fields)
        return c


def components(*entries):
    return [e for e in entries if e is not None]
