#!/usr/bin/env python3
"""The coach's guide as web pages: python3 tools/make_guide.py DOCS_DIR OUT_DIR

Converts each guide of DOCS_DIR that is there (guide.md in English, guia.md in Portuguese) into
OUT_DIR/NAME.html with Python-Markdown (Debian's python3-markdown: tables, and the headings' ids
that the guide's own links name), and copies the pictures they show (DOCS_DIR/pictures/**/*.svg)
into OUT_DIR/pictures, so the page's link to the guide works offline and on any static host.
A link to a file of the source tree outside the guide (the README) goes to the project's text
instead of a page that is not served. Called by make web. Exit status 0, or 2 with a message.
"""
import html
import os
import re
import shutil
import sys

try:
    import markdown
except ImportError:
    print("make_guide.py needs Python-Markdown: apt-get install python3-markdown", file=sys.stderr)
    sys.exit(2)

GUIDES = {"guide.md": ("en", "Bolaro: the coach's guide"), "guia.md": ("pt", "Bolaro: o guia do treinador")}

PAGE = """<!DOCTYPE html>
<html lang="{lang}">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{title}</title>
<style>
  body {{ margin: 0 auto; max-width: 50em; padding: 0.5em 1em 2em; font-family: sans-serif; line-height: 1.45;
         background: #111; color: #ddd; }}
  a {{ color: #5ff; }} h1, h2, h3 {{ color: #ff5; }}
  img {{ max-width: 100%; height: auto; display: block; margin: 0.5em 0; }}
  table {{ border-collapse: collapse; }} td, th {{ border: 1px solid #555; padding: 0.2em 0.5em; }}
  code {{ color: #fff; }}
</style>
</head>
<body>
<p><a href="../index.html">&larr; Bolaro</a></p>
{body}
</body>
</html>
"""


def convert(text):
    body = markdown.markdown(text, extensions=["tables", "toc", "fenced_code"], output_format="html")
    # Links into the source tree (../README.md#keys) name files the page does not serve.
    return re.sub(r'<a href="\.\./[^"]*">(.*?)</a>', r"\1", body)


def main(argv):
    if len(argv) != 3:
        print("usage: make_guide.py DOCS_DIR OUT_DIR", file=sys.stderr)
        return 2
    docs, out = argv[1], argv[2]
    os.makedirs(os.path.join(out, "pictures"), exist_ok=True)
    made = 0
    for name, (lang, title) in GUIDES.items():
        source = os.path.join(docs, name)
        if not os.path.isfile(source):
            continue
        with open(source, encoding="utf-8") as f:
            body = convert(f.read())
        with open(os.path.join(out, name[:-3] + ".html"), "w", encoding="utf-8") as f:
            f.write(PAGE.format(lang=lang, title=html.escape(title), body=body))
        made += 1
    if made == 0:
        print(f"make_guide.py: no guide.md or guia.md in {docs}", file=sys.stderr)
        return 2
    # The pictures of each language's guide are in a folder of their own (pictures/en, pictures/pt).
    pictures = os.path.join(docs, "pictures")
    for folder, _, names in sorted(os.walk(pictures)):
        kept = os.path.join(out, "pictures", os.path.relpath(folder, pictures))
        for name in sorted(names):
            if name.endswith(".svg"):
                os.makedirs(kept, exist_ok=True)
                shutil.copyfile(os.path.join(folder, name), os.path.join(kept, name))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
