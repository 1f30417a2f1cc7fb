"""A file that no rule knows is most likely misnamed, so it fails the build rather than being left out."""

from assetbuild.job import AssetError


def build(_job):
    raise AssetError("no rule builds a file of this name")
