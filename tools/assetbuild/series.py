"""Numbered series: "1..3" stands for 1, 2 and 3, and "{n}" for each of them in turn."""

import re


def values(text):
    """The members of a list such as "1..3 7 boss"."""
    result = []
    for word in text.replace(",", " ").split():
        span = re.fullmatch(r"(\d+)\.\.(\d+)", word)
        result += map(str, range(int(span[1]), int(span[2]) + 1)) if span else [word]
    return result


def fill(text, value):
    return text.replace("{n}", value)
