"""An SVG source as a tree of elements without namespaces."""

import re
from xml.etree import ElementTree
from xml.etree.ElementTree import Element

from assetbuild.job import AssetError

_NOT_INHERITED = {"id", "x", "y", "width", "height", "viewBox", "preserveAspectRatio", "overflow"}


def numbers(text):
    return [float(number) for number in re.findall(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:e[-+]?\d+)?", text)]


def looks(element):
    """The attributes by which an element affects how its children are drawn."""
    return {key: value for key, value in element.items() if key not in _NOT_INHERITED and not key.startswith("data-")}


def nested(ancestors, element):
    """The element inside groups that affect it as the given ancestors (outermost first) do."""
    for ancestor in reversed(ancestors):
        if attributes := looks(ancestor):
            group = Element("g", attributes)
            group.append(element)
            element = group
    return element


def view_box(svg):
    """The x, y, width and height of what an <svg> shows."""
    box = numbers(svg.get("viewBox") or f"0 0 {svg.get('width', '')} {svg.get('height', '')}")
    if len(box) != 4 or min(box[2:]) <= 0:
        raise AssetError(f"<svg> {svg.get('id', '')} needs a viewBox, or a width and a height")
    return box


def size_of(svg):
    """The design size of the picture that an <svg> makes."""
    return numbers(f"{svg.get('width')} {svg.get('height')}") or view_box(svg)[2:]


class Drawing:
    def __init__(self, name, data):
        self.name = str(name)
        try:
            self.root = ElementTree.fromstring(data)
        except ElementTree.ParseError as error:
            raise AssetError(f"{self.name} is not well-formed: {error}") from None
        self.by_id = {}
        self._parents = {child: parent for parent in self.root.iter() for child in parent}
        for element in self.root.iter():
            element.tag = element.tag.rpartition("}")[2]
            element.attrib = {key.rpartition("}")[2]: value for key, value in element.items()}
            if "id" in element.attrib and self.by_id.setdefault(element.get("id"), element) is not element:
                raise AssetError(f'{self.name} has two elements with the id "{element.get("id")}"')

    def ancestors(self, element):
        """Those of an element, outermost first."""
        parent = self._parents.get(element)
        return [] if parent is None else self.ancestors(parent) + [parent]
