# Meridex: thin wrapper around CMake. `make run` builds and starts the clock, `make test` builds and runs every test.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all setup configure build run test texts install uninstall package clean

all: build

setup:
	@bash scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@bash scripts/run.sh $(BUILD_DIR)

texts: build
	@$(BUILD_DIR)/meridex-texts

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

PREFIX ?= /usr/local

# DESTDIR is honoured for staged installs: make install DESTDIR=/tmp/stage PREFIX=/usr
install: build
	@cmake --install $(BUILD_DIR) --prefix $(PREFIX)

uninstall:
	@cmake --build $(BUILD_DIR) --target uninstall

package: build
	@cd $(BUILD_DIR) && cpack -G DEB

# Benchmarks, not part of test: prints one table of medians and ratios (see bench/run_bench.sh).
.PHONY: bench
bench: setup
	@bash bench/run_bench.sh $(BUILD_DIR) $(CMAKE_FLAGS)

clean:
	@rm -rf $(BUILD_DIR)
