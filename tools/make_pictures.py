#!/usr/bin/env python3
"""The guides' pictures, made from seeded runs of the game:
python3 tools/make_pictures.py BINARY DATA_DIR SCRIPT_DIR OUT_DIR [--lang LANG] [NAME ...]

Every SCRIPT_DIR/NAME.script (or only the NAMEs given) is a headless script whose first lines say
how to run it and which screen to draw:

  # run: --seed 3 --trace-waits 300    the game's options besides --data, --script and --lang
  # draw: --wait 12 --attrs 4          tools/dump_to_svg.py's options (default: the first
                                       "@screen @attrs" of the run); the texts it looks for
                                       are the Portuguese screen's
  # draw en: --wait-with 'CUP FINAL'   the same for the screens of one language (--lang en)
  # title: The office                  the picture's title (title pt: in Portuguese)
  # keys: FILE                        the keys of SCRIPT_DIR/FILE instead of this script's own
                                       (one long game, several pictures)
  # before: FILE                       the keys of another file played first in the same directory (to
                                       leave a saved game there, say)

--lang LANG (default pt) plays every script in that language: the game gets --lang LANG, and the
yes of the Portuguese questions ("S", "s") is typed as that language's yes ("Y", "y"), so one
script makes the picture of both guides.

The game runs in an empty scratch directory (its saves go there and are removed with it); the
save and load dialogs show that directory as SHOWN_DIRECTORY, so that no picture holds a path of
the machine that made it. The picture is written to OUT_DIR/NAME.svg. The same binary, data and scripts give the same files
byte for byte. Exit status 0, or 1 naming the script that failed.
"""
import os
import re
import shlex
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dump_to_svg  # noqa: E402


def header(path):
    """The script's "# key: value" lines at its top, as {key: value}."""
    fields = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if not line.startswith("#"):
                break
            key, sep, value = line[1:].partition(":")
            if sep:
                fields[key.strip()] = value.strip()
    return fields


SHOWN_DIRECTORY = "/home/treinador/jogos"

# The yes of each language, where it is not the Portuguese S: the script's "S" is typed as it.
YES_KEYS = {"en": "Y"}


def in_language(script_text, lang):
    """The script's keys typed in the language lang: each "S" or "s" token (a yes) made its yes;
    the comments are left as they are."""
    yes = YES_KEYS.get(lang)
    if yes is None:
        return script_text
    lines = []
    for line in script_text.splitlines(keepends=True):
        code, hash_, comment = line.partition("#")
        code = re.sub(r'(?<!\S)"S"(?!\S)', f'"{yes}"', code)
        code = re.sub(r'(?<!\S)"s"(?!\S)', f'"{yes.lower()}"', code)
        lines.append(code + hash_ + comment)
    return "".join(lines)


def run_game(binary, data_dir, script, fields, scratch, lang):
    """The dumps of one seeded run of the script (its header's fields) in the directory scratch,
    in the language lang."""
    options = shlex.split(fields.get("run", ""))
    if "--trace-waits" in options:
        options.append("--trace-attrs")  # the colours of the screens shown only during pauses
    if lang != "pt":
        options += ["--lang", lang]
    keys = os.path.join(os.path.dirname(script), fields["keys"]) if "keys" in fields else script
    with open(keys, encoding="utf-8") as f:
        typed = in_language(f.read(), lang)
    run = subprocess.run([binary, "--data", data_dir, *options, "--script", "-"], input=typed,
                         cwd=scratch, capture_output=True, text=True, encoding="utf-8")
    if run.returncode not in (0, 1):
        raise RuntimeError(f"the game ended with status {run.returncode}: {run.stderr.strip()}")
    return run.stdout


def shown_as(dumps, scratch):
    """The dumps with the scratch directory shown as SHOWN_DIRECTORY, each row kept 80 wide."""
    shown = SHOWN_DIRECTORY.ljust(len(scratch))
    return "".join(line.replace(scratch, shown)[:len(line.rstrip("\n"))] + "\n" if scratch in line else line
                   for line in dumps.splitlines(keepends=True))


def in_own_language(fields, key, lang):
    """The field key of the header for the language lang ("draw en"), else the plain one."""
    return fields.get(f"{key} {lang}", fields.get(key, ""))


def make_picture(binary, data_dir, script, out_path, lang):
    fields = header(script)
    with tempfile.TemporaryDirectory(prefix="bolaro-pictures-") as scratch:
        scratch = os.path.realpath(scratch)
        if "before" in fields:
            before = os.path.join(os.path.dirname(script), fields["before"])
            run_game(binary, data_dir, before, header(before), scratch, lang)
        dumps = shown_as(run_game(binary, data_dir, script, fields, scratch, lang), scratch)
    draw_options = fields.get("draw", "") if lang == "pt" else in_own_language(fields, "draw", lang)
    title = in_own_language(fields, "title", lang) or "Bolaro"
    draw = dump_to_svg.parse_args(shlex.split(draw_options) + ["--title", title])
    try:
        svg = dump_to_svg.svg_of(dumps.splitlines(keepends=True), draw)
    except dump_to_svg.DumpError as e:
        raise RuntimeError(f"the screen to draw is not in the run's dumps: {e}") from e
    with open(out_path, "w", encoding="utf-8") as out:
        out.write(svg)


def main(argv):
    if len(argv) < 4:
        print(__doc__.strip().splitlines()[1], file=sys.stderr)
        return 2
    binary, data_dir, script_dir, out_dir = (os.path.abspath(a) for a in argv[:4])
    rest = argv[4:]
    lang = "pt"
    if rest[:1] == ["--lang"] and len(rest) >= 2:
        lang, rest = rest[1], rest[2:]
    names = rest or sorted(f[:-len(".script")] for f in os.listdir(script_dir) if f.endswith(".script"))
    os.makedirs(out_dir, exist_ok=True)
    for name in names:
        script = os.path.join(script_dir, name + ".script")
        try:
            make_picture(binary, data_dir, script, os.path.join(out_dir, name + ".svg"), lang)
        except (OSError, RuntimeError) as e:
            print(f"make_pictures: {name}.script: {e}", file=sys.stderr)
            return 1
        print(f"{os.path.relpath(os.path.join(out_dir, name + '.svg'))}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
