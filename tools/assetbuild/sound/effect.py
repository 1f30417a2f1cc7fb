"""Turns a recipe into sound."""

import zlib
from typing import NamedTuple

import numpy as np

from assetbuild.sound import dsp, sampler
from assetbuild.sound.waves import WAVES

LOUDNESS = -17.5        # Of an effect's loudest moment, in decibels below full scale.
MOMENT = 0.2            # The ear adds up a sound's energy over about this long.
CEILING = -3.5          # Leaves room for the encoder's overshoot, and for the music.

_LAYER_MOMENT = 0.05
_FORMANTS = ((1, 4), (0.9, 6), (0.5, 8))  # The strength and sharpness of each resonance of a vowel.
_ROUGHNESS_RATE = 140


class _Stroke(NamedTuple):
    start: float
    pitch: np.ndarray
    gain: float


def render_effect(recipe):
    # Seeded by name, so that every build gives the same sound.
    random = np.random.default_rng(zlib.crc32(recipe.name.encode()))
    sound = dsp.mix((layer.at, _render_layer(layer, random)) for layer in recipe.layers)
    if recipe.echo:
        sound = dsp.mix([(0, sound), (0, recipe.echo * dsp.reverberate(sound, recipe.hall, random))])
    sound = dsp.trim(dsp.equalise(sound, lambda tone: dsp.high_pass(tone, 45) * dsp.low_pass(tone, 10000)))
    return dsp.limit(sound * dsp.gain(LOUDNESS + recipe.level) / dsp.loudness(sound, MOMENT), dsp.gain(CEILING))


def _render_layer(layer, random):
    strokes = list(_strokes(layer, random))
    if layer.wave in WAVES:
        sound = dsp.mix((stroke.start, stroke.gain * _synthesise(layer, stroke.pitch, random)) for stroke in strokes)
    else:
        sound = sampler.play(layer.wave, [_note(layer, stroke) for stroke in strokes])
    return sound * dsp.gain(layer.gain) / dsp.loudness(sound, _LAYER_MOMENT)


def _strokes(layer, random):
    for index, pitch in enumerate(layer.pitch * layer.times):
        semitones = index * layer.step + layer.scatter * random.uniform(-1, 1)
        lateness = random.uniform(0, 0.6) if layer.scatter and index else 0
        yield _Stroke((index + lateness) * layer.every, np.array(pitch) * 2 ** (semitones / 12),
                      dsp.gain(index * layer.taper))


def _note(layer, stroke):
    # A sampled note's amplitude goes with the square of its velocity.
    velocity = min(127, round(100 * np.sqrt(stroke.gain)))
    return sampler.Note(stroke.start, layer.len, sampler.key_of_frequency(stroke.pitch[0]), velocity)


def _synthesise(layer, pitch, random):
    count = dsp.samples(layer.len)
    wobble = WAVES["sine"](dsp.curve(layer.rate, count), random)
    jitter = dsp.curve(2 ** (random.normal(0, layer.rough, 2 + int(layer.len * _ROUGHNESS_RATE)) / 12), count)
    sound = WAVES[layer.wave](dsp.curve(pitch, count) * jitter * 2 ** (layer.vibrato * wobble / 12), random)
    if layer.drive:
        sound = np.tanh(layer.drive * sound / sound.std())
    if layer.low or layer.high or layer.band or layer.vowel:
        sound = dsp.sweep(sound, lambda tones, frames: _response(layer, tones, frames))
    return sound * _envelope(layer, count) * (1 - layer.tremolo * (1 - wobble) / 2)


def _response(layer, tones, frames):
    def moving(points):
        return dsp.curve(points, frames)[:, np.newaxis]

    response = 1
    if layer.low:
        response = response * dsp.low_pass(tones, moving(layer.low))
    if layer.high:
        response = response * dsp.high_pass(tones, moving(layer.high))
    if layer.band:
        response = response * dsp.band_pass(tones, moving(layer.band), layer.q)
    if layer.vowel:
        response = response * sum(strength * dsp.band_pass(tones, layer.mouth * moving(centres), sharpness)
                                  for centres, (strength, sharpness) in zip(zip(*layer.vowel), _FORMANTS))
    return response


def _envelope(layer, count):
    time = np.arange(count) / dsp.RATE
    rise = np.sin(np.minimum(1, time / layer.attack) * np.pi / 2) ** 2
    decay = np.clip((layer.len - time) / (layer.len - layer.attack - layer.hold), 0, 1)
    return rise * decay ** layer.fall
