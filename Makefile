# Set-up, build and tests in two commands: `make run` and `make test`.
SAN ?= 0
JOBS ?= $(shell nproc)
ARGS ?=

ifeq ($(SAN),1)
BUILD := build-san
CMAKE_FLAGS := -DCMAKE_BUILD_TYPE=Debug -DZD_SANITIZE=ON
else
BUILD := build
CMAKE_FLAGS := -DCMAKE_BUILD_TYPE=RelWithDebInfo
endif

# Paths relative to the checkout, so clones and worktrees share the compiler cache.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime
export ASAN_OPTIONS := detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS := print_stacktrace=1:halt_on_error=1

.PHONY: deps configure build test run bench fuzz clean

deps:
	@bash scripts/install-deps.sh

$(BUILD)/build.ninja: CMakeLists.txt
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest -L base -j $(JOBS) --output-on-failure
	# One window at a time: keyboard focus is shared by every client of the display.
	cd $(BUILD) && LSAN_OPTIONS=suppressions=$(CURDIR)/tests/support/lsan-gui.supp \
	  xvfb-run -a ctest -L gui -j 1 --output-on-failure --no-tests=ignore

# ARGS="a.txt b.txt" passes the program's command line; without a display it runs on a
# virtual one.
run: build
	@if [ -n "$$DISPLAY" ] || [ -n "$$WAYLAND_DISPLAY" ]; then $(BUILD)/zandolin $(ARGS); \
	else xvfb-run -a $(BUILD)/zandolin $(ARGS); fi

bench: build
	for b in $(BUILD)/bench/zd_bench_*; do $$b || exit 1; done

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZD_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS)
	for t in build-fuzz/fuzz/fuzz_*; do $$t -runs=200000 $$(mktemp -d) fuzz/corpus/$$(basename $$t) || exit 1; done

clean:
	rm -rf build build-san build-fuzz
