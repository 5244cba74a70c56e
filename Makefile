# The two commands of the README: `make run` and `make test`.
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test build packages

run: build
	./build/arcsine

build:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
	cmake --build build -j $(JOBS)

packages:
	./tools/install-test-packages.sh

# The normal build, then the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer with clang.
test: packages
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DARCSINE_REQUIRE_TESTS=ON
	cmake --build build -j $(JOBS)
	ctest --test-dir build --output-on-failure -j $(JOBS)
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DARCSINE_REQUIRE_TESTS=ON \
	      -DARCSINE_SANITIZE=ON -DCMAKE_CXX_COMPILER=clang++
	cmake --build build-sanitize -j $(JOBS)
	ctest --test-dir build-sanitize --output-on-failure -j $(JOBS)
