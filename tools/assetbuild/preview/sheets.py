"""The contact sheets. Each takes the command line's options and the names chosen, and returns an image."""

import math

from PIL import Image, ImageDraw

from assetbuild.art import lettering, transform
from assetbuild.art.render import DENSITY
from assetbuild.job import AssetError
from assetbuild.preview.puppet import Puppet

_PAGE_WIDTH = 1600
_GAP = 4
_CAPTION_HEIGHT = 17
_PAPER, _INK, _EVENT_INK = "#2c2420", "#fff6dc", "#ffd23c"


def sheet(options, names):
    rows = []
    for puppet in _puppets(options.pack, names, exact=True):
        rows.append([_captioned(_frames(puppet, [({}, 0)], options)[0], puppet.name)])
        for title, movement in puppet.movements.items():
            if not options.movements or title in options.movements:
                rows.append(_movement_row(puppet, title, movement, options))
    return _page(rows)


def cast(options, names):
    cells = []
    for puppet in _puppets(options.pack, names, exact=False):
        poses = {title: (movement, movement["duration"] / 2) for title, movement in puppet.movements.items()}
        for title, pose in (poses if options.every else {puppet.name: ({}, 0)}).items():
            cells.append(_captioned(_frames(puppet, [pose], options)[0], title))
    return _page([cells])


def pictures(options, names):
    cells = []
    for file in _files(options.pack, names, (".png", ".jpg")):
        if file.parent.with_suffix(".anim").exists():
            continue
        picture = Image.open(file).convert("RGBA")
        width, height = (length / DENSITY for length in picture.size)
        picture = picture.resize((math.ceil(width * options.zoom), math.ceil(height * options.zoom)), Image.LANCZOS)
        cell = Image.new("RGB", picture.size, options.ground)
        cell.paste(picture, mask=picture)
        cells.append(_captioned(cell, f"{file.stem} {width:g}x{height:g}"))
    return _page([cells])


def _files(pack_dir, names, suffixes):
    files = [file for file in sorted(pack_dir.rglob("*")) if file.suffix in suffixes]
    return [file for file in files if str(file.relative_to(pack_dir)).startswith(tuple(names))]


def _puppets(pack_dir, names, exact):
    files = _files(pack_dir, names, (".anim",))
    named = [file for file in files if str(file.relative_to(pack_dir).with_suffix("")) in names]
    return [Puppet(pack_dir, file) for file in (named if exact and named else files)]


def _movement_row(puppet, title, movement, options):
    """Evenly spaced frames, of which the nearest gives way to each event."""
    intervals = options.frames if movement.get("loop") else max(options.frames - 1, 1)
    moments = {movement["duration"] * index / intervals: "" for index in range(options.frames)}
    for time, event in movement.get("events", []):
        nearest = min(moments, key=lambda moment: abs(moment - time))
        if nearest > 0 and not moments[nearest]:
            del moments[nearest]
        moments[time] = f"{moments.get(time, '')} {event}"
    times = sorted(moments)
    frames = _frames(puppet, [(movement, time) for time in times], options)
    captions = [(f"{time:.2f}" if time else title) + moments[time] for time in times]
    return [_captioned(*cell, _EVENT_INK if moments[time] else _INK) for time, *cell in zip(times, frames, captions)]


def _frames(puppet, poses, options):
    left, bottom, right, top = puppet.bounds(poses)
    view = transform.chain(transform.scale(options.zoom, -options.zoom), transform.translate(-left, -top))
    size = (math.ceil((right - left) * options.zoom) + 1, math.ceil((top - bottom) * options.zoom) + 1)
    marks = [(puppet.box, "#2050ff"), ((-1, -1, 2, 2), "#2050ff")] if options.box else []
    marks += [(options.hit, "#ff2020")] if getattr(options, "hit", None) else []
    frames = [Image.new("RGB", size, options.ground) for _ in poses]
    for frame, pose in zip(frames, poses):
        puppet.draw(frame, view, *pose)
        for (x, y, width, height), color in marks:
            corners = [transform.apply(view, x, y + height), transform.apply(view, x + width, y)]
            ImageDraw.Draw(frame).rectangle(corners, outline=color)
    return frames


def _captioned(image, caption, ink=_INK):
    font = lettering.font(13)
    cell = Image.new("RGB", (max(image.width, int(font.getlength(caption)) + 6), image.height + _CAPTION_HEIGHT), _PAPER)
    cell.paste(image, (0, _CAPTION_HEIGHT))
    ImageDraw.Draw(cell).text((2, 0), caption, ink, font)
    return cell


def _page(rows):
    """Lays each row of cells out from the left, wrapping it like a paragraph."""
    placed, bottom = [], 0
    for row in rows:
        x, y = 0, bottom
        for cell in row:
            if x > 0 and x + cell.width > _PAGE_WIDTH:
                x, y = 0, bottom
            placed.append((cell, x, y))
            x, bottom = x + cell.width + _GAP, max(bottom, y + cell.height + _GAP)
    if not placed:
        raise AssetError("the pack holds nothing of that name")
    page = Image.new("RGB", (max(x + cell.width for cell, x, _ in placed), bottom), _PAPER)
    for cell, x, y in placed:
        page.paste(cell, (x, y))
    return page
