#!/usr/bin/env python3
"""A guide names only the texts its screens show: python3 tools/check_guide.py GUIDE LANG [GUIDE LANG ...]

A guide (docs/guide.md in English, docs/guia.md in Portuguese) writes every text of a screen it
quotes in bold: a label ("**LEAGUE TABLE**"), a question, a key as the screen names it ("**Y**",
"**Shift+F1**"). In the English guide a bold text inside square brackets ("[**CLASSIFICAÇAO**]")
is the Portuguese label, for a reader of the Portuguese screens. Each bold text must appear, as
whole words, on a picture of its language (docs/pictures/LANG/*.svg, read back into its 25 rows
of 80 cells) or among the texts of that language's catalogue (po/en.po: the translations for
en, the message ids, the game's own Portuguese texts, for pt); runs of blanks count as one.
Every picture the guide shows must be one of its language's, and every link inside the guide
must name one of its headings.

Exit status 0, or 1 with one line for each text or picture that is not there.
"""
import glob
import html
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CELL_W, CELL_H = 18, 32  # tools/dump_to_svg.py's cells, in SVG units
BASELINE, LEFT = 24, 2   # where it writes a character in its cell

TEXT = re.compile(r'<text x="([0-9 ]+)" y="([0-9]+)">(.*?)</text>')
BOLD = re.compile(r"\*\*(.+?)\*\*", re.S)
# Square brackets that are not a link: the Portuguese labels of the English guide.
BRACKETS = re.compile(r"\[([^\[\]]*)\](?!\()")
PICTURE = re.compile(r"!\[[^\]]*\]\(([^)]+)\)")
ANCHOR = re.compile(r"\]\(#([^)]+)\)")


def picture_rows(path):
    """The 25 rows of the screen a picture shows (its characters; boxes and blocks as blanks)."""
    rows = [[" "] * 80 for _ in range(25)]
    with open(path, encoding="utf-8") as f:
        for xs, y, chars in TEXT.findall(f.read()):
            row = (int(y) - BASELINE) // CELL_H
            for x, ch in zip(xs.split(), html.unescape(chars)):
                rows[row][(int(x) - LEFT) // CELL_W] = ch
    return ["".join(r) for r in rows]


def po_texts(path, translated):
    """The message ids (translated False) or the translations of a catalogue in no-wrap form."""
    texts = []
    key = "msgstr " if translated else "msgid "
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith(key) and len(line) > len(key) + 3:
                value = line[len(key) + 1:].rstrip("\n")[:-1]
                texts.append(value.replace('\\"', '"').replace("\\r", " ").replace("\\n", " ").replace("\\\\", "\\"))
    return texts


def numbered(text, lang):
    """A text the game writes after a number ("º PENALTY (CASA)") with the numbers 1 to 4 before
    it, as the screens show it: "1º PENALTY (CASA)", "1st PENALTY (HOME)"; and the text itself."""
    if text[:1] not in ("ª", "º"):
        return [text]
    if lang == "pt":
        return [text] + [f"{n}{text}" for n in range(1, 5)]
    return [text] + [f"{n}{ending}{text[1:]}" for n, ending in ((1, "st"), (2, "nd"), (3, "rd"), (4, "th"))]


def squeezed(text):
    return re.sub(r"\s+", " ", text).strip()


def screen_texts(lang):
    """Every text the screens of the language show, squeezed."""
    texts = []
    for path in sorted(glob.glob(os.path.join(ROOT, "docs", "pictures", lang, "*.svg"))):
        texts.extend(picture_rows(path))
    for text in po_texts(os.path.join(ROOT, "po", "en.po"), translated=(lang != "pt")):
        texts.extend(numbered(text, lang))
    return [squeezed(t) for t in texts if t.strip()]


def shown(quote, texts):
    """True when the quote stands as whole words in one of the texts ("S" is no word of "SEASON'S")."""
    # A letter, a digit or an apostrophe next to it would make it part of a longer word.
    pattern = re.compile(r"(?<![\w'])" + re.escape(squeezed(quote)) + r"(?![\w'])")
    return any(pattern.search(t) for t in texts)


def quotes(guide_text):
    """(text, in Portuguese) for every bold text of the guide, outside code."""
    text = re.sub(r"```.*?```", "", guide_text, flags=re.S)
    text = re.sub(r"`[^`]*`", "", text)
    brackets = [m.span(1) for m in BRACKETS.finditer(text)]
    for m in BOLD.finditer(text):
        bracketed = any(start <= m.start() < end for start, end in brackets)
        yield m.group(1), bracketed


def check(guide, lang):
    """The problems of one guide, one line each."""
    with open(guide, encoding="utf-8") as f:
        guide_text = f.read()
    own, portuguese = screen_texts(lang), screen_texts("pt")
    problems = []
    for quote, bracketed in quotes(guide_text):
        in_pt = bracketed or lang == "pt"
        if not shown(quote, portuguese if in_pt else own):
            problems.append(f'{guide}: "{quote}" is on no {"pt" if in_pt else lang} screen')
    for picture in PICTURE.findall(guide_text):
        if not picture.startswith(f"pictures/{lang}/"):
            problems.append(f"{guide}: the picture {picture} is not one of pictures/{lang}/")
        elif not os.path.exists(os.path.join(os.path.dirname(guide), picture)):
            problems.append(f"{guide}: the picture {picture} does not exist")
    headings = {anchor_of(h) for h in re.findall(r"^#+ (.+)$", guide_text, flags=re.M)}
    for anchor in ANCHOR.findall(guide_text):
        if anchor not in headings:
            problems.append(f"{guide}: the link #{anchor} names no heading")
    return problems


def anchor_of(heading):
    """The anchor a Markdown renderer gives a heading: lower case, punctuation dropped, blanks as -."""
    return re.sub(r"[^\w\- ]", "", heading.strip().lower()).replace(" ", "-")


def main(argv):
    if len(argv) < 2 or len(argv) % 2:
        print(__doc__.strip().splitlines()[0], file=sys.stderr)
        return 2
    problems = []
    for guide, lang in zip(argv[::2], argv[1::2]):
        problems.extend(check(guide, lang))
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
