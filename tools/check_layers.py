#!/usr/bin/env python3
"""The layer check of the game's sources: python3 tools/check_layers.py [SRC_DIR]

Reads every #include of the .h and .cpp files under SRC_DIR (default: src) and prints one line,
file:line: what is wrong, for each
  - include of a folder at the same level or above (the order below; siblings never meet),
  - include of an operating-system, curses or C/C++ input-output header outside platform/,
  - file in a folder the order does not know,
  - cycle of includes between modules (x.h and x.cpp are one module), even inside one folder,
  - header whose opening comment says "Called by A; calls B" where A or B has drifted from the
    includes: a caller it names (a folder, a module, or one of the names of NAMES below) that
    includes nothing of the header, or a callee it names that the module (x.h or x.cpp) does not
    include. Names the table does not know ("the OS", "ncursesw") are left to the reader.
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

# How the headers' comments name the game's pieces: each name, as the prose writes it, and the
# modules (folder/name) or folders (folder/) it stands for. A named caller must include the
# header from one of them; a named callee must be included from one of them. Longer names are
# matched first, so "the cup days" is not read as "the cup".
NAMES = {
    "main": ["main"],
    "the command line": ["command_line"],
    "the key test": ["key_test"],
    "the season loop": ["season/season"],
    "the season conductor": ["season/"],
    "the league round": ["season/league_round"],
    "the cup days": ["season/cup_day"],
    "the live cup match": ["season/cup_match"],
    "the match day": ["season/match_day"],
    "the match day's wages": ["season/match_day"],
    "the clubs' turns": ["season/match_day"],
    "the end of the season": ["season/end_season"],
    "the season's prizes": ["season/end_season"],
    "the sackings": ["season/sackings"],
    "the office": ["office/office"],
    "the office's sale": ["office/office"],
    "the help panel": ["office/help_panel"],
    "its help panel": ["office/help_panel"],
    "the cup draw": ["cup/draw"],
    "the cup ties": ["cup/ties"],
    "the ties": ["cup/ties"],
    "the cup": ["cup/"],
    "the auction": ["club/auction"],
    "the computer clubs' turn": ["club/computer"],
    "the computer's moves": ["club/computer"],
    "the computer clubs": ["club/computer"],
    "the salary talks": ["club/salary"],
    "the salaries": ["club/salary"],
    "the squad sums": ["club/squad_sums"],
    "the stadium": ["club/stadium"],
    "the stand price": ["club/stadium"],
    "the market": ["club/"],
    "the market's screens": ["club/"],
    "the data files": ["storage/data_files"],
    "the data check": ["storage/data_check"],
    "the data-file check": ["storage/data_check"],
    "the data directory": ["storage/data_directory"],
    "the new game": ["storage/new_game"],
    "the saved games": ["storage/saved_games"],
    "the saved-game dialogs": ["storage/saved_games"],
    "the coach roster": ["storage/roster"],
    "the roster": ["storage/roster"],
    "the record codec": ["storage/record_codec"],
    "the record codecs": ["storage/record_codec"],
    "the save image": ["storage/save_image"],
    "the reports": ["reports/"],
    "the season reports": ["reports/"],
    "the squad lists": ["reports/squad_lists"],
    "the fixtures": ["match/fixtures"],
    "the live screen": ["match/live"],
    "the live screens": ["match/live", "cup/ties"],
    "the simulation": ["match/simulation"],
    "the tables": ["match/tables"],
    "the gates": ["match/gate"],
    "the scorer tables": ["match/scorer_table"],
    "the condition": ["match/condition"],
    "the substitutions": ["match/substitutions"],
    "the line-ups": ["match/lineup"],
    "the line-up selection": ["match/lineup"],
    "the line-up rules": ["match/lineup"],
    "the screen toolkit": ["screen/"],
    "the boxes": ["screen/boxes"],
    "the waits": ["screen/waits"],
    "the title": ["storage/title"],
    "the command keys": ["screen/command_keys"],
    "the input fields": ["screen/input"],
    "the number field": ["screen/input"],
    "the money arithmetic": ["core/money"],
    "the console": ["platform/console"],
    "the keyboard": ["platform/keyboard"],
    "the key queue": ["platform/key_queue"],
    "the code page": ["platform/codepage"],
    "the key codes": ["platform/key_codes"],
    "the key names": ["platform/key_names"],
    "the key decoding": ["platform/key_decoding"],
    "the script tokens": ["platform/script_tokens"],
    "the host": ["platform/host"],
    "the host's sleep": ["platform/sleep"],
    "the clock": ["platform/clock"],
    "the random generator": ["platform/random"],
    "the speaker": ["platform/speaker"],
    "the presenters": ["platform/terminal_presenter", "platform/headless_presenter", "platform/web_presenter"],
    "the terminal presenter": ["platform/terminal_presenter"],
    "the headless presenter": ["platform/headless_presenter"],
    "the web presenter": ["platform/web_presenter"],
    "the terminal restore": ["platform/terminal_restore"],
}
FOLDER_OR_MODULE = re.compile(r"(?<![\w/])((?:club|core|cup|match|office|platform|reports|screen|season|storage)/(?:\w+)?)")
NAME = re.compile(r"(?<![\w'])(" + "|".join(re.escape(n) for n in sorted(NAMES, key=len, reverse=True)) + r")(?![\w-])")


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


def opening_comment(path):
    """The header's opening comment as one text, and the line each character came from."""
    text, lines = "", []
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            if not line.startswith("//"):
                break
            part = line[2:].strip() + " "
            text += part
            lines += [number] * len(part)
    return text, lines


