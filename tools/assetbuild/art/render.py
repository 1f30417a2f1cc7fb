"""From stand-alone SVG to pixels."""

import io
import math
from concurrent.futures import ThreadPoolExecutor
from xml.etree import ElementTree
from xml.etree.ElementTree import Element

from PIL import Image

from assetbuild.art.drawing import looks, nested, size_of, view_box
from assetbuild.job import run_tool

DENSITY = 2  # Pixels of the pack to a design pixel.
_PROBE_STEP = 6  # Design pixels to a pixel of a probe. It is coarse, as filters cost by the area of the canvas.


def pixels(size):
    return tuple(round(length * DENSITY) for length in size)


def render(svg, box, size=None):
    """The part (x, y, width, height) of a stand-alone <svg>, at a size in pixels or else at the pack's density."""
    width, height = size or pixels(box[2:])
    framed = Element("svg", svg.attrib, viewBox=" ".join(map(str, box)), width=str(width), height=str(height))
    framed.extend(svg)
    return Image.open(io.BytesIO(run_tool("rsvg-convert", feed=ElementTree.tostring(framed)))).convert("RGBA")


def render_picture(linker, svg, home):
    """The picture that an <svg> of a drawing makes, be it the root or one of a sheet."""
    group = Element("g", looks(svg))
    group.extend(svg)
    ancestors = [] if svg is home.root else [home.root]
    return render(linker.standalone(nested(ancestors, group), home), view_box(svg), pixels(size_of(svg)))


def extent(svg, around, reach=900):
    """A box of whole design pixels with room for all that is drawn within reach of a box; None if nothing is."""
    left, top = math.floor(around[0]) - reach, math.floor(around[1]) - reach
    columns, rows = (math.ceil((length + 2 * reach) / _PROBE_STEP) for length in around[2:])
    probe = render(svg, (left, top, columns * _PROBE_STEP, rows * _PROBE_STEP), (columns, rows))
    inked = probe.getchannel("A").getbbox()
    if inked is None:
        return None
    x0, y0, x1, y1 = (edge * _PROBE_STEP for edge in inked)
    slack = _PROBE_STEP  # For strokes too faint to show in the probe.
    return (left + x0 - slack, top + y0 - slack, x1 - x0 + 2 * slack, y1 - y0 + 2 * slack)


def in_parallel(function, items):
    """Rendering waits on another process, so threads speed up a source that makes many pictures."""
    with ThreadPoolExecutor(4) as pool:
        return list(pool.map(function, items))
