"""Which rule builds which source.

A rule is a module with a function `build(job)`. It reads and writes only through that `Job`, which is how the build
knows what to redo, and it reports a faulty source by raising `AssetError`.
"""

from fnmatch import fnmatchcase

# The first pattern that matches a source's path holds ("*" also matches "/").
# None marks the files that are only read on behalf of other sources.
RULES = (
    ("lib/*", None),
    ("CMakeLists.txt", None),
    ("*.md", None),
    ("*.moves.json", None),
    ("levels/formations.txt", None),
    ("levels/campaign.levels", "assetbuild.rules.levels"),
    ("*.panorama.svg", None),
    ("levels/*.march", "assetbuild.rules.marches"),
    ("*.rig.svg", "assetbuild.rules.rigs"),
    ("*.sheet.svg", "assetbuild.rules.sheets"),
    ("*.svg", "assetbuild.rules.pictures"),
    ("*.lettering.tsv", "assetbuild.rules.tables"),
    ("*.icons.tsv", "assetbuild.rules.tables"),
    ("*.layout.json", "assetbuild.rules.layouts"),
    ("*.wheel.json", "assetbuild.rules.wheels"),
    ("fonts/faces.json", "assetbuild.rules.faces"),
    ("*.plist", "assetbuild.rules.plists"),
    ("*.xml", "assetbuild.rules.plists"),
    ("json/*.json", "assetbuild.rules.records"),
    ("*.sfx", "assetbuild.rules.effects"),
    ("*.tune", "assetbuild.rules.tunes"),
)


def rule_for(source):
    """The name of the module that builds a source, or None if it makes nothing by itself."""
    for pattern, rule in RULES:
        if fnmatchcase(source, pattern):
            return rule
    return "assetbuild.rules.unknown"
