"""The game's sound effects and coin sounds, each a recipe of layers for the synthesiser in synth.py.

A recipe is (length in seconds, peak in dBFS, loop, layers); a layer is (kind, start in seconds, gain,
settings). Kinds: "tone" (partials), "noise", "voice". Loops are cut to their length and seamed. Effects are
mono, as every one of them may be played at a place in the street."""

import hashlib
import json
import os

from . import audio, synth

# Harmonic sets (ratio, amplitude).
BELL = ((1, 1.0), (2.76, 0.4), (5.4, 0.2), (8.9, 0.08))
CHIME = ((1, 1.0), (2, 0.35), (3, 0.15), (4.2, 0.1))
METAL = ((1, 1.0), (2.31, 0.7), (3.87, 0.5), (5.12, 0.3), (7.3, 0.2))
WOOD = ((1, 1.0), (2.45, 0.5), (4.1, 0.2))
BUZZ = ((1, 1.0), (2, 0.5), (3, 0.33), (4, 0.25), (5, 0.2), (6, 0.16))
HOLLOW = ((1, 1.0), (1.58, 0.6), (2.2, 0.4), (3.1, 0.25))


def T(at, gain, seconds, f0, f1=None, parts=CHIME, **kw):
    return ("tone", at, gain, dict(seconds=seconds, f0=f0, f1=f1, parts=parts, **kw))


def N(at, gain, seconds, seed, **kw):
    return ("noise", at, gain, dict(seconds=seconds, seed=seed, **kw))


def V(at, gain, seconds, f0, f1, vowel="a", **kw):
    return ("voice", at, gain, dict(seconds=seconds, f0=f0, f1=f1, vowel=vowel, **kw))


def scream(at, f0, f1, seconds=0.45, vowel="a", seed=1):
    return V(at, 0.9, seconds, f0, f1, vowel, attack=0.02, decay=seconds * 0.6, hold=seconds * 0.3, seed=seed)


def thud(at, gain, f0=110, f1=45, seconds=0.3, seed=7):
    return [T(at, gain, seconds, f0, f1, ((1, 1.0), (1.5, 0.3)), attack=0.002, decay=0.08),
            N(at, gain * 0.5, 0.12, seed, low=900, decay=0.03)]


def tinkle(at, seed, count, spread, gain=0.35):
    """Glass shards: bright bells at scattered times and pitches, picked from the seed."""
    import random

    rnd = random.Random(seed)
    out = []
    for _ in range(count):
        t = at + rnd.uniform(0, spread)
        out.append(T(t, gain * rnd.uniform(0.5, 1.0), 0.35, rnd.uniform(2500, 5200), None, BELL, attack=0.001,
                     decay=rnd.uniform(0.05, 0.15)))
    return out


def W(layer, rate, depth):
    """A layer under a tremolo of `rate` Hz and `depth` 0..1."""
    kind, at, gain, kw = layer
    return ("tremolo", at, gain, dict(rate=rate, depth=depth, inner=(kind, kw)))


def beats(times, maker):
    out = []
    for t in times:
        out += maker(t)
    return out


