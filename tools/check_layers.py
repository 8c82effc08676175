#!/usr/bin/env python3
"""Checks that every include under src/ points down the layers, never up.

Each folder of src/ may include its own files and those of the folders below it; the check names
each include that climbs and the rule it breaks. The compiler enforces the same order (each
folder's library sees only the folders below it), this says why in one line.
    tools/check_layers.py [SRC_DIR]
"""
import pathlib
import re
import sys

# Lowest first. Folders of one layer may include each other.
LAYERS = [
    ["platform"],
    ["core"],
    ["window_kit"],
    ["economy", "rewards", "services"],
    ["screens"],
    ["tune"],
    ["app"],
]
# The level tool plays the match alone: it sees the match core and the engine, nothing of the menus.
SEES = {"tune": {"platform", "core", "tune"}}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_0-9]+)/')


def allowed(folder):
    if folder in SEES:
        return SEES[folder]
    seen = set()
    for layer in LAYERS:
        seen.update(layer)
        if folder in layer:
            return seen
    return None


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent / "src")
    broken = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".cpp", ".hpp"):
            continue
        folder = path.relative_to(src).parts[0]
        sees = allowed(folder)
        if sees is None:
            broken.append(f"{src.name}/{path.relative_to(src)}: the folder {folder}/ has no place in the layers")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if match and match.group(1) not in sees:
                target = match.group(1)
                broken.append(f"{src.name}/{path.relative_to(src)}:{number}: includes {target}/, which {folder}/ "
                              f"may not see ({folder}/ sees {', '.join(sorted(sees))})")
    for line in broken:
        print(line)
    if broken:
        print(f"layer check: {len(broken)} break the layer rules (order, lowest first: "
              f"{' -> '.join('/'.join(layer) for layer in LAYERS)})")
        return 1
    print("layer check: every include points down the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
