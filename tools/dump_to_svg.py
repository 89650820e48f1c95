#!/usr/bin/env python3
"""A headless screen dump drawn as an SVG picture: python3 tools/dump_to_svg.py [options] [DUMPS]

Reads the dumps of a headless run (bolaro --script, standard input or the file DUMPS) and writes
one screen as SVG on standard output: 80 x 25 cells of 9 x 16 pixels, the PC's 16 colours, the
text in a monospace font at fixed cell positions, box-drawing and block characters drawn as lines
and rectangles (so boxes join whatever font the viewer has), blinking cells blinking.

  --screen LABEL  the screen dump "--- screen LABEL ---" (default: the first one of the run)
  --wait K        the traced wait "--- wait K MS ---" instead of a screen dump; its colours are
                  "--- attrs wait K ---", which the game writes after it with --trace-attrs
  --wait-with T   the first traced wait whose screen shows the text T; given again, the first
                  from there on that shows the next text (--wait-with A --wait-with B)
  --attrs LABEL   the colours of "--- attrs LABEL ---" (default: those of the screen drawn)
  --title TEXT    the picture's title (its <title>, shown by browsers as a tooltip)

The output depends on the dumps alone (no time, no path), so the same run gives the same file.
Exit status 0, or 2 with a message when the dump asked for is missing or malformed.
"""
import argparse
import sys

COLUMNS, ROWS = 80, 25
CELL_W, CELL_H = 18, 32  # in SVG units: half-pixels of the PC's 9 x 16 character cell
GAP = 4                  # half the distance between the two lines of a double line
STROKE = 2

# The PC text-mode palette (CGA/VGA), index = colour number.
PALETTE = [
    "#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa", "#aa5500", "#aaaaaa",
    "#555555", "#5555ff", "#55ff55", "#55ffff", "#ff5555", "#ff55ff", "#ffff55", "#ffffff",
]

# Box-drawing characters of the PC set: the weight of the line leaving the cell's centre towards
# (left, right, up, down); 1 a single line, 2 a double one.
BOX_ARMS = {
    "─": (1, 1, 0, 0), "│": (0, 0, 1, 1), "┌": (0, 1, 0, 1), "┐": (1, 0, 0, 1),
    "└": (0, 1, 1, 0), "┘": (1, 0, 1, 0), "├": (0, 1, 1, 1), "┤": (1, 0, 1, 1),
    "┬": (1, 1, 0, 1), "┴": (1, 1, 1, 0), "┼": (1, 1, 1, 1),
    "═": (2, 2, 0, 0), "║": (0, 0, 2, 2), "╔": (0, 2, 0, 2), "╗": (2, 0, 0, 2),
    "╚": (0, 2, 2, 0), "╝": (2, 0, 2, 0), "╠": (0, 2, 2, 2), "╣": (2, 0, 2, 2),
    "╦": (2, 2, 0, 2), "╩": (2, 2, 2, 0), "╬": (2, 2, 2, 2),
    "╒": (0, 2, 0, 1), "╓": (0, 1, 0, 2), "╕": (2, 0, 0, 1), "╖": (1, 0, 0, 2),
    "╘": (0, 2, 1, 0), "╙": (0, 1, 2, 0), "╛": (2, 0, 1, 0), "╜": (1, 0, 2, 0),
    "╞": (0, 2, 1, 1), "╟": (0, 1, 2, 2), "╡": (2, 0, 1, 1), "╢": (1, 0, 2, 2),
    "╤": (2, 2, 0, 1), "╥": (1, 1, 0, 2), "╧": (2, 2, 1, 0), "╨": (1, 1, 2, 0),
    "╪": (2, 2, 1, 1), "╫": (1, 1, 2, 2),
}

# Block characters: the filled part of the cell as (x, y, width, height) in cells, and opacity.
BLOCKS = {
    "█": (0, 0, 1, 1, 1), "▀": (0, 0, 1, 0.5, 1), "▄": (0, 0.5, 1, 0.5, 1),
    "▌": (0, 0, 0.5, 1, 1), "▐": (0.5, 0, 0.5, 1, 1),
    "░": (0, 0, 1, 1, 0.25), "▒": (0, 0, 1, 1, 0.5), "▓": (0, 0, 1, 1, 0.75),
}

LEFT, RIGHT, UP, DOWN = range(4)


class DumpError(Exception):
    pass


