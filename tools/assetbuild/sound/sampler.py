"""Plays notes on the sampled instruments of the General MIDI sound font."""

import tempfile
from pathlib import Path
from typing import NamedTuple

import mido
import numpy as np

from assetbuild.job import run_tool
from assetbuild.sound import dsp

SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"

PROGRAMS = {
    "celesta": 8, "glockenspiel": 9, "marimba": 12, "xylophone": 13, "dulcimer": 15, "bass": 32, "cello": 42,
    "tremolo": 44, "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48, "choir": 52, "trumpet": 56,
    "trombone": 57, "horn": 60, "brass": 61, "oboe": 68, "bassoon": 70, "piccolo": 72, "flute": 73, "panpipe": 75,
    "shakuhachi": 77, "shamisen": 106, "koto": 107, "fiddle": 110, "shawm": 111,
}

_TICKS_PER_SECOND = 960  # With a MIDI file's default tempo and resolution.
_RING_OUT = 1.5
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


class Note(NamedTuple):
    start: float
    length: float
    key: int
    velocity: int = 100


def key_of_name(name):
    """The MIDI key of a note such as "C4", "F#5" or "Bb2"."""
    return 12 * (int(name[-1]) + 1) + _SEMITONES[name[0]] + name.count("#") - name.count("b")


def frequency_of_key(key):
    return 440 * 2 ** ((key - 69) / 12)


def key_of_frequency(frequency):
    return round(69 + 12 * np.log2(frequency / 440))


def play(instrument, notes):
    """The dry, mono sound of one instrument."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "notes.mid"), Path(folder, "notes.raw")
        mido.MidiFile(tracks=[_track(PROGRAMS[instrument], notes)]).save(midi)
        run_tool("fluidsynth", "-niq", "--reverb=0", "--chorus=0", "-r", dsp.RATE, "-z", 4096,
                 "-o", "synth.lock-memory=0", "-o", "synth.dynamic-sample-loading=1",
                 "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi)
        stereo = np.fromfile(raw, np.float32)
        return stereo[0::2] + stereo[1::2]


def _track(program, notes):
    # A velocity of 0 ends a note, and so sorts before a note that starts on the same tick.
    events = sorted((round(time * _TICKS_PER_SECOND), velocity, note.key) for note in notes
                    for time, velocity in ((note.start, note.velocity), (note.start + note.length, 0)))
    track = mido.MidiTrack([mido.Message("program_change", program=program)])
    now = 0
    for tick, velocity, key in events:
        track.append(mido.Message("note_on", note=key, velocity=velocity, time=tick - now))
        now = tick
    track.append(mido.MetaMessage("end_of_track", time=round(_RING_OUT * _TICKS_PER_SECOND)))
    return track
