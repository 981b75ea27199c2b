# SPDX-License-Identifier: GPL-3.0-or-later
# make run    install what is missing, build, start the program
# make test   install what is missing (test tools too), build, run every test
# make bench  build and run the benchmarks
# make fuzz   build the fuzz targets with clang and run each for FUZZ_SECONDS
# make package  build tovik_<version>_amd64.deb in build/package/
# make fresh-check  on a new minimal Debian 12 root: clone the committed state, make run, make test,
#                   then install the package on another and remove it
BUILD ?= build
# The same sources with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer;
# `make test` runs every test in both trees.
SANITIZE_BUILD ?= build-asan
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
# The fuzz targets' share of `make test`, per target.
FUZZ_TEST_SECONDS ?= 15

.PHONY: run test bench build deps test-deps configure-tests format fuzz fresh-check package

deps:
	@scripts/install-deps

test-deps:
	@scripts/install-deps --test

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja

$(SANITIZE_BUILD)/build.ninja:
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DTOVIK_SANITIZE=ON

# A folder first configured by `make run` may predate the test packages; configuring again
# (a few seconds) takes in the tests and benchmarks once they are installed.
configure-tests: test-deps
	cmake -S . -B $(BUILD) -G Ninja >/dev/null
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DTOVIK_SANITIZE=ON >/dev/null

# Only the program: starting it never waits for the tests to build.
build: deps $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS) --target tovik

run: build
	$(BUILD)/tovik

test: configure-tests
	@cmake --build $(BUILD) -j $(JOBS)
	scripts/test-env ctest --test-dir $(BUILD) --output-on-failure -j 2
	scripts/run-fuzzers $(FUZZ_TEST_SECONDS)
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	scripts/test-env ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j 2

bench: test-deps
	cmake -S . -B $(BUILD) -G Ninja >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)
	scripts/test-env scripts/run-benchmarks $(BUILD)

fuzz: test-deps
	scripts/run-fuzzers $(FUZZ_SECONDS)

# The Debian package, from the install rules (dpkg-shlibdeps works out the library dependencies).
package: deps
	@scripts/install-deps --package
	cmake -S . -B $(BUILD) -G Ninja >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target tovik tovik-reading mandarin-readings package-docs
	cd $(BUILD) && cpack -G DEB

# Minutes long, so not part of `make test`.
fresh-check:
	scripts/fresh-check

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')
