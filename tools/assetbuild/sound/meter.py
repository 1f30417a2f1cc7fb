"""Loudness as a broadcaster's meter reads it: K-weighted, in LUFS, with the standard's gates; and the true peak."""

import numpy as np

from assetbuild.sound import dsp

_BLOCK = 0.4
_STEP = 0.1
_ABSOLUTE_GATE = -70
_RELATIVE_GATE = -10
_OFFSET = -0.691
_TAIL = 1.0  # of the weighting filter's ringing, kept when it filters a whole signal at once
_POINTS = 4  # a sample, and the wave at the three points that follow it
_REACH = 16  # samples on either side of a point that find it
_WINDOW_SHAPE = 5  # of the Kaiser window, which keeps the points within 0.025 dB of the ideal up to 19 kHz


def weighting(frequency, rate=dsp.RATE):
    """The response of the meter's two filters: a shelf for the head, and a high pass that ignores the rumble."""
    z = np.exp(-2j * np.pi * np.asarray(frequency) / rate)

    def biquad(b, a):
        return (b[0] + b[1] * z + b[2] * z ** 2) / (a[0] + a[1] * z + a[2] * z ** 2)

    k = np.tan(np.pi * 1681.974450955533 / rate)
    shelf_q, boost = 0.7071752369554196, dsp.gain(3.999843853973347)
    width = boost ** 0.4996667741545416
    shelf = biquad((boost + width * k / shelf_q + k * k, 2 * (k * k - boost), boost - width * k / shelf_q + k * k),
                   (1 + k / shelf_q + k * k, 2 * (k * k - 1), 1 - k / shelf_q + k * k))
    k = np.tan(np.pi * 38.13547087602444 / rate)
    rumble_q = 0.5003270373238773
    rumble = biquad((1, -2, 1), (1 + k / rumble_q + k * k, 2 * (k * k - 1), 1 - k / rumble_q + k * k))
    return shelf * rumble


def block_loudness(signal, seconds=_BLOCK):
    """The loudness of every `seconds` long block, a tenth of a second apart, of one row for each channel."""
    signal = np.atleast_2d(signal)
    size = dsp._fast_size(signal.shape[1] + dsp.samples(_TAIL))
    spectrum = np.fft.rfft(signal, size) * weighting(np.fft.rfftfreq(size, 1 / dsp.RATE))
    weighted = np.fft.irfft(spectrum, size)[:, :signal.shape[1]]
    power = np.concatenate([[0], np.cumsum((weighted ** 2).sum(axis=0))])
    length, step = dsp.samples(seconds), dsp.samples(_STEP)
    starts = np.arange(0, max(1, len(power) - length), step)
    ends = np.minimum(starts + length, len(power) - 1)
    return _OFFSET + 10 * np.log10(np.maximum((power[ends] - power[starts]) / length, 1e-20))


def integrated(signal):
    """The loudness of a whole programme: its blocks above the silence and within 10 LU of their own mean."""
    blocks = block_loudness(signal)
    heard = blocks[blocks > _ABSOLUTE_GATE]
    if not len(heard):
        return -np.inf
    gate = _mean(heard) + _RELATIVE_GATE
    return _mean(heard[heard > gate])


def momentary_max(signal):
    """The loudest 400 ms: how loud a short sound is."""
    return block_loudness(signal).max()


def oversampled(signal):
    """The wave that a converter makes of the samples, four points a sample, the first of them the sample itself: its
    largest value is the true peak. One row for each channel."""
    signal = np.atleast_2d(signal)
    count = signal.shape[1]
    padded = np.pad(signal, ((0, 0), (_REACH, _REACH)))
    points = np.empty((signal.shape[0], count, _POINTS))
    points[:, :, 0] = signal
    taps = np.arange(1 - _REACH, _REACH + 1)
    for point in range(1, _POINTS):
        distance = taps - point / _POINTS
        window = np.i0(_WINDOW_SHAPE * np.sqrt(np.clip(1 - (distance / _REACH) ** 2, 0, None)))
        weights = np.sinc(distance) * window
        weights /= weights.sum()
        points[:, :, point] = sum(weight * padded[:, _REACH + tap:_REACH + tap + count]
                                  for tap, weight in zip(taps, weights))
    return points.reshape(signal.shape[0], -1)


def true_peak(signal):
    """The highest point of the wave between the samples, as a true-peak meter reads it: at least the sample peak."""
    return np.abs(oversampled(signal)).max()


def _mean(loudness):
    return 10 * np.log10(np.mean(10 ** (loudness / 10)))
