"""The campaign: `levels/campaign.levels` and the formations that it names become json/Customs.json."""

import re
from dataclasses import dataclass, field

from assetbuild.job import AssetError

FORMATIONS = "levels/formations.txt"
BOSS_SUMMONS = "json/BossSummon.json"
OUTPUT = "json/Customs.json"


@dataclass(frozen=True)
class Kind:
    id: int
    cells: int = 3  # the width and height of its body
    card: int = 0  # the level that introduces it
    leaves: tuple = ()  # the kinds that it brings onto the field


KINDS = {
    "wolf": Kind(1, card=1),
    "horn": Kind(2, card=4),
    "ghost": Kind(3, card=6),
    "sabre": Kind(4, card=8),
    "archer": Kind(5, card=10),
    "wind": Kind(6, card=12),
    "rat": Kind(7, card=14),
    "blob": Kind(8, card=21, leaves=(22,)),
    "weasel": Kind(9, card=48),
    "fox": Kind(10, card=50),
    "chest": Kind(11, 5, card=2),
    "drum": Kind(12, 5, card=17),
    "bear": Kind(13, 5, card=22),
    "chariot": Kind(14, 5, card=53, leaves=(26,)),
    "boar": Kind(15, 5, card=23),
    "guard": Kind(16, card=55),
}
# In the order of their chapters in BossSummon.json.
BOSSES = {
    "boneDemon": Kind(17),
    "silverHorn": Kind(18),
    "goldenHorn": Kind(19),
    "redBoy": Kind(20, leaves=(26,)),
    "bullKing": Kind(21, 5),
}
KINDS_BY_ID = {kind.id: kind for kind in (*KINDS.values(), *BOSSES.values())}
NAMES_BY_ID = {kind.id: name for name, kind in (*KINDS.items(), *BOSSES.items())}

# A fruit can be carried from the level after the one that unlocks it.
FRUITS = {"peach": (1, 1), "pear": (2, 5), "sapodilla": (3, 10), "pitaya": (4, 14), "rambutan": (5, 21)}
PROPS = {"skyFire": 1, "iceWall": 2, "snowstorm": 3, "repair": 4, "monkeyRage": 5}
BONUSES = {"none": 0, "score": 1, "attack": 2, "copper": 3, "props": 4, "gold": 5, "fence": 6, "recovery": 7}
TASKS = {"killWith": 1, "prop": 2, "without": 3, "shoot": 4, "fence": 6, "monk": 7, "combo": 8, "kill": 9, "misses": 11}
# What follows a task's name: what it is about, and how many.
TASK_FORMS = {
    "killWith": ("FRUIT", "N"),
    "prop": ("PROP", "N"),
    "without": ("FRUIT",),
    "shoot": ("FRUIT", "N"),
    "fence": (),
    "monk": (),
    "combo": ("N",),
    "kill": ("KIND", "N"),
    "misses": ("N",),
}

BATTLE_LEVELS = [number for number in range(1, 76) if number not in (3, 15, 27, 39, 51)]
COLUMNS = 16
FIRST_COLUMN = 2  # of a formation's first character
FIRST_ROW = 17  # the first above the field
MONK = 101
MONK_BEHIND_FENCE = (-3, 4)  # low enough that his hit box lies below every blow and falling shot that the fence stops


@dataclass
class Level:
    number: int
    line: int  # where it begins in the file
    march: list = field(default_factory=list)  # (formation, kinds) from the first to arrive to the last
    reinforcements: list = field(default_factory=list)
    gap: int = 1
    boss: Kind | None = None
    monk: tuple = MONK_BEHIND_FENCE
    tasks: list = field(default_factory=list)
    task_texts: list = field(default_factory=list)  # each task as it is written, to name it in a mistake
    bonus: int = 0


def look_up(table, name, what):
    if name not in table:
        raise AssetError(f'there is no {what} "{name}"; try one of {", ".join(table)}')
    return table[name]


def whole_number(word):
    if not re.fullmatch(r"-?\d+", word):
        raise AssetError(f'"{word}" is not a whole number')
    return int(word)


