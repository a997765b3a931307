# Set-up, build and tests in two commands: `make run` and `make test`.
SAN ?= 0
TSAN ?= 0
JOBS ?= $(shell nproc)
ARGS ?=

ifeq ($(SAN),1)
BUILD := build-san
CMAKE_FLAGS := -DCMAKE_BUILD_TYPE=Debug -DZD_SANITIZE=ON
# The virtual display has no GPU: the web engine's software GL leaks at exit in Mesa and
# its threads crash the leak checker's tracer, so the window tests keep GL out of it.
export GDK_GL := disable
export WEBKIT_DISABLE_COMPOSITING_MODE := 1
else ifeq ($(TSAN),1)
BUILD := build-tsan
CMAKE_FLAGS := -DCMAKE_BUILD_TYPE=Debug -DZD_TSAN=ON
export GDK_GL := disable
export WEBKIT_DISABLE_COMPOSITING_MODE := 1
# Every report goes to a file and none fails a test by itself: the toolkit and its
# libraries race among themselves, and only reports through our own code count
# (scripts/tsan_reports.py, run after the tests).
TSAN_REPORTS := $(CURDIR)/$(BUILD)/tsan-reports
export TSAN_OPTIONS := exitcode=0 log_path=$(TSAN_REPORTS)/report second_deadlock_stack=1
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

# Failing tests do not stop the race reports' check: a checker's run takes long, and its
# reports are worth seeing whatever the tests gave.
TESTS_FAILED := $(CURDIR)/$(BUILD)/tests-failed

test: build
	rm -f $(TESTS_FAILED)
ifeq ($(TSAN),1)
	# Tests run some programs as an unprivileged user: their reports land here too.
	rm -rf $(TSAN_REPORTS) && mkdir -p $(TSAN_REPORTS) && chmod 1777 $(TSAN_REPORTS)
endif
	# GLib keeps the caches of its file calls (the trash) alive to the end, as the toolkit does.
	# The tests wait on their servers, child programs and displays (each shard of window
	# tests starts one of its own) much of their time, so three times as many as cores, in
	# one run: the window tests fill the processors while the others wait.
	cd $(BUILD) && LSAN_OPTIONS=suppressions=$(CURDIR)/tests/support/lsan-gui.supp \
	  ctest -j $$(( $(JOBS) * 3 )) --output-on-failure || touch $(TESTS_FAILED)
ifeq ($(TSAN),1)
	python3 scripts/tsan_reports.py --root $(CURDIR) $(TSAN_REPORTS) || touch $(TESTS_FAILED)
endif
	@if [ -e $(TESTS_FAILED) ]; then echo "make test: some tests failed (listed above)"; exit 1; fi

# ARGS="a.txt b.txt" passes the program's command line; without a display it runs on a
# virtual one.
run: build
	@if [ -n "$$DISPLAY" ] || [ -n "$$WAYLAND_DISPLAY" ]; then $(BUILD)/zandolin $(ARGS); \
	else xvfb-run -a $(BUILD)/zandolin $(ARGS); fi

bench: build
	cmake --build $(BUILD) -j $(JOBS) --target zd_benches
	for b in $(BUILD)/bench/zd_bench_*; do $$b || exit 1; done

# Each target runs FUZZ_RUNS inputs (at most FUZZ_SECONDS) on the instrumented build;
# what it finds lands in build-fuzz/findings/<target>/.
FUZZ_RUNS ?= 1000000
FUZZ_SECONDS ?= 900

fuzz: deps
	@bash scripts/install-deps.sh fuzz
	CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZD_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS) --target zd_fuzz_targets
	for t in build-fuzz/fuzz/fuzz_*; do n=$$(basename $$t); mkdir -p build-fuzz/findings/$$n && \
	  $$t -runs=$(FUZZ_RUNS) -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=build-fuzz/findings/$$n/ $$(mktemp -d) fuzz/corpus/$$n || exit 1; done

clean:
	rm -rf build build-san build-tsan build-fuzz
