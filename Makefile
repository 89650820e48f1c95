# make        builds build/bolaro
# make play   builds only the game (in build-play, no tests) and starts it in this terminal, in
#             play/, its own working directory; ARGS="..." are the game's arguments
# make test   builds and runs every test
# make fuzz   builds the fuzzers with clang in build-fuzz and runs each for FUZZ_SECONDS
# make sanitize  builds in build-asan with AddressSanitizer and UBSan and runs every test there
# make soak   plays SOAK_SEASONS (5000) computer-only seasons twice with the invariant checker
# make bench  builds and measures: seasons a second, instructions a season, terminal bytes, CPU
# make pictures  replays the seeded scripts of docs/pictures/ and draws the guides' pictures, in
#             Portuguese into docs/pictures/pt/ and in English into docs/pictures/en/
# make po     extracts the game's texts into po/bolaro.pot and merges them into each po/LANG.po
# make web    builds the game for a browser page (Emscripten) into build-web/
# make web-test  builds it and plays it in headless Chromium (tests/web/)
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build play-build play test fuzz sanitize soak bench pictures deps clean web web-test po

all: build

deps:
	@sh tools/ensure-deps.sh

$(BUILD)/CMakeCache.txt:
	@sh tools/ensure-deps.sh test
	cmake -S . -B $(BUILD)

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# The game alone, without the tests or GoogleTest, and with warnings that stay warnings, built
# for speed and for this machine (Release, -O3, -march=native, link-time optimisation); make
# bench measures this same binary. It finds the data of this source tree by itself (or
# ARGS="--data DIR"). Ctrl+C (130) and quitting to the system (1) are
# the player's own ends, not build errors for make to report.
PLAY_BUILD ?= build-play
play-build:
	@sh tools/ensure-deps.sh
	@cmake -S . -B $(PLAY_BUILD) -DBOLARO_TESTS=OFF -DCMAKE_BUILD_TYPE=Release -DBOLARO_THIS_MACHINE=ON >/dev/null
	@cmake --build $(PLAY_BUILD) -j $(JOBS) --target bolaro -- --no-print-directory

play: play-build
	@mkdir -p play
	@cd play && $(abspath $(PLAY_BUILD))/bolaro $(ARGS); status=$$?; \
	  [ $$status -eq 0 ] || [ $$status -eq 1 ] || [ $$status -eq 130 ] || exit $$status

test: build
	@sh tools/ensure-deps.sh test
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Every test once more with AddressSanitizer and UndefinedBehaviorSanitizer, the end-to-end ones
# on the instrumented binary too; any report fails its test. g++'s "undefined" leaves out the
# conversions of a real too big for its integer, so they are asked for by name.
SANITIZE_BUILD ?= build-asan
SANITIZE_FLAGS = -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer
sanitize:
	@sh tools/ensure-deps.sh test
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)"
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS)

SOAK_SEASONS ?= 5000
soak: build
	BOLARO_SOAK_SEASONS=$(SOAK_SEASONS) $(BUILD)/bolaro_tests --gtest_filter='SoakTest.*'

# Not part of make test: it takes about a minute and its figures depend on the machine.
# Instructions are counted when valgrind is installed.
bench: play-build
	@command -v python3 >/dev/null 2>&1 || { echo "make bench needs python3"; exit 1; }
	@python3 tools/bench.py $(PLAY_BUILD)/bolaro data

# The guides' pictures: each docs/pictures/NAME.script played with its seed in each language,
# NAME.svg drawn from the screen it asks for into docs/pictures/pt/ (docs/guia.md) and
# docs/pictures/en/ (--lang en, docs/guide.md) (tools/make_pictures.py). The same sources give
# the same files.
pictures: build
	@sh tools/ensure-deps.sh test
	python3 tools/make_pictures.py $(BUILD)/bolaro data docs/pictures docs/pictures/pt --lang pt
	python3 tools/make_pictures.py $(BUILD)/bolaro data docs/pictures docs/pictures/en --lang en

# The catalogues of the translations (po/): every text of the source extracted with xgettext,
# merged into each language of po/LINGUAS with msgmerge, checked with msgfmt (tools/po.sh).
po:
	@sh tools/ensure-deps.sh
	sh tools/po.sh update

# The fuzzers of the outside inputs: the data files, headless scripts, saved-game records,
# whole saved games, whole games, damaged real saves loaded and played on, the league's
# spreadsheet files and history books.
# New inputs they find go to $(FUZZ_BUILD)/corpus, failing ones to $(FUZZ_BUILD)/artifacts.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 30
# An input that runs longer than this (in seconds) is a hang, and fails as a crash does. The
# played saves' inputs are patches of a few bytes each: they are tried at any length at once; the
# game fuzzer is given the words of a script (tests/fuzz/game.dict).
FUZZ_TIMEOUT ?= 60
FUZZERS = data_files script record_codec saved_game game saved_play league_csv history_book

