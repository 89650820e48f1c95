#!/usr/bin/env python3
"""The layer check of the game's sources: python3 tools/check_layers.py [SRC_DIR]

Reads every #include of the .h and .cpp files under SRC_DIR (default: src) and prints one line,
file:line: what is wrong, for each
  - include of a folder at the same level or above (the order below; siblings never meet),
  - include of an operating-system, curses or C/C++ input-output header outside platform/,
  - file in a folder the order does not know,
  - cycle of includes between modules (x.h and x.cpp are one module), even inside one folder.
Exit status 0 when there is nothing to report, 1 otherwise, 2 when SRC_DIR is no directory.
"""
import os
import re
import sys

# Folders from the top down; folders on one rank are siblings. "" is the top level (main.cpp).
LAYERS = [
    [""],
    ["season"],
    ["office"],
    ["cup", "club", "storage"],
    ["history"],
    ["reports"],
    ["match"],
    ["screen"],
    ["core"],
    ["platform"],
]
RANK = {folder: rank for rank, folders in enumerate(LAYERS) for folder in folders}
HOST_FOLDER = "platform"

# Standard headers that reach the operating system, the terminal or files; every header with a
# .h name in angle brackets is taken for an OS or library header too.
HOST_HEADERS = {
    "cstdio", "cstdlib", "ctime", "chrono", "csignal", "cerrno", "clocale", "iostream",
    "fstream", "istream", "ostream", "filesystem", "thread", "locale", "cstdarg",
}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def folder_of(relative_path):
    parts = relative_path.split("/")
    return "" if len(parts) == 1 else parts[0]


def module_of(relative_path):
    return os.path.splitext(relative_path)[0]


def shown(folder):
    return folder if folder else "the top level (main.cpp)"


def read_includes(root):
    """(relative path, line number, kind, target) for every include under root."""
    found = []
    for directory, subdirs, files in os.walk(root):
        subdirs.sort()
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(directory, name)
            relative = os.path.relpath(path, root).replace(os.sep, "/")
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if m:
                        found.append((relative, number, m.group(1), m.group(2)))
            found.append((relative, 0, None, None))  # the file itself, for the folder check
    return found


def layer_faults(includes, root):
    faults = []
    for relative, number, kind, target in includes:
        folder = folder_of(relative)
        where = "%s/%s:%d" % (root, relative, number)
        if kind is None:
            if folder not in RANK:
                faults.append("%s/%s: the folder %s is not in the layer order" % (root, relative, folder))
            continue
        if folder not in RANK:
            continue
        if kind == "<":
            if folder != HOST_FOLDER and (target.endswith(".h") or target in HOST_HEADERS):
                faults.append("%s: includes <%s>: operating-system, curses and I/O headers belong in platform/"
                              % (where, target))
            continue
        to = folder_of(target)
        if to == folder:
            continue
        if to not in RANK:
            faults.append('%s: includes "%s": the folder %s is not in the layer order' % (where, target, to))
        elif RANK[to] == RANK[folder]:
            faults.append('%s: includes "%s": %s and %s are siblings and never include each other'
                          % (where, target, shown(folder), shown(to)))
        elif RANK[to] < RANK[folder]:
            faults.append('%s: includes "%s": %s is above %s' % (where, target, shown(to), shown(folder)))
    return faults


def cycle_faults(includes, root):
    """Every cycle of the module graph, found as its strongly connected components."""
    edges = {}
    first_line = {}
    for relative, number, kind, target in includes:
        if kind != '"':
            continue
        a, b = module_of(relative), module_of(target)
        if a == b:
            continue
        edges.setdefault(a, set()).add(b)
        first_line.setdefault((a, b), "%s/%s:%d" % (root, relative, number))
    index, low, stack, on_stack, components = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in sorted(edges.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            component = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                component.append(w)
                if w == v:
                    break
            if len(component) > 1:
                components.append(sorted(component))

    sys.setrecursionlimit(10000)
    for v in sorted(edges):
        if v not in index:
            visit(v)
    faults = []
    for component in components:
        members = set(component)
        links = ["%s (%s)" % (first_line[(a, b)], b) for a in component for b in sorted(edges[a]) if b in members]
        faults.append("include cycle between %s: %s" % (", ".join(component), "; ".join(links)))
    return faults


def main(argv):
    root = argv[1] if len(argv) > 1 else "src"
    if not os.path.isdir(root):
        print("check_layers: %s is not a directory" % root, file=sys.stderr)
        return 2
    includes = read_includes(root)
    faults = layer_faults(includes, root) + cycle_faults(includes, root)
    for fault in faults:
        print(fault)
    if faults:
        print("check_layers: %d fault(s) in %s" % (len(faults), root), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