def read_sections(lines):
    """The run's dumps as {heading: [lines]}, in the order they came."""
    sections, heading = {}, None
    for line in lines:
        line = line.rstrip("\n")
        if line.startswith("--- ") and line.endswith(" ---"):
            heading = line[4:-4]
            sections[heading] = []
        elif heading is not None:
            sections[heading].append(line)
    return sections


def find_section(sections, heading):
    """The 25 lines of the dump headed "--- HEADING ---"."""
    if heading not in sections:
        raise DumpError(f"no dump '--- {heading} ---' in the input")
    lines = sections[heading]
    if len(lines) < ROWS:
        raise DumpError(f"the dump '--- {heading} ---' has {len(lines)} lines, not {ROWS}")
    return lines[:ROWS]


def first_screen_label(sections):
    for heading in sections:
        words = heading.split()
        if words[0] == "screen" and words[1].isdigit():
            return words[1]
    raise DumpError("no screen dump in the input")


def text_heading(sections, args):
    """The heading of the text to draw and that of its colours."""
    if args.wait_with is not None:
        waits = [(h.split()[1], lines) for h, lines in sections.items() if h.startswith("wait ")]
        at = 0
        for text in args.wait_with:
            while at < len(waits) and not any(text in line for line in waits[at][1]):
                at += 1
        args.wait = waits[at][0] if at < len(waits) else "?"
    if args.wait is not None:
        prefix = f"wait {args.wait} "
        heading = next((h for h in sections if h.startswith(prefix)), prefix.strip())
        return heading, f"attrs {args.attrs or 'wait ' + args.wait}"
    label = args.screen or first_screen_label(sections)
    return f"screen {label}", f"attrs {args.attrs or label}"


def parse_attrs(lines):
    rows = []
    for y, line in enumerate(lines):
        if len(line) != 2 * COLUMNS:
            raise DumpError(f"attribute row {y + 1} has {len(line)} digits, not {2 * COLUMNS}")
        rows.append([int(line[2 * x:2 * x + 2], 16) for x in range(COLUMNS)])
    return rows


def parse_text(lines):
    for y, line in enumerate(lines):
        if len(line) != COLUMNS:
            raise DumpError(f"screen row {y + 1} has {len(line)} characters, not {COLUMNS}")
    return lines


def background_rects(attrs):
    """One rectangle per run of cells of one background colour in a row (black is the canvas)."""
    out = []
    for y, row in enumerate(attrs):
        x = 0
        while x < COLUMNS:
            colour = (row[x] >> 4) & 7
            end = x
            while end < COLUMNS and (row[end] >> 4) & 7 == colour:
                end += 1
            if colour != 0:
                out.append(f'<rect x="{x * CELL_W}" y="{y * CELL_H}" width="{(end - x) * CELL_W}" '
                           f'height="{CELL_H}" fill="{PALETTE[colour]}"/>')
            x = end
    return out


def arm_segments(arms, x0, y0):
    """Path commands of a box character's lines in the cell whose top-left corner is (x0, y0)."""
    cx, cy = x0 + CELL_W // 2, y0 + CELL_H // 2
    edge = {LEFT: x0, RIGHT: x0 + CELL_W, UP: y0, DOWN: y0 + CELL_H}
    sides = {LEFT: (UP, DOWN), RIGHT: (UP, DOWN), UP: (LEFT, RIGHT), DOWN: (LEFT, RIGHT)}
    opposite = {LEFT: RIGHT, RIGHT: LEFT, UP: DOWN, DOWN: UP}
    out = []
    for arm, weight in enumerate(arms):
        if weight == 0:
            continue
        horizontal = arm in (LEFT, RIGHT)
        towards = -1 if arm in (LEFT, UP) else 1
        lines = [(0, 0)] if weight == 1 else [(-GAP, sides[arm][0]), (GAP, sides[arm][1])]
        for offset, side in lines:
            # Where the line starts, measured from the centre along the arm: a double line meets
            # the arm on its own side at that arm's near line, and turns a corner at the far one.
            if weight == 1:
                start = 0
            elif arms[side]:
                start = GAP if arms[side] == 2 else 0
            elif arms[opposite[arm]] or not any(arms[s] for s in sides[arm]):
                start = 0
            else:
                start = -GAP
            if horizontal:
                y = cy + offset
                out.append(f"M{cx + towards * start} {y}H{edge[arm]}")
            else:
                x = cx + offset
                out.append(f"M{x} {cy + towards * start}V{edge[arm]}")
    return out