fuzz:
	@sh tools/ensure-deps.sh fuzz
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DBOLARO_FUZZ=ON -DBOLARO_TESTS=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(addsuffix _fuzz,$(FUZZERS))
	@mkdir -p $(FUZZ_BUILD)/artifacts
	@for f in $(FUZZERS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$f; \
	  seeds=tests/fuzz/corpus/$$f; [ $$f = data_files ] && seeds="$$seeds data"; \
	  options=""; [ $$f = saved_play ] && options="-len_control=0 -max_len=400"; \
	  [ $$f = game ] && options="-dict=tests/fuzz/game.dict"; \
	  echo "fuzzing $$f for $(FUZZ_SECONDS) s (log: $(FUZZ_BUILD)/fuzz-$$f.log)"; \
	  if ! $(FUZZ_BUILD)/$${f}_fuzz -max_total_time=$(FUZZ_SECONDS) -timeout=$(FUZZ_TIMEOUT) $$options -artifact_prefix=$(FUZZ_BUILD)/artifacts/$$f- \
	      $(FUZZ_BUILD)/corpus/$$f $$seeds >$(FUZZ_BUILD)/fuzz-$$f.log 2>&1; then \
	    tail -n 40 $(FUZZ_BUILD)/fuzz-$$f.log; echo "$$f: the fuzzer found a failing input"; exit 1; \
	  fi; \
	  tail -n 1 $(FUZZ_BUILD)/fuzz-$$f.log; \
	done

# The web page in $(WEB_BUILD), which any static file server can serve: index.html and its
# scripts and style (web/: the page, the reader mode, the league editor, the history panel),
# game_keys.js and bolaro_keys.js (the game's keys and page options, which the game itself
# writes with --web-page-data), bolaro.js and bolaro.wasm (the data files inside), fflate.js (the
# zip of "Download all saves", from npm by web/package-lock.json), the app manifest and icons
# drawn from the game's title (tools/make_icons.py, the title played by the web build itself
# in Node.js), the guide as HTML with its pictures (tools/make_guide.py, Debian's
# python3-markdown), and the service worker, named after a digest of the files it keeps so that
# a new build replaces them. Emscripten compiles in $(WEB_CMAKE_BUILD); Debian's emcc finds its
# Node.js modules (acorn) only through NODE_PATH.
WEB_BUILD ?= build-web
WEB_CMAKE_BUILD ?= build-wasm
WEB_PAGE_FILES = index.html style.css texts.js saves.js app.js manifest.webmanifest game_keys.js \
  reader.js league_editor.js league_editor.css history.js history.css
MARKDOWN_PYTHON = $(shell python3 -c 'import markdown' 2>/dev/null && echo python3 || echo /usr/bin/python3)
web:
	@sh tools/ensure-deps.sh web
	@export NODE_PATH=/usr/share/nodejs; \
	  emcmake cmake -S . -B $(WEB_CMAKE_BUILD) -DBOLARO_TESTS=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null && \
	  cmake --build $(WEB_CMAKE_BUILD) -j $(JOBS) --target bolaro -- --no-print-directory
	@cd web && npm ci --no-audit --no-fund --loglevel=error >/dev/null
	@mkdir -p $(WEB_BUILD)
	@cp $(WEB_CMAKE_BUILD)/bolaro.js $(WEB_CMAKE_BUILD)/bolaro.wasm $(addprefix web/,$(WEB_PAGE_FILES)) $(WEB_BUILD)/
	@cp web/node_modules/fflate/umd/index.js $(WEB_BUILD)/fflate.js
	@NODE_PATH=/usr/share/nodejs node --no-experimental-fetch $(WEB_CMAKE_BUILD)/bolaro.js --web-page-data \
	  > $(WEB_BUILD)/bolaro_keys.js.new && mv $(WEB_BUILD)/bolaro_keys.js.new $(WEB_BUILD)/bolaro_keys.js
	@echo '@screen @attrs' | node --no-experimental-fetch $(WEB_CMAKE_BUILD)/bolaro.js --seed 1 --script - | \
	  python3 tools/make_icons.py $(WEB_BUILD)
	@$(MARKDOWN_PYTHON) tools/make_guide.py docs $(WEB_BUILD)/guide
	@build=$$(cd $(WEB_BUILD) && cat $(WEB_PAGE_FILES) bolaro_keys.js fflate.js bolaro.js bolaro.wasm icon.svg | sha256sum | cut -c1-16); \
	  sed "s/@BUILD@/$$build/" web/sw.js > $(WEB_BUILD)/sw.js
	@echo "built $(WEB_BUILD)/index.html"

# The page in headless Chromium (Debian's, or CHROMIUM=path), driven by puppeteer-core from
# tests/web/package-lock.json; the terminal game of make build gives the screens and saves the
# page must match.
web-test: web build
	@sh tools/ensure-deps.sh web-test
	@cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
	@node tests/web/web_test.mjs $(WEB_BUILD) $(BUILD)/bolaro data
	@node tests/web/history_test.mjs $(WEB_BUILD) $(BUILD)/bolaro data

clean:
	rm -rf $(BUILD) $(PLAY_BUILD) $(WEB_BUILD) $(WEB_CMAKE_BUILD)
