"""fonts/faces.json names the installed fonts that the pack carries."""

from assetbuild.art.lettering import font_file


def build(job):
    for name, face in job.read_json().items():
        job.write_bytes(job.source.parent / name, job.read_bytes(font_file(face["family"], face["style"])))
