"""X.wheel.json makes the grounds map_N.jpg of the wheel's pieces: its panorama bent round the hub, under the road.

They are soft paintings and very large, so they alone are built at the design size. All that has an outline stands on
them as pictures of its own.
"""

import math
from itertools import product
from xml.etree.ElementTree import Element, SubElement

from PIL import Image

from assetbuild.art.render import in_parallel, render
from assetbuild.wheel import PANORAMA_UNITS, PIECE_SIZE, REACH, Wheel, ground_name, ground_origin, point

_SPREAD = 100  # Degrees of the panorama to each side of a piece's middle, enough for its overlap too.
_CELL = 16  # The bend is made of straight cells of this size.
_ROAD_STROKES = (("#5a3418", 37, 0.22), ("#f0d49a", 31, 0.8), ("#fff4d0", 14, 0.3))  # Colour, width and opacity.


def build(job):
    wheel = Wheel(job, job.source)
    panorama = wheel.panorama("land")

    def paint(index):
        return Image.alpha_composite(_bent(panorama, index), _road(wheel.legs, index))

    for index, ground in enumerate(in_parallel(paint, range(wheel.piece_count))):
        job.write_picture(ground_name(str(job.source), index), ground)


def _bent(panorama, index):
    width, height = PIECE_SIZE
    strip_size = (2 * _SPREAD * PANORAMA_UNITS, REACH)
    strip = render(panorama, ((180 * index - _SPREAD) * PANORAMA_UNITS, -REACH, *strip_size), strip_size)
    left, bottom = ground_origin(index)
    facing = -1 if index % 2 else 1

    def on_strip(column, row):
        x, y = (left + column) * facing, (bottom + height - row) * facing
        return (math.degrees(math.atan2(x, y)) + _SPREAD) * PANORAMA_UNITS, REACH - math.hypot(x, y)

    mesh = []
    for x0, y0 in product(range(0, width, _CELL), range(0, height, _CELL)):
        x1, y1 = min(x0 + _CELL, width), min(y0 + _CELL, height)
        mesh.append(((x0, y0, x1, y1), (*on_strip(x0, y0), *on_strip(x0, y1), *on_strip(x1, y1), *on_strip(x1, y0))))
    return strip.transform(PIECE_SIZE, Image.MESH, mesh, Image.BICUBIC)


def _road(legs, index):
    points = (point(*place) for leg in legs for place in leg if abs(place[0] - 180 * index) < _SPREAD)
    course = " ".join(f"{x:.1f},{-y:.1f}" for x, y in points)
    svg = Element("svg", {"xmlns": "http://www.w3.org/2000/svg", "fill": "none", "stroke-linecap": "round"})
    for color, width, opacity in _ROAD_STROKES:
        looks = {"stroke": color, "stroke-width": str(width), "stroke-linejoin": "round", "opacity": str(opacity)}
        SubElement(svg, "polyline", looks, points=course)
    left, bottom = ground_origin(index)
    return render(svg, (left, -bottom - PIECE_SIZE[1], *PIECE_SIZE), PIECE_SIZE)
