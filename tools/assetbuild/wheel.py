"""The level map's wheel, as an X.wheel.json describes it: where its road runs and what stands on each piece.

A place is (angle, radius): degrees clockwise from straight up, counted on through the turns, and the distance from the
hub. Piece i, from 0, is the half disc about the angle 180 i.
"""

import math
import posixpath
import random
from dataclasses import dataclass
from itertools import pairwise

from assetbuild.art.drawing import size_of, view_box
from assetbuild.art.linker import Linker
from assetbuild.art.render import render
from assetbuild.job import AssetError

REACH = 890  # From the hub to the screen's upper corners.
OVERLAP = 2  # Of a piece's ground with its neighbour's, so that no seam shows.
PIECE_SIZE = (2 * REACH, REACH + OVERLAP)
PANORAMA_UNITS = 10  # To a degree. A panorama's y is minus the radius.

_ROAD_STEPS = 40  # Points of the road from one level to the next.
_DOT_GAP = 27
_BUTTON_RADIUS = 42
_BUTTON_REACH = 64  # With its stars and the player's head.
_ROAD_CLEARANCE = 22
_TRIES_PER_PLANT = 40
_WATER_STEP = 8  # Units of the panorama to a pixel of the mask of its waters.


def point(angle, radius):
    """A place as (x, y) about the hub, with y upwards."""
    return radius * math.sin(math.radians(angle)), radius * math.cos(math.radians(angle))


def distance(place, other):
    """Places on different turns never meet, though their points may."""
    return math.dist(point(*place), point(*other)) if abs(place[0] - other[0]) < 90 else math.inf


def ground_name(source, index):
    return f"{posixpath.dirname(source)}/map_{index + 1}.jpg"


def ground_origin(index):
    """The lower left corner of a piece's picture. Every other piece lies below the hub."""
    return -REACH, -REACH if index % 2 else -OVERLAP


@dataclass(frozen=True)
class Scenery:
    """A picture of the scenery sheet, standing upright on a place."""

    kind: str
    place: tuple
    size: tuple
    anchor: tuple
    scale: float
    mirrored: bool

    @property
    def half_width(self):
        return self.size[0] * self.scale / 2

    @property
    def middle(self):
        return self.place[0], self.place[1] + self.size[1] * self.scale * (0.5 - self.anchor[1])


