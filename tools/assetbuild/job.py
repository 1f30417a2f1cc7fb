"""The building of one source, and the record of all that it touched."""

import json
import os
import subprocess
from pathlib import Path, PurePosixPath

from PIL import Image

_DOTS_PER_INCH_AT_ONE = 72  # What a picture at one pixel to a design pixel says of itself.


class AssetError(Exception):
    """A fault in a source, worded for its author. The build puts the source's name in front, or that of the `file`
    that the source reads where the fault lies, such as a character's movements."""

    def __init__(self, message, file=None):
        super().__init__(message)
        self.file = file


def stamp(path):
    """What changes when a file or a folder's list of files does; None if there is no such thing."""
    try:
        status = os.stat(path)
    except OSError:
        return None
    return [status.st_mtime_ns, status.st_size]


def run_tool(*command, feed=b""):
    """Runs a program on the given bytes and returns what it prints."""
    try:
        result = subprocess.run([str(word) for word in command], input=feed, capture_output=True, check=False)
    except FileNotFoundError:
        raise AssetError(f"{command[0]} is not installed (see tools/packages.txt)") from None
    if result.returncode != 0:
        raise AssetError(f"{command[0]} failed: {' '.join(result.stderr.decode(errors='replace').split())}")
    return result.stdout


class Job:
    """A rule's view of the build. Names are paths below the source folder or the pack, with "/"."""

    def __init__(self, source_dir, pack_dir, source):
        self.source_dir = Path(source_dir)
        self.pack_dir = Path(pack_dir)
        self.source = PurePosixPath(source)
        self.inputs = {}
        self.outputs = []
        self.needed = set()

    def stem(self, suffix):
        """The source's name without the given suffix: where its output goes."""
        return str(self.source).removesuffix(suffix)

    def depend(self, name):
        """Has this job redone when a file changes, appears or goes, and returns its path. It may be absolute."""
        path = self.source_dir / name
        self.inputs.setdefault(str(path), stamp(path))
        return path

    def exists(self, name):
        return self.depend(name).is_file()

    def list(self, folder, pattern):
        """The names of the matching files that lie directly in a folder."""
        return [f"{folder}/{path.name}" for path in sorted(self.depend(folder).glob(pattern))]

    def read_bytes(self, name=None):
        """The contents of a file; of the source itself by default."""
        try:
            return self.depend(name or self.source).read_bytes()
        except OSError as error:
            raise AssetError(f"cannot read {name or self.source}: {error.strerror}") from None

    def read_text(self, name=None):
        return self.read_bytes(name).decode()

    def read_json(self, name=None):
        try:
            return json.loads(self.read_bytes(name))
        except ValueError as error:
            raise AssetError(str(error), file=name) from None

    def output(self, name):
        """Claims a file of the pack and returns the path to write it to."""
        name = os.path.normpath(name)
        if name.startswith(("/", "..")):
            raise AssetError(f"{name} lies outside the pack")
        if name in self.outputs:
            raise AssetError(f"{name} is made twice")
        self.outputs.append(name)
        path = self.pack_dir / name
        path.parent.mkdir(parents=True, exist_ok=True)
        return path

    def write_bytes(self, name, data):
        self.output(name).write_bytes(data)

    def write_json(self, name, value):
        self.write_bytes(name, json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode() + b"\n")

    def write_picture(self, name, image, soft=False):
        """Saves a Pillow image as the JPEG or PNG that the name says.

        A soft picture, such as a glow, looks the same at half the pixels: it is kept at one pixel to a design pixel,
        which the PNG says as 72 pixels to the inch. Its sides should be even.
        """
        if str(name).endswith(".jpg"):
            image.convert("RGB").save(self.output(name), quality=92, subsampling=0)
        elif soft:
            half = tuple((side + 1) // 2 for side in image.size)
            image = image.crop((0, 0, half[0] * 2, half[1] * 2)).resize(half, Image.Resampling.BOX)
            image.save(self.output(name), compress_level=3, dpi=(_DOTS_PER_INCH_AT_ONE, _DOTS_PER_INCH_AT_ONE))
        else:
            image.save(self.output(name), compress_level=3)

    def need(self, name):
        """Fails the build unless some source makes this file of the pack."""
        self.needed.add(name)
