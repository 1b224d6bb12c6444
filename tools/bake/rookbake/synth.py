"""A small additive and noise synthesiser for the game's effects: layers with envelopes, pitch glides,
simple filters and a voice with vowel formants. Everything is seeded, so a recipe gives the same samples."""

import array
import math
import random
import struct

RATE = 22050  # effects are short and mostly noise or mid tones: half the music rate is plenty
TAU = 2 * math.pi
END_FADE = 0.004  # seconds of fade at every layer's end, so nothing stops with a click


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(into, layer, at=0.0, gain=1.0):
    """Adds a layer into a buffer, starting at `at` seconds; the buffer grows when needed."""
    start = int(at * RATE)
    need = start + len(layer)
    if need > len(into):
        into.extend([0.0] * (need - len(into)))
    for i, s in enumerate(layer):
        into[start + i] += s * gain
    return into


def envelope(n, attack, decay, hold=0.0):
    """Linear attack, a hold, then an exponential decay with time constant `decay` (seconds)."""
    a, h = max(1, int(attack * RATE)), int(hold * RATE)
    fade = max(1, int(END_FADE * RATE))
    out = []
    for i in range(n):
        if i < a:
            e = i / a
        elif i < a + h:
            e = 1.0
        else:
            e = math.exp(-(i - a - h) / (decay * RATE)) if decay > 0 else 1.0
        if i >= n - fade:
            e *= (n - i) / fade
        out.append(e)
    return out


def glide(f0, f1, n):
    """Per-sample frequencies from f0 to f1 along an exponential curve."""
    if n <= 1 or f0 == f1:
        return [f0] * n
    r = math.log(f1 / f0) / (n - 1)
    return [f0 * math.exp(r * i) for i in range(n)]


def partials(seconds, f0, f1=None, parts=((1, 1.0),), attack=0.005, decay=0.2, hold=0.0, vibrato=(0.0, 0.0)):
    """Sum of sines at ratios of a gliding base frequency (ratio, amplitude): tones, bells and knocks."""
    n = int(seconds * RATE)
    freqs = glide(f0, f1 or f0, n)
    env = envelope(n, attack, decay, hold)
    vib_rate, vib_depth = vibrato
    out, phase = [], 0.0
    for i in range(n):
        f = freqs[i] * (1 + vib_depth * math.sin(TAU * vib_rate * i / RATE))
        phase += TAU * f / RATE
        out.append(env[i] * sum(a * math.sin(r * phase) for r, a in parts))
    return out


def noise(seconds, seed, attack=0.002, decay=0.1, hold=0.0, low=None, high=None, sweep=None):
    """Seeded white noise under an envelope, shaped by one-pole filters: `low` is the low-pass corner and
    `high` the high-pass corner in Hz; `sweep` glides the low-pass corner to a second value."""
    n = int(seconds * RATE)
    rnd = random.Random(seed)
    env = envelope(n, attack, decay, hold)
    corners = glide(low, sweep, n) if low and sweep else None
    lp = hp_state = 0.0
    out = []
    for i in range(n):
        x = rnd.uniform(-1.0, 1.0)
        if low:
            c = corners[i] if corners else low
            k = 1 - math.exp(-TAU * c / RATE)
            lp += k * (x - lp)
            x = lp
        if high:
            k = 1 - math.exp(-TAU * high / RATE)
            hp_state += k * (x - hp_state)
            x = x - hp_state
        out.append(x * env[i])
    return out


# Vowel formants (centre Hz, width Hz, gain) of a shouting voice.
VOWELS = {
    "a": ((800, 110, 1.0), (1150, 120, 0.5), (2900, 200, 0.25)),
    "e": ((480, 90, 1.0), (1900, 150, 0.4), (2600, 200, 0.2)),
    "o": ((450, 90, 1.0), (800, 100, 0.6), (2830, 200, 0.1)),
    "u": ((330, 80, 1.0), (700, 100, 0.3), (2500, 200, 0.05)),
}


def voice(seconds, f0, f1, vowel="a", attack=0.03, decay=0.3, hold=0.0, vibrato=(6.0, 0.03), breath=0.15, seed=1):
    """A shout or grunt: harmonics of a gliding pitch weighted by the vowel's formants, with some breath."""
    n = int(seconds * RATE)
    freqs = glide(f0, f1, n)
    env = envelope(n, attack, decay, hold)
    rnd = random.Random(seed)
    formants = VOWELS[vowel]
    out, phase, air = [], 0.0, 0.0
    weights_for = {}
    for i in range(n):
        f = freqs[i] * (1 + vibrato[1] * math.sin(TAU * vibrato[0] * i / RATE))
        phase += TAU * f / RATE
        key = int(f / 8)  # the weights change slowly with pitch: reuse them within 8 Hz
        if key not in weights_for:
            ws = []
            for k in range(1, int(4000 / max(f, 50)) + 1):
                h = k * f
                w = sum(g / (1 + ((h - c) / bw) ** 2) for c, bw, g in formants)
                ws.append((k, w / k**0.5))
            weights_for[key] = ws
        s = sum(w * math.sin(k * phase) for k, w in weights_for[key])
        air += 0.3 * (rnd.uniform(-1, 1) - air)
        out.append(env[i] * (s * 0.35 + air * breath))
    return out


def tremolo(layer, rate, depth):
    return [s * (1 - depth * 0.5 * (1 + math.sin(TAU * rate * i / RATE))) for i, s in enumerate(layer)]


def loop_seam(buf, seconds, overlap):
    """Cuts a buffer to `seconds` and lays what runs past the end over the start with a crossfade, so the
    clip repeats without a click."""
    n, x = int(seconds * RATE), int(overlap * RATE)
    buf = buf + [0.0] * max(0, n + x - len(buf))
    out = buf[:n]
    for i in range(x):
        t = i / x
        out[i] = buf[i] * math.sin(t * math.pi / 2) + buf[n + i] * math.cos(t * math.pi / 2)
    return out


def normalise(buf, peak_db):
    top = max((abs(s) for s in buf), default=0.0)
    if top == 0:
        return buf
    g = 10 ** (peak_db / 20) / top
    return [s * g for s in buf]


def wav_bytes(buf, rate=RATE):
    """Mono 16-bit WAV; the samples are already under full scale."""
    pcm = array.array("h", (int(round(max(-1.0, min(1.0, s)) * 32767)) for s in buf))
    if pcm.itemsize != 2:
        raise ValueError("16-bit samples expected")
    data = pcm.tobytes()
    header = b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE"
    fmt = b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, rate, rate * 2, 2, 16)
    return header + fmt + b"data" + struct.pack("<I", len(data)) + data