def count(word):
    if not word.isdigit():
        raise AssetError(f'"{word}" is not a count')
    return int(word)


def lines_of(text):
    """The numbered lines that are neither blank nor comments."""
    return [(number, line) for number, line in enumerate(text.splitlines(), 1) if line.strip()[:1] not in ("", "#")]


def read_formations(text):
    """Each formation as its ranks from front to back, and a rank as (column, role) pairs."""
    formations = {}
    ranks = []
    for _, line in lines_of(text):
        if line.startswith("|"):
            cells = enumerate(line.strip().strip("|"), FIRST_COLUMN)
            ranks.insert(0, [(column, ord(role) - ord("a")) for column, role in cells if role != " "])
        else:
            ranks = formations[line.strip()] = []
    return formations


def introduced(name, number):
    """The kind of that name, if the player has met it by the level of that number."""
    kind = look_up(KINDS, name, "kind")
    if number < kind.card:
        raise AssetError(f'"{name}" comes before level {kind.card}, which introduces it')
    return kind


def read_groups(text, formations, number):
    groups = re.findall(r"(\w+)\(([\w ]+)\)|(\S+)", text)
    for *_, stray in groups:
        if stray:
            raise AssetError(f'"{stray}" is not of the form formation(kind kind)')
    return [
        (look_up(formations, name, "formation"), [introduced(kind, number) for kind in kinds.split()])
        for name, kinds, _ in groups
    ]


def read_task(text, level):
    name, *words = text.split() or [""]
    task = {"taskId": look_up(TASKS, name, "task"), "parameter": 0, "num": 0}
    form = TASK_FORMS[name]
    if len(words) != len(form):
        raise AssetError(f'"{" ".join([name, *words])}" is not of the form "{" ".join([name, *form])}"')
    for slot, word in zip(form, words):
        if slot == "N":
            task["num"] = count(word)
        elif slot == "KIND":
            if word == "blob":
                raise AssetError("a blob splits instead of dying, so it never counts as a kill")
            task["parameter"] = look_up(KINDS, word, "kind").id
        elif slot == "PROP":
            task["parameter"] = look_up(PROPS, word, "prop")
        else:
            task["parameter"], first_level = look_up(FRUITS, word, "fruit")
            if level.number < first_level:
                raise AssetError(f"the player has no {word} yet")
    return task


def read_setting(level, key, value, formations):
    match key, value.split():
        case "march", _:
            level.march += read_groups(value, formations, level.number)
        case "wind", _:
            level.reinforcements += read_groups(value, formations, level.number)
        case "gap", [rows]:
            level.gap = whole_number(rows)
            if level.gap < 0:
                raise AssetError(f"a gap of {rows} rows would stand formations in each other")
        case "boss", [name]:
            level.boss = look_up(BOSSES, name, "boss")
        case "monk", [row, column]:
            level.monk = (whole_number(row), whole_number(column))
        case "tasks", _:
            level.task_texts = [text.strip() for text in value.split(",")]
            level.tasks = [read_task(text, level) for text in level.task_texts]
        case "bonus", [name]:
            level.bonus = look_up(BONUSES, name, "bonus")
        case _:
            raise AssetError(f'"{key} {value}" is not a setting of a level')


def read_levels(text, formations):
    levels = []
    for number, line in lines_of(text):
        key, _, value = line.strip().partition(" ")
        try:
            if key == "level":
                levels.append(Level(whole_number(value.partition(":")[0].strip()), number))
            elif levels:
                read_setting(levels[-1], key, value, formations)
            else:
                raise AssetError("a level must begin first")
        except AssetError as error:
            raise AssetError(f"line {number}: {error}") from None
    return levels


def check_order(levels):
    rule = "the levels run from 1 to 75 in order, without the trials 3, 15, 27, 39 and 51"
    for level, expected in zip(levels, [*BATTLE_LEVELS, None]):
        if level.number != expected:
            place = f"level {expected}" if expected else "none"
            raise AssetError(f"line {level.line}: level {level.number} stands where {place} belongs; {rule}")
    if len(levels) < len(BATTLE_LEVELS):
        after = f" after level {levels[-1].number} on line {levels[-1].line}" if levels else ""
        raise AssetError(f"level {BATTLE_LEVELS[len(levels)]} is missing{after}; {rule}")


