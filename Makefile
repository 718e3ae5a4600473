# Meridex: thin wrapper around CMake. `make run` builds and starts the clock, `make test` builds and runs every test.
# With CI=true, `make test` also runs the sanitizer build's tests and a short run of each fuzz target.
BUILD_DIR ?= build
ASAN_BUILD_DIR ?= build-asan
FUZZ_BUILD_DIR ?= build-fuzz
BENCH_BUILD_DIR ?= build-bench
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
# A warning fails every build made through this Makefile (and so in CI); `make WERROR=OFF` lets
# warnings through, as a plain `cmake` build does.
WERROR ?= ON
WERROR_FLAG = -DMERIDEX_WERROR=$(WERROR)
FUZZ_SECONDS ?= 60
CI_FUZZ_SECONDS ?= 60
# The build's own make runs print no "Entering directory" lines.
MAKEFLAGS += --no-print-directory

# Which packages scripts/setup.sh makes sure of: "run" (building and running) for run, build and
# install; "package" (also dpkg-dev and lintian) for package; "test" (also the tests' tools) and
# "fuzz" (clang) for the targets below. The tests are built when GoogleTest is there (AUTO),
# make test requires them (ON), and the package is built without them (OFF).
SETUP_SET = run
MERIDEX_TESTS = AUTO
package: SETUP_SET = package
test e2e asan asan-build bench: SETUP_SET = test
fuzz fuzz-build: SETUP_SET = fuzz
test e2e asan asan-build: MERIDEX_TESTS = ON
package: MERIDEX_TESTS = OFF

# Leak checking is on: Qt's own allocations that outlive the program are listed in the suppressions file.
ASAN_ENV = ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/reliability/leak_suppressions.txt:print_suppressions=0

.PHONY: all setup configure build run test e2e asan asan-build fuzz fuzz-build texts pot check-po install uninstall package clean

all: build

setup:
	@bash scripts/setup.sh $(SETUP_SET)

configure: setup
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) $(WERROR_FLAG) -DMERIDEX_TESTS=$(MERIDEX_TESTS) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# Only what running needs: the program, its help file and meridex-texts. The build's own lines
# go to a log, shown when the build fails. A first build compiles about 130 files: 35 s with 5
# jobs on a 15-core machine, a minute or two on a laptop; a build after a change, seconds.
RUN_TARGETS = meridex meridex_help_file meridex-texts
run: configure
	@echo "make run: building $(RUN_TARGETS) (log: $(BUILD_DIR)/run-build.log; a first build takes a minute or two, later ones seconds)"
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target $(RUN_TARGETS) \
		> $(BUILD_DIR)/run-build.log 2>&1 || { tail -n 40 $(BUILD_DIR)/run-build.log; exit 1; }
	@bash scripts/run.sh $(BUILD_DIR)

texts: build
	@$(BUILD_DIR)/meridex-texts

# po/meridex.pot, the template of the message catalogues, from the texts the sources mark.
pot:
	@bash scripts/update_pot.sh

# Every catalogue compiled and counted against the template, and its placeholders, mnemonics
# and text widths checked by the tests.
check-po: build
	@bash scripts/check_catalogues.sh $(BUILD_DIR)

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
ifeq ($(CI),true)
	@$(MAKE) --no-print-directory asan
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=$(CI_FUZZ_SECONDS)
endif

# The end-to-end scenarios alone: the program in its own X server, driven by real input.
# A failed scenario leaves its screenshots under $(BUILD_DIR)/e2e-artifacts/<scenario>/.
e2e: build
	@cd $(BUILD_DIR) && ctest -L e2e --output-on-failure -j $(JOBS)

# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
asan-build: setup
	@cmake -S . -B $(ASAN_BUILD_DIR) -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g1 -O1" -DMERIDEX_SANITIZE=ON $(WERROR_FLAG) -DMERIDEX_TESTS=ON > /dev/null
	@cmake --build $(ASAN_BUILD_DIR) -j $(JOBS)

asan: asan-build
	@cd $(ASAN_BUILD_DIR) && $(ASAN_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Fuzz targets need clang; only they and the libraries under them are built.
fuzz-build: setup
	@cmake -S . -B $(FUZZ_BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DMERIDEX_FUZZ=ON $(WERROR_FLAG) > /dev/null
	@cmake --build $(FUZZ_BUILD_DIR) -j $(JOBS) --target meridex_fuzz_targets

fuzz: fuzz-build
	@bash scripts/run_fuzzers.sh $(FUZZ_BUILD_DIR)/fuzz $(FUZZ_SECONDS)

PREFIX ?= /usr/local

# DESTDIR is honoured for staged installs: make install DESTDIR=/tmp/stage PREFIX=/usr
# The install brings the build up to date (as the build folder's owner, also under sudo) and
# then only reads it; its record goes into the installed tree, PREFIX/lib/meridex.
install:
	@bash scripts/install.sh "$(BUILD_DIR)" "$(PREFIX)"

# Undoes the `make install` of the same DESTDIR and PREFIX, by its record; refuses when there
# is none there. Needs no build folder.
uninstall:
	@bash scripts/uninstall.sh "$(PREFIX)"

# The package and its debug package, then lintian: an error or a warning fails the target.
package: build
	@cd $(BUILD_DIR) && cpack -G DEB
	@lintian --fail-on error,warning $(BUILD_DIR)/meridex_*.deb $(BUILD_DIR)/meridex-dbgsym_*.ddeb

# Benchmarks, not part of test: prints one table of medians and ratios (see bench/run_bench.sh).
# They build in a folder of their own, so build/ keeps its settings (benchmarks off).
.PHONY: bench
bench: setup
	@bash bench/run_bench.sh $(BENCH_BUILD_DIR) $(CMAKE_FLAGS) $(WERROR_FLAG)

clean:
	@rm -rf $(BUILD_DIR) $(ASAN_BUILD_DIR) $(FUZZ_BUILD_DIR) $(BENCH_BUILD_DIR)
