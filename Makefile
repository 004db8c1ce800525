SOURCES = $(shell find src tests tools -name '*.cpp' -o -name '*.hpp')
JOBS ?= $(shell nproc)

.PHONY: run build test soak bench tidy format check-format packages

run: build
	build/release/kavozel

build: build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target kavozel drive

# Under the sanitizers, and then as built for use, where freed memory is soon used again.
test: build/sanitized/build.ninja build/release/build.ninja
	cmake --build build/sanitized -j $(JOBS) --target kavozel drive all_tests
	ctest --test-dir build/sanitized -j $(JOBS) --output-on-failure --no-tests=error
	cmake --build build/release -j $(JOBS) --target kavozel drive all_tests
	ctest --test-dir build/release -j $(JOBS) --output-on-failure --no-tests=error

soak: build/sanitized/build.ninja
	cmake --build build/sanitized -j $(JOBS) --target all_tests
	WALK_STEPS=4000 ctest --test-dir build/sanitized -j $(JOBS) --output-on-failure -R "RandomWalk|FaultNet.PutsBackEveryPageExactly"

bench: build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target kavozel bench
	xvfb-run -a -s "-screen 0 1280x800x24" build/release/bench \
		--benchmark_repetitions=7 --benchmark_enable_random_interleaving --benchmark_min_time=0.1

# Debian 12's default clang-tidy, 14, cannot read the standard library's ranges. The count of the compiler's
# warnings that it keeps to itself would bury its findings, so it is left out.
tidy: packages build/release/build.ninja
	@bash -o pipefail -c "find src -name '*.cpp' | xargs -P $(JOBS) -n 4 clang-tidy-16 --quiet -p build/release 2>&1 \
		| { grep -v ' warnings generated\.$$' || true; }"

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

packages:
	@scripts/install-packages

build/%/build.ninja: CMakePresets.json | packages
	cmake --preset $*