def line_up(groups, gap):
    """Stands the groups above the field, one behind the other. A body that would leave the screen moves in."""
    monsters = []
    row = FIRST_ROW
    for ranks, kinds in groups:
        for rank in ranks:
            members = [(column, kinds[min(role, len(kinds) - 1)]) for column, role in rank]
            for column, kind in members:
                margin = (kind.cells + 1) // 2
                monsters.append({"id": kind.id, "row": row, "col": min(max(column, margin), COLUMNS - margin)})
            row += max((kind.cells for _, kind in members), default=1)
        row += gap
    return monsters


def kinds_shown(ids):
    """The given kinds and all that they leave behind."""
    shown = set(ids)
    for kind in filter(None, map(KINDS_BY_ID.get, ids)):
        shown.update(kind.leaves)
    return sorted(shown)


def check_tasks(level, monsters):
    tasks = level.tasks
    if len(tasks) != 2 or tasks[0]["taskId"] == tasks[1]["taskId"]:
        raise AssetError("it needs two tasks of different types")
    for task, text in zip(tasks, level.task_texts):
        if task["taskId"] == TASKS["kill"]:
            supply = sum(monster["id"] == task["parameter"] for monster in monsters)
        elif task["taskId"] in (TASKS["killWith"], TASKS["shoot"], TASKS["combo"]):
            supply = len(monsters) * (1 if task["taskId"] == TASKS["killWith"] else 2)
        else:
            continue
        if not 0 < task["num"] <= supply:
            raise AssetError(f'"{text}" asks for {task["num"]}, and the monsters of the level are good for {supply}')


def compile_level(level, chapter, summons):
    monsters = line_up(level.march, level.gap)
    reinforcements = line_up(level.reinforcements, 0)
    check_tasks(level, monsters)
    if any(monster["id"] == KINDS["wind"].id for monster in monsters) != bool(reinforcements):
        raise AssetError('a "wind" in the march and a "wind" line go together')

    ids = {monster["id"] for monster in monsters + reinforcements}
    if level.boss:
        monsters.append({"id": level.boss.id, "row": FIRST_ROW, "col": COLUMNS // 2})
        summoned = look_up(summons, str(chapter), f"chapter in {BOSS_SUMMONS}")
        for kind in sorted(summoned):
            card = KINDS_BY_ID[kind].card if kind in KINDS_BY_ID else 0
            if level.number < card:
                raise AssetError(f'the boss summons "{NAMES_BY_ID[kind]}" before level {card}, which introduces it')
        ids |= {level.boss.id, *summoned}
    return {
        "chapter_id": chapter,
        "total_id": level.number,
        "difficulty": 1 + (level.number - 1) // 15,
        "num": len(monsters),
        "monsters": monsters,
        "zhuan": reinforcements,
        "barrier": [{"id": MONK, "row": level.monk[0], "col": level.monk[1]}],
        "monsterID": [{"id": kind} for kind in kinds_shown(ids)],
        "task": level.tasks,
        "bonuses": level.bonus,
    }


def read_summoned_kinds(job):
    return {
        str(chapter["chapter_id"]): {monster["id"] for group in chapter["species"] for monster in group["monsters"]}
        for chapter in job.read_json(BOSS_SUMMONS)["chapters"]
    }


def chapter_of(level, levels):
    """A level belongs to the chapter of the boss that it leads up to."""
    bosses = list(BOSSES.values())
    boss = next((later.boss for later in levels if later.boss and later.number >= level.number), bosses[-1])
    return bosses.index(boss) + 1


def build(job):
    levels = read_levels(job.read_text(), read_formations(job.read_text(FORMATIONS)))
    check_order(levels)

    summons = read_summoned_kinds(job)
    chapters = []
    for level in levels:
        try:
            chapters.append(compile_level(level, chapter_of(level, levels), summons))
        except AssetError as error:
            raise AssetError(f"line {level.line}: level {level.number}: {error}") from None
    job.write_json(OUTPUT, {"chapters": chapters})
