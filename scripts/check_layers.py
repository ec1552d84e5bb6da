#!/usr/bin/env python3
"""Checks the include layers of the source tree.

- A game folder includes (and names in its CMake DEPS) only game folders of a lower layer; the layers are
  the table in game/README.md.
- platform/ includes neither game/, app/ nor server/ code.
- server/ includes neither game/ nor app/ code.
- No include path has an empty part ("platform//ui/Text.h") or climbs out of its folder ("../x.h").

Usage: check_layers.py [SOURCE_ROOT]. Prints one line per fault and exits with 1 when there is any.
"""
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
GAME_DEP = re.compile(r"\bwrigglo_game_([a-z0-9_]+)\b")
ROW = re.compile(r"^\|\s*(\d+)\s*\|\s*([a-z0-9_]+)\s*\|")
SOURCES = (".h", ".hpp", ".cpp", ".cc", ".inl")


def read_layers(root):
    layers = {}
    readme = root / "game" / "README.md"
    for line in readme.read_text(encoding="utf-8").splitlines():
        m = ROW.match(line)
        if m:
            layers[m.group(2)] = int(m.group(1))
    if not layers:
        raise SystemExit(f"{readme}: no layer table (rows '| N | folder | ...')")
    return layers


def includes(path):
    for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
        m = INCLUDE.match(line)
        if m:
            yield number, m.group(1)


def source_files(folder):
    return sorted(p for p in folder.rglob("*") if p.suffix in SOURCES and p.is_file())


def check(root):
    faults = []
    layers = read_layers(root)
    game = root / "game"
    folders = sorted(p.name for p in game.iterdir() if p.is_dir())
    for name in folders:
        if name not in layers:
            faults.append(f"game/{name}: not in the layer table of game/README.md")

    def game_folder_of(include):
        parts = include.split("/")
        return parts[1] if len(parts) > 2 and parts[0] == "game" else None

    for top in ("game", "platform", "server", "app"):
        for path in source_files(root / top):
            rel = path.relative_to(root).as_posix()
            own = rel.split("/")[1] if top == "game" else None
            for number, inc in includes(path):
                where = f"{rel}:{number}: #include \"{inc}\""
                if "//" in inc or inc.startswith("/") or ".." in inc.split("/"):
                    faults.append(f"{where}: write the path from the source root, without '//' or '..'")
                    continue
                first = inc.split("/")[0]
                if top == "platform" and first in ("game", "app", "server"):
                    faults.append(f"{where}: platform/ must not include {first}/ code")
                elif top == "server" and first in ("game", "app"):
                    faults.append(f"{where}: server/ must not include the client ({first}/)")
                elif top == "game" and first == "app":
                    faults.append(f"{where}: game/ must not include app/ code")
                elif top == "game":
                    other = game_folder_of(inc)
                    if other and other != own and own in layers and other in layers:
                        if layers[other] >= layers[own]:
                            faults.append(f"{where}: game/{own} (layer {layers[own]}) must not include "
                                          f"game/{other} (layer {layers[other]})")

    for name in folders:
        cmake = game / name / "CMakeLists.txt"
        if not cmake.exists() or name not in layers:
            continue
        text = re.sub(r"#.*", "", cmake.read_text(encoding="utf-8"))
        for dep in sorted(set(GAME_DEP.findall(text))):
            if dep != name and dep in layers and layers[dep] >= layers[name]:
                faults.append(f"game/{name}/CMakeLists.txt: wrigglo_game_{dep} (layer {layers[dep]}) is not "
                              f"below game/{name} (layer {layers[name]})")
    return faults


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)
    faults = check(root)
    for f in faults:
        print(f)
    if faults:
        print(f"{len(faults)} layering fault(s); the layers are in game/README.md")
        return 1
    print("layers ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
