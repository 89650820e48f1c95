#!/usr/bin/env python3
"""The page's app icons, drawn from the game's own title: python3 tools/make_icons.py OUT_DIR < DUMPS

Reads the dumps of a headless run that shows the title ("--- screen 1 ---" and its
"--- attrs 1 ---", as bolaro --script writes them for "@screen @attrs") and writes, in OUT_DIR,
icon.svg, icon-192.png and icon-512.png: the title's "B" (its box-drawing cells, in the title's
own colours) on a square of the title's background. Called by make web; the lines of the
cells come from tools/dump_to_svg.py, so the icon and the guide's pictures draw boxes alike.
The output depends on the dumps alone. Exit status 0, or 2 with a message.
"""
import os
import re
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dump_to_svg as d  # noqa: E402

FIRST_ROW, LAST_ROW = 2, 13      # the rows of the title's big letters
FIRST_COLUMN, LAST_COLUMN = 2, 15  # its "B"
MARGIN = 40                      # around the letter, in the SVG units of dump_to_svg
STROKE = 7                       # the letter's lines, thicker than a screen's so they show small


def crop_segments(text, attrs):
    """The letter's lines as (x1, y1, x2, y2) in the icon's units, and its colours."""
    width = (LAST_COLUMN - FIRST_COLUMN + 1) * d.CELL_W
    height = (LAST_ROW - FIRST_ROW + 1) * d.CELL_H
    side = max(width, height) + 2 * MARGIN
    left, top = (side - width) // 2, (side - height) // 2
    segments = []
    for y in range(FIRST_ROW, LAST_ROW + 1):
        for x in range(FIRST_COLUMN, LAST_COLUMN + 1):
            arms = d.BOX_ARMS.get(text[y][x])
            if not arms:
                continue
            x0 = left + (x - FIRST_COLUMN) * d.CELL_W
            y0 = top + (y - FIRST_ROW) * d.CELL_H
            for command in d.arm_segments(arms, x0, y0):
                m = re.fullmatch(r"M(-?\d+) (-?\d+)([HV])(-?\d+)", command)
                x1, y1, end = int(m.group(1)), int(m.group(2)), int(m.group(4))
                segments.append((x1, y1, end, y1) if m.group(3) == "H" else (x1, y1, x1, end))
    cell = attrs[FIRST_ROW][FIRST_COLUMN]
    return side, segments, d.PALETTE[cell & 15], d.PALETTE[(cell >> 4) & 7]


def svg(side, segments, ink, paper):
    path = "".join(f"M{x1} {y1}{'H' + str(x2) if y1 == y2 else 'V' + str(y2)}" for x1, y1, x2, y2 in segments)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {side} {side}">\n'
            f'<rect width="{side}" height="{side}" fill="{paper}"/>\n'
            f'<path d="{path}" stroke="{ink}" stroke-width="{STROKE}" stroke-linecap="square" fill="none"/>\n'
            f'</svg>\n')


def rgb(colour):
    return bytes(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def png(size, side, segments, ink, paper):
    """The same drawing as an RGB PNG of size x size pixels: every line a filled rectangle."""
    scale = size / side
    half = STROKE / 2
    pixels = [bytearray(rgb(paper) * size) for _ in range(size)]
    ink_rgb = rgb(ink)
    for x1, y1, x2, y2 in segments:
        left, right = (min(x1, x2) - half) * scale, (max(x1, x2) + half) * scale
        top, bottom = (min(y1, y2) - half) * scale, (max(y1, y2) + half) * scale
        for py in range(max(0, int(top)), min(size, int(bottom + 1))):
            if not top <= py + 0.5 < bottom:
                continue
            row = pixels[py]
            for px in range(max(0, int(left)), min(size, int(right + 1))):
                if left <= px + 0.5 < right:
                    row[3 * px:3 * px + 3] = ink_rgb
    raw = b"".join(b"\0" + bytes(row) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main(argv):
    if len(argv) != 2:
        print("usage: make_icons.py OUT_DIR < DUMPS", file=sys.stderr)
        return 2
    try:
        sections = d.read_sections(sys.stdin.read().splitlines())
        text = d.parse_text(d.find_section(sections, "screen 1"))
        attrs = d.parse_attrs(d.find_section(sections, "attrs 1"))
    except d.DumpError as error:
        print(f"make_icons.py: {error}", file=sys.stderr)
        return 2
    side, segments, ink, paper = crop_segments(text, attrs)
    if not segments:
        print("make_icons.py: the title shows no letter where the icon is taken", file=sys.stderr)
        return 2
    out = argv[1]
    with open(os.path.join(out, "icon.svg"), "w", encoding="utf-8") as f:
        f.write(svg(side, segments, ink, paper))
    for size in (192, 512):
        with open(os.path.join(out, f"icon-{size}.png"), "wb") as f:
            f.write(png(size, side, segments, ink, paper))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
