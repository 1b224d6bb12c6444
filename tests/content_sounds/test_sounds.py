"""Checks of the baked sounds: every clip the game loads is there, positional effects are mono, nothing peaks
at full scale, the music sits below the effects, chase tracks run about a minute, loops close without a
click, and a sound bakes to the same bytes every time."""

import array
import os
import subprocess
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "bake"))

from rookbake import audio, music, sounds, synth  # noqa: E402

ASSETS = os.environ.get("ROOKRUN_ASSETS", os.path.join(ROOT, "build", "assets"))

# The game's effect table, in its order (slot 0 stays empty).
EFFECTS = (
    "shortscream_and_smokebomb coin levelup glassbreaking slap buttonclick powerpick slide jump glassfalling "
    "kick throwing water forest wind scoreup car market icecreamtruck policevehicle shortscream_and_barrelhit "
    "aihit shortscream_and_woodhit1 shortscream_and_woodhit3 swipe humanroll footstep pitfalling manscreaming "
    "countdown ballbounce construction ballmiss gateclose invinsiblestate shortscream_and_carhit lowenergy "
    "spin_single").split()
LOOPED = ("water", "forest", "wind", "car", "market", "icecreamtruck", "policevehicle", "construction",
          "lowenergy")
COINS = [f"CoinSounds/Coin_{i}" for i in range(6)]
MUSIC = ("bg_matrix", "bg_chaseaction", "bg_hybridtension", "bg_chase", "bg_menu")
CHASE = ("bg_matrix", "bg_chaseaction", "bg_chase")
TOP_DB = -1.0
FULL = 32768.0


def decode(name):
    """(channels, rate, samples interleaved as floats) of a baked clip."""
    path = os.path.join(ASSETS, "Audio", name + ".ogg")
    info = subprocess.run(["soxi", path], capture_output=True, text=True, check=True).stdout
    channels = int(next(line.split(":")[1] for line in info.splitlines() if line.startswith("Channels")))
    rate = int(next(line.split(":")[1] for line in info.splitlines() if line.startswith("Sample Rate")))
    raw = subprocess.run(["sox", path, "-t", "raw", "-e", "signed", "-b", "16", "-"], capture_output=True,
                         check=True).stdout
    pcm = array.array("h")
    pcm.frombytes(raw)
    return channels, rate, pcm


def peak_db(pcm):
    import math

    return 20 * math.log10(max(1, max(abs(s) for s in pcm)) / FULL)


class BakedSounds(unittest.TestCase):
    def test_every_effect_and_coin_is_a_mono_clip_under_the_peak(self):
        self.assertEqual(len(EFFECTS), 38)
        for name in EFFECTS + COINS:
            with self.subTest(name=name):
                channels, rate, pcm = decode(name)
                self.assertEqual(channels, 1)
                self.assertLess(peak_db(pcm), TOP_DB)
                self.assertGreater(peak_db(pcm), -12.0, "too quiet to hear over the music")

    def test_coin_sounds_climb(self):
        pitches = [r[3][1][3]["f0"] for _, r in sorted(sounds.COINS.items())]
        self.assertEqual(pitches, sorted(pitches))
        self.assertEqual(len(set(pitches)), 6)

    def test_count_down_lasts_about_three_seconds(self):
        _, rate, pcm = decode("countdown")
        self.assertAlmostEqual(len(pcm) / rate, 3.0, delta=0.3)

    def test_looped_effects_close_without_a_click(self):
        for name in LOOPED:
            with self.subTest(name=name):
                _, _, pcm = decode(name)
                jump = abs(pcm[-1] - pcm[0])
                typical = sum(abs(pcm[i] - pcm[i - 1]) for i in range(1, len(pcm))) / (len(pcm) - 1)
                self.assertLess(jump, max(8 * typical, 300), "the seam steps")

    def test_music_tracks_loop_below_the_effects_and_chases_run_a_minute(self):
        for name in MUSIC:
            with self.subTest(name=name):
                channels, rate, pcm = decode(name)
                seconds = len(pcm) / channels / rate
                self.assertGreater(seconds, 20.0)
                if name in CHASE:
                    self.assertAlmostEqual(seconds, 60.0, delta=3.0)
                self.assertLess(peak_db(pcm), -4.0, "music must sit below the effects")
                for c in range(channels):
                    side = pcm[c::channels]
                    typical = sum(abs(side[i] - side[i - 1]) for i in range(1, len(side), 7)) / (len(side) // 7)
                    self.assertLess(abs(side[-1] - side[0]), max(8 * typical, 300), "the loop's seam steps")

    def test_a_sound_bakes_to_the_same_bytes_twice(self):
        recipe = sounds.EFFECTS["shortscream_and_carhit"]
        first = audio.encode_ogg(synth.wav_bytes(sounds.render(recipe)))
        self.assertEqual(first, audio.encode_ogg(synth.wav_bytes(sounds.render(recipe))))


if __name__ == "__main__":
    unittest.main()