def clauses(text):
    """(start, clause) of the "called by" clause and of the "calls" clause, each None if absent."""
    called = re.search(r"\bcalled by\b", text, re.IGNORECASE)
    callers = None
    search_from = 0
    if called:
        end = re.search(r";|\.(?:\s|$)", text[called.end():])
        stop = called.end() + (end.start() if end else len(text) - called.end())
        callers = (called.end(), text[called.end():stop])
        search_from = stop
    calls = re.compile(r"\bcalls\b", re.IGNORECASE).search(text, search_from)
    callees = None
    if calls:
        end = re.search(r"\.(?:\s|$)", text[calls.end():])
        stop = calls.end() + (end.start() if end else len(text) - calls.end())
        callees = (calls.end(), text[calls.end():stop])
    return callers, callees


def named_pieces(clause):
    """(offset in the clause, name, [module or folder/]) for every piece the clause names."""
    found = []
    for m in FOLDER_OR_MODULE.finditer(clause):
        found.append((m.start(), m.group(1), [m.group(1)]))
    for m in NAME.finditer(clause):
        found.append((m.start(), m.group(1), NAMES[m.group(1)]))
    return sorted(found)


def header_faults(includes, root):
    """The headers' "Called by ...; calls ..." lines held against the includes."""
    headers = {module_of(r) for r, _, _, _ in includes if r.endswith(".h")}
    implemented = {module_of(r) for r, _, _, _ in includes if r.endswith(".cpp")}
    # A .cpp without a header of its own carries out the first header of its folder it includes
    # (the reports of reports/season_reports.h live in reports/calendar.cpp, honours.cpp, ...).
    owner = {}
    for relative, number, kind, target in includes:
        module = module_of(relative)
        if kind != '"' or module in headers or relative in owner or folder_of(relative) == "":
            continue
        if folder_of(target) == folder_of(relative) and module_of(target) in headers:
            owner[relative] = module_of(target)
    includes_of = {}  # module -> the modules it includes (from its .h and its .cpp files)
    for relative, number, kind, target in includes:
        if kind == '"':
            module = owner.get(relative, module_of(relative))
            includes_of.setdefault(module, set()).add(module_of(target))
    modules = {module_of(relative) for relative, _, _, _ in includes}

    def members(piece):
        if piece.endswith("/"):
            return [m for m in modules if m.startswith(piece)]
        return [piece] if piece in modules else []

    faults = []
    for relative in sorted({r for r, _, _, _ in includes if r.endswith(".h")}):
        module = module_of(relative)
        text, lines = opening_comment(os.path.join(root, relative))
        callers, callees = clauses(text)
        where = lambda at: "%s/%s:%d" % (root, relative, lines[min(at, len(lines) - 1)])
        if callers:
            start, clause = callers
            for offset, name, pieces in named_pieces(clause):
                users = [m for p in pieces for m in members(p) if m != module]
                if users and not any(module in includes_of.get(u, ()) for u in users):
                    faults.append('%s: says it is called by "%s", but %s includes nothing of %s'
                                  % (where(start + offset), name, " or ".join(pieces), module))
        if callees:
            start, clause = callees
            # What the module includes, and what the header-only helpers of its own folder it
            # includes do for it (reports/report_screen.h brings the fixtures to the reports).
            own = set(includes_of.get(module, set()))
            for helper in list(own):
                if folder_of(helper) == folder_of(module) and helper != module and helper not in implemented:
                    own |= includes_of.get(helper, set())
            for offset, name, pieces in named_pieces(clause):
                targets = [m for p in pieces for m in members(p) if m != module]
                if targets and not any(t in own for t in targets):
                    faults.append('%s: says it calls "%s", but %s.h and %s.cpp include nothing of %s'
                                  % (where(start + offset), name, module, module, " or ".join(pieces)))
    return faults


def main(argv):
    root = argv[1] if len(argv) > 1 else "src"
    if not os.path.isdir(root):
        print("check_layers: %s is not a directory" % root, file=sys.stderr)
        return 2
    includes = read_includes(root)
    faults = layer_faults(includes, root) + cycle_faults(includes, root) + header_faults(includes, root)
    for fault in faults:
        print(fault)
    if faults:
        print("check_layers: %d fault(s) in %s" % (len(faults), root), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
