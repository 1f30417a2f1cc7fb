"""X.rig.svg and X.moves.json make the animation X.anim, and the pictures of its bones in the folder X.

A bone marked data-soft="true", such as a glow, has its picture at half the pixels.
"""

from dataclasses import dataclass, field
from xml.etree.ElementTree import Element

from assetbuild import movements
from assetbuild.art import transform
from assetbuild.art.drawing import nested, numbers, view_box
from assetbuild.art.linker import Linker
from assetbuild.art.render import DENSITY, extent, in_parallel, render
from assetbuild.job import AssetError

_NOT_DRAWN = {"defs", "style", "title", "desc", "symbol", "clipPath", "mask", "filter", "pattern"}
_NOT_DRAWN |= {"linearGradient", "radialGradient"}
_BORDER = 2  # Clear pixels round a bone's picture, which keep its edge smooth when it turns.


@dataclass
class _Layer:
    """A bone of the finished animation, and the shapes that make its picture."""

    bone: dict
    soft: bool = False
    shapes: Element = field(default_factory=lambda: Element("g"))


class _Skeleton:
    """Cuts a rig into layers, in drawing order. A bone whose shapes lie between its children gets several."""

    def __init__(self, root):
        self.layers = []
        self.bones = set()  # the names of those drawn as bones; a layer that merely follows one has none of its own
        self._soft = set()
        self._drawing_for = None
        self._visit(root, [], {})

    def _visit(self, element, ancestors, bone):
        if element.tag in _NOT_DRAWN:
            return
        if ancestors and not any("data-pivot" in inner.attrib for inner in element.iter()):
            self._draw(nested(ancestors, element), bone)
            return
        if "data-pivot" in element.attrib:
            bone = _bone(element, ancestors, bone)
            self.bones.add(bone["name"])
            if element.get("data-soft") == "true":
                self._soft.add(bone["name"])
            if element.tag != "g":
                self._draw(nested(ancestors, element), bone)
                return
        for child in element:
            self._visit(child, ancestors + [element], bone)
        if "data-pivot" in element.attrib and not self._has(bone):
            self.layers.append(_Layer(bone))
            self._drawing_for = None

    def _draw(self, shape, bone):
        if self._drawing_for is not bone:
            layer = bone if bone and not self._has(bone) else self._extra(bone)
            self.layers.append(_Layer(layer, bone.get("name") in self._soft))
            self._drawing_for = bone
        self.layers[-1].shapes.append(shape)

    def _has(self, bone):
        return any(layer.bone is bone for layer in self.layers)

    def _extra(self, bone):
        """A bone that merely follows another, or stands still if its shapes belong to none."""
        return {"name": f"{bone.get('name', 'still')}-{len(self.layers)}", **_heritage(bone)}


def _heritage(parent):
    return {key: parent[source] for key, source in (("parent", "name"), ("blend", "blend")) if source in parent}


def _bone(element, ancestors, parent):
    pivot = numbers(element.get("data-pivot"))
    if "id" not in element.attrib or len(pivot) != 2:
        raise AssetError(f'a bone needs an id and data-pivot="x,y", unlike <{element.tag}> {element.attrib}')
    x, y = transform.apply(transform.parse(" ".join(e.get("transform", "") for e in ancestors + [element])), *pivot)
    bone = {"name": element.get("id"), "pivot": [round(x, 2), round(0 - y, 2)], **_heritage(parent)}
    if "data-hidden" in element.attrib:
        bone["hidden"] = True
    if "data-blend" in element.attrib:
        bone["blend"] = element.get("data-blend")
    return bone


def build(job):
    stem, linker = job.stem(".rig.svg"), Linker(job)
    rig = linker.open(job.source)
    x, y, width, height = box = view_box(rig.root)
    skeleton = _Skeleton(rig.root)
    layers = skeleton.layers
    bones = [layer.bone for layer in layers]
    moves = movements.load(job, stem + ".moves.json", skeleton.bones)
    _paint(job, linker, rig, [layer for layer in layers if len(layer.shapes)], box)
    job.write_json(stem + ".anim", {"box": [x, 0 - y - height, width, height], "bones": bones, "movements": moves})


def _paint(job, linker, rig, layers, box):
    """Gives each layer its trimmed picture; layers that look alike share one."""
    everything = Element("g")
    everything.extend(layer.shapes for layer in layers)
    canvas = extent(linker.standalone(everything, rig), box) or box
    images = in_parallel(lambda layer: render(linker.standalone(layer.shapes, rig), canvas), layers)
    files = {}
    for layer, image in zip(layers, images):
        inked = image.getchannel("A").getbbox()
        if inked is None:
            continue
        left, top, right, bottom = inked[0] - _BORDER, inked[1] - _BORDER, inked[2] + _BORDER, inked[3] + _BORDER
        if layer.soft:  # even sides, so that the half has exactly half the size
            right, bottom = right + (right - left) % 2, bottom + (bottom - top) % 2
        image = image.crop((left, top, right, bottom))
        look = (image.size, image.tobytes(), layer.soft)
        if look not in files:
            files[look] = f"{job.stem('.rig.svg')}/{layer.bone['name']}.png"
            job.write_picture(files[look], image, layer.soft)
        layer.bone.update(picture=files[look], at=[canvas[0] + left / DENSITY, 0 - canvas[1] - bottom / DENSITY])
