"""Reads an X.moves.json and spells its shorthands out into the movements of an animation."""

import copy

from assetbuild.job import AssetError

CHANNELS = ("x", "y", "rotation", "scaleX", "scaleY", "opacity", "visible")
EASINGS = ("smooth", "linear", "in", "out", "back", "step")
_FILE_MEMBERS = ("rigs", "only", "except", "movements", "about")
_MOVEMENT_MEMBERS = ("like", "duration", "loop", "show", "hide", "events", "bones", "about")
_SLACK = 1e-6


def load(job, name, bones):
    """The movements of a character with the given bones; none if it has no such file."""
    if not job.exists(name):
        return {}
    moves = job.read_json(name)
    for title, movement in moves.get("movements", {}).items():
        _check_known(_bones_named(movement), bones, f'bone (in "{title}")')
    return {title: _fitted(movement, bones) for title, movement in _resolve(job, moves).items()}


def _check_known(names, known, what):
    for name in names:
        if name not in known:
            raise AssetError(f'unknown {what} "{name}"; there are {", ".join(sorted(known))}')


def _split(names):
    return names.replace(",", " ").split()


def _bones_named(movement):
    moved = [bone for names in movement.get("bones", {}) for bone in _split(names)]
    return moved + movement.get("show", []) + movement.get("hide", [])


def _resolve(job, moves):
    """The movements of a character's file or of a shared rig, which may itself build on others."""
    _check_known(moves, _FILE_MEMBERS, "member")
    shared = {}
    for rig in moves.get("rigs", []):
        shared.update(_resolve(job, job.read_json(f"lib/rigs/{rig}.json")))
    written, own = moves.get("movements", {}), {}

    def spelled(title, heirs=()):
        if title not in own:
            like = written[title].get("like")
            if like in written and like != title and like not in heirs:
                base = spelled(like, (*heirs, title))
            else:
                _check_known([like] if like else [], shared, f'movement (as "like" of "{title}")')
                base = shared.get(like)
            try:
                own[title] = _spell_out(written[title], base)
            except AssetError as error:
                raise AssetError(f'in "{title}": {error}') from None
        return own[title]

    kept, dropped = moves.get("only", list(shared)), moves.get("except", [])
    _check_known(kept + dropped, {*shared, *written}, "movement")
    chosen = {title: shared[title] for title in kept if title in shared and title not in dropped}
    return chosen | {title: spelled(title) for title in written}


def _spell_out(written, base):
    _check_known(written, _MOVEMENT_MEMBERS, "member")
    duration = written.get("duration", base and base["duration"])
    if not isinstance(duration, (int, float)) or duration <= 0:
        raise AssetError("it needs a duration above 0")
    movement = _stretched(base, duration) if base else {"duration": duration, "bones": {}}
    movement.update({key: written[key] for key in ("loop", "show", "hide", "events") if key in written})
    if any(not 0 <= time <= duration + _SLACK for time, _ in movement.get("events", [])):
        raise AssetError("an event lies outside its duration")
    for names, channels in written.get("bones", {}).items():
        for bone in _split(names):
            inherited = movement["bones"].get(bone, {})
            movement["bones"][bone] = {} if channels is None else _channels(inherited, channels, duration)
    return movement


def _stretched(base, duration):
    movement = copy.deepcopy(base) | {"duration": duration}
    keys = [key for channels in movement["bones"].values() for channel in channels.values() for key in channel]
    for timed in keys + movement.get("events", []):
        timed[0] = min(round(timed[0] * duration / base["duration"], 4), duration)
    return movement


def _channels(inherited, written, duration):
    _check_known(written, (*CHANNELS, "scale"), "channel")
    channels = dict(inherited)
    for name, value in written.items():
        for channel in ("scaleX", "scaleY") if name == "scale" else (name,):
            channels[channel] = None if value is None else _keys(channel, value, duration)
    return {channel: keys for channel, keys in channels.items() if keys}


def _keys(channel, value, duration):
    if not isinstance(value, list):
        return [[0, value]]
    keys = [list(key) for key in value] if isinstance(value[0], list) else _spread(channel, value, duration)
    times = [key[0] for key in keys]
    if times != sorted(times) or times[0] < 0 or times[-1] > duration + _SLACK:
        raise AssetError(f"the keys of {channel} must be in order of time, from 0 to {duration}")
    _check_known([easing for key in keys for easing in key[2:]], EASINGS, "easing")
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
