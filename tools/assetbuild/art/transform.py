"""Affine maps as SVG writes them: (a, b, c, d, e, f) takes (x, y) to (ax + cy + e, bx + dy + f)."""

import functools
import math
import re

from assetbuild.art.drawing import numbers

IDENTITY = (1, 0, 0, 1, 0, 0)


def apply(matrix, x, y):
    a, b, c, d, e, f = matrix
    return a * x + c * y + e, b * x + d * y + f


def chain(*matrices):
    """The map that applies the last of the given ones first."""

    def product(outer, inner):
        linear = (*outer[:4], 0, 0)
        return (*apply(linear, *inner[0:2]), *apply(linear, *inner[2:4]), *apply(outer, *inner[4:6]))

    return functools.reduce(product, matrices, IDENTITY)


def inverse(matrix):
    """None for a map that flattens everything."""
    a, b, c, d, e, f = matrix
    determinant = a * d - b * c
    if abs(determinant) < 1e-9:
        return None
    return tuple(value / determinant for value in (d, -b, -c, a, c * f - d * e, b * e - a * f))


def translate(x, y=0):
    return (1, 0, 0, 1, x, y)


def scale(x, y=None):
    return (x, 0, 0, x if y is None else y, 0, 0)


def rotate(degrees, x=0, y=0):
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return chain(translate(x, y), (cos, sin, -sin, cos, 0, 0), translate(-x, -y))


_FUNCTIONS = {
    "matrix": lambda *values: values,
    "translate": translate,
    "scale": scale,
    "rotate": rotate,
    "skewX": lambda degrees: (1, 0, math.tan(math.radians(degrees)), 1, 0, 0),
    "skewY": lambda degrees: (1, math.tan(math.radians(degrees)), 0, 1, 0, 0),
}


def parse(text):
    """The map of a `transform` attribute."""
    return chain(*(_FUNCTIONS[name](*numbers(values)) for name, values in re.findall(r"(\w+)\s*\(([^)]*)\)", text)))
