#!/usr/bin/env python3
"""Checks that every #include of the program's sources points down the layers.

From the ground up: model, document, compare, ui, editors, sections, app. A file may include
headers of its own layer and of the layers below it, never above. Prints each include that
points up and exits 1 when there is one.
    scripts/layers.py [SOURCE_DIR]
"""
import os
import re
import sys

LAYERS = ["model", "document", "compare", "ui", "editors", "sections", "app"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z]+)/')


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    src = os.path.join(root, "src")
    ups = []
    for folder, _, names in os.walk(src):
        for name in sorted(names):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, src)
            own = rel.split(os.sep)[0]
            if own not in LAYERS:
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if m and m.group(1) in LAYERS and LAYERS.index(m.group(1)) > LAYERS.index(own):
                        ups.append(f"src/{rel}:{number}: {own} includes {line.strip()[9:]}, a layer above it")
    for up in ups:
        print(up)
    if ups:
        print(f"{len(ups)} includes point up the layers ({' < '.join(LAYERS)})")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
