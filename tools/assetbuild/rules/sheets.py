"""X.sheet.svg makes a picture of each <svg> directly in it, named by its id, in the sheet's folder.

One that is marked data-plate-only serves other pictures as their plate, and stays out of the pack. One marked
data-soft="true", such as a glow, is kept at half the pixels.
"""

import copy

from assetbuild import series
from assetbuild.art.linker import Linker
from assetbuild.art.render import in_parallel, render_picture
from assetbuild.job import AssetError
from assetbuild.rules.pictures import file_name


def build(job):
    linker = Linker(job)
    sheet = linker.open(job.source)
    pictures = [picture for svg in sheet.root.findall("svg") for picture in _series(svg)]
    if not pictures or any("id" not in picture.attrib for picture in pictures):
        raise AssetError("a sheet holds <svg> elements, each with an id")
    pictures = [picture for picture in pictures if picture.get("data-plate-only") != "true"]
    images = in_parallel(lambda picture: render_picture(linker, picture, sheet), pictures)
    for picture, image in zip(pictures, images):
        job.write_picture(job.source.parent / file_name(picture.get("id")), image, picture.get("data-soft") == "true")


def _series(svg):
    if "data-each" not in svg.attrib:
        yield svg
    for value in series.values(svg.get("data-each", "")):
        member = copy.deepcopy(svg)
        for element in member.iter():
            element.text = element.text and series.fill(element.text, value)
            element.attrib = {key: series.fill(text, value) for key, text in element.items()}
        yield member
