"""Poses a built animation as the game does."""

import json
import math

from PIL import Image, ImageChops

from assetbuild.art import transform
from assetbuild.art.render import DENSITY

_EASINGS = {
    "smooth": lambda t: (1 - math.cos(math.pi * t)) / 2,
    "linear": lambda t: t,
    "in": lambda t: t * t,
    "out": lambda t: 1 - (1 - t) ** 2,
    "back": lambda t: 1 + 2.70158 * (t - 1) ** 3 + 1.70158 * (t - 1) ** 2,
    "step": math.floor,
}


def _sample(keys, time, default, jumps=False):
    if not keys:
        return default
    previous = keys[0]
    for key in keys:
        if key[0] > time:
            if key is previous or jumps:
                break
            share = _EASINGS[key[2] if len(key) > 2 else "smooth"]((time - previous[0]) / (key[0] - previous[0]))
            return previous[1] + (key[1] - previous[1]) * share
        previous = key
    return previous[1]


def _corners(matrix, size):
    points = [transform.apply(matrix, x, y) for x in (0, size[0]) for y in (0, size[1])]
    return [point[0] for point in points], [point[1] for point in points]


class Puppet:
    def __init__(self, pack_dir, file):
        animation = json.loads(file.read_bytes())
        self.name = file.stem
        self.box = animation["box"]
        self.movements = animation["movements"]
        self._bones = {bone["name"]: bone for bone in animation["bones"]}
        files = {bone["picture"] for bone in animation["bones"] if "picture" in bone}
        self._pictures = {name: Image.open(pack_dir / name).convert("RGBa") for name in files}

    def bounds(self, poses):
        """Left, bottom, right and top of the box and of all that the (movement, time) poses show."""
        xs, ys = _corners(transform.translate(*self.box[:2]), self.box[2:])
        for pose in poses:
            for _, picture, matrix, _ in self._parts(*pose):
                more_xs, more_ys = _corners(matrix, picture.size)
                xs, ys = xs + more_xs, ys + more_ys
        return min(xs), min(ys), max(xs), max(ys)

    def draw(self, canvas, view, movement, time):
        """Draws a pose on an RGB image, to whose pixels `view` maps design pixels."""
        for bone, picture, matrix, opacity in self._parts(movement, time):
            inverse = transform.inverse(transform.chain(view, matrix))
            if inverse is None:
                continue
            a, b, c, d, e, f = inverse
            part = picture.transform(canvas.size, Image.AFFINE, (a, c, e, b, d, f), Image.BILINEAR).convert("RGBA")
            mask = part.getchannel("A").point(lambda alpha, share=min(opacity, 1): round(alpha * share))
            color = part.convert("RGB")
            canvas.paste(ImageChops.add(canvas, color) if bone.get("blend") == "add" else color, mask=mask)

    def _parts(self, movement, time):
        for bone in self._bones.values():
            matrix, opacity = self._place(bone, movement, time)
            if "picture" in bone and opacity > 0:
                picture = self._pictures[bone["picture"]]
                corner = transform.translate(bone["at"][0], bone["at"][1] + picture.height / DENSITY)
                yield bone, picture, transform.chain(matrix, corner, transform.scale(1 / DENSITY, -1 / DENSITY)), opacity

    def _place(self, bone, movement, time):
        """How a bone has moved from its rest pose, and its opacity (0 when it is hidden)."""
        name, (x, y) = bone["name"], bone.get("pivot", (0, 0))
        channels = movement.get("bones", {}).get(name, {})

        def value(channel, default):
            return _sample(channels.get(channel), time, default, jumps=channel == "visible")

        shown = name in movement.get("show", ()) or not (bone.get("hidden") or name in movement.get("hide", ()))
        matrix, opacity = transform.IDENTITY, 1
        if "parent" in bone:
            matrix, opacity = self._place(self._bones[bone["parent"]], movement, time)
        matrix = transform.chain(
            matrix,
            transform.translate(x + value("x", 0), y + value("y", 0)),
            transform.rotate(-value("rotation", 0)),
            transform.scale(value("scaleX", 1), value("scaleY", 1)),
            transform.translate(-x, -y),
        )
        return matrix, opacity * value("opacity", 1) * value("visible", shown)
