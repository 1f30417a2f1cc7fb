"""The raw waves of an effect's layers. Each takes its frequency at every sample, and a random generator."""

from functools import partial

import numpy as np

from assetbuild.sound import dsp

_HIGHEST_PARTIAL = 14000


def _turns(frequency):
    return np.cumsum(frequency) / dsp.RATE


def sine(frequency, _random):
    return np.sin(2 * np.pi * _turns(frequency))


def saw(frequency, _random, offset=0.0):
    """Its jump is rounded over two samples, which keeps stray tones out of a sweep."""
    phase, step = (_turns(frequency) + offset) % 1, frequency / dsp.RATE
    after, before = np.maximum(0, 1 - phase / step), np.maximum(0, 1 - (1 - phase) / step)
    return 2 * phase - 1 + after ** 2 - before ** 2


def square(frequency, random):
    return saw(frequency, random) - saw(frequency, random, offset=0.5)


def noise(frequency, random):
    """Pink rather than white: as much energy in each octave, which is softer on the ear."""
    return dsp.equalise(random.standard_normal(len(frequency)), lambda tone: 1 / np.sqrt(np.maximum(tone, 80)))


def crackle(frequency, random):
    """Tiny pops, for fire, debris and leaves. The frequency is how many come in a second."""
    count = len(frequency)
    pops = (random.random(count) < frequency / dsp.RATE) * random.uniform(0.3, 1, count)
    return np.convolve(pops, np.geomspace(1, 0.01, dsp.samples(0.008)))[:count] * random.standard_normal(count)


def _struck(partials, frequency, _random):
    """A body that rings: each partial is (ratio to the pitch, strength, how much sooner it dies)."""
    turns, progress = _turns(frequency), np.linspace(0, 1, len(frequency))
    return sum(strength * np.exp(-damping * progress) * np.sin(2 * np.pi * ratio * turns)
               for ratio, strength, damping in partials if ratio * frequency.max() < _HIGHEST_PARTIAL)


def gong(frequency, random):
    """A few deep partials, and a cloud of high ones that blooms just after the stroke."""
    body = _struck([(1, 1, 0), (1.02, 0.5, 0), (1.52, 0.6, 1), (2.03, 0.6, 1), (2.48, 0.5, 2), (2.96, 0.4, 2)],
                   frequency, random)
    cloud = _struck([(ratio, 1.1 / ratio, ratio / 4) for ratio in random.uniform(3, 18, 30)], frequency, random)
    return body + cloud * np.minimum(1, np.linspace(0.4, 12, len(frequency)))


WAVES = {
    "sine": sine,
    "saw": saw,
    "square": square,
    "noise": noise,
    "crackle": crackle,
    "gong": gong,
    "chime": partial(_struck, [(1, 1, 0), (2, 0.3, 3), (3, 0.1, 6), (4.2, 0.12, 10)]),
    "bell": partial(_struck, [(1, 1, 0), (1.004, 0.4, 0), (2.76, 0.45, 3), (5.4, 0.2, 7), (8.93, 0.08, 12)]),
    "metal": partial(_struck, [(1, 1, 0), (1.47, 0.8, 1), (2.09, 0.7, 2), (2.56, 0.5, 3), (3.39, 0.4, 4),
                               (4.7, 0.2, 7)]),
    "wood": partial(_struck, [(1, 1, 1), (2.57, 0.45, 7), (4.2, 0.25, 14), (6.3, 0.1, 24)]),
    "drum": partial(_struck, [(1, 1, 0), (1.59, 0.55, 4), (2.14, 0.4, 7), (2.65, 0.3, 10), (3.6, 0.2, 16)]),
    "pluck": partial(_struck, [(n, abs(np.sin(n * 0.55)) / n, 1.2 * (n - 1)) for n in range(1, 14)]),
}
