"""The formations of bowling and colour matching: `levels/X.march` becomes json/X.json."""

from pathlib import PurePosixPath

from assetbuild.job import AssetError
from assetbuild.rules.levels import COLUMNS, FIRST_ROW, KINDS, lines_of, look_up, whole_number

LETTERS = {"W": "wolf", "S": "sabre", "D": "wind", "O": "blob", "M": "drum", "B": "bear", "P": "boar"}
COLOURS = {"y": 1, "g": 2, "b": 3, "r": 4, "p": 5}
CELL_WIDTH = 2  # characters: a kind and a colour
OPEN_FIELD = {"id": 0, "row": 0, "col": 0}


def read_rank(line):
    cells = line.strip()[1:-1]
    if len(cells) != COLUMNS * CELL_WIDTH:
        raise AssetError(f"a rank is {COLUMNS * CELL_WIDTH} characters between two bars")

    monsters = []
    for column in range(COLUMNS):
        kind, colour = cells[column * CELL_WIDTH : (column + 1) * CELL_WIDTH]
        if kind != " ":
            monsters.append({"id": KINDS[look_up(LETTERS, kind, "kind")].id, "col": column + 1})
        if kind != " " and colour != " ":
            monsters[-1]["colour"] = look_up(COLOURS, colour, "colour")
        elif colour != " ":
            raise AssetError(f'"{colour}" stands between two columns')
    return monsters


def read_line(line, chapters):
    match line.split():
        case "chapter", *_:
            chapters.append({"step": 2, "ranks": [], "barriers": []})
        case _ if not chapters:
            raise AssetError("a chapter must begin first")
        case "step", rows:
            chapters[-1]["step"] = whole_number(rows)
        case "barrier", *numbers if len(numbers) == 3:
            chapters[-1]["barriers"].append(dict(zip(OPEN_FIELD, map(whole_number, numbers))))
        case _:
            chapters[-1]["ranks"].insert(0, read_rank(line))


def compile_chapter(number, chapter):
    monsters = [
        {**monster, "row": FIRST_ROW + place * chapter["step"]}
        for place, rank in enumerate(chapter["ranks"])
        for monster in rank
    ]
    return {
        "chapter_id": number,
        "num": len(monsters),
        "monsters": monsters,
        "barrier": chapter["barriers"] or [OPEN_FIELD],
        "monsterID": [{"id": kind} for kind in sorted({monster["id"] for monster in monsters})],
    }


def build(job):
    chapters = []
    for number, line in lines_of(job.read_text()):
        try:
            read_line(line, chapters)
        except AssetError as error:
            raise AssetError(f"line {number}: {error}") from None

    compiled = [compile_chapter(number, chapter) for number, chapter in enumerate(chapters, 1)]
    job.write_json(f"json/{PurePosixPath(job.source).stem}.json", {"chapters": compiled})
