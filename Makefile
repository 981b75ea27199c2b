# make run    install what is missing, build, start the program
# make test   install what is missing (test tools too), build, run every test
# make bench  build and run the benchmarks
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test bench build deps test-deps format

deps:
	@scripts/install-deps

test-deps:
	@scripts/install-deps --test

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja

# Only the program: starting it never waits for the tests to build.
build: deps $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS) --target tovik

run: build
	$(BUILD)/tovik

test: test-deps $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS)
	scripts/test-env ctest --test-dir $(BUILD) --output-on-failure -j 2

bench: test-deps $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS)
	scripts/test-env scripts/run-benchmarks $(BUILD)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')
