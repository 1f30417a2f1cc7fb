"""X.svg makes X.png, and X.jpg.svg makes X.jpg. A root marked data-soft="true", such as a glow, has half the pixels."""

from assetbuild.art.linker import Linker
from assetbuild.art.render import render_picture


def file_name(stem):
    return stem if stem.endswith((".jpg", ".png")) else stem + ".png"


def build(job):
    linker = Linker(job)
    drawing = linker.open(job.source)
    soft = drawing.root.get("data-soft") == "true"
    job.write_picture(file_name(job.stem(".svg")), render_picture(linker, drawing.root, drawing), soft)
