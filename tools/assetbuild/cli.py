"""The command line of tools/assets."""

import argparse
import importlib
import sys
from pathlib import Path

from assetbuild import builder
from assetbuild.job import AssetError

ROOT = builder.TOOLS_DIR.parent


def main():
    options = _parser().parse_args()
    names = [_name(word, options.sources) for word in options.names] or [""]
    # An animation has a source of its own name, but a picture may come from any sheet or table of its folder.
    wanted = [name.rpartition("/")[0] or name for name in names] if options.command == "pictures" else names
    report = builder.build(options.sources, options.pack, wanted)
    for error in report.errors:
        print(f"error: assets/{error}", file=sys.stderr)
    if report.errors:
        return 1
    if options.command == "build":
        if report.built:
            print(f"Built {len(report.built)} asset source(s)")
        return 0
    return _preview(options, names)


def _preview(options, names):
    # Imported late, so that a build with nothing to do need not wait for the imaging library.
    sheets = importlib.import_module("assetbuild.preview.sheets")
    try:
        getattr(sheets, options.command)(options, names).save(options.output, compress_level=1)
    except (AssetError, OSError) as error:
        print(f"error: {error}", file=sys.stderr)
        return 1
    print(options.output)
    return 0


def _name(word, source_dir):
    """The name in the pack that a word stands for; it may also be the path of a source."""
    path = Path(word).resolve()
    if path.exists() and path.is_relative_to(source_dir.resolve()):
        word = str(path.relative_to(source_dir.resolve()))
    return word.partition(".")[0]


def _parser():
    parser = argparse.ArgumentParser(prog="tools/assets", description="Builds the asset pack and shows what is in it.")
    parser.add_argument("--sources", type=Path, default=ROOT / "assets", help="the folder of sources")
    parser.add_argument("--pack", type=Path, default=ROOT / "build/assets", help="the folder that the game reads")
    commands = parser.add_subparsers(dest="command", required=True)

    def add(name, summary, count, zoom=None):
        command = commands.add_parser(name, help=summary, description=summary)
        command.add_argument("names", nargs=count, metavar="NAME", help="a source, a folder or the start of a name")
        if zoom:
            command.add_argument("-o", "--output", type=Path, default=ROOT / "build/sheet.png", help="the file to write")
            command.add_argument("--zoom", type=float, default=zoom, help="pixels to a design pixel")
            command.add_argument("--ground", default="#9cc464", help="the colour behind the drawings")
        return command

    add("build", "bring the pack up to date", "*")
    sheet = add("sheet", "draw each movement of an animation, frame by frame", "+", zoom=1.5)
    sheet.add_argument("-m", "--movements", nargs="+", metavar="NAME", help="only these movements")
    sheet.add_argument("--frames", type=int, default=8, help="frames a movement")
    cast = add("cast", "draw animations side by side", "*", zoom=1.5)
    cast.add_argument("--every", action="store_true", help="a pose from every movement rather than the rest pose")
    for command in (sheet, cast):
        command.add_argument("--box", action="store_true", help="mark the animation's box and origin")
    sheet.add_argument("--hit", nargs=4, type=float, metavar=("X", "Y", "W", "H"), help="mark this hit box")
    add("pictures", "draw pictures side by side", "+", zoom=1.5)
    return parser
