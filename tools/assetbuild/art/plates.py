"""Plates: drawings that stretch to any size, keeping the borders that their data-slice gives."""

from itertools import pairwise, product

from PIL import Image

from assetbuild.art.drawing import numbers
from assetbuild.art.render import pixels, render_picture
from assetbuild.job import AssetError

KIT = "FruitUI/kit"


def kit_piece(linker, name):
    """The drawing and the <svg> of a piece of the interface kit, or None."""
    for file in linker.job.list(KIT, "*.sheet.svg"):
        if name in (sheet := linker.open(file)).by_id:
            return sheet, sheet.by_id[name]
    return None


def slice_of(svg):
    """The left, top, right and bottom borders, or an empty list."""
    return numbers(svg.get("data-slice", ""))


def render_plate(linker, reference, size=None):
    """A kit piece by its name, or any other <svg> by a reference to it, at a design size or else at its own."""
    found = linker.find(reference) if "#" in reference or "." in reference else kit_piece(linker, reference)
    if found is None or found[1].tag != "svg":
        raise AssetError(f'"{reference}" is neither a piece of the kit nor an <svg>')
    drawing, svg = found
    image = render_picture(linker, svg, drawing)
    return _stretched(image, pixels(slice_of(svg) or (0, 0, 0, 0)), pixels(size)) if size else image


def _stretched(image, borders, size):
    def spans(before, after, old, new):
        squeeze = min(1, new / max(before + after, 1))
        cuts = (0, round(before * squeeze), new - round(after * squeeze), new)
        return zip(pairwise((0, before, old - after, old)), pairwise(cuts))

    result = Image.new("RGBA", size)
    columns, rows = (spans(borders[axis], borders[axis + 2], image.size[axis], size[axis]) for axis in (0, 1))
    for ((x0, x1), (left, right)), ((y0, y1), (top, bottom)) in product(columns, rows):
        if right > left and bottom > top and x1 > x0 and y1 > y0:
            piece = image.crop((x0, y0, x1, y1)).resize((right - left, bottom - top), Image.BICUBIC)
            result.paste(piece, (left, top))
    return result
