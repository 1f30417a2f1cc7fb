"""The asset build, run on small packs of its own."""

import json
import tempfile
import unittest
from pathlib import Path

from PIL import Image

from assetbuild import builder
from assetbuild.rules.levels import BATTLE_LEVELS

RED, GREEN, BLUE, CLEAR = (255, 0, 0, 255), (0, 255, 0, 255), (0, 0, 255, 255), (0, 0, 0, 0)


def svg(contents, attributes='width="10" height="10"'):
    return f'<svg xmlns="http://www.w3.org/2000/svg" {attributes}>{contents}</svg>'


def paint(color):
    return f'<linearGradient id="paint"><stop stop-color="{color}"/></linearGradient>'


SQUARE = '<rect width="10" height="10" fill="url(#paint)"/>'
RIG = svg(
    """<g id="body" data-pivot="0,-5">
         <rect x="-4" y="-10" width="8" height="10"/>
         <g transform="translate(100 -8)" fill="#00f">
           <g id="arm" data-pivot="1,0" transform="scale(2)"><rect width="4" height="5"/></g>
         </g>
         <rect x="-4" y="-20" width="8" height="10"/>
         <g id="ouch" data-pivot="0,0" data-hidden="true"><rect x="-4" y="-10" width="8" height="10" fill="#0f0"/></g>
       </g>""",
    'viewBox="-10 -20 20 25" fill="#f00"',
)


class PackTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.sources, self.pack = Path(folder.name, "sources"), Path(folder.name, "pack")

    def attempt(self, files):
        """Writes the given sources (None deletes one) and builds."""
        for name, contents in files.items():
            path = self.sources / name
            path.parent.mkdir(parents=True, exist_ok=True)
            if contents is None:
                path.unlink()
            else:
                path.write_text(contents if isinstance(contents, str) else json.dumps(contents))
        return builder.build(self.sources, self.pack)

    def build(self, files):
        report = self.attempt(files)
        self.assertEqual(report.errors, [])
        return report.built

    def picture(self, name):
        with Image.open(self.pack / name) as image:
            return image.convert("RGBA")

    def json(self, name):
        return json.loads((self.pack / name).read_text())


class BuildTest(PackTest):
    def test_only_what_a_change_touches_is_rebuilt(self):
        self.build({"lib/a.svg": svg(paint("red")), "user.svg": svg(SQUARE), "other.svg": svg("")})
        self.assertEqual(self.build({}), [])
        self.assertEqual(self.build({"lib/a.svg": svg(paint("blue"))}), ["user.svg"])
        self.assertEqual(self.picture("user.png").getpixel((19, 19)), BLUE)
        (self.pack / "other.png").unlink()
        self.assertEqual(self.build({}), ["other.svg"])

    def test_a_picture_goes_with_its_source_but_may_move_to_another(self):
        kept, gone = (f'<svg id="{name}" width="1" height="1"/>' for name in ("kept", "gone"))
        self.build({"ui/a.sheet.svg": svg(kept + gone), "old/x.svg": svg("")})
        self.build({"ui/a.sheet.svg": None, "ui/kept.svg": svg(""), "old/x.svg": None})
        self.assertEqual(sorted(path.name for path in self.pack.rglob("*")), ["kept.png", "ui"])

    def test_a_faulty_source_gets_one_line_until_it_is_mended(self):
        self.build({"good.svg": svg(""), "wolf.rig.svg": RIG})
        twice = "<plist><dict><key>k</key><string/><key>k</key><string/></dict></plist>"
        cases = (
            ("a.svg", "<svg", "not well-formed"),
            ("a.svg", svg(SQUARE), 'nothing has the id "paint"'),
            ("a.txt", "", "no rule"),
            ("a.xml", twice, '"k" is there twice'),
            ("a.sheet.svg", svg('<svg id="good" width="1" height="1"/>'), "good.png is also made by"),
            ("a.sheet.svg", svg('<svg id="../out" width="1" height="1"/>'), "outside the pack"),
            ("a.layout.json", {"type": "Image", "picture": "absent.png"}, "no source makes absent.png"),
            ("a.layout.json", {"type": "Text", "colour": "#ffffff"}, 'unknown member "colour"'),
            ("wolf.moves.json", {"movements": {"m": {"duration": 1, "bones": {"leg": {}}}}}, '"leg"'),
            ("wolf.moves.json", {"movements": {"m": {"duration": 1, "events": [[2, "late"]]}}}, "outside its duration"),
        )
        for name, contents, complaint in cases:
            with self.subTest(complaint):
                for report in (self.attempt({name: contents}), self.attempt({})):
                    self.assertEqual(len(report.errors), 1)
                    self.assertIn(complaint, report.errors[0])
                self.build({name: None})
                self.assertEqual(self.picture("good.png").size, (20, 20))


