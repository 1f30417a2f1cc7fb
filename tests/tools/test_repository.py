"""What holds for the repository as a whole: the direction of its includes, that code and pack fit each other, and
that its test script sums up honestly."""

import json
import os
import plistlib
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path, PurePosixPath

ROOT = Path(__file__).resolve().parents[2]
PACK = Path(os.environ.get("PEACH_ASSET_DIR") or ROOT / "build/assets")

# A folder may include those of its own level and of lower ones.
LEVELS = {"platform": 0, "foundation": 1, "meta": 2, "battle": 3, "enemies": 3, "special": 4, "app": 5}
CODE = {
    path.relative_to(ROOT): path.read_text(encoding="utf-8")
    for folder in LEVELS
    for path in sorted((ROOT / folder).rglob("*"))
    if path.suffix in (".h", ".cpp")
}


class IncludeTest(unittest.TestCase):
    def test_includes_run_one_way(self):
        upwards = [
            f"{path} includes {header}"
            for path, text in CODE.items()
            for header, folder in re.findall(r'^#include "(([^/"]*)[^"]*)"', text, re.MULTILINE)
            if folder not in LEVELS or LEVELS[folder] > LEVELS[path.parts[0]]
        ]
        self.assertEqual(upwards, [])

    def test_only_the_platform_sees_sdl(self):
        self.assertEqual({path.parts[0] for path, text in CODE.items() if "#include <SDL" in text}, {"platform"})


def pattern_of(template):
    """What a format string of the code can turn into."""
    return re.compile(re.sub(r"%[sc]", r"\\w*", re.sub(r"%\d*d", r"\\d+", re.escape(template))))


class Vocabulary:
    """The names that the code can spell: its strings, its formats filled in, and a string with an ending joined on."""

    def __init__(self):
        code = re.sub(r"^\s*(#include|//).*", "", "\n".join(CODE.values()), flags=re.MULTILINE)
        self.strings = set(re.findall(r'"((?:[^"\\\n]|\\.)*)"', code))
        self._formats = [pattern_of(text) for text in self.strings if "%" in text and re.search("[a-z]{3}", text)]

    def __contains__(self, name):
        splits = ((name[:cut], name[cut:]) for cut in range(1, len(name)))
        return (
            name in self.strings
            or any(pattern.fullmatch(name) for pattern in self._formats)
            or any(stem in self.strings and (end in self.strings or end.isdigit()) for stem, end in splits)
        )


class ShippedPackTest(unittest.TestCase):
    """Sounds go by number, and are test_sound.py's matter."""

    @classmethod
    def setUpClass(cls):
        cls.code = Vocabulary()
        cls.files = {path.relative_to(PACK).as_posix() for path in PACK.rglob("*") if path.is_file()}

    def texts(self, *suffixes):
        return {name: (PACK / name).read_text(encoding="utf-8") for name in self.files if name.endswith(suffixes)}

    def test_every_file_that_the_code_names_is_there(self):
        names = [text for text in self.code.strings if re.fullmatch(r"\w+/[\w/%]+\.[a-z]+", text)]
        self.assertEqual([name for name in names if not any(map(pattern_of(name).fullmatch, self.files))], [])

    def test_every_text_that_the_code_names_is_there(self):
        keys = {name: plistlib.loads(text.encode(), fmt=plistlib.FMT_XML) for name, text in self.texts(".xml").items()}
        wanted = re.findall(r'"(fonts/\w+\.xml)",\s*"(\w+)"\)', "\n".join(CODE.values()))
        self.assertTrue(wanted)
        self.assertEqual([(file, key) for file, key in wanted if key not in keys[file]], [])

    def test_every_file_is_named_by_the_code_or_by_another_file(self):
        data = "\n".join(self.texts(".json", ".anim", ".plist").values())
        mentioned = set(re.findall(r"[\w/-]+\.\w+", data))

        def is_named(file):
            if str(file) in mentioned or str(file) in self.code or str(file.with_suffix("")) in self.code:
                return True
            return f"{file.parent}/" in self.code and (file.name in self.code or file.stem in self.code)

        files = map(PurePosixPath, sorted(self.files))
        self.assertEqual([str(file) for file in files if file.suffix not in (".ogg", ".mp3") and not is_named(file)], [])

    def test_every_movement_is_named_by_the_code(self):
        unplayed = [
            f"{name}: {movement}"
            for name, text in self.texts(".anim").items()
            for movement in json.loads(text)["movements"]
            if movement not in self.code
        ]
        self.assertEqual(unplayed, [])


class TestScriptTest(unittest.TestCase):
    """`./test` ends with one line that sums up the reports of its suites."""

    REPORT = """<?xml version="1.0" encoding="UTF-8"?>
<testsuite tests="8" failures="3" disabled="1" skipped="3">
  <testcase name="passes" status="run"/>
  <testcase name="fails" status="fail"><failure message=""/></testcase>
  <testcase name="crashes" status="fail"><failure message=""/></testcase>
  <testcase name="runs out of time" status="fail"><failure message=""/></testcase>
  <testcase name="has no program" status="notrun"><skipped message="Unable to find executable"/></testcase>
  <testcase name="asks to be skipped" status="notrun"><skipped message="SKIP_REGULAR_EXPRESSION_MATCHED"/></testcase>
  <testcase name="skips by its code" status="notrun"><skipped message="SKIP_RETURN_CODE=77"/></testcase>
  <testcase name="is disabled" status="disabled"/>
</testsuite>
"""

    def test_a_test_that_could_not_run_counts_as_failed(self):
        script = (ROOT / "test").read_text(encoding="utf-8")
        summary = re.search(r"<<'EOF'\n(.*?)\nEOF\n", script, re.DOTALL).group(1)
        with tempfile.TemporaryDirectory() as folder:
            reports = [Path(folder) / name for name in ("suite.xml", "campaign.xml")]
            reports[0].write_text(self.REPORT, encoding="utf-8")
            campaign = '<testsuite tests="1"><testcase name="wins" status="run"/></testsuite>'
            reports[1].write_text(campaign, encoding="utf-8")
            result = subprocess.run(
                [sys.executable, "-", *map(str, reports)], input=summary, capture_output=True, text=True, check=True
            )
        self.assertEqual(result.stdout.splitlines(), ["2 passed, 4 failed, 3 skipped"])