EFFECTS = {
    "shortscream_and_smokebomb": (1.3, -2, False, [scream(0, 620, 460)] + [
        N(0.15, 0.9, 1.1, 11, attack=0.01, decay=0.35, low=1800, sweep=300),
        T(0.15, 0.6, 0.5, 90, 40, ((1, 1.0), (2, 0.2)), attack=0.002, decay=0.15)]),
    "coin": (0.45, -3, False, [T(0, 0.6, 0.1, 1319, None, BELL, attack=0.001, decay=0.06),
                               T(0.07, 0.8, 0.38, 1760, None, BELL, attack=0.001, decay=0.12)]),
    "levelup": (1.2, -2, False, [T(i * 0.09, 0.55, 1.2 - i * 0.09, f, None, BUZZ[:4], attack=0.004, decay=0.25)
                                 for i, f in enumerate((523, 659, 784, 1047, 1319))] +
                [T(0.36, 0.3, 0.8, 2093, None, BELL, attack=0.01, decay=0.3)]),
    "glassbreaking": (1.2, -2, False, [N(0, 0.9, 0.3, 41, high=2500, decay=0.06)] + tinkle(0.0, 42, 18, 0.6)),
    "slap": (0.3, -2, False, [N(0, 1.0, 0.12, 51, high=1200, attack=0.0005, decay=0.02),
                              T(0, 0.5, 0.15, 180, 90, WOOD, attack=0.001, decay=0.03)]),
    "buttonclick": (0.12, -4, False, [T(0, 0.7, 0.08, 1800, 1500, WOOD, attack=0.0005, decay=0.015),
                                      N(0, 0.4, 0.03, 61, high=3000, attack=0.0005, decay=0.006),
                                      T(0.012, 0.4, 0.1, 900, None, CHIME, attack=0.001, decay=0.03)]),
    "powerpick": (0.9, -2, False, [T(0, 0.6, 0.6, 400, 1600, BUZZ[:3], attack=0.01, decay=0.3, hold=0.2),
                                   T(0.3, 0.5, 0.6, 1568, None, BELL, attack=0.003, decay=0.2),
                                   T(0.38, 0.4, 0.5, 2093, None, BELL, attack=0.003, decay=0.2)]),
    "slide": (0.6, -3, False, [N(0, 0.9, 0.6, 81, attack=0.05, decay=0.2, hold=0.15, low=2500, sweep=600, high=200),
                               V(0, 0.3, 0.25, 300, 240, "u", attack=0.02, decay=0.1)]),
    "jump": (0.4, -3, False, [V(0, 0.7, 0.25, 260, 330, "u", attack=0.01, decay=0.08, hold=0.05),
                              T(0, 0.4, 0.3, 220, 520, CHIME, attack=0.005, decay=0.1),
                              N(0, 0.25, 0.15, 91, low=3000, high=400, decay=0.05)]),
    "glassfalling": (1.6, -3, False, tinkle(0, 101, 28, 1.2, 0.4) + [N(0.9, 0.4, 0.3, 102, high=3000, decay=0.05)]),
    "kick": (0.35, -2, False, thud(0, 1.0, 140, 50) + [N(0, 0.5, 0.08, 111, high=800, decay=0.015)]),
    "throwing": (0.5, -3, False, [N(0, 0.9, 0.45, 121, attack=0.08, decay=0.1, hold=0.1, low=500, sweep=4000, high=300),
                                  V(0, 0.35, 0.2, 220, 180, "e", attack=0.01, decay=0.06)]),
    "water": (4.0, -5, True, [N(0, 0.8, 4.5, 131, attack=0.3, decay=0, low=700, high=120)] + [
        T(0.31 * k % 4.3, 0.25, 0.08, 400 + (k * 137) % 500, 900 + (k * 211) % 600, ((1, 1.0),), attack=0.005,
          decay=0.02) for k in range(14)]),
    "forest": (6.0, -6, True, [N(0, 0.5, 6.5, 141, attack=0.3, decay=0, low=2500, high=800)] + [
        T(t, 0.35, 0.15, f, f * 1.4, ((1, 1.0), (2, 0.1)), attack=0.01, decay=0.05, vibrato=(30, 0.03))
        for t, f in ((0.7, 3100), (0.9, 3300), (2.4, 2600), (2.55, 2900), (2.7, 3100), (4.5, 3600), (4.62, 3400))]),
    "wind": (6.0, -5, True, [W(N(0, 1.0, 6.5, 151, attack=0.3, decay=0, low=500, sweep=900, high=80), 0.33, 0.6)]),
    "scoreup": (0.5, -3, False, [T(0, 0.6, 0.3, 1047, None, BELL, attack=0.002, decay=0.08),
                                 T(0.06, 0.6, 0.3, 1319, None, BELL, attack=0.002, decay=0.08),
                                 T(0.12, 0.7, 0.38, 1568, None, BELL, attack=0.002, decay=0.14)]),
    "car": (2.0, -5, True, [W(T(0, 1.0, 2.5, 48, None, BUZZ, attack=0.05, decay=0), 24, 0.5),
                            N(0, 0.3, 2.5, 171, attack=0.05, decay=0, low=400)]),
    "market": (6.0, -6, True, [N(0, 0.5, 6.5, 181, attack=0.3, decay=0, low=1200, high=250)] + [
        V(t, 0.35, 0.35, f, f * 0.9, vw, attack=0.05, decay=0.12, seed=int(t * 10))
        for t, f, vw in ((0.3, 180, "a"), (0.9, 240, "e"), (1.7, 150, "o"), (2.6, 210, "a"), (3.1, 260, "e"),
                         (4.0, 170, "o"), (4.8, 230, "a"), (5.5, 190, "e"))]),
    "icecreamtruck": (4.0, -5, True, [T(i * 0.25, 0.6, 0.3, f, None, BELL, attack=0.002, decay=0.12)
                                      for i, f in enumerate((784, 659, 784, 523, 587, 659, 698, 784,
                                                             880, 784, 698, 659, 587, 523, 587, 523))] +
                      [T(0, 0.25, 4.3, 62, None, BUZZ, attack=0.05, decay=0)]),
    "policevehicle": (4.0, -4, True, [T(0, 0.6, 2.0, 700, 1350, BUZZ[:4], attack=0.05, decay=0, vibrato=(5, 0.01)),
                                      T(2.0, 0.6, 2.05, 1350, 700, BUZZ[:4], attack=0.02, decay=0,
                                        vibrato=(5, 0.01))]),
    "shortscream_and_barrelhit": (1.1, -2, False, [scream(0, 560, 420, seed=2)] +
                                  [T(0.12, 0.8, 0.9, 160, 150, HOLLOW, attack=0.001, decay=0.25)] +
                                  thud(0.12, 0.6, 120, 50)),
    "aihit": (0.5, -2, False, thud(0, 1.0, 130, 55) + [V(0.02, 0.6, 0.25, 200, 150, "u", attack=0.01, decay=0.08,
                                                         seed=3)]),
    "shortscream_and_woodhit1": (0.9, -2, False, [scream(0, 640, 480, seed=4, vowel="e"),
                                                  T(0.1, 0.9, 0.3, 420, 400, WOOD, attack=0.001, decay=0.05),
                                                  N(0.1, 0.6, 0.1, 231, low=2500, decay=0.02)]),
    "shortscream_and_woodhit3": (1.0, -2, False, [scream(0, 600, 430, seed=5)] + [
        T(0.1 + 0.09 * k, 0.9 - 0.2 * k, 0.25, 330 + 70 * k, None, WOOD, attack=0.001, decay=0.04)
        for k in range(3)] + [N(0.1, 0.6, 0.3, 241, low=1800, decay=0.06)]),
    "swipe": (0.3, -3, False, [N(0, 1.0, 0.3, 251, attack=0.04, decay=0.05, low=800, sweep=6000, high=500)]),
    "humanroll": (0.8, -3, False, beats((0, 0.2, 0.4), lambda t: thud(t, 0.7, 90, 50, 0.2, int(t * 10) + 261)) +
                  [N(0, 0.4, 0.75, 262, attack=0.05, decay=0.3, low=1500, high=300),
                   V(0, 0.3, 0.3, 220, 160, "u", attack=0.02, decay=0.1, seed=6)]),
    "footstep": (0.15, -6, False, [T(0, 0.7, 0.12, 95, 60, WOOD, attack=0.001, decay=0.025),
                                   N(0, 0.6, 0.1, 271, low=1800, high=200, attack=0.001, decay=0.02)]),
    "pitfalling": (1.6, -2, False, [T(0, 0.5, 1.2, 1400, 220, CHIME, attack=0.02, decay=0, hold=1.1),
                                    scream(0.05, 700, 380, seconds=1.0, vowel="a", seed=7)] +
                   thud(1.3, 0.9, 90, 40)),
    "manscreaming": (1.1, -2, False, [V(0, 1.0, 1.1, 300, 250, "a", attack=0.06, decay=0.4, hold=0.5,
                                        vibrato=(7, 0.04), seed=8)]),
    "countdown": (3.0, -3, False, [T(t, 0.7, 0.4, f, None, BELL, attack=0.002, decay=0.12)
                                   for t, f in ((0, 880), (1, 880), (2, 1320))] +
                  [T(t, 0.4, 0.15, 220, 200, WOOD, attack=0.001, decay=0.03) for t in (0, 1, 2)] +
                  [T(2, 0.35, 0.95, 660, None, CHIME, attack=0.01, decay=0.3)]),
    "ballbounce": (0.4, -3, False, [T(0, 0.9, 0.35, 220, 130, ((1, 1.0), (2.1, 0.2)), attack=0.001, decay=0.08),
                                    N(0, 0.4, 0.05, 311, low=1500, decay=0.01)]),
    "construction": (2.0, -5, True, beats([k / 14 for k in range(28)],
                                          lambda t: [N(t, 0.8, 0.05, int(t * 100) + 321, low=3000, decay=0.015),
                                                     T(t, 0.4, 0.06, 70, None, WOOD, attack=0.001, decay=0.02)]) +
                     [N(0, 0.2, 2.3, 322, attack=0.05, decay=0, low=200)]),
    "ballmiss": (0.8, -3, False, [N(0, 0.7, 0.3, 331, attack=0.03, decay=0.06, low=1000, sweep=5000, high=400),
                                  T(0.15, 0.6, 0.6, 392, 196, BUZZ[:3], attack=0.02, decay=0.2, hold=0.2,
                                    vibrato=(6, 0.02))]),
    "gateclose": (1.5, -2, False, [T(0, 0.8, 1.5, 140, None, METAL, attack=0.001, decay=0.45),
                                   T(0, 0.3, 0.8, 620, None, METAL, attack=0.001, decay=0.2)] + thud(0, 0.8, 80, 40)),
    "invinsiblestate": (1.6, -3, False, [
        W(T(0, 1.0, 1.6, f, f * 1.06, BELL, attack=0.2, decay=0.5, hold=0.5), 9, 0.4) for f in (523, 659, 784)]),
    "shortscream_and_carhit": (1.5, -2, False, [scream(0, 680, 500, seed=9)] + thud(0.12, 1.0, 100, 35, 0.5) +
                               [N(0.12, 0.8, 0.6, 361, low=3000, decay=0.15),
                                T(0.12, 0.5, 1.0, 210, None, METAL, attack=0.001, decay=0.25)] +
                               tinkle(0.2, 362, 10, 0.5, 0.25)),
    "lowenergy": (0.9, -4, True, thud(0, 0.9, 70, 45, 0.25, 371) + thud(0.22, 0.6, 65, 42, 0.25, 372)),
    "spin_single": (0.6, -3, False, [W(N(0, 1.0, 0.6, 381, attack=0.05, decay=0.2, hold=0.2, low=1200, sweep=3500,
                                       high=300), 14, 0.7),
                                     T(0, 0.3, 0.55, 500, 1000, CHIME, attack=0.02, decay=0.15)]),
}

