"""Sound for the bake: PCM built in Python written as WAV, then encoded to Ogg Vorbis by oggenc with a
fixed stream serial, so that the same sound gives the same bytes every time."""

import math
import os
import struct
import subprocess
import tempfile

RATE = 44100
OGG_SERIAL = 20261  # any fixed number: oggenc picks a random one otherwise
PEAK = 10 ** (-1.5 / 20)  # stay under -1 dBFS


def wav_bytes(samples, rate=RATE):
    """Mono 16-bit WAV from floats in -1..1 (clipped to the peak)."""
    pcm = b"".join(struct.pack("<h", int(max(-PEAK, min(PEAK, s)) * 32767)) for s in samples)
    header = b"RIFF" + struct.pack("<I", 36 + len(pcm)) + b"WAVE"
    fmt = b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, rate, rate * 2, 2, 16)
    return header + fmt + b"data" + struct.pack("<I", len(pcm)) + pcm


def tone(freq, seconds, attack=0.01, release=0.1, rate=RATE):
    """A sine with a linear attack and release: a building block for effects."""
    n = int(seconds * rate)
    out = []
    for i in range(n):
        t = i / rate
        env = min(1.0, t / attack) if attack > 0 else 1.0
        env *= min(1.0, (seconds - t) / release) if release > 0 else 1.0
        out.append(math.sin(2 * math.pi * freq * t) * env)
    return out


def encode_ogg(wav, quality=4):
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "in.wav")
        dst = os.path.join(tmp, "out.ogg")
        with open(src, "wb") as f:
            f.write(wav)
        subprocess.run(["oggenc", "-Q", "-q", str(quality), "-s", str(OGG_SERIAL), "--discard-comments",
                        "-o", dst, src], check=True)
        with open(dst, "rb") as f:
            return f.read()
