#!/usr/bin/env python3
"""Checks who calls whom in the shell (src/app): its files form no circle, each unit of the
shell's core uses only what its row of ALLOWED lets it, and a document window's panes are reached
only by the units of PANE_USERS.

A unit is a header and its source file (CChildFrame.h with CChildFrame.cpp). Unit A uses unit B
when one of A's files includes "app/B.h", or names a class or struct that B's header defines. A
class that a file only declares ahead ("class B;") and never gets the header of is a handle the
file passes on: it can call nothing of it, so naming it there is no use. Comments and string
literals are left out. A free function or an enum is reached through its header's include, which
counts.

Each fault is printed with the file and line that makes it:
  - a circle: a group of units of src/app each of which uses the next, round to the first;
  - a row: a unit named in ALLOWED uses a unit of ALLOWED its row does not list (the helpers of
    src/app that are not in the table it may use; the first check keeps them from reaching back);
  - a pane: a file outside PANE_USERS calls a window's form or tree pane.
    scripts/shell_calls.py [SOURCE_DIR] [--graph]
--graph prints every edge with the line that makes it, and checks nothing.
"""
import os
import re
import sys

# The core of the shell, from the top down, and what each of its units may use: the units on its
# row, and the small helpers of src/app that are not in this table (dialogs, the recovery copies,
# the command ids), which the first check keeps from reaching back. The four interfaces are the
# way up: a window tells the main window (ShellWindow) or the documents (FrameHost,
# DocumentEvents in AppDocumentHost.h) what happened, and the main window hands its commands to
# the application (MainFrameOwner). Keep this table and the README's alike.
ALLOWED = {
    "CTARNOApp": {"MainFrameOwner", "DocumentCommands", "CMainFrame", "QtHost"},
    "DocumentIntegration": {"DocumentCommands", "FrameHost", "ShellWindow", "AppDocumentHost", "CTARNOApp",
                            "CMainFrame", "CChildFrame", "CBrowseView", "CompareWindow", "CompareWith",
                            "FindBar", "FindResultsPanel", "ProblemsPanel", "GoToPlace"},
    "AppDocumentHost": {"QtHost", "CTARNOApp", "CMainFrame", "CChildFrame"},
    "CompareWith": {"FrameHost", "CompareWindow", "CChildFrame"},
    "CompareWindow": {"AppDocumentHost", "GoToPlace", "CChildFrame"},
    "FindBar": {"ReplaceInForm", "GoToPlace", "CChildFrame"},
    "FindResultsPanel": {"GoToPlace", "CChildFrame"},
    "ProblemsPanel": {"GoToPlace", "CChildFrame"},
    "ReplaceInForm": {"GoToPlace", "CChildFrame", "QtHost"},
    "GoToPlace": {"CChildFrame"},
    "CChildFrame": {"FrameHost", "ShellWindow", "CBrowseView", "FrameFormServices"},
    "FrameFormServices": {"FrameHost"},
    "CBrowseView": set(),
    "CMainFrame": {"ShellWindow", "MainFrameOwner", "DocumentCommands"},
    "QtHost": {"ShellWindow"},
    "ShellWindow": set(),
    "MainFrameOwner": set(),
    "FrameHost": set(),
    "DocumentCommands": set(),
}

# A document window's panes (its tree, its form) are reached by the window itself, by the place
# service (GoToPlace, and ReplaceInForm, which replaces at a place), by the documents of the
# program, and by what the window owns (its tree, its form services) through the window; the
# compare, find and problems windows go to a place through the service.
PANE_CALLS = re.compile(r"(?:\.|->)\s*(GetFormPane|GetTreePane|GetRightPane|ShowItemForm|ReplaceView)\s*\(")
PANE_USERS = {"CChildFrame", "CBrowseView", "GoToPlace", "ReplaceInForm", "DocumentIntegration",
              "FrameFormServices"}

INCLUDE = re.compile(r'^\s*#\s*include\s+"app/([A-Za-z0-9_]+)\.h"')
DEFINES = re.compile(r'^\s*(?:class|struct)\s+([A-Za-z_][A-Za-z0-9_]*)\b(?!\s*;)[^;]*$')
AHEAD = re.compile(r'^\s*(?:class|struct)\s+([A-Za-z_][A-Za-z0-9_]*)\s*;\s*$')
WORD = re.compile(r'[A-Za-z_][A-Za-z0-9_]*')


