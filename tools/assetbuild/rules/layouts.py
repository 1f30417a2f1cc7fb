"""X.layout.json makes the layout X.json, with its templates, repeats and relative places written out."""

import re

from assetbuild.art import plates
from assetbuild.art.drawing import size_of
from assetbuild.art.linker import Linker
from assetbuild.job import AssetError
from assetbuild.placeholders import fill
from assetbuild.wheel import Wheel

_COMMON = "type name tag at size anchor scale rotation z visible opacity tint touchable children"
_MEMBERS = {
    "Panel": "color colorOpacity picture slice clip",
    "Image": "picture slice",
    "Button": "picture slice pressed disabled",
    "Text": "text fontSize color outline outlineWidth maxWidth align valign",
    "TextAtlas": "text strip glyph",
    "LoadingBar": "picture slice percent",
    "PageView": "",
    "ScrollView": "innerSize",
}
_PICTURES = ("picture", "pressed", "disabled", "strip")
_REPEAT_MEMBERS = ("repeat", "from", "step", "columns")
_SHARE = re.compile(r"(-?[\d.]+)%\s*([-+]\s*[\d.]+)?")


def build(job):
    layout = job.read_json()
    expander = _Expander(job, layout.pop("templates", {}))
    (root,) = expander.expand(layout, {})
    job.write_json(job.stem(".layout.json") + ".json", _finish(Linker(job), root, (480, 854)))


class _Expander:
    def __init__(self, job, templates):
        self._job = job
        self._templates = templates

    def expand(self, written, scope):
        """The plain widgets that one written widget stands for."""
        if "repeat" in written:
            return list(self._repeated(written, scope))
        if "wheel" in written:
            pieces = Wheel(self._job, written["wheel"]).pieces()
            return [widget for piece in pieces for widget in self.expand(piece, scope)]
        widget = fill({key: value for key, value in written.items() if key not in ("children", "about")}, scope)
        if not widget.pop("if", True):
            return []
        children = [child for each in written.get("children", []) for child in self.expand(each, scope)]
        if "use" in widget:
            widget = self._from_template(widget)
        if children:
            widget["children"] = widget.get("children", []) + children
        return [{key: value for key, value in widget.items() if value is not None}]

    def _repeated(self, written, scope):
        plan = fill({key: written[key] for key in _REPEAT_MEMBERS if key in written}, scope)
        body = {key: value for key, value in written.items() if key not in _REPEAT_MEMBERS}
        items = plan["repeat"] if isinstance(plan["repeat"], list) else [{}] * plan["repeat"]
        for index, item in enumerate(items):
            own = item if isinstance(item, dict) else {"item": item}
            row, column = divmod(index, plan["columns"]) if "columns" in plan else (index, index)
            for widget in self.expand(body, {**scope, "i": index, "n": index + plan.get("from", 1), **own}):
                if "step" in plan:
                    x, y = widget.get("at", (0, 0))
                    widget["at"] = [_moved(x, column * plan["step"][0]), _moved(y, row * plan["step"][1])]
                yield widget

    def _from_template(self, use):
        """Members that are no parameters of the template replace those of its widget."""
        name = use.pop("use")
        template = self._templates.get(name) or self._job.read_json(f"lib/layouts/{name}.json")
        scope = {key: use.pop(key, default) for key, default in template.get("parameters", {}).items()}
        (widget,) = self.expand(template["widget"], scope)
        return widget | use


def _moved(length, distance):
    if not isinstance(length, str):
        return length + distance
    share, offset = _share(length)
    return f"{share}%{offset + distance:+}"


def _share(text):
    match = _SHARE.fullmatch(text)
    if not match:
        raise AssetError(f'"{text}" is no length; write 12, "50%" or "100%-12"')
    return float(match[1]), float((match[2] or "0").replace(" ", ""))


def _length(length, whole):
    if not isinstance(length, str):
        return length
    if whole is None:
        raise AssetError(f'"{length}" needs a parent with a size')
    share, offset = _share(length)
    return round(whole * share / 100 + offset, 2)


def _finish(linker, widget, parent_size):
    """Checks a widget and its children, and settles what depends on their parents and pictures."""
    try:
        _check(widget)
        for key in {"at", "size"} & widget.keys():
            widget[key] = [_length(length, whole) for length, whole in zip(widget[key], parent_size, strict=True)]
    except AssetError as error:
        raise AssetError(f"{widget.get('type')} {widget.get('name', 'without a name')}: {error}") from None
    for key in {"name", "text"} & widget.keys():
        widget[key] = str(widget[key])
    for key in widget.keys() & _PICTURES:
        if "." not in widget[key]:
            widget[key] = f"{plates.KIT}/{widget[key]}.png"
        linker.job.need(widget[key])
    natural_size = _fit_kit_piece(linker, widget)
    for child in widget.get("children", []):
        _finish(linker, child, widget.get("innerSize") or widget.get("size") or natural_size)
    return widget


def _check(widget):
    if widget.get("type") not in _MEMBERS:
        raise AssetError(f"the types are {', '.join(_MEMBERS)}")
    if unknown := widget.keys() - f"{_COMMON} {_MEMBERS[widget['type']]}".split():
        raise AssetError(f'unknown member "{min(unknown)}"')


def _fit_kit_piece(linker, widget):
    """Gives a stretched piece of the kit its borders. Returns the piece's own size, as no other picture's is known."""
    folder, _, file = widget.get("picture", "").rpartition("/")
    piece = folder == plates.KIT and plates.kit_piece(linker, file.removesuffix(".png"))
    if not piece:
        return (None, None)
    if "size" in widget and (borders := plates.slice_of(piece[1])):
        widget.setdefault("slice", borders)
    return size_of(piece[1])