# The coin pickups climb a pentatonic scale, one step for each coin of a trail.
COIN_SCALE = (1047, 1175, 1319, 1568, 1760, 2093)
COINS = {f"Coin_{i}": (0.4, -3, False, [T(0, 0.5, 0.08, f * 0.75, None, BELL, attack=0.001, decay=0.04),
                                        T(0.05, 0.8, 0.35, f, None, BELL, attack=0.001, decay=0.11)])
         for i, f in enumerate(COIN_SCALE)}


MAKERS = {"tone": synth.partials, "noise": synth.noise, "voice": synth.voice}


def _layer(kind, kw):
    if kind == "tremolo":
        inner_kind, inner_kw = kw["inner"]
        return synth.tremolo(_layer(inner_kind, inner_kw), kw["rate"], kw["depth"])
    return MAKERS[kind](**kw)


def render(recipe):
    """Samples of a recipe, levelled to its peak."""
    seconds, peak_db, loop, layers = recipe
    buf = []
    for kind, at, gain, kw in layers:
        synth.mix(buf, _layer(kind, kw), at, gain)
    if loop:
        buf = synth.loop_seam(buf, seconds, min(0.25, seconds / 4))
    else:
        buf = (buf + synth.silence(seconds))[: int(seconds * synth.RATE)]
    return synth.normalise(buf, peak_db)