class Wheel:
    def __init__(self, job, source):
        self._source = str(source)
        self._folder = posixpath.dirname(self._source)
        self._plan = job.read_json(source)
        self._linker = Linker(job)
        self._levels = [tuple(level[:2]) for level in self._plan["levels"]]
        self.piece_count = self._plan["pieces"]
        self.legs = _road_through(self._levels)

    def panorama(self, part=""):
        """The flat painting of ground and sky, or the part of it with that id, as a stand-alone <svg>."""
        drawing, element = self._linker.find(f"{self._folder}/{self._plan['panorama']}#{part}")
        return self._linker.standalone(element, drawing)

    def pieces(self):
        """The widgets "map_N", with the scenery, the dots and the level buttons on them."""
        pieces = [self._piece(index) for index in range(self.piece_count)]
        for place, reach, widget in (*self._scenery_widgets(), *self._dot_widgets(), *self._button_widgets()):
            index = _piece_of(place, reach)
            if not 0 <= index < len(pieces):
                raise AssetError(f"no piece holds the angle {place[0]}")
            at = [round(length - edge, 1) for length, edge in zip(point(*place), ground_origin(index))]
            pieces[index]["children"].append(widget | {"at": at, "rotation": round(place[0] % 360, 1)})
        return pieces

    def _piece(self, index):
        hub = [-edge / length for edge, length in zip(ground_origin(index), PIECE_SIZE)]
        ground = {"picture": ground_name(self._source, index), "size": PIECE_SIZE, "anchor": hub}
        return {"type": "Image", "name": f"map_{index + 1}", **ground, "children": []}

    def _button_widgets(self):
        for number, (angle, radius, look) in enumerate(self._plan["levels"], 1):
            button = {"use": "level", "name": f"custom_{number:03}", "number": number, "look": look}
            yield (angle, radius), _BUTTON_REACH, button

    def _dot_widgets(self):
        for level, leg in enumerate(self.legs, 1):
            for number, place in enumerate(_dots_along(leg), 1):
                yield place, _BUTTON_REACH, {"use": "dot", "name": f"dot_{level:03}_{number:02}"}

    def _scenery_widgets(self):
        """From the farthest to the nearest, which is the order of drawing."""
        for item in sorted(self._scenery(), key=lambda item: -item.place[1]):
            picture = posixpath.join(self._folder, posixpath.dirname(self._plan["scenery"]), f"{item.kind}.png")
            scale = [-item.scale if item.mirrored else item.scale, item.scale]
            widget = {"type": "Image", "picture": picture, "anchor": item.anchor, "scale": scale}
            yield item.place, item.half_width, widget

    def _scenery(self):
        placed = [self._stand(kind, (angle, radius), scale) for kind, angle, radius, scale in self._plan["landmarks"]]
        is_wet = self._water_test()
        for grove in self._plan["groves"]:
            self._plant(grove, placed, is_wet)
        return placed

    def _stand(self, kind, place, scale):
        """A negative scale mirrors the picture. Its foot is the (0, 0) of its drawing."""
        _, svg = self._linker.find(f"{self._folder}/{self._plan['scenery']}#{kind}")
        left, top, width, height = view_box(svg)
        anchor = (round(-left / width, 3), round((top + height) / height, 3))
        return Scenery(kind, place, tuple(size_of(svg)), anchor, abs(scale), scale < 0)

    def _plant(self, grove, placed, is_wet):
        """Scatters a grove over what is free of its area, in the same way at every build."""
        chance = random.Random(grove["of"] + str(grove["angles"]))
        kinds, planted = grove["of"].split(), 0
        for _ in range(grove["count"] * _TRIES_PER_PLANT):
            place = chance.uniform(*grove["angles"]), chance.uniform(*grove["radii"])
            scale = round(chance.uniform(*grove["scales"]), 2) * chance.choice((-1, 1))
            item = self._stand(kinds[planted % len(kinds)], place, scale)
            if is_wet(place) or self._hides_road(item) or any(_crowds(item, other) for other in placed):
                continue
            placed.append(item)
            planted += 1
            if planted == grove["count"]:
                return

    def _hides_road(self, item):
        keep_off = [(level, _BUTTON_RADIUS) for level in self._levels]
        nearby = (leg for leg in self.legs if abs(leg[0][0] - item.place[0]) < 45)
        keep_off += [(place, _ROAD_CLEARANCE) for leg in nearby for place in leg[::5]]
        return any(
            distance(item.place, place) < room or distance(item.middle, place) < room + item.half_width * 0.8
            for place, room in keep_off
        )

    def _water_test(self):
        width, height = self.piece_count * 180 * PANORAMA_UNITS, REACH
        box = (-90 * PANORAMA_UNITS, -REACH, width, height)
        mask = render(self.panorama("waters"), box, (width // _WATER_STEP, height // _WATER_STEP)).getchannel("A")

        def is_wet(place):
            x, y = (place[0] + 90) * PANORAMA_UNITS / _WATER_STEP, (REACH - place[1]) / _WATER_STEP
            return mask.crop((x - 2, y - 1, x + 3, y + 2)).getbbox() is not None

        return is_wet


def _crowds(item, other):
    return distance(item.middle, other.middle) < (item.half_width + other.half_width) * 0.72


def _piece_of(place, reach):
    """What reaches over a seam goes to the later piece, whose ground would otherwise cover it."""
    angle, radius = place
    return math.floor((angle + 90 + math.degrees(math.atan2(reach, radius))) / 180)


def _road_through(levels):
    """For each level but the last, the places of a smooth curve (Catmull-Rom) to the next."""
    padded = [levels[0], *levels, levels[-1]]

    def between(a, b, c, d, t):
        return b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2

    def leg(corners):
        return [tuple(between(*axis, step / _ROAD_STEPS) for axis in zip(*corners)) for step in range(_ROAD_STEPS + 1)]

    return [leg(padded[start : start + 4]) for start in range(len(levels) - 1)]


def _dots_along(leg):
    """Evenly spaced places on the stretch of a leg that its two buttons leave free."""
    free = [place for place in leg if min(distance(place, leg[0]), distance(place, leg[-1])) > _BUTTON_RADIUS - 6]
    if not free:
        raise AssetError(f"the levels at {leg[0][0]:g} and {leg[-1][0]:g} degrees leave no room for a dot")
    walked = [0]
    for place, following in pairwise(free):
        walked.append(walked[-1] + distance(place, following))
    count = max(1, round(walked[-1] / _DOT_GAP))
    goals = (walked[-1] * (dot + 0.5) / count for dot in range(count))
    return [min(zip(walked, free), key=lambda step: abs(step[0] - goal))[1] for goal in goals]
