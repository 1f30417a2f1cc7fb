"""Makes a drawing stand alone, by copying in whatever it borrows from the library and from other sources."""

import copy
import posixpath
import re
from xml.etree.ElementTree import Element

from assetbuild.art import lettering
from assetbuild.art.drawing import Drawing, looks, nested, size_of
from assetbuild.job import AssetError

_URL = re.compile(r"""url\(['"]?([^)'"]*#[^)'"]+)['"]?\)""")


class Linker:
    def __init__(self, job):
        self.job = job
        self._drawings = {}
        self._library = None

    def open(self, name):
        name = str(name)
        if name not in self._drawings:
            self._drawings[name] = Drawing(name, self.job.read_bytes(name))
        return self._drawings[name]

    def find(self, reference, home=None):
        """The drawing and the element that "#id", "file.svg" or "file.svg#id" means, as seen from a drawing."""
        file, _, name = reference.partition("#")
        if file:
            drawing = self.open(self._locate(file, home.name if home else str(self.job.source)))
        elif home and name in home.by_id:
            drawing = home
        else:
            drawing = self._lender(name)
        if name and name not in drawing.by_id:
            raise AssetError(f'{drawing.name} has no element with the id "{name}"')
        return drawing, drawing.by_id[name] if name else drawing.root

    def standalone(self, element, home=None):
        """An <svg> that holds a copy of the element and all that it refers to. The caller gives it its viewport."""
        return _Bundle(self).pack(element, home)

    def _locate(self, file, beside):
        relative = posixpath.normpath(posixpath.join(posixpath.dirname(beside), file))
        return relative if not file.startswith("/") and self.job.exists(relative) else file.lstrip("/")

    def _lender(self, name):
        """The library file with that id. Only it becomes a dependency, so adding to the library rebuilds little."""
        if self._library is None:
            paths = sorted(self.job.source_dir.glob("lib/*.svg"))
            self._library = {f"lib/{path.name}": path.read_bytes() for path in paths}
        lenders = [file for file, data in self._library.items() if f' id="{name}"'.encode() in data]
        if not lenders:
            raise AssetError(f'nothing has the id "{name}", here or in lib/')
        if len(lenders) > 1:
            raise AssetError(f'"{name}" is defined in both {lenders[0]} and {lenders[1]}')
        return self.open(lenders[0])


class _Bundle:
    """The definitions of one picture. Each is a copy under a fresh id, so that ids of different files never clash."""

    def __init__(self, linker):
        self._linker = linker
        self._definitions = Element("defs")
        self._ids = {}

    def pack(self, element, home):
        svg = Element("svg", {"xmlns": "http://www.w3.org/2000/svg", **lettering.FACE})
        svg.attrib.update({"stroke-linejoin": "round", "stroke-linecap": "round"})
        svg.extend(home.root.iter("style") if home else ())
        svg.extend([self._definitions, self._link(copy.deepcopy(element), home)])
        return svg

    def _link(self, tree, home):
        lettering.apply_styles(tree, self._linker.job)
        for element in tree.iter():
            element.attrib.pop("id", None)
            for key, value in element.items():
                if key == "href" and not value.startswith("data:"):
                    element.set(key, "#" + self._define(value, home, element))
                elif "url(" in value:
                    element.set(key, _URL.sub(lambda url: f"url(#{self._define(url[1], home, element)})", value))
        return tree

    def _define(self, reference, home, user):
        drawing, element = self._linker.find(reference, home)
        borrowed = user.tag == "use" and (drawing is not home or not reference.startswith("#"))
        show, hide = user.get("data-show", ""), user.get("data-hide", "")
        key = (element, borrowed, show, hide)
        if key not in self._ids:
            self._ids[key] = f"d{len(self._ids)}"
            definition = _posed(element, show.split(), hide.split())
            if borrowed:
                definition = _as_at_home(definition, element, drawing)
            self._definitions.append(self._link(definition, drawing))
            definition.set("id", self._ids[key])
        return self._ids[key]


def _posed(element, show, hide):
    """A copy of the element without the bones that are not to be seen."""
    element = copy.deepcopy(element)
    for parent in list(element.iter()):
        for child in list(parent):
            if child.get("id") in hide or ("data-hidden" in child.attrib and child.get("id") not in show):
                parent.remove(child)
    return element


def _as_at_home(definition, original, drawing):
    """Dresses the copy of a borrowed element so that it looks as it does in its own file."""
    if definition.tag == "symbol":
        definition.attrib = {**looks(drawing.root), **definition.attrib}
        return definition
    if original is drawing.root and drawing.name.endswith(".rig.svg"):
        definition.tag, definition.attrib = "g", looks(definition)
    elif definition.tag == "svg":
        width, height = size_of(definition)
        definition.attrib.update(x="0", y="0", width=str(width), height=str(height))
    # Library shapes take the outline of their user, like shapes of its own; a drawing of another source does not.
    shield = [] if drawing.name.startswith("lib/") else [Element("g", stroke="none")]
    return nested(shield + drawing.ancestors(original), definition)
