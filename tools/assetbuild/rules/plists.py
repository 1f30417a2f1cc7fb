"""Particle systems and texts are plist dictionaries, which are checked and copied."""

import plistlib
from xml.parsers.expat import ExpatError

from assetbuild.job import AssetError


class _Dictionary(dict):
    def __setitem__(self, key, value):
        if key in self:
            raise ValueError(f'the key "{key}" is there twice')
        super().__setitem__(key, value)


def build(job):
    data = job.read_bytes()
    try:
        contents = plistlib.loads(data, fmt=plistlib.FMT_XML, dict_type=_Dictionary)
    except (ExpatError, ValueError) as error:
        raise AssetError(str(error)) from None
    if not isinstance(contents, dict):
        raise AssetError("it holds no dictionary")
    if job.source.suffix == ".plist" and "picture" in contents:
        job.need(contents["picture"])
    job.write_bytes(job.source, data)
