"""Brings a pack up to date: finds the sources that changed, builds them side by side and clears away what is stale."""

import ast
import fcntl
import functools
import importlib
import json
import os
import traceback
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

from assetbuild.job import AssetError, Job, stamp
from assetbuild.rules import rule_for

TOOLS_DIR = Path(__file__).resolve().parent.parent

# The build keeps every core busy by itself; pools of threads in rsvg-convert and numpy would only get in its way.
_ONE_THREAD_EACH = {"RAYON_NUM_THREADS": "1", "OPENBLAS_NUM_THREADS": "1"}


@dataclass
class Report:
    built: list = field(default_factory=list)
    errors: list = field(default_factory=list)


def build(source_dir, pack_dir, only=("",)):
    """Builds the sources whose names begin with one of `only`. A faulty source does not hold up the others."""
    source_dir, pack_dir = Path(source_dir).resolve(), Path(pack_dir).resolve()
    pack_dir.mkdir(parents=True, exist_ok=True)
    # The ledger lies beside the pack, and its lock lets several build trees share that pack.
    with open(f"{pack_dir}.ledger", "a+", encoding="utf-8") as ledger:
        fcntl.flock(ledger, fcntl.LOCK_EX)
        before = _read_ledger(ledger)
        sources = _sources(source_dir)
        records = {source: before[source] for source in sources if source in before}
        chosen = [source for source in sources if source.startswith(tuple(only))]
        due = _due(chosen, before, source_dir, pack_dir)
        records.update(_run_all(source_dir, pack_dir, due))
        if records != before:
            _remove(pack_dir, _outputs(before) - _outputs(records))
            ledger.truncate(0)
            json.dump(records, ledger)
    return Report(due, _errors(records, chosen, whole=len(chosen) == len(sources)))


def _read_ledger(ledger):
    ledger.seek(0)
    try:
        return json.load(ledger)
    except ValueError:
        return {}


def _sources(source_dir):
    names = (
        os.path.relpath(os.path.join(folder, file), source_dir)
        for folder, _, files in os.walk(source_dir)
        for file in files
        if not file.startswith(".") and not file.endswith("~")
    )
    return sorted(name for name in names if rule_for(name))


def _due(sources, records, source_dir, pack_dir):
    """The sources to build. A file that another source overwrote counts as changed, like one that was deleted."""
    current = functools.cache(stamp)

    def is_fresh(source):
        record = records.get(source)
        return (
            record is not None
            and not record["error"]
            and record["rule"] == rule_for(source)
            and f"{source_dir}/{source}" in record["inputs"]
            and all(current(path) == seen for path, seen in record["inputs"].items())
            and all(current(f"{pack_dir}/{name}") == seen for name, seen in record["outputs"].items())
        )

    return [source for source in sources if not is_fresh(source)]


def _run_all(source_dir, pack_dir, sources):
    os.environ.update(_ONE_THREAD_EACH)
    run = functools.partial(_run, source_dir, pack_dir)
    if len(sources) <= 1:
        return zip(sources, map(run, sources))
    with ProcessPoolExecutor() as pool:
        return list(zip(sources, pool.map(run, sources)))


def _run(source_dir, pack_dir, source):
    """Builds one source and returns its record for the ledger."""
    job, rule, error = Job(source_dir, pack_dir, source), rule_for(source), None
    for path in (source, *_code_of(rule)):
        job.depend(path)
    try:
        importlib.import_module(rule).build(job)
    except AssetError as fault:
        error = f"{fault.file or source}: {fault}"
    except Exception as fault:  # A source of a shape that its rule did not foresee must not end the whole build.
        place = traceback.extract_tb(fault.__traceback__)[-1]
        error = f"{source}: {type(fault).__name__}: {fault} (at {Path(place.filename).name}:{place.lineno})"
    outputs = {name: stamp(pack_dir / name) for name in job.outputs}
    return {"rule": rule, "inputs": job.inputs, "outputs": outputs, "needs": sorted(job.needed), "error": error}


@functools.cache
def _code_of(rule):
    """The files of a rule and of the modules of this package that it imports, directly or not."""
    files, waiting = set(), [rule]
    while waiting:
        path = TOOLS_DIR / (waiting.pop().replace(".", "/") + ".py")
        if path in files or not path.is_file():
            continue
        files.add(path)
        for node in ast.parse(path.read_bytes()).body:
            if isinstance(node, ast.ImportFrom):
                package = ".".join(path.relative_to(TOOLS_DIR).parts[: -node.level]) if node.level else None
                module = ".".join(filter(None, (package, node.module)))
                waiting += [module] + [f"{module}.{alias.name}" for alias in node.names]
    return sorted(files)


def _outputs(records):
    return {name for record in records.values() for name in record["outputs"]}


def _remove(pack_dir, names):
    for name in names:
        (pack_dir / name).unlink(missing_ok=True)
        for folder in (pack_dir / parent for parent in Path(name).parents[:-1]):
            if folder.is_dir() and not any(folder.iterdir()):
                folder.rmdir()


def _errors(records, sources, whole):
    """One line a fault. What a source needs of others can be judged only once the whole pack is built."""
    errors = [records[source]["error"] for source in sources if records[source]["error"]]
    makers = {}
    for source in sources:
        for name in records[source]["outputs"]:
            if makers.setdefault(name, source) != source:
                errors.append(f"{source}: {name} is also made by {makers[name]}")
    if whole and not errors:
        for source in sources:
            errors += [f"{source}: no source makes {name}" for name in records[source]["needs"] if name not in makers]
    return errors
