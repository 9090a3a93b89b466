#!/usr/bin/env python3
"""Prints the include graph of the units under the given folders and the circles in it.

A unit is a header with the source of the same name; one unit depends on another when either of
its files includes the other's header. Exits 1 when the units include each other in a circle."""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def units(root, folders):
    found = {}
    for folder in folders:
        for path in sorted((root / folder).rglob('*')):
            if path.suffix in ('.h', '.cpp'):
                found.setdefault(str(path.relative_to(root).with_suffix('')), []).append(path)
    return found


def resolve(include, path, root, known, bases):
    for base in [path.parent] + bases:
        candidate = base / include
        if candidate.exists():
            unit = str(candidate.resolve().relative_to(root.resolve()).with_suffix(''))
            if unit in known:
                return unit
    return None


def graph(root, folders):
    known = units(root, folders)
    # The build's include roots: src/ for the layer and the game, each folder for its neighbours.
    bases = [root / 'src'] + sorted({path.parent for paths in known.values() for path in paths})
    edges = {unit: set() for unit in known}
    for unit, paths in known.items():
        for path in paths:
            for include in INCLUDE.findall(path.read_text(encoding='utf-8')):
                target = resolve(include, path, root, known, bases)
                if target and target != unit:
                    edges[unit].add(target)
    return edges


def circles(edges):
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(unit):
        index[unit] = low[unit] = len(index)
        stack.append(unit)
        on_stack.add(unit)
        for target in sorted(edges[unit]):
            if target not in index:
                visit(target)
                low[unit] = min(low[unit], low[target])
            elif target in on_stack:
                low[unit] = min(low[unit], index[target])
        if low[unit] == index[unit]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == unit:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    sys.setrecursionlimit(10000)
    for unit in sorted(edges):
        if unit not in index:
            visit(unit)
    return found


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    edges = graph(root, sys.argv[1:] or ['src'])
    for unit in sorted(edges):
        print(f"{unit} -> {', '.join(sorted(edges[unit])) or '-'}")
    found = circles(edges)
    for circle in found:
        print('circle: ' + ' -> '.join(circle))
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
