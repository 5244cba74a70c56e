# The two commands of the README: `make run` and `make test`.
JOBS := $(shell nproc 2>/dev/null || echo 2)
ARM_RUNNER := qemu-aarch64 -L /usr/aarch64-linux-gnu

.PHONY: run test build packages test-folders

run: build
	./build/arcsine

build:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
	cmake --build build -j $(JOBS)

packages:
	./tools/install-test-packages.sh

# The whole suite on the normal build, again on a clang build with AddressSanitizer,
# UndefinedBehaviorSanitizer and the library's assertions, the end-to-end runs under valgrind,
# and the suite on a 64-bit ARM build under emulation, whose output must equal this machine's.
test: packages test-folders
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DARCSINE_REQUIRE_TESTS=ON
	cmake --build build -j $(JOBS)
	ctest --test-dir build --output-on-failure -j $(JOBS)
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DARCSINE_REQUIRE_TESTS=ON \
	      -DARCSINE_SANITIZE=ON -DCMAKE_CXX_COMPILER=clang++
	cmake --build build-sanitize -j $(JOBS)
	ctest --test-dir build-sanitize --output-on-failure -j $(JOBS)
	./tools/valgrind-end-to-end.sh build/arcsine
	cmake -S . -B build-aarch64 -DCMAKE_BUILD_TYPE=Release -DARCSINE_REQUIRE_TESTS=ON \
	      -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
	      -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
	cmake --build build-aarch64 -j $(JOBS)
	ctest --test-dir build-aarch64 --output-on-failure -j $(JOBS)
	./tools/compare-builds.sh build/arcsine "$(ARM_RUNNER) build-aarch64/arcsine"

# Each test in the folder of the code it tests.
test-folders:
	./tools/check-test-folders.sh
