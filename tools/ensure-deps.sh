#!/bin/sh
# Installs what the build and make po need (and, with "test", what the tests need; with "fuzz", clang for
# the fuzzers; with "web", Emscripten, npm and python3-markdown for the web page; with "web-test", Chromium, Node.js and
# npm for its tests) when it is missing.
# As root it uses apt-get; otherwise it says exactly what to install.
set -e
need=""
command -v cmake >/dev/null 2>&1 || need="$need cmake"
command -v g++ >/dev/null 2>&1 || need="$need g++"
command -v make >/dev/null 2>&1 || need="$need make"
[ -f /usr/include/ncursesw/curses.h ] || [ -f /usr/include/ncurses.h ] || need="$need libncurses-dev"
# The league's spreadsheet files are read with the header-only fast-cpp-csv-parser.
[ -f /usr/include/libfccp/csv.h ] || need="$need libfccp-dev"
# The catalogues of po/ become a table of the build (msgfmt checks them, polib reads them);
# make po extracts the texts with xgettext and merges them with msgmerge.
command -v msgfmt >/dev/null 2>&1 || need="$need gettext"
python3 -c 'import polib' >/dev/null 2>&1 || /usr/bin/python3 -c 'import polib' >/dev/null 2>&1 ||
  need="$need python3-polib"
# The history book beside a save is JSON Lines, read and written by nlohmann's header-only library
# (the web build includes the same header).
[ -f /usr/include/nlohmann/json.hpp ] || need="$need nlohmann-json3-dev"
if [ "$1" = "test" ]; then
  [ -f /usr/include/gtest/gtest.h ] || need="$need libgtest-dev"
  command -v tmux >/dev/null 2>&1 || need="$need tmux"
  command -v python3 >/dev/null 2>&1 || need="$need python3"
fi
if [ "$1" = "fuzz" ]; then
  command -v clang++ >/dev/null 2>&1 || need="$need clang"
fi
if [ "$1" = "web" ]; then
  command -v emcc >/dev/null 2>&1 || need="$need emscripten"
  command -v node >/dev/null 2>&1 || need="$need nodejs"
  command -v npm >/dev/null 2>&1 || need="$need npm"  # the page's fflate
  # the guide's pages
  python3 -c 'import markdown' >/dev/null 2>&1 || /usr/bin/python3 -c 'import markdown' >/dev/null 2>&1 ||
    need="$need python3-markdown"
fi
if [ "$1" = "web-test" ]; then
  command -v node >/dev/null 2>&1 || need="$need nodejs"
  command -v npm >/dev/null 2>&1 || need="$need npm"
  [ -n "$CHROMIUM" ] || command -v chromium >/dev/null 2>&1 || need="$need chromium"
fi
[ -z "$need" ] && exit 0
if [ "$(id -u)" = "0" ] && command -v apt-get >/dev/null 2>&1; then
  echo "Installing:$need"
  apt-get update -q
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q $need
else
  echo "Missing:$need"
  echo "Install them with: sudo apt-get install$need"
  exit 1
fi
