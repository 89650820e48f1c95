# make        builds build/bolaro
# make play   builds and starts the game in this terminal (in play/, its own working directory)
# make test   builds and runs every test
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build play test deps clean

all: build

deps:
	@sh tools/ensure-deps.sh

$(BUILD)/CMakeCache.txt:
	@sh tools/ensure-deps.sh
	cmake -S . -B $(BUILD)

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

play: build
	@mkdir -p play
	cd play && $(abspath $(BUILD))/bolaro $(ARGS) --data ../data

test: build
	@sh tools/ensure-deps.sh test
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
