"""Reads the recipes of sound effects. A recipe is a heading and, below it, one line for each layer of the sound."""

from dataclasses import dataclass, field

from assetbuild.sound import sampler, source
from assetbuild.sound.waves import WAVES

# The three resonances of the mouth that make each vowel, in hertz.
VOWELS = {
    "a": (800, 1200, 2600), "e": (520, 1850, 2550), "i": (310, 2250, 3000), "o": (500, 860, 2500),
    "u": (330, 750, 2300), "m": (250, 400, 1100),
}


@dataclass(frozen=True)
class Layer:
    """Times are in seconds, levels in decibels, frequencies in hertz. A curve is written "from>via>to"."""

    wave: str                   # One of WAVES, or a sampled instrument.
    len: float                  # Of each stroke.
    pitch: tuple = ((440,),)    # A curve of frequencies or note names for each stroke, between commas.
    at: float = 0
    gain: float = 0             # Every layer is equally loud until this says otherwise.

    times: int = 1              # Goes through the pitches this often,
    every: float = 0            # with this long from stroke to stroke (0 makes a chord),
    step: float = 0             # each stroke this many semitones higher,
    taper: float = 0            # and this much louder, than the last.
    scatter: float = 0          # Moves each stroke by chance: by up to this many semitones, and a little in time.

    attack: float = 0.002
    hold: float = 0
    fall: float = 3             # The shape of the decay: 1 is a straight line, higher is snappier.

    vibrato: float = 0          # In semitones.
    tremolo: float = 0          # From 0 to 1.
    rate: tuple = (6,)          # The curve of the speed of both.
    rough: float = 0            # Semitones of unsteady pitch, for growls and sparks.
    drive: float = 0            # Distortion.

    low: tuple = ()             # The curves of a low-pass, a high-pass and a band-pass filter.
    high: tuple = ()
    band: tuple = ()
    q: float = 1.5              # The sharpness of the band.
    vowel: tuple = ()           # A curve of VOWELS, which makes a saw sing and noise whisper.
    mouth: float = 1            # Below 1 for a giant, above 1 for a child.


@dataclass(frozen=True)
class Recipe:
    key: str                    # An effect's number, or a drum's letter.
    name: str
    level: float = 0            # Against the common loudness.
    echo: float = 0             # How much of a hall is heard, from 0 to 1,
    hall: float = 0.8           # and for how long it rings.
    layers: list = field(default_factory=list)


def read_recipes(text):
    recipes = []
    for number, (first, *rest) in source.lines(text):
        with source.located(number):
            if first == "sound":
                recipes.append(Recipe(*rest[:2], **source.settings(rest[2:])))
            elif first in WAVES or first in sampler.PROGRAMS:
                recipes[-1].layers.append(Layer(first, **source.settings(rest, _read_setting)))
            else:
                raise ValueError(f"there is no wave or instrument called {first}")
    return recipes


def _read_setting(name, text):
    if name == "pitch":
        return tuple(_read_curve(stroke) for stroke in text.split(","))
    if name == "vowel":
        return tuple(VOWELS[vowel] for vowel in text.split(">"))
    if name in ("rate", "low", "high", "band"):
        return _read_curve(text)
    return int(text) if name == "times" else float(text)


def _read_curve(text):
    return tuple(sampler.frequency_of_key(sampler.key_of_name(point)) if point[0].isalpha() else float(point)
                 for point in text.split(">"))
