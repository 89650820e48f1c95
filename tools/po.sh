#!/bin/sh
# The catalogues of the game's texts (po/), with GNU gettext's tools.
#   sh tools/po.sh update  extracts every text of src/ into po/bolaro.pot and merges it into each
#                          po/LANG.po of po/LINGUAS (make po); a new language starts untranslated
#   sh tools/po.sh check   fails when a catalogue is malformed or lacks a translation of a text
#                          the source shows (a test of make test)
# A text is a "..."_cp literal (or "..."_pt, in a constant table); xgettext does not know that form, so the sources are copied with
# each such literal written _cp("...") (on the same line) and read with --keyword=_cp. Texts
# without a letter (frames, digits, blanks, the empty text) are the same in every language and
# left out; a text a source no longer shows leaves the catalogues.
set -e
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

extract() {
  find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort >"$work/files"
  while read -r f; do
    mkdir -p "$work/tree/$(dirname "$f")"
    sed 's/\("\([^"\\]\|\\.\)\+"\)_\(cp\|pt\)\b/_cp(\1)/g' "$f" >"$work/tree/$f"
  done <"$work/files"
  (cd "$work/tree" && xgettext --language=C++ --from-code=UTF-8 --keyword=_cp --add-comments=TRANSLATORS \
     --sort-by-file --no-wrap --package-name=bolaro --msgid-bugs-address=- \
     --files-from="$work/files" -o "$work/all.pot" 2>"$work/warnings") || { cat "$work/warnings" >&2; exit 1; }
  msggrep --msgid -E -e "[[:alpha:]]" --no-wrap -o "$1" "$work/all.pot" 2>"$work/warnings" || { cat "$work/warnings" >&2; exit 1; }
}

case "$1" in
update)
  extract po/bolaro.pot
  sed -i 's/charset=CHARSET/charset=UTF-8/' po/bolaro.pot
  for lang in $(grep -v '^#' po/LINGUAS); do
    if [ -f "po/$lang.po" ]; then
      msgmerge --quiet --update --backup=none --no-wrap --no-fuzzy-matching "po/$lang.po" po/bolaro.pot
      msgattrib --no-obsolete --no-wrap -o "po/$lang.po" "po/$lang.po"
    else
      msginit --no-translator --no-wrap --locale="$lang" -i po/bolaro.pot -o "po/$lang.po"
    fi
    msgfmt --check --statistics -o /dev/null "po/$lang.po"
  done
  ;;
check)
  extract "$work/now.pot"
  status=0
  for lang in $(grep -v '^#' po/LINGUAS); do
    msgfmt --check -o /dev/null "po/$lang.po" || status=1
    # Every text of the source translated (msgcmp names each one missing, with its place).
    msgcmp "po/$lang.po" "$work/now.pot" || status=1
  done
  exit $status
  ;;
*)
  echo "usage: sh tools/po.sh update|check" >&2
  exit 2
  ;;
esac
