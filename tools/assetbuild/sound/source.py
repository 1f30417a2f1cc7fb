"""What recipe files and scores have in common: lines of words, with comments and name=value settings."""

import re
from contextlib import contextmanager

from assetbuild.job import AssetError


def lines(text):
    """The number and the words of each line that says something."""
    for number, line in enumerate(text.splitlines(), 1):
        if words := re.sub(r"(^|\s)#.*", "", line).split():
            yield number, words


def settings(words, read=lambda _name, value: float(value)):
    return {name: read(name, value) for name, value in (word.split("=") for word in words)}


@contextmanager
def located(number):
    """Reports a mistake in a line together with its number."""
    try:
        yield
    except KeyError as name:
        raise AssetError(f"line {number}: {name} is not known") from None
    except (IndexError, TypeError, ValueError) as mistake:
        raise AssetError(f"line {number}: {mistake}") from None
