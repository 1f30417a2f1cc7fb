"""X.lettering.tsv and X.icons.tsv make a picture of each row: a plate, a drawing on it and words on top."""

import math
import re
from xml.etree.ElementTree import Element, SubElement

from PIL import Image, ImageEnhance

from assetbuild import series
from assetbuild.art import lettering
from assetbuild.art.drawing import numbers
from assetbuild.art.linker import Linker
from assetbuild.art.plates import render_plate
from assetbuild.art.render import DENSITY, extent, in_parallel, pixels, render
from assetbuild.job import AssetError
from assetbuild.rules.pictures import file_name

_COLUMNS = ("picture", "each", "size", "plate", "drawing", "hide", "show", "fit", "drawingAt", "effect")
_COLUMNS += ("text", "style", "fontSize", "textAt", "textWidth", "glyph")
_DRAWING_SHARE = 0.74  # Of a plate, which leaves its rim free.
_TEXT_SHARE = 0.84
_GLYPH_GAP = 0.3  # Keeps a glyph's edge out of its neighbour's cell.
_NARROWEST_DIGIT = 0.85  # of its natural width; any narrower, and its outline swallows it
_EFFECTS = {
    "grey": lambda image: ImageEnhance.Brightness(ImageEnhance.Color(image).enhance(0)).enhance(0.9),
    "dark": lambda image: ImageEnhance.Brightness(image).enhance(0.6),
    "silhouette": lambda image: _filled(image, "#3b2418"),
}


def build(job):
    linker, rows = Linker(job), list(_rows(job.read_text()))

    def compose(row):
        try:
            return _strip(linker, row) if "glyph" in row else _picture(linker, row)
        except AssetError as error:
            raise AssetError(f"{row['picture']}: {error}") from None

    for row, image in zip(rows, in_parallel(compose, rows)):
        job.write_picture(job.source.parent / file_name(row["picture"]), image)


def _rows(text):
    """A line that begins with "picture" names the columns of the lines below it. "-" leaves a cell empty."""
    columns = []
    for number, line in enumerate(text.splitlines(), 1):
        cells = re.split(r"\s*\t\s*| {2,}", line.strip())
        if cells == [""] or cells[0].startswith("#"):
            continue
        if cells[0] == "picture":
            columns = cells
            if unknown := set(columns) - set(_COLUMNS):
                raise AssetError(f'line {number}: unknown column "{min(unknown)}"; there are {", ".join(_COLUMNS)}')
            continue
        if len(cells) > len(columns):
            raise AssetError(f"line {number} has more cells than there are columns")
        row = {column: cell for column, cell in zip(columns, cells) if cell != "-"}
        for value in series.values(row.get("each", "1")):
            yield {column: series.fill(cell, value) for column, cell in row.items()}


def _pair(row, column, default=None):
    """Reads "80x40" or "0,-12"; one number stands for both."""
    return (numbers(row[column]) * 2)[:2] if column in row else default


def _picture(linker, row):
    size = _pair(row, "size")
    if "plate" in row:
        image = render_plate(linker, row["plate"], size)
    elif size or "text" in row:
        image = Image.new("RGBA", pixels(size or _text_size(linker, row)))
    else:
        raise AssetError("it needs a size, a plate or a text")
    if "drawing" in row:
        image.alpha_composite(_drawing(linker, row, image.size))
    if "text" in row:
        image.alpha_composite(_words(linker, row, image.size))
    if "effect" in row and row["effect"] not in _EFFECTS:
        raise AssetError(f'unknown effect "{row["effect"]}"; there are {", ".join(_EFFECTS)}')
    return _EFFECTS[row["effect"]](image) if "effect" in row else image


def _filled(image, color):
    filled = Image.new("RGBA", image.size, color)
    filled.putalpha(image.getchannel("A"))
    return filled


def _drawing(linker, row, canvas):
    """The drawing, as large as fits and centred."""
    use = Element("use", {"href": row["drawing"], "data-hide": row.get("hide", ""), "data-show": row.get("show", "")})
    svg = linker.standalone(use)
    rough = extent(svg, (0, 0, 0, 0), reach=600)
    if rough is None:
        raise AssetError(f"{row['drawing']} draws nothing")
    left, top, right, bottom = (edge / DENSITY for edge in render(svg, rough).getchannel("A").getbbox())
    width, height = (length / DENSITY for length in canvas)
    share = _DRAWING_SHARE if "plate" in row else 0.98
    room = _pair(row, "fit", (width * share, height * share))
    zoom = min(room[0] / (right - left), room[1] / (bottom - top))
    dx, dy = _pair(row, "drawingAt", (0, 0))
    x = rough[0] + (left + right) / 2 - (width / 2 + dx) / zoom
    y = rough[1] + (top + bottom) / 2 - (height / 2 - dy) / zoom
    return render(svg, (x, y, width / zoom, height / zoom), canvas)


def _margin(linker, row):
    return lettering.margin_in_ems(lettering.layers_of(row.get("style", "cream"), linker.job))


def _height_in_ems(linker, row):
    return len(row["text"].split(lettering.LINE_BREAK)) * lettering.LINE_HEIGHT + 2 * _margin(linker, row)


def _text_size(linker, row):
    width = lettering.width_in_ems(row["text"]) + 2 * _margin(linker, row) + 0.1
    return [math.ceil(ems * float(row.get("fontSize", 24))) for ems in (width, _height_in_ems(linker, row))]


def _text(parent, row, words, x, y, size):
    text = SubElement(parent, "text", {"data-style": row.get("style", "cream"), "x": str(x), "y": str(y)})
    text.set("font-size", row.get("fontSize", str(size)))
    text.text = words
    return text


def _words(linker, row, canvas):
    """The text, centred, and shrunk if it is too wide."""
    width, height = (length / DENSITY for length in canvas)
    share = _TEXT_SHARE if "plate" in row else 1
    dx, dy = _pair(row, "textAt", (0, 0))
    group, size = Element("g"), height * share**2 / _height_in_ems(linker, row)
    text = _text(group, row, row["text"], width / 2 + dx, height / 2 - dy, size)
    text.set("data-width", row.get("textWidth", str(width * share)))
    return render(linker.standalone(group), (0, 0, width, height))


def _strip(linker, row):
    """A digit strip. Its glyphs are as large as the cell allows, and narrowed a little to that end."""
    (width, height), glyphs, margin = _pair(row, "glyph"), row.get("text", "0123456789"), _margin(linker, row)
    widest = (width - _GLYPH_GAP) / (lettering.width_in_ems("0") + 1.5 * margin) / _NARROWEST_DIGIT
    size, group = float(row.get("fontSize", min(height / (0.86 + 2 * margin), widest))), Element("g")
    for index, glyph in enumerate(glyphs):
        ems = max(lettering.width_in_ems(glyph), lettering.width_in_ems("0")) + 1.5 * margin
        placing = f"translate({(index + 0.5) * width}) scale({min(1, (width - _GLYPH_GAP) / (ems * size)):.3f} 1)"
        # Centred by hand, as the renderer mismeasures text that is narrowed.
        text = _text(group, row, glyph, -lettering.width_in_ems(glyph) * size / 2, height / 2 - 0.02 * size, size)
        text.attrib.update({"transform": placing, "text-anchor": "start"})
    return render(linker.standalone(group), (0, 0, width * len(glyphs), height))
