"""Performs a score and mixes its players."""

import numpy as np

from assetbuild.sound import dsp, meter, sampler
from assetbuild.sound.effect import render_effect

LOUDNESS = -23          # In LUFS, integrated: under the effects of a battle, which bring the whole to about -17.
MOMENT = 0.4
PERCENTILE = 80         # A player is as loud as its louder moments.
CEILING = -5

_SCALE = (0, 2, 4, 7, 9)
_HALL = 1.9
_GRACE = 0.06
_ROLL = 0.075
_STRUM = 0.014
_SOFT_STROKE = -6


def render_tune(score, drums):
    """The tune in stereo. `drums` are the recipes of the drum kit."""
    random = np.random.default_rng(0)
    voices = [(player, _perform(score, player, drums, random)) for player in score.players.values()]
    to_hall = dsp.mix((0, player.echo * sound) for player, sound in voices)
    channels = []
    for side in (-1, 1):
        direct = [(0, np.sqrt(1 + side * player.pan) * sound) for player, sound in voices]
        channels.append(dsp.mix([*direct, (0, dsp.reverberate(to_hall, _HALL, random))]))
    if score.loop:
        tune = np.array([dsp.fold(channel, dsp.samples(score.seconds(score.length))) for channel in channels])
    else:
        tune = dsp.trim(np.array(channels))
    tune *= dsp.gain(LOUDNESS - meter.integrated(tune))
    return dsp.limit(tune, dsp.gain(CEILING))


def _perform(score, player, drums, random):
    if player.instrument == "drums":
        sound = _beat_drums(score, player, drums, random)
    else:
        sound = sampler.play(player.instrument, _notes(score, player, random))
    return sound * (dsp.gain(player.level) / dsp.loudness(sound, MOMENT, PERCENTILE))


def _beat_drums(score, player, drums, random):
    letters = {sign.text.upper() for sign in player.signs}
    sounds = {drum.key: render_effect(drum) for drum in drums if drum.key in letters}

    def stroke(letter):
        return sounds[letter.upper()] * dsp.gain(_SOFT_STROKE * letter.islower() + random.uniform(-1, 1))

    return dsp.mix((score.seconds(sign.start), stroke(sign.text)) for sign in player.signs)


def _notes(score, player, random):
    notes = []
    for sign in player.signs:
        # A player leans on the beat, most of all on the first of a bar, and is never quite even.
        velocity = 84 + 8 * (sign.start % 1 == 0) + 8 * (sign.start % score.beats == 0) + int(random.integers(-5, 6))
        for index, degree in enumerate(sign.degrees()):
            note = sampler.Note(score.seconds(sign.start) + index * _STRUM, score.seconds(sign.length),
                                _key(score, player, degree), velocity)
            notes += _ornamented(note, sign.text, _key(score, player, degree + 1), player.sustain)
    return _without_overlaps(notes)


def _key(score, player, degree):
    octave, step = divmod(degree, len(_SCALE))
    return score.key + round(12 * (player.octave + octave)) + _SCALE[step]


def _ornamented(note, text, key_above, sustain):
    if text.endswith("~"):
        return [sampler.Note(note.start + delay, _ROLL, note.key, note.velocity - (22 if delay else 0))
                for delay in np.arange(0, note.length - _ROLL / 2, _ROLL)]
    if text.startswith("^"):
        return [sampler.Note(note.start, _GRACE, key_above, note.velocity - 10),
                note._replace(start=note.start + _GRACE, length=note.length * sustain - _GRACE)]
    return [note._replace(length=note.length * sustain)]


def _without_overlaps(notes):
    """Ends a ringing note when its string is plucked again; its own end would cut the new note short."""
    next_start, ended = {}, []
    for note in sorted(notes, reverse=True):
        ended.append(note._replace(length=min(note.length, next_start.get(note.key, np.inf) - note.start - 0.002)))
        next_start[note.key] = note.start
    return ended
