"""Reads a tune, written in the numbered notation of Chinese music.

A phrase is bars between "|". Each word of a bar is one beat, shared evenly by the signs in it:

    1 2 3 5 6   the five notes of the scale; ' lifts one by an octave and , drops it
    [135]       a chord
    ^3          a note with a grace note from above
    3~          a note that is plucked over and over while it lasts
    -  .        holds the last note; a rest
    D d         a stroke of the drum with that letter; a capital is struck harder

A "play" line adds a section to the tune and gives each player a phrase; the shorter phrases repeat to fill it.
"""

import re
from dataclasses import dataclass, field
from typing import NamedTuple

from assetbuild.sound import sampler, source

_SIGN = re.compile(r"[-.A-Za-z]|\^?(?:[12356][',]*|\[(?:[12356][',]*)+\])~?")
_NOTE = re.compile(r"[12356][',]*")


class Sign(NamedTuple):
    """Something played, timed in beats."""

    text: str
    start: float
    length: float

    def degrees(self):
        """Its notes, counted in steps of the scale from the keynote."""
        return ["12356".index(note[0]) + 5 * (note.count("'") - note.count(",")) for note in _NOTE.findall(self.text)]


class Phrase(NamedTuple):
    signs: list
    length: int


@dataclass
class Player:
    instrument: str             # A sampled instrument, or "drums".
    octave: float = 0           # Above the tune's keynote.
    level: float = 0            # In decibels. All players are equally loud until this says otherwise.
    pan: float = 0              # From -1 (left) to 1.
    sustain: float = 0.95       # How much of its time a note sounds; above 1, notes ring into each other.
    echo: float = 0.35
    signs: list = field(default_factory=list)


@dataclass
class Score:
    key: int
    tempo: float
    beats: float = 4            # In a bar.
    loop: float = 1             # 0 for a tune that is played once.
    length: int = 0             # In beats.
    players: dict = field(default_factory=dict)

    def seconds(self, beats):
        return beats * 60 / self.tempo


def read_score(text):
    score, phrases = None, {}
    for number, (first, *rest) in source.lines(text):
        with source.located(number):
            if first == "key":
                score = Score(sampler.key_of_name(rest[0]), **source.settings(rest[1:]))
            elif first == "player":
                score.players[rest[0]] = Player(rest[1], **source.settings(rest[2:]))
            elif first == "play":
                _add_section(score, source.settings(rest, lambda _player, name: phrases[name]))
            else:
                # A name that comes again goes on with its phrase.
                phrases[first] = _extended(phrases.get(first, Phrase([], 0)), rest, score.beats)
    return score


def _extended(phrase, words, beats_in_bar):
    signs, beat = list(phrase.signs), phrase.length
    for bar in " ".join(words).strip("| ").split("|"):
        if len(bar.split()) != beats_in_bar:
            raise ValueError(f"the bar |{bar}| does not have {beats_in_bar:g} beats")
        for word in bar.split():
            _add_beat(signs, word, beat)
            beat += 1
    return Phrase(signs, beat)


def _add_beat(signs, word, beat):
    texts = _SIGN.findall(word)
    if "".join(texts) != word:
        raise ValueError(f"cannot read {word}")
    for index, text in enumerate(texts):
        if text == "-":
            signs[-1] = signs[-1]._replace(length=signs[-1].length + 1 / len(texts))
        else:
            signs.append(Sign(text, beat + index / len(texts), 1 / len(texts)))


def _add_section(score, phrases):
    length = max(phrase.length for phrase in phrases.values())
    for player, phrase in phrases.items():
        if length % phrase.length:
            raise ValueError(f"the phrase of {player} does not fill the section evenly")
        score.players[player].signs += [sign._replace(start=score.length + repeat + sign.start)
                                        for repeat in range(0, length, phrase.length)
                                        for sign in phrase.signs if sign.text != "."]
    score.length += length
