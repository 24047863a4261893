#!/usr/bin/env python3
"""Checks that includes between the folders of src/ point downward.

Each folder may include itself and the folders listed for it. Qt and X11 headers are allowed
only in the folders marked as window-system code; the engine's own headers only in the
engine binding. Prints every offending include and exits with 1 when there is any.

Usage: tools/check_layering.py [SRC_DIR]
"""
import os
import re
import sys

TK_BASE = ["toolkit/kernel"]
TK_STREAMS = TK_BASE + ["toolkit/backend", "toolkit/streaming"]
TK_GRAPHICS = TK_STREAMS + ["toolkit/graphics"]
TK_CONTROLS = TK_GRAPHICS + ["toolkit/menus", "toolkit/controls"]
TK_ALL = TK_CONTROLS + ["toolkit/stdctrls", "toolkit/comctrls", "toolkit/dialogs", "toolkit/forms"]
SCRIPT_SIDE = ["engine", "payload", "os", "bridge", "events", "threads"]

# folder: (folders it may include, may include window-system headers)
RULES = {
    "os": ([], True),
    "payload": (["os"], False),
    "engine": (["os", "payload"], False),
    "engine/binding": (["engine", "os", "payload"], False),
    "toolkit/kernel": ([], False),
    "toolkit/backend": (TK_BASE, False),
    "toolkit/streaming": (TK_BASE, False),
    "toolkit/graphics": (TK_STREAMS, False),
    "toolkit/menus": (TK_GRAPHICS, False),
    "toolkit/controls": (TK_GRAPHICS + ["toolkit/menus"], False),
    "toolkit/stdctrls": (TK_CONTROLS, False),
    "toolkit/comctrls": (TK_CONTROLS + ["toolkit/stdctrls"], False),
    "toolkit/dialogs": (TK_GRAPHICS, False),
    "toolkit/forms": (TK_ALL, False),
    "toolkit/qt": (TK_ALL, True),
    "controls": (TK_ALL + ["os"], False),
    "bridge": (["engine", "os", "payload", "toolkit/kernel"], False),
    "events": (["bridge", "engine", "os", "payload", "toolkit/kernel"], False),
    "threads": (["events", "bridge", "engine", "os", "payload", "toolkit/kernel", "toolkit/backend"], False),
    "library": (SCRIPT_SIDE + TK_ALL + [
        "controls", "components/codeeditor", "components/propertygrid", "components/browser"], False),
    "startup": (SCRIPT_SIDE + TK_ALL + ["toolkit/qt", "controls", "library"], True),
}
# The large components: each folder components/<name> uses the component layer, and its
# qt/ part may use Qt.
COMPONENT_RULE = (TK_ALL + ["os"], False)
COMPONENT_QT_RULE = (TK_ALL + ["toolkit/qt", "os"], True)

WINDOW_SYSTEM = re.compile(r"#\s*include\s*<(Q[A-Za-z]|Qsci/|X11/|xcb/)")
QUOTED = re.compile(r'#\s*include\s*"([^"]+)"')
GENERATED = {"buildsettings.h"}


def folder_of(rel_path):
    """The rule folder a path under src/ belongs to (longest match)."""
    parts = rel_path.split("/")[:-1]
    if parts[:1] == ["components"] and len(parts) >= 2:
        name = "/".join(parts[:2])
        return name + "/qt" if len(parts) >= 3 and parts[2] == "qt" else name
    for n in range(len(parts), 0, -1):
        cand = "/".join(parts[:n])
        if cand in RULES:
            return cand
    return None


def rule_of(folder):
    if folder.startswith("components/"):
        rule = COMPONENT_QT_RULE if folder.endswith("/qt") else COMPONENT_RULE
        base = folder[: -len("/qt")] if folder.endswith("/qt") else folder
        return (rule[0] + ([base] if folder.endswith("/qt") else []), rule[1])
    return RULES[folder]


def main():
    src = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src"))
    problems = []
    for root, _, files in os.walk(src):
        for f in sorted(files):
            if not f.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, f)
            rel = os.path.relpath(path, src)
            folder = folder_of(rel)
            if folder is None:
                problems.append(f"{rel}: folder has no layering rule")
                continue
            allowed, window_system = rule_of(folder)
            with open(path, encoding="utf-8", errors="replace") as fh:
                for lineno, line in enumerate(fh, 1):
                    if WINDOW_SYSTEM.match(line) and not window_system:
                        problems.append(f"{rel}:{lineno}: window-system header in {folder}: {line.strip()}")
                        continue
                    m = QUOTED.match(line)
                    if not m:
                        continue
                    target = m.group(1)
                    if os.path.exists(os.path.join(src, target)):
                        tfolder = folder_of(target)
                        if tfolder != folder and tfolder not in allowed:
                            problems.append(f"{rel}:{lineno}: {folder} may not include {tfolder}: {line.strip()}")
                    elif os.path.exists(os.path.join(root, target)) or target in GENERATED:
                        continue
                    elif folder != "engine/binding":
                        problems.append(f"{rel}:{lineno}: engine or unknown header outside the binding: {line.strip()}")
    for p in problems:
        print(p)
    if problems:
        print(f"layering: {len(problems)} include(s) point the wrong way", file=sys.stderr)
        return 1
    print("layering: every include points downward")
    return 0


if __name__ == "__main__":
    sys.exit(main())
