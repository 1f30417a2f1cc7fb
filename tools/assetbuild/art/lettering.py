"""Styled lettering: a <text data-style="gold"> becomes the stack of outlines and fills that lib/lettering.json lists."""

import functools
from xml.etree.ElementTree import SubElement

from PIL import ImageFont

from assetbuild.job import AssetError, run_tool

FACE = {"font-family": "Cabin", "font-weight": "bold"}
LINE_BREAK = "|"
LINE_HEIGHT = 1.12
_CAP_HEIGHT = 0.7
_MEASURING_SIZE = 200


def font_file(family, style):
    """Where an installed font lies."""
    found = run_tool("fc-list", "--format=%{file}\n", f"{family}:style={style}").decode().splitlines()
    if not found:
        raise AssetError(f"the font {family} {style} is not installed (see tools/packages.txt)")
    return min(found)


@functools.cache
def font(size):
    return ImageFont.truetype(font_file("Cabin", "Bold"), size)


def width_in_ems(text):
    return max(font(_MEASURING_SIZE).getlength(line) for line in text.split(LINE_BREAK)) / _MEASURING_SIZE


def layers_of(style, job):
    styles = job.read_json("lib/lettering.json")
    if style not in styles:
        raise AssetError(f'there is no lettering style "{style}", only {", ".join(styles)}')
    return styles[style]


def margin_in_ems(layers):
    """How far a style reaches beyond the bare letters."""
    return max(layer.get("outline", 0) + abs(layer.get("drop", 0)) for layer in layers)


def apply_styles(tree, job):
    for text in [element for element in tree.iter("text") if "data-style" in element.attrib]:
        _stack(text, layers_of(text.get("data-style"), job))


def _stack(text, layers):
    """Turns the element into a group of layers, centred on its x and y."""
    words, size = "".join(text.itertext()).strip(), float(text.get("font-size", 24))
    if "data-width" in text.attrib:
        size = min(size, float(text.get("data-width")) / (width_in_ems(words) + 2 * margin_in_ems(layers)))
    x, y = text.attrib.pop("x", "0"), float(text.attrib.pop("y", 0))
    text.tag, text.text, text[:] = "g", None, []
    text.attrib = {"text-anchor": "middle", **text.attrib, "font-size": f"{size:.2f}", **FACE}
    lines = words.split(LINE_BREAK)
    for layer in layers:
        for row, line in enumerate(lines):
            ems = (row - (len(lines) - 1) / 2) * LINE_HEIGHT + _CAP_HEIGHT / 2 + layer.get("drop", 0)
            letters = SubElement(text, "text", x=x, y=f"{y + ems * size:.2f}", fill=layer["paint"], stroke="none")
            letters.text = line
            letters.set("opacity", str(layer.get("opacity", 1)))
            if "outline" in layer:
                letters.attrib.update({"stroke": layer["paint"], "stroke-width": f"{2 * layer['outline'] * size:.2f}"})
