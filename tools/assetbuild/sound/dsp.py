"""Signal processing that effects and tunes share. A signal is a mono array of floats, or one row for each channel."""

import numpy as np

RATE = 44100

_FRAME = 1024
_OVERLAP = 4
_LIMITER_SPAN = 0.004


def samples(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def curve(points, count):
    """Glides through positive values that are evenly spaced in time, by equal ratios, as the ear hears pitch."""
    return np.exp(np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(points)), np.log(points)))


def mix(placed):
    """Adds up (start in seconds, mono signal) pairs."""
    placed = [(samples(start), signal) for start, signal in placed]
    total = np.zeros(max(start + len(signal) for start, signal in placed), np.float32)
    for start, signal in placed:
        total[start:start + len(signal)] += signal
    return total


def fold(signal, count):
    """Wraps whatever rings on after `count` samples round to the start, so that the signal loops without a seam."""
    turns = np.pad(signal, (0, -len(signal) % count))
    return turns.reshape(-1, count).sum(axis=0)


def low_pass(frequency, corner):
    return 1 / np.sqrt(1 + (frequency / corner) ** 6)


def high_pass(frequency, corner):
    return 1 / np.sqrt(1 + (corner / np.maximum(frequency, 1)) ** 4)


def band_pass(frequency, centre, sharpness):
    ratio = np.maximum(frequency, 1) / centre
    return 1 / (1 + (sharpness * (ratio - 1 / ratio)) ** 2) ** 0.75


def equalise(signal, response):
    """Filters a signal by `response(frequencies)`."""
    size = _fast_size(len(signal) + _FRAME)
    spectrum = np.fft.rfft(signal, size) * response(np.fft.rfftfreq(size, 1 / RATE))
    return np.fft.irfft(spectrum, size)[:len(signal)]


def sweep(signal, response):
    """Filters a signal by a response that moves: `response(frequencies, frames)` gives one row for each frame."""
    hop = _FRAME // _OVERLAP
    window = np.hanning(_FRAME)
    padded = np.pad(signal, _FRAME // 2)
    frames = np.lib.stride_tricks.sliding_window_view(padded, _FRAME)[::hop]
    spectra = np.fft.rfft(frames * window) * response(np.fft.rfftfreq(_FRAME, 1 / RATE), len(frames))
    filtered = np.zeros(len(padded))
    for index, frame in enumerate(np.fft.irfft(spectra) * window):
        filtered[index * hop:index * hop + _FRAME] += frame
    return filtered[_FRAME // 2:-_FRAME // 2]


def reverberate(signal, seconds, random):
    """The echo of a warm hall that dies away in `seconds`, about as loud as the signal itself."""
    time = np.arange(samples(seconds)) / RATE
    noise = random.standard_normal(len(time)) * gain(-60 * time / seconds) * np.clip(time / 0.03 - 0.3, 0, 1)
    hall = equalise(noise, lambda frequency: low_pass(frequency, 4500) * high_pass(frequency, 220))
    hall /= np.sqrt(np.sum(hall ** 2) * 5)
    # Piece by piece, which is much quicker for a whole tune than all at once.
    size = _fast_size(len(hall) + min(len(signal), 2 * len(hall)))
    response, piece = np.fft.rfft(hall, size), size - len(hall)
    echoes = ((start / RATE, np.fft.irfft(np.fft.rfft(signal[start:start + piece], size) * response, size))
              for start in range(0, len(signal), piece))
    return mix(echoes)[:len(signal) + len(hall)]


def loudness(signal, span, percentile=100):
    """How loud a mono signal is to the ear, as an amplitude: that of its loudest `span` seconds, or of a percentile."""
    tones = np.fft.rfftfreq(_FRAME, 1 / RATE)
    hearing = high_pass(tones, 90) * (1 + 0.6 * high_pass(tones, 1700))
    frames = (signal[start:start + _FRAME] for start in range(0, len(signal), _FRAME))
    energy = [np.sum((np.abs(np.fft.rfft(frame, _FRAME)) * hearing) ** 2) * 2 / _FRAME for frame in frames]
    count = round(samples(span) / _FRAME)
    power = np.convolve(energy, np.ones(count)) / (count * _FRAME)
    return np.sqrt(np.percentile(power[power > power.max() / 1000], percentile))


def limit(signal, ceiling):
    """Turns a signal down smoothly around each peak that would pass the ceiling."""
    block = samples(_LIMITER_SPAN)
    level = np.abs(np.atleast_2d(signal)).max(axis=0)
    if level.max() <= ceiling:
        return signal
    peaks = np.pad(level, (0, -len(level) % block)).reshape(-1, block).max(axis=1)
    allowed = np.pad(ceiling / np.maximum(peaks, ceiling), 1, mode="edge")
    at_borders = np.minimum(allowed[:-1], allowed[1:])
    return signal * np.interp(np.arange(len(level)), np.arange(len(at_borders)) * block, at_borders)


def trim(signal):
    """Cuts off the tail that nobody hears, and fades both ends so that neither clicks."""
    level = np.abs(np.atleast_2d(signal)).max(axis=0)
    count = np.flatnonzero(level > level.max() * gain(-50))[-1] + 1
    position = np.arange(count)
    return signal[..., :count] * np.minimum(1, np.minimum(position / samples(0.001), position[::-1] / samples(0.02)))


def to_pcm(signal):
    """The bytes that an encoder reads: 16 bits a sample, channels interleaved."""
    return (signal.T * 32767).round().astype("<i2").tobytes()


def _fast_size(count):
    """The least size from `count` on that has only small factors, for which a Fourier transform is quick."""
    return min(factor << (-(-count // factor) - 1).bit_length() for factor in (1, 3, 5, 9, 15))
