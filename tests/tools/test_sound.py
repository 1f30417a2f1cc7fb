"""The effects and tunes of the built pack, measured as a player's decoder gives them, and the reading of scores."""

import functools
import os
import re
import unittest
from pathlib import Path

import numpy as np

from assetbuild.job import AssetError, run_tool
from assetbuild.sound import dsp, effect, meter, tune
from assetbuild.sound.recipe import read_recipes
from assetbuild.sound.score import read_score

ROOT = Path(__file__).resolve().parents[2]
PACK = Path(os.environ.get("PEACH_ASSET_DIR") or ROOT / "build/assets")
SOURCES = ROOT / "assets/sound"


def decode(*command):
    return np.frombuffer(run_tool(*command), "<i2") / 32768


def peak(signal):
    return dsp.decibels(np.abs(signal).max())


def named_effects():
    header = (ROOT / "foundation/sound/Sounds.h").read_text().partition("using Sfx")[0]
    return {number: name for name, number in re.findall(r"(\w+) = (\d+),", header)}


def recipes():
    return [recipe for path in SOURCES.glob("effects/*.sfx") for recipe in read_recipes(path.read_text())]


@functools.cache
def built_effects():
    return [(recipe, decode("sox", PACK / f"engine/engine_{recipe.key}.ogg", "-t", "s16", "-")) for recipe in recipes()]


def effect_loudness(sound):
    return dsp.decibels(dsp.loudness(sound, effect.MOMENT))


class BuiltSounds(unittest.TestCase):
    def test_the_recipes_are_the_effects_that_the_game_names(self):
        self.assertEqual({recipe.key: recipe.name for recipe in recipes()}, named_effects())

    def test_effects_are_as_loud_as_their_level_start_at_once_and_neither_clip_nor_click(self):
        for recipe, sound in built_effects():
            with self.subTest(recipe.name):
                self.assertLess(peak(sound), -1)
                self.assertAlmostEqual(effect_loudness(sound), effect.LOUDNESS + recipe.level, delta=1)
                self.assertGreater(peak(sound[:dsp.samples(0.08)]), -45)
                self.assertLess(peak(sound[[0, -1]]), -34)

    def test_tunes_are_evenly_loud_do_not_clip_and_loop_on_the_beat(self):
        for number in range(1, 10):
            (source,) = SOURCES.glob(f"music/{number}-*.tune")
            with self.subTest(source.name):
                score = read_score(source.read_text())
                built = PACK / f"music/music_{number}.mp3"
                music = decode("lame", "--quiet", "--decode", "-t", built, "-").reshape(-1, 2)
                self.assertLess(peak(music), -3)
                self.assertAlmostEqual(meter.integrated(music.T), tune.LOUDNESS, delta=0.3)
                if score.loop:
                    self.assertEqual(len(music), dsp.samples(score.seconds(score.length)))
                    self.assertLess(peak(music[0] - music[-1]), -26)
                else:
                    self.assertLess(peak(music[-dsp.samples(0.05):]), -45)


class Meter(unittest.TestCase):
    def test_a_tone_reads_as_a_loudness_meter_reads_it_and_silence_and_rumble_count_for_nothing(self):
        time = np.arange(dsp.samples(10)) / dsp.RATE
        tone = dsp.gain(-20) * np.sin(2 * np.pi * 997 * time)
        rumble = dsp.gain(-20) * np.sin(2 * np.pi * 20 * time)
        for signal, loudness in ((tone, -20), (np.pad(tone, dsp.samples(10)), -20), (rumble, -34)):
            with self.subTest(loudness=loudness, seconds=len(signal) / dsp.RATE):
                self.assertAlmostEqual(meter.integrated(np.array([signal, signal])), loudness, delta=0.2)
        self.assertAlmostEqual(meter.integrated(np.array([tone, 0 * tone])), -23, delta=0.2)

    def test_the_true_peak_is_read_between_the_samples_where_a_high_tone_swings_past_them(self):
        frames = np.arange(dsp.samples(0.5))
        swell = np.hanning(len(frames))  # since the wave of a sudden start swings past the tone
        for cycles_per_sample, phase, sample_peak in ((1 / 4, np.pi / 4, -3.0), (3 / 8, np.pi / 8, -0.7)):
            with self.subTest(cycles_per_sample=cycles_per_sample):
                tone = swell * np.sin(2 * np.pi * cycles_per_sample * frames + phase)
                self.assertAlmostEqual(peak(tone), sample_peak, delta=0.05)
                self.assertAlmostEqual(dsp.decibels(meter.true_peak(np.array([tone, tone]))), 0, delta=0.02)


class Scores(unittest.TestCase):
    HEAD = "key C4 tempo=60 beats=2\nplayer a flute\nplayer b koto\n"

    def test_signs_share_their_beat_and_short_phrases_fill_the_section(self):
        score = read_score(self.HEAD + "long | 1 -6, | . [35'] |\nshort | 2 - |\nplay a=long b=short")
        played = {name: [(sign.degrees(), sign.start, sign.length) for sign in player.signs]
                  for name, player in score.players.items()}
        self.assertEqual(played, {"a": [([0], 0, 1.5), ([-1], 1.5, 0.5), ([2, 8], 3, 1)],
                                  "b": [([1], 0, 2), ([1], 2, 2)]})

    def test_a_mistake_is_reported_with_its_line(self):
        for line in ("tune | 1 2 3 |", "tune | 1 4 |", "play a=nothing", "player c koto volume=3"):
            with self.subTest(line), self.assertRaisesRegex(AssetError, "line 4"):
                read_score(self.HEAD + line)