def clips():
    """Every clip as (resource path without extension, recipe)."""
    out = [(f"Audio/{name}", r) for name, r in EFFECTS.items()]
    out += [(f"Audio/CoinSounds/{name}", r) for name, r in COINS.items()]
    return out


class Cache:
    """Remembers, by a hash of what made it, each baked sound, so a bake redoes only the sounds whose
    recipe or maker changed."""

    STAMPS = ".sound-stamps.json"

    def __init__(self, out, makers):
        self.out = out
        self.path = os.path.join(out, self.STAMPS)
        self.stamps = {}
        if os.path.exists(self.path):
            with open(self.path, encoding="utf-8") as f:
                self.stamps = json.load(f)
        h = hashlib.sha256()
        for m in makers:
            with open(m, "rb") as f:
                h.update(f.read())
        self.makers = h.hexdigest()

    def need(self, rel, source):
        key = hashlib.sha256((self.makers + rel + source).encode()).hexdigest()
        fresh = self.stamps.get(rel) == key and os.path.exists(os.path.join(self.out, rel))
        return None if fresh else key

    def store(self, rel, key, data):
        path = os.path.join(self.out, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
        self.stamps[rel] = key

    def save(self):
        with open(self.path, "w", encoding="utf-8") as f:
            json.dump(self.stamps, f, indent=1, sort_keys=True)


def makers():
    here = os.path.dirname(os.path.abspath(__file__))
    return [os.path.join(here, n) for n in ("sounds.py", "synth.py", "audio.py")]


def bake(out):
    cache = Cache(out, makers())
    for name, recipe in clips():
        rel = name + ".ogg"
        key = cache.need(rel, repr(recipe))
        if key:
            cache.store(rel, key, audio.encode_ogg(synth.wav_bytes(render(recipe)), quality=5))
    cache.save()
