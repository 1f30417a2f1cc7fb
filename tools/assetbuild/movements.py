"""Reads an X.moves.json and spells its shorthands out into the movements of an animation."""

import bisect
import copy
import json
import json.decoder
import json.scanner

from assetbuild.job import AssetError

CHANNELS = ("x", "y", "rotation", "scaleX", "scaleY", "opacity", "visible")
EASINGS = ("smooth", "linear", "in", "out", "back", "step")
_FILE_MEMBERS = ("rigs", "only", "except", "movements", "about")
_MOVEMENT_MEMBERS = ("like", "duration", "loop", "show", "hide", "events", "bones", "about")
_SLACK = 1e-6


class _Located(dict):
    """An object of a JSON file that knows where it and each of its members begin, to point its author there."""

    file = ""
    line = 0
    lines = {}

    def fault(self, message, key=None):
        return AssetError(f"line {self.lines.get(key, self.line)}: {message}", file=self.file)


def _read(job, name):
    """The file's JSON, with every object `_Located`."""
    text = job.read_text(name)
    breaks = [index for index, character in enumerate(text) if character == "\n"]
    line_at = lambda index: bisect.bisect_left(breaks, index) + 1  # noqa: E731

    def parse_object(string_and_start, strict, scan_once, object_hook, object_pairs_hook, memo=None):
        string, start = string_and_start
        starts = []

        def scan(string, index):
            starts.append(index)
            return scan_once(string, index)

        pairs, end = json.decoder.JSONObject(string_and_start, strict, scan, None, list, memo)
        located = _Located(pairs)
        located.file, located.line = name, line_at(start - 1)
        located.lines = {key: line_at(index) for (key, _), index in zip(pairs, starts)}
        return located, end

    decoder = json.JSONDecoder()
    decoder.parse_object = parse_object
    decoder.scan_once = json.scanner.py_make_scanner(decoder)
    try:
        return decoder.decode(text)
    except ValueError as error:
        raise AssetError(str(error), file=name) from None


def load(job, name, bones):
    """The movements of a character with the given bones; none if it has no such file."""
    if not job.exists(name):
        return {}
    moves = _read(job, name)
    for title, movement in moves.get("movements", {}).items():
        for bone, (where, key) in _bones_named(movement):
            if bone not in bones:
                raise where.fault(_unknown("bone", bone, bones, f'in "{title}"'), key)
    return {title: _fitted(movement, bones) for title, movement in _resolve(job, moves).items()}


def _unknown(what, name, known, context):
    return f'unknown {what} "{name}"{f" ({context})" if context else ""}; there are {", ".join(sorted(known))}'


def _check_known(names, known, what, where, key=None, context=""):
    for name in names:
        if name not in known:
            raise where.fault(_unknown(what, name, known, context), key)


def _check_keys(written, known, what, context=""):
    for key in written:
        if key not in known:
            raise written.fault(_unknown(what, key, known, context), key)


def _split(names):
    return names.replace(",", " ").split()


def _bones_named(movement):
    """Each bone that a movement names, with the member that names it."""
    bones = movement.get("bones", {})
    moved = [(bone, (bones, names)) for names in bones for bone in _split(names)]
    return moved + [(bone, (movement, key)) for key in ("show", "hide") for bone in movement.get(key, [])]


def _resolve(job, moves):
    """The movements of a character's file or of a shared rig, which may itself build on others."""
    _check_keys(moves, _FILE_MEMBERS, "member")
    shared = {}
    for rig in moves.get("rigs", []):
        shared.update(_resolve(job, _read(job, f"lib/rigs/{rig}.json")))
    written, own = moves.get("movements", {}), {}

    def spelled(title, heirs=()):
        if title not in own:
            like = written[title].get("like")
            if like in written and like != title and like not in heirs:
                base = spelled(like, (*heirs, title))
            else:
                context = f'as "like" of "{title}"'
                _check_known([like] if like else [], shared, "movement", written[title], "like", context)
                base = shared.get(like)
            own[title] = _spell_out(title, written[title], base)
        return own[title]

    kept, dropped = moves.get("only", list(shared)), moves.get("except", [])
    _check_known(kept, {*shared, *written}, "movement", moves, "only")
    _check_known(dropped, {*shared, *written}, "movement", moves, "except")
    chosen = {title: shared[title] for title in kept if title in shared and title not in dropped}
    return chosen | {title: spelled(title) for title in written}


def _spell_out(title, written, base):
    _check_keys(written, _MOVEMENT_MEMBERS, "member", f'in "{title}"')
    duration = written.get("duration", base and base["duration"])
    if not isinstance(duration, (int, float)) or duration <= 0:
        raise written.fault(f'"{title}" needs a duration above 0', "duration")
    movement = _stretched(base, duration) if base else {"duration": duration, "bones": {}}
    movement.update({key: written[key] for key in ("loop", "show", "hide", "events") if key in written})
    if any(not 0 <= time <= duration + _SLACK for time, _ in movement.get("events", [])):
        raise written.fault(f'an event of "{title}" lies outside its duration', "events")
    bones = written.get("bones", {})
    for names, channels in bones.items():
        for bone in _split(names):
            inherited = movement["bones"].get(bone, {})
            movement["bones"][bone] = {} if channels is None else _channels(title, inherited, channels, duration)
    return movement


def _stretched(base, duration):
    movement = copy.deepcopy(base) | {"duration": duration}
    keys = [key for channels in movement["bones"].values() for channel in channels.values() for key in channel]
    for timed in keys + movement.get("events", []):
        timed[0] = min(round(timed[0] * duration / base["duration"], 4), duration)
    return movement


def _channels(title, inherited, written, duration):
    _check_keys(written, (*CHANNELS, "scale"), "channel", f'in "{title}"')
    channels = dict(inherited)
    for name, value in written.items():
        for channel in ("scaleX", "scaleY") if name == "scale" else (name,):
            channels[channel] = None if value is None else _keys(title, written, name, channel, duration)
    return {channel: keys for channel, keys in channels.items() if keys}


def _keys(title, written, name, channel, duration):
    value = written[name]
    if not isinstance(value, list):
        return [[0, value]]
    keys = [list(key) for key in value] if isinstance(value[0], list) else _spread(channel, value, duration)
    times = [key[0] for key in keys]
    if times != sorted(times) or times[0] < 0 or times[-1] > duration + _SLACK:
        raise written.fault(f'the keys of {channel} in "{title}" must be in order of time, from 0 to {duration}', name)
    _check_known([easing for key in keys for easing in key[2:]], EASINGS, "easing", written, name, f'in "{title}"')
    return keys


def _spread(channel, values, duration):
    """Keys at even intervals, the last at the end. As `visible` jumps, each of its values gets an interval."""
    easing = values[-1:] if isinstance(values[-1], str) else []
    values = values[: len(values) - len(easing)]
    intervals = len(values) if channel == "visible" else max(len(values) - 1, 1)
    return [[min(round(duration * i / intervals, 4), duration), value, *easing] for i, value in enumerate(values)]


def _fitted(movement, bones):
    """Shared movements name bones that a character may lack."""
    fitted = dict(movement)
    fitted["bones"] = {bone: channels for bone, channels in movement["bones"].items() if bone in bones and channels}
    for key in {"show", "hide"} & movement.keys():
        fitted[key] = [bone for bone in movement[key] if bone in bones]
    return fitted