class MovementsTest(PackTest):
    def test_a_mistake_names_the_file_and_the_line_where_it_lies(self):
        shared = '{"movements": {\n  "idle": {"duration": 1, "bones": {"arm": {"x": [[0, 1, "%s"]]}}}}}'
        own = '{"rigs": ["biped"],\n "movements": {\n  "walk": {"duration": 1,\n    %s}}}'
        cases = (
            (shared % "wobble", own % '"bones": {"arm, leg": {"x": 1}}', 'wolf.moves.json: line 4: unknown bone "leg"'),
            (shared % "wobble", own % '"bones": {}', 'lib/rigs/biped.json: line 2: unknown easing "wobble"'),
            (shared % "in", own % '"events": [[2, "late"]]', "wolf.moves.json: line 4: an event"),
            (shared % "in", own % '"bones": {"arm": {"spin": 2}}', 'wolf.moves.json: line 4: unknown channel "spin"'),
            (shared % "in", own % '"like": "trot"', 'wolf.moves.json: line 4: unknown movement "trot"'),
            (shared % "in", own % '"bones": {"arm": {"x": [[1, 0], [0, 1]]}}', "wolf.moves.json: line 4: the keys"),
            (shared % "in", own % '"bones": {', "wolf.moves.json: Expecting ',' delimiter: line 4"),
        )
        for rig, moves, complaint in cases:
            with self.subTest(complaint):
                report = self.attempt({"wolf.rig.svg": RIG, "lib/rigs/biped.json": rig, "wolf.moves.json": moves})
                self.assertEqual(len(report.errors), 1)
                self.assertTrue(report.errors[0].startswith(complaint), report.errors[0])
        # Those of its layers that only follow a bone are no bones to move.
        report = self.attempt({"wolf.moves.json": own % '"show": ["tail"]'})
        self.assertTrue(report.errors[0].endswith('"tail" (in "walk"); there are arm, body, ouch'), report.errors)


class DrawingTest(PackTest):
    def test_a_borrowed_drawing_keeps_its_own_paints_and_leaves_hidden_bones_out(self):
        uses = """<use href="red.svg" x="10"/><use href="/wolf.rig.svg#body" x="25" y="10"/>
                  <use href="wolf.rig.svg" x="35" y="10" data-show="ouch"/>"""
        host = svg(paint("blue") + SQUARE + uses, 'width="40" height="10" fill="#fff"')
        self.build({"ui/red.svg": svg(paint("red") + SQUARE), "wolf.rig.svg": RIG, "ui/host.svg": host})
        picture = self.picture("ui/host.png")
        self.assertEqual([picture.getpixel((x, 10)) for x in (10, 30, 50, 70)], [BLUE, RED, RED, GREEN])

    def test_a_rig_is_cut_into_trimmed_bones_in_drawing_order(self):
        self.build({"wolf.rig.svg": RIG})
        animation = self.json("wolf.anim")
        body, arm, front, ouch = animation["bones"]
        self.assertEqual(animation["box"], [-10, -5, 20, 25])
        self.assertEqual((arm["parent"], arm["pivot"], arm["at"]), ("body", [102, 8], [99, -3]))
        picture = self.picture(arm["picture"])
        self.assertEqual((picture.size, picture.getpixel((1, 1)), picture.getpixel((2, 2))), ((20, 24), CLEAR, BLUE))
        self.assertEqual((front["parent"], front["picture"], front["at"]), ("body", body["picture"], [-5, 9]))
        self.assertTrue(ouch["hidden"])

    def test_a_table_stretches_plates_by_their_borders_and_gives_each_glyph_its_cell(self):
        frame = '<rect width="10" height="10" fill="#f00"/><rect x="2" y="2" width="6" height="6" fill="#00f"/>'
        table = """picture   each  plate  size   drawing
                   icon_{n}  1..2  frame  60x20  #dot
                   picture   glyph  text
                   digits    10x20  0_2"""
        self.build({
            "FruitUI/kit/a.sheet.svg": svg(f'<svg id="frame" width="10" height="10" data-slice="2 2 2 2">{frame}</svg>'),
            "lib/a.svg": svg('<circle id="dot" cx="300" r="50" fill="#0f0"/>'),
            "lib/lettering.json": {"cream": [{"paint": "#fff"}]},
            "a.icons.tsv": table,
        })
        icon, digits = self.picture("icon_2.png"), self.picture("digits.png")
        self.assertEqual([icon.getpixel((x, 20)) for x in (3, 4, 60, 115, 116)], [RED, BLUE, GREEN, BLUE, RED])
        self.assertEqual(digits.size, (60, 40))
        self.assertEqual([bool(digits.crop((x, 0, x + 20, 20)).getbbox()) for x in (0, 20, 40)], [True, False, True])