def block_rect(block, x0, y0, colour):
    bx, by, bw, bh, opacity = block
    alpha = "" if opacity == 1 else f' fill-opacity="{opacity}"'
    return (f'<rect x="{x0 + int(bx * CELL_W)}" y="{y0 + int(by * CELL_H)}" width="{int(bw * CELL_W)}" '
            f'height="{int(bh * CELL_H)}" fill="{PALETTE[colour]}"{alpha}/>')


def escape(ch):
    return {"&": "&amp;", "<": "&lt;", ">": "&gt;"}.get(ch, ch)


def foreground_layers(text, attrs):
    """The drawings of the characters, grouped by (blinking, colour): {key: [elements]}."""
    layers = {}
    for y in range(ROWS):
        y0 = y * CELL_H
        run, run_key = [], None

        def flush():
            if run:
                xs = " ".join(str(x * CELL_W + 2) for x, _ in run)
                chars = "".join(escape(ch) for _, ch in run)
                layers.setdefault(run_key, []).append(f'<text x="{xs}" y="{y0 + 24}">{chars}</text>')
            run.clear()

        for x in range(COLUMNS):
            ch, attr = text[y][x], attrs[y][x]
            key = (attr >> 7, attr & 15)
            x0 = x * CELL_W
            if ch in BOX_ARMS:
                layers.setdefault(key, []).append(("path", arm_segments(BOX_ARMS[ch], x0, y0)))
            elif ch in BLOCKS:
                layers.setdefault(key, []).append(block_rect(BLOCKS[ch], x0, y0, key[1]))
            elif ch != " ":
                if key != run_key:
                    flush()
                    run_key = key
                run.append((x, ch))
        flush()
    return layers


def layer_elements(key, items):
    """One group per colour: its text, its blocks, and its box lines joined into one path."""
    blink, colour = key
    paths = [seg for item in items if isinstance(item, tuple) for seg in item[1]]
    others = [item for item in items if not isinstance(item, tuple)]
    out = [f'<g fill="{PALETTE[colour]}">']
    if blink:
        out.append('<animate attributeName="visibility" values="visible;hidden" '
                   'dur="0.5s" repeatCount="indefinite"/>')
    out.extend(others)
    if paths:
        out.append(f'<path fill="none" stroke="{PALETTE[colour]}" d="{"".join(paths)}"/>')
    out.append("</g>")
    return out


def render(text, attrs, title):
    width, height = COLUMNS * CELL_W, ROWS * CELL_H
    out = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width // 2}" height="{height // 2}" '
        f'viewBox="0 0 {width} {height}">',
        f"<title>{''.join(escape(c) for c in title)}</title>",
        f'<rect width="{width}" height="{height}" fill="{PALETTE[0]}"/>',
    ]
    out.extend(background_rects(attrs))
    out.append(f'<g font-family="DejaVu Sans Mono, Liberation Mono, Consolas, monospace" font-size="26" '
               f'stroke-width="{STROKE}" fill="none">')
    layers = foreground_layers(text, attrs)
    for key in sorted(layers):
        out.extend(layer_elements(key, layers[key]))
    out.append("</g>")
    out.append("</svg>")
    return "\n".join(out) + "\n"


def parse_args(argv):
    """The options of a picture (which screen, which colours, the title) and the dumps file."""
    parser = argparse.ArgumentParser(description="Draw a headless screen dump as SVG.")
    parser.add_argument("dumps", nargs="?", help="the run's dumps (default: standard input)")
    group = parser.add_mutually_exclusive_group()
    group.add_argument("--screen", help="the label of the screen dump")
    group.add_argument("--wait", help="the number of the traced wait")
    group.add_argument("--wait-with", action="append",
                       help="the first traced wait whose screen shows this text (given again: "
                            "the first after that one that shows the next text)")
    parser.add_argument("--attrs", help="the label of the attribute dump")
    parser.add_argument("--title", default="Bolaro", help="the picture's title")
    return parser.parse_args(argv)


def svg_of(lines, args):
    """The SVG of the screen args names among the dumps in lines; DumpError when it is not there."""
    sections = read_sections(lines)
    text_at, attrs_at = text_heading(sections, args)
    text = parse_text(find_section(sections, text_at))
    return render(text, parse_attrs(find_section(sections, attrs_at)), args.title)


def main(argv):
    args = parse_args(argv)
    try:
        if args.dumps:
            with open(args.dumps, encoding="utf-8") as f:
                svg = svg_of(f, args)
        else:
            svg = svg_of(sys.stdin, args)
    except (DumpError, OSError, UnicodeDecodeError) as e:
        print(f"dump_to_svg: {e}", file=sys.stderr)
        return 2
    sys.stdout.write(svg)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
