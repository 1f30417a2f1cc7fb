"""X.svg makes X.png, and X.jpg.svg makes X.jpg."""

from assetbuild.art.linker import Linker
from assetbuild.art.render import render_picture


def file_name(stem):
    return stem if stem.endswith((".jpg", ".png")) else stem + ".png"


def build(job):
    linker = Linker(job)
    drawing = linker.open(job.source)
    job.write_picture(file_name(job.stem(".svg")), render_picture(linker, drawing.root, drawing))