class ShorthandTest(PackTest):
    def test_shared_movements_are_chosen_stretched_overridden_and_fitted_to_the_bones(self):
        walk = {
            "duration": 1,
            "show": ["ouch", "wing"],
            "events": [[0.5, "step"]],
            "bones": {"arm, wing": {"x": [0, 4, 0], "y": 3}},
        }
        own = {"like": "walk", "duration": 2, "bones": {"arm": {"y": None, "scale": 2, "visible": [1, 0]}}}
        self.build({
            "wolf.rig.svg": RIG,
            "lib/rigs/biped.json": {"movements": {"walk": walk, "fly": {"duration": 1}}},
            "wolf.moves.json": {"rigs": ["biped"], "only": ["walk"], "movements": {"walk": own}},
        })
        arm = {"x": [[0, 0], [1, 4], [2, 0]], "scaleX": [[0, 2]], "scaleY": [[0, 2]], "visible": [[0, 1], [1, 0]]}
        expected = {"duration": 2, "show": ["ouch"], "events": [[1, "step"]], "bones": {"arm": arm}}
        self.assertEqual(self.json("wolf.anim")["movements"], {"walk": expected})

    def test_a_layout_has_its_templates_repeats_and_shares_written_out(self):
        caption = {"type": "Text", "if": "{text}", "text": "{text}", "at": ["50%", "100%-4"]}
        card = {"type": "Image", "picture": "frame", "size": [40, 20], "children": [caption]}
        grid = {"repeat": ["a", "", "c"], "columns": 2, "step": [50, -30], "at": ["25%", 100]}
        grid |= {"use": "card", "name": "item{n}", "text": "{item}"}
        self.build({
            "FruitUI/kit/a.sheet.svg": svg('<svg id="frame" width="10" height="10" data-slice="1 2 3 4"/>'),
            "lib/layouts/card.json": {"parameters": {"text": ""}, "widget": card},
            "shop.layout.json": {"type": "Panel", "size": [200, 200], "children": [grid]},
        })
        items = self.json("shop.json")["children"]
        places = {item["name"]: item["at"] for item in items}
        self.assertEqual(places, {"item1": [50, 100], "item2": [100, 100], "item3": [50, 70]})
        self.assertEqual((items[0]["picture"], items[0]["slice"]), ("FruitUI/kit/frame.png", [1, 2, 3, 4]))
        self.assertNotIn("children", items[1])
        self.assertEqual(items[2]["children"], [{"type": "Text", "text": "c", "at": [20, 16]}])


class LevelsTest(PackTest):
    def campaign(self, changed):
        """The campaign of plain levels, with some given otherwise. Returns its text."""
        plain = "  march  one(wolf)\n  tasks  combo 1, fence\n"
        return "".join(f"level {n}: Level {n}\n{changed.get(n, plain)}\n" for n in BATTLE_LEVELS)

    def test_a_mistake_is_named_as_it_is_written_on_its_own_line(self):
        summons = {"chapters": [{"chapter_id": 1, "species": [{"monsters": [{"id": 13, "row": 9, "col": 5}]}]}]}
        self.build({"levels/formations.txt": "one\n|a|\n", "json/BossSummon.json": summons})
        cases = (
            ({20: "  march  one(wolf) one(bear)\n  tasks  combo 1, fence\n"}, "line 2", '"bear" comes before level 22'),
            ({7: "  march  one(wolf)\n  tasks  combo 1, combo 2\n"}, "line 1", "level 7: it needs two tasks"),
            ({8: "  march  one(wolf)\n  tasks  kill horn 3, fence\n"}, "line 1", 'level 8: "kill horn 3" asks for 3'),
            ({6: "  march  one(wolf)\n  boss   boneDemon\n  tasks  combo 1, fence\n"}, "line 1", 'summons "bear"'),
            ({8: "  march  one(wolf)\n  tasks  combo three, fence\n"}, "line 3", '"three" is not a count'),
            ({8: "  march  one(wolf)\n  tasks  combo -2, fence\n"}, "line 3", '"-2" is not a count'),
            ({8: "  march  one(wolf)\n  tasks  misses 3 shots, fence\n"}, "line 3", 'the form "misses N"'),
            ({8: "  march  one(wolf)\n  gap    -1\n  tasks  combo 1, fence\n"}, "line 3", "a gap of -1"),
            ({9: "level 4: Again\n"}, "line 2", "level 4 stands where level 10 belongs"),
        )
        for changed, line, complaint in cases:
            with self.subTest(complaint):
                level = next(iter(changed))
                text = self.campaign(changed)
                first = text.splitlines().index(f"level {level}: Level {level}") + 1
                offset = int(line.split()[1]) - 1
                errors = self.attempt({"levels/campaign.levels": text}).errors
                self.assertEqual(len(errors), 1)
                self.assertIn(f"levels/campaign.levels: line {first + offset}: ", errors[0])
                self.assertIn(complaint, errors[0])
        self.build({"levels/campaign.levels": self.campaign({})})
        combo = {"taskId": 8, "parameter": 0, "num": 1}
        self.assertEqual(self.json("json/Customs.json")["chapters"][0]["task"][0], combo)
