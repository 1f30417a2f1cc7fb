"""Fills the "{name}" and "{width / 2 - 10}" placeholders of a layout."""

import ast
import operator
import re

from assetbuild.job import AssetError

_PLACEHOLDER = re.compile(r"\{([^{}]+)\}")
_OPERATORS = {
    ast.Add: operator.add,
    ast.Sub: operator.sub,
    ast.Mult: operator.mul,
    ast.Div: operator.truediv,
    ast.FloorDiv: operator.floordiv,
    ast.Mod: operator.mod,
}


def fill(value, scope):
    """A string that is one placeholder and nothing else becomes that value, of whatever type."""
    if isinstance(value, list):
        return [fill(item, scope) for item in value]
    if isinstance(value, dict):
        return {key: fill(item, scope) for key, item in value.items()}
    if not isinstance(value, str):
        return value
    if whole := _PLACEHOLDER.fullmatch(value):
        return _evaluate(ast.parse(whole[1].strip(), mode="eval").body, scope)
    return _PLACEHOLDER.sub(lambda match: str(fill(match[0], scope)), value)


def _evaluate(node, scope):
    match node:
        case ast.Constant(value):
            return value
        case ast.Name(name) if name in scope:
            return scope[name]
        case ast.Subscript(sequence, index):
            return _evaluate(sequence, scope)[_evaluate(index, scope)]
        case ast.IfExp(condition, chosen, other):
            return _evaluate(chosen if _evaluate(condition, scope) else other, scope)
        case ast.UnaryOp(ast.USub(), operand):
            return -_evaluate(operand, scope)
        case ast.BinOp(left, operation, right) if type(operation) in _OPERATORS:
            return _OPERATORS[type(operation)](_evaluate(left, scope), _evaluate(right, scope))
    raise AssetError(f'cannot work out "{ast.unparse(node)}"; the parameters here are {", ".join(scope) or "none"}')
