"""The game's music: each track is a written score (scores/*.score) turned into MIDI here, played by
FluidSynth with the General MIDI soundfont, seamed into a loop and encoded to Ogg Vorbis.

A score is lines of `key value...`:
  tempo BPM             bars N              (the loop is exactly N bars of 4 beats)
  chords C Am F G ...   one chord a bar, repeated over the bars
  drum NAME STEPS       16 steps a bar: x hit, o soft hit, . rest (kick snare clap hat open crash tom)
  bass PROGRAM STEPS    16 steps: r root, o octave, f fifth, . rest; held notes last to the next step
  pad PROGRAM STEPS     the chord's three notes, sounded on x and held to the next x
  lead PROGRAM NOTES    a phrase of NOTE:SIXTEENTHS (or -:SIXTEENTHS for a rest) repeated over the bars
  mute PART BAR-BAR     silence a part over some bars (breaks and intros)
"""

import hashlib
import os
import struct
import subprocess
import tempfile

from . import audio
from .sounds import Cache

HERE = os.path.dirname(os.path.abspath(__file__))
SCORES = os.path.join(HERE, "scores")
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100
PEAK_DB = -6  # the music sits below the effects
TICKS = 480  # per beat
RING_BARS = 2
STEP = TICKS // 4
DRUMS = {"kick": 36, "snare": 38, "clap": 39, "hat": 42, "open": 46, "crash": 49, "tom": 45}
NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
CHANNEL = {"bass": 0, "pad": 1, "lead": 2, "drum": 9}
VELOCITY = {"x": 100, "o": 60}


def note_number(text):
    """MIDI note of a name like A4, C#5 or Bb3."""
    n = NOTE[text[0]]
    rest = text[1:]
    if rest.startswith("#"):
        n, rest = n + 1, rest[1:]
    elif rest.startswith("b"):
        n, rest = n - 1, rest[1:]
    return 12 * (int(rest) + 1) + n


def chord_notes(name, octave=3):
    """Root, third and fifth of a chord name (C, Am, F#m, Bb, E7 is read as E)."""
    root = name[0] + (name[1] if len(name) > 1 and name[1] in "#b" else "")
    minor = name[len(root):].startswith("m")
    r = note_number(root + str(octave))
    return r, r + (3 if minor else 4), r + 7


