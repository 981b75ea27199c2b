# make run    install what is missing, build, start the program
# make test   install what is missing (test tools too), build, run every test
# make bench  build and run the benchmarks
# make fuzz   build the fuzz targets with clang and run each for FUZZ_SECONDS
BUILD ?= build
# The same sources with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer;
# `make test` runs every test in both trees.
SANITIZE_BUILD ?= build-asan
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
# The fuzz targets' share of `make test`, per target.
FUZZ_TEST_SECONDS ?= 15

.PHONY: run test bench build deps test-deps format fuzz

deps:
	@scripts/install-deps

test-deps:
	@scripts/install-deps --test

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja

$(SANITIZE_BUILD)/build.ninja:
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DTOVIK_SANITIZE=ON

# Only the program: starting it never waits for the tests to build.
build: deps $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS) --target tovik

run: build
	$(BUILD)/tovik

test: test-deps $(BUILD)/build.ninja $(SANITIZE_BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS)
	scripts/test-env ctest --test-dir $(BUILD) --output-on-failure -j 2
	scripts/run-fuzzers $(FUZZ_TEST_SECONDS)
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	scripts/test-env ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j 2

bench: test-deps $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS)
	scripts/test-env scripts/run-benchmarks $(BUILD)

fuzz: test-deps
	scripts/run-fuzzers $(FUZZ_SECONDS)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')
