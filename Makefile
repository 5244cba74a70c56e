# make          build the program (build/arcsine) and nothing else
# make run      build the program and start it
# make check    the normal build and its suite: the quick loop while editing
# make test     install the packages the tests need, then every leg below
# make install  install the program, its manual page and documents (PREFIX, DESTDIR)
JOBS := $(shell nproc 2>/dev/null || echo 2)
PREFIX := /usr/local
DESTDIR :=
ARM_RUNNER := qemu-aarch64 -L /usr/aarch64-linux-gnu

# The legs of `make test`, each a target test-<leg> below. The cross legs build for another
# machine and run there under emulation; `make test SKIP_CROSS=1` leaves them out.
NATIVE_LEGS := folders native sanitize valgrind
CROSS_LEGS := aarch64

SKIPPING_CROSS := $(filter-out 0,$(SKIP_CROSS))
TEST_LEGS := $(NATIVE_LEGS) $(if $(SKIPPING_CROSS),,$(CROSS_LEGS))

# The legs share build folders and build with $(JOBS) jobs each: one at a time.
.NOTPARALLEL:

.PHONY: all program run check test packages skip-cross $(addprefix test-,$(NATIVE_LEGS) $(CROSS_LEGS))

all: program

program:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
	cmake --build build -j $(JOBS) --target arcsine

run: program
	./build/arcsine

check:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DARCSINE_REQUIRE_TESTS=ON
	cmake --build build -j $(JOBS)
	ctest --test-dir build --output-on-failure -j $(JOBS)

test: $(addprefix test-,$(TEST_LEGS)) $(if $(SKIPPING_CROSS),skip-cross)

packages:
	SKIP_CROSS=$(SKIPPING_CROSS) ./tools/install-test-packages.sh

skip-cross:
	@echo "SKIP_CROSS is set: the cross legs ($(CROSS_LEGS)) were not run"

# Each test sits in the folder of the code it tests.
test-folders:
	./tools/check-test-folders.sh

# The whole suite on the normal build.
test-native: packages
	$(MAKE) check

# The suite again on a clang build with AddressSanitizer, UndefinedBehaviorSanitizer and the
# C++ library's assertions.
test-sanitize: packages
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DARCSINE_REQUIRE_TESTS=ON \
	      -DARCSINE_SANITIZE=ON -DCMAKE_CXX_COMPILER=clang++
	cmake --build build-sanitize -j $(JOBS)
	ctest --test-dir build-sanitize --output-on-failure -j $(JOBS)

# The end-to-end inputs under valgrind.
test-valgrind: packages program
	./tools/valgrind-end-to-end.sh build/arcsine

# The suite on a 64-bit ARM build under emulation, whose program must write what this
# machine's writes.
test-aarch64: packages program
	cmake -S . -B build-aarch64 -DCMAKE_BUILD_TYPE=Release -DARCSINE_REQUIRE_TESTS=ON \
	      -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
	      -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
	cmake --build build-aarch64 -j $(JOBS)
	ctest --test-dir build-aarch64 --output-on-failure -j $(JOBS)
	./tools/compare-builds.sh build/arcsine "$(ARM_RUNNER) build-aarch64/arcsine"