class Score:
    def __init__(self, text):
        self.tempo, self.bars = 120, 8
        self.chords, self.parts, self.mutes = [], [], []
        for line in text.splitlines():
            words = line.split()
            if not words or words[0].startswith("#"):  # a comment line; sharps may follow notes
                continue
            key, args = words[0], words[1:]
            if key == "tempo":
                self.tempo = int(args[0])
            elif key == "bars":
                self.bars = int(args[0])
            elif key == "chords":
                self.chords = args
            elif key == "mute":
                first, last = (int(b) for b in args[1].split("-"))
                self.mutes.append((args[0], first, last))
            elif key in ("drum", "bass", "pad", "lead"):
                self.parts.append((key, args[0], (" " if key == "lead" else "").join(args[1:])))
            else:
                raise ValueError(f"unknown score line: {line}")

    def seconds(self):
        return self.bars * 4 * 60 / self.tempo

    def muted(self, part, bar):
        return any(p == part and a <= bar % self.bars <= b for p, a, b in self.mutes)

    def events(self, bars):
        """(tick, MIDI message) of `bars` bars."""
        ev = []
        for kind, what, pattern in self.parts:
            ch = CHANNEL[kind]
            if kind != "drum":
                ev.append((0, bytes([0xC0 | ch, int(what)])))
            if kind == "lead":
                ev += self._phrase(ch, pattern, bars)
                continue
            for bar in range(bars):
                if self.muted(kind if kind != "drum" else what, bar):
                    continue
                chord = chord_notes(self.chords[bar % len(self.chords)], 2 if kind == "bass" else 4)
                ev += self._bar(kind, what, pattern, chord, bar)
        return sorted(ev, key=lambda e: (e[0], e[1][0] & 0xF0 != 0x80))

    def _bar(self, kind, what, pattern, chord, bar):
        ch, out = CHANNEL[kind], []
        hits = [i for i, c in enumerate(pattern) if c != "."]
        for k, i in enumerate(hits):
            start = (bar * 16 + i) * STEP
            end = (bar * 16 + (hits[k + 1] if k + 1 < len(hits) else 16)) * STEP
            c = pattern[i]
            if kind == "drum":
                notes, vel, end = [DRUMS[what]], VELOCITY.get(c, 90), start + STEP // 2
            elif kind == "bass":
                notes, vel = [{"r": chord[0], "o": chord[0] + 12, "f": chord[2]}[c]], 100
            else:
                notes, vel = list(chord), 70
            for n in notes:
                out.append((start, bytes([0x90 | ch, n, vel])))
                out.append((end - 10, bytes([0x80 | ch, n, 0])))
        return out

    def _phrase(self, ch, pattern, bars):
        items = [w.split(":") for w in pattern.split() if w != "|"]
        out, step = [], 0
        while step < bars * 16:
            for name, length in items:
                length = int(length)
                if name != "-" and not self.muted("lead", step // 16):
                    n = note_number(name)
                    out.append((step * STEP, bytes([0x90 | ch, n, 90])))
                    out.append(((step + length) * STEP - 10, bytes([0x80 | ch, n, 0])))
                step += length
                if step >= bars * 16:
                    break
        return out


def _vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append((n & 0x7F) | 0x80)
        n >>= 7
    return bytes(reversed(out))


def midi_bytes(score, ring_bars=RING_BARS):
    """One loop of the score, then `ring_bars` bars without new notes in which held notes and reverb die."""
    tempo = struct.pack(">I", 60_000_000 // score.tempo)[1:]
    data, last = b"\x00\xff\x51\x03" + tempo, 0
    for tick, msg in score.events(score.bars):
        data += _vlq(tick - last) + msg
        last = tick
    data += _vlq((score.bars + ring_bars) * 16 * STEP - last) + b"\xff\x2f\x00"
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS) + b"MTrk" + struct.pack(">I", len(data)) + data


def render(score):
    """WAV bytes of one seamless loop: what rings on past the loop's end is laid over its start, so the
    reverb and held notes carry across the seam."""
    seconds = score.seconds()
    with tempfile.TemporaryDirectory() as tmp:
        mid, full, head, tail, out = (os.path.join(tmp, n) for n in
                                      ("s.mid", "full.wav", "head.wav", "tail.wav", "out.wav"))
        with open(mid, "wb") as f:
            f.write(midi_bytes(score))
        subprocess.run(["fluidsynth", "-ni", "-q", "-r", str(RATE), "-F", full, SOUNDFONT, mid], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        n = int(round(seconds * RATE))
        subprocess.run(["sox", "-D", full, head, "trim", "0", f"{n}s"], check=True)
        subprocess.run(["sox", "-D", full, tail, "trim", f"{n}s"], check=True)
        subprocess.run(["sox", "-D", "-m", "-v", "1", head, "-v", "1", tail, "-e", "floating-point", "-b", "32",
                        out + ".f.wav"], check=True)
        subprocess.run(["sox", "-D", out + ".f.wav", "-b", "16", out, "trim", "0", f"{n}s", "gain", "-n",
                        str(PEAK_DB)], check=True)
        with open(out, "rb") as f:
            return f.read()


def tracks():
    return sorted(n[: -len(".score")] for n in os.listdir(SCORES) if n.endswith(".score"))


def bake(out):
    font = hashlib.sha256(str(os.path.getsize(SOUNDFONT)).encode()).hexdigest() if os.path.exists(SOUNDFONT) else ""
    cache = Cache(out, [os.path.join(HERE, "music.py"), os.path.join(HERE, "audio.py")])
    for name in tracks():
        with open(os.path.join(SCORES, name + ".score"), encoding="utf-8") as f:
            text = f.read()
        rel = f"Audio/{name}.ogg"
        key = cache.need(rel, font + text)
        if key:
            cache.store(rel, key, audio.encode_ogg(render(Score(text)), quality=4))
    cache.save()