def strip(text):
    """The text without comments and string or character literals, lines kept in place."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        elif c == '"' or c == "'":
            if c == '"' and re.match(r'\s*#\s*include', text[text.rfind("\n", 0, i) + 1:i]):
                j = text.find('"', i + 1)
                out.append(text[i:j + 1])
                i = j + 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def units(app):
    """{unit: [file paths]} of src/app."""
    found = {}
    for name in sorted(os.listdir(app)):
        stem, ext = os.path.splitext(name)
        if ext in (".h", ".cpp"):
            found.setdefault(stem, []).append(os.path.join(app, name))
    return found


def classes_of(header):
    names = set()
    depth = 0
    with open(header, encoding="utf-8", errors="replace") as f:
        for line in strip(f.read()).splitlines():
            if depth == 0:
                m = DEFINES.match(line)
                if m and not line.strip().startswith("friend"):
                    names.add(m.group(1))
            depth += line.count("{") - line.count("}")
    return names


def edges(app):
    """{unit: {used unit: "file:line"}}: where each unit first uses each other one."""
    files = units(app)
    owner = {}
    for unit in files:
        header = os.path.join(app, unit + ".h")
        if os.path.exists(header):
            for name in classes_of(header):
                owner.setdefault(name, unit)
    uses = {unit: {} for unit in files}
    for unit, paths in files.items():
        for path in paths:
            rel = os.path.relpath(path, os.path.dirname(os.path.dirname(app)))
            with open(path, encoding="utf-8", errors="replace") as f:
                lines = strip(f.read()).splitlines()
            # A class this file only declares ahead is a handle it passes on: it calls nothing
            # of it (it would need the class's header for that, which is an include).
            ahead = {m.group(1) for m in map(AHEAD.match, lines) if m}
            for number, line in enumerate(lines, 1):
                m = INCLUDE.match(line)
                targets = set()
                if m:
                    if m.group(1) in files:
                        targets.add(m.group(1))
                elif not AHEAD.match(line) and not line.lstrip().startswith("#"):
                    targets = {owner[w] for w in WORD.findall(line) if w in owner and w not in ahead}
                for target in targets:
                    if target != unit:
                        uses[unit].setdefault(target, f"{rel}:{number}")
    return uses


def pane_calls(app):
    """["file:line: ..."] for each call of a window's panes outside PANE_USERS."""
    found = []
    for unit, paths in units(app).items():
        if unit in PANE_USERS:
            continue
        for path in paths:
            rel = os.path.relpath(path, os.path.dirname(os.path.dirname(app)))
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(strip(f.read()).splitlines(), 1):
                    for m in PANE_CALLS.finditer(line):
                        found.append(f"{rel}:{number}: {unit} calls {m.group(1)} of a document window; "
                                     "go to a place through GoToPlace")
    return found


def circles(uses):
    """The strongly connected groups of more than one unit (Tarjan)."""
    index, low, stack, on, groups = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in sorted(uses[v]):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    sys.setrecursionlimit(10000)
    for v in sorted(uses):
        if v not in index:
            visit(v)
    return groups


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    root = args[0] if args else os.path.join(os.path.dirname(__file__), "..")
    app = os.path.join(root, "src", "app")
    uses = edges(app)
    if "--graph" in sys.argv:
        for unit in sorted(uses):
            for target in sorted(uses[unit]):
                print(f"{unit} -> {target}  ({uses[unit][target]})")
        return 0
    faults = []
    for group in circles(uses):
        faults.append("a circle in the shell: " + ", ".join(group))
        members = set(group)
        for unit in group:
            for target in sorted(uses[unit]):
                if target in members:
                    faults.append(f"  {uses[unit][target]}: {unit} uses {target}")
    for unit, allowed in ALLOWED.items():
        for target in sorted(uses.get(unit, {})):
            if target in ALLOWED and target not in allowed:
                faults.append(f"{uses[unit][target]}: {unit} uses {target}, which its row of the "
                              "shell's table does not allow")
    faults += pane_calls(app)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
