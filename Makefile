# make          build the program (build/arcsine) and nothing else
# make run      build the program and start it
# make check    the normal build and its suite: the quick loop while editing
# make test     install the packages the tests need, then every leg below
# make install  install the program, its manual page and documents (PREFIX, DESTDIR)
# make uninstall  remove what the last make install put in place
# make deb      the program and its Debian package, build/arcsine_<version>_<arch>.deb
# make dist-windows  the Windows zip, build-windows/arcsine-<version>-win64.zip (mingw-w64)
# make web      the program in a web page, build-web/index.html (emscripten, npm)
# make serve-web  serve build-web/ on localhost, port PORT (8026), and print the address
# make dist-web   the page for any static host, build-web/arcsine-<version>-web.zip
# make bench-web  the page's start, echo, idle and size figures in headless Chromium
JOBS := $(shell nproc 2>/dev/null || echo 2)
PREFIX := /usr/local
DESTDIR :=
PORT ?= 8026

# The legs of `make test`, each a target test-<leg> below. The cross legs build for another
# machine and run there under emulation; `make test SKIP_CROSS=1` leaves them out.
NATIVE_LEGS := folders format tables native sanitize libcxx valgrind debian emulators web
CROSS_LEGS := aarch64 s390x riscv64 windows windows-console

SKIPPING_CROSS := $(filter-out 0,$(SKIP_CROSS))
TEST_LEGS := $(NATIVE_LEGS) $(if $(SKIPPING_CROSS),,$(CROSS_LEGS))

# The legs share build folders and build with $(JOBS) jobs each: one at a time.
.NOTPARALLEL:

.PHONY: all program run check install uninstall deb dist-windows web serve-web dist-web bench-web test packages skip-cross $(addprefix test-,$(NATIVE_LEGS) $(CROSS_LEGS))

all: program

program:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
	cmake --build build -j $(JOBS) --target arcsine

run: program
	./build/arcsine

# DESTDIR stages the installation under another root, as packagers do. Its manifest is kept
# apart from cmake's own, which the tests' installations from build/ overwrite.
install: program
	DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)"
	cp build/install_manifest.txt build/installed_files.txt

# Removes what the last `make install` put in place (cmake/uninstall.cmake), under the same
# DESTDIR.
uninstall:
	DESTDIR="$(DESTDIR)" cmake -DMANIFEST=build/installed_files.txt -P cmake/uninstall.cmake

# Packaging needs the program alone: installing builds nothing (cmake/package.cmake).
deb: program
	cd build && cpack -G DEB

# The normal build with its tests, for the quick loop and the Windows console's leg.
configure_native = cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DARCSINE_REQUIRE_TESTS=ON

check:
	$(configure_native)
	cmake --build build -j $(JOBS)
	ctest --test-dir build --output-on-failure -j $(JOBS)

# The page's terminal comes from the npm project in web/, installed as its lock pins it. Debian's
# emscripten runs its JavaScript optimizer with Node, which finds Debian's acorn only there.
web/node_modules/.package-lock.json: web/package.json web/package-lock.json
	cd web && npm ci --no-audit --no-fund

web_build = cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_TOOLCHAIN_FILE=cmake/wasm32-emscripten.cmake && \
            NODE_PATH=/usr/share/nodejs$${NODE_PATH:+:$$NODE_PATH} cmake --build build-web -j $(JOBS)

web: web/node_modules/.package-lock.json
	$(web_build)

serve-web: web
	@echo "The page: http://localhost:$(PORT)/"
	cd build-web && python3 -m http.server $(PORT) --bind 127.0.0.1

dist-web: web/node_modules/.package-lock.json
	$(web_build) --target dist-web

test: $(addprefix test-,$(TEST_LEGS)) $(if $(SKIPPING_CROSS),skip-cross)

packages:
	SKIP_CROSS=$(SKIPPING_CROSS) ./tools/install-test-packages.sh

skip-cross:
	@echo "SKIP_CROSS is set: the cross legs ($(CROSS_LEGS)) were not run"

# Each test sits in the folder of the code it tests.
test-folders:
	./tools/check-test-folders.sh

# The sources as clang-format writes them with the tree's .clang-format.
test-format: packages
	find src tests fuzz bench tools \( -name '*.cpp' -o -name '*.h' \) -print0 | \
	    xargs -0 clang-format --dry-run --Werror

# The software primitives' constant tables as their generator writes them.
test-tables: packages
	./tools/check-primitive-tables.sh

# The whole suite on the normal build.
test-native: packages
	$(MAKE) check

# The suite again on a clang build with AddressSanitizer, UndefinedBehaviorSanitizer and the
# C++ library's assertions; the build has the fuzz targets too, and each runs once over every
# input of its kept corpus (fuzz/corpus/<target>/), without fuzzing further.
test-sanitize: packages
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DARCSINE_REQUIRE_TESTS=ON \
	      -DARCSINE_SANITIZE=ON -DARCSINE_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
	cmake --build build-sanitize -j $(JOBS)
	ctest --test-dir build-sanitize --output-on-failure -j $(JOBS)
	for corpus in fuzz/corpus/*/; do \
	    build-sanitize/$$(basename $$corpus) -runs=0 $$corpus || exit 1; \
	done

# The suite on a clang build with libc++, the C++ library of macOS and the BSDs, and without
# pipe2, as on macOS: its fallback is the one built. Debian's GoogleTest and Google Benchmark
# are built for GCC's library: GoogleTest is built from its sources, the benchmarks left out.
test-libcxx: packages
	cmake -S . -B build-libcxx -DCMAKE_BUILD_TYPE=Release -DARCSINE_REQUIRE_TESTS=ON \
	      -DCMAKE_TOOLCHAIN_FILE=cmake/clang-libcxx.cmake \
	      -DARCSINE_GOOGLETEST_SOURCE=/usr/src/googletest \
	      -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DARCSINE_HAVE_PIPE2=OFF
	cmake --build build-libcxx -j $(JOBS)
	ctest --test-dir build-libcxx --output-on-failure -j $(JOBS)

# The end-to-end inputs under valgrind.
test-valgrind: packages program
	./tools/valgrind-end-to-end.sh build/arcsine

# The Debian packages, each built twice, from two paths under umask 022 and 002, and held to
# the same bytes: the source package of debian/ by dpkg-buildpackage, with lintian --pedantic
# on its source and binaries and the tests of debian/tests under autopkgtest, and the quick
# package of `make deb` (tools/check-debian-packages.sh).
test-debian: packages
	JOBS=$(JOBS) ./tools/check-debian-packages.sh

# The keys that real terminal emulators give the program, pressed through a virtual X server:
# each test starts its own server on a free display from :50 to :59, so that runs side by side
# do not meet. The tests run one at a time: with several servers starting at once, a terminal
# now and then could not open its display.
test-emulators: packages
	$(configure_native)
	cmake --build build -j $(JOBS) --target arcsine process_tests
	ARCSINE_REAL_TERMINALS=1 ctest --test-dir build -R '^Emulators/RealTerminals\.' \
	    --output-on-failure

# The page in headless Chromium and Firefox, Debian's, driven by puppeteer-core (installed from
# the lock in $(WEB_TESTS)/; no browser is downloaded): the key sessions typed into the page and
# into build/arcsine in tmux give the same screens, its redirected runs write the same bytes, and
# bad input leaves it usable, with nothing in the browser's console. A browser that cannot
# start is a skip that says why.
WEB_TESTS := tests/process/platform/web
$(WEB_TESTS)/node_modules/.package-lock.json: $(WEB_TESTS)/package.json $(WEB_TESTS)/package-lock.json
	cd $(WEB_TESTS) && npm ci --no-audit --no-fund

test-web: packages program web $(WEB_TESTS)/node_modules/.package-lock.json
	node --test --test-reporter=tap $(WEB_TESTS)/*.test.mjs

bench-web: web $(WEB_TESTS)/node_modules/.package-lock.json
	node bench/web_page.mjs

# A cross build for the machine $(1) (its toolchain file cmake/$(1)-linux-gnu.cmake), with the
# further CMake options $(2); and its program, under user-mode emulation, held to write exactly
# what this machine's writes.
define cross_build
	cmake -S . -B build-$(1) -DCMAKE_BUILD_TYPE=Release \
	      -DCMAKE_TOOLCHAIN_FILE=cmake/$(1)-linux-gnu.cmake \
	      -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON $(2)
	cmake --build build-$(1) -j $(JOBS)
endef
compare_with_native = ./tools/compare-builds.sh build/arcsine \
                      "qemu-$(1) -L /usr/$(1)-linux-gnu build-$(1)/arcsine"

# The suite on a 64-bit ARM build under emulation.
test-aarch64: packages program
	$(call cross_build,aarch64,-DARCSINE_REQUIRE_TESTS=ON)
	ctest --test-dir build-aarch64 --output-on-failure -j $(JOBS)
	$(call compare_with_native,aarch64)

# The suite on a big-endian IBM Z build under emulation. Its MPFR and GMP are unpacked into
# build-cross/ rather than installed (see tools/install-test-packages.sh); the tests link
# their static libraries.
S390X_LIBRARIES := $(CURDIR)/build-cross/s390x/usr
test-s390x: packages program
	$(call cross_build,s390x,-DARCSINE_REQUIRE_TESTS=ON \
	      -DMPFR_LIBRARY=$(S390X_LIBRARIES)/lib/s390x-linux-gnu/libmpfr.a \
	      -DGMP_LIBRARY=$(S390X_LIBRARIES)/lib/s390x-linux-gnu/libgmp.a \
	      -DMPFR_INCLUDE_DIR=$(S390X_LIBRARIES)/include \
	      -DGMP_INCLUDE_DIR=$(S390X_LIBRARIES)/include/s390x-linux-gnu)
	ctest --test-dir build-s390x --output-on-failure -j $(JOBS)
	$(call compare_with_native,s390x)

# The program alone on a 64-bit RISC-V build: Debian has no test libraries for it.
test-riscv64: packages program
	$(call cross_build,riscv64,-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON)
	$(call compare_with_native,riscv64)

# The 64-bit Windows build, for the zip and for both Windows legs, which need its tests.
windows_build = cmake -S . -B build-windows -DCMAKE_BUILD_TYPE=Release \
                -DCMAKE_TOOLCHAIN_FILE=cmake/x86_64-w64-mingw32.cmake \
                -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
configure_windows = $(windows_build) -DARCSINE_REQUIRE_TESTS=ON

dist-windows:
	$(windows_build)
	cmake --build build-windows -j $(JOBS) --target dist

# The Windows programs run in a wine prefix of their own under build-windows/ (tools/wine-run.sh
# makes it on the first run), with one wine server held up while a step runs them.
wine_held = ./tools/wine-held.sh build-windows

# The suite on a 64-bit Windows build under wine; its program must write what this machine's
# writes, which the test of the zip holds it to (tests/process/packaging/windows_zip.sh). On a
# loaded machine wine now and then fails to start a test program at all (it ends at once
# without a line of output); the tests that failed run once more, so that a test that fails in
# its own right fails twice and the leg with it.
test-windows: packages program
	$(configure_windows)
	cmake --build build-windows -j $(JOBS)
	$(wine_held) sh -c 'ctest --test-dir build-windows --output-on-failure -j $(JOBS) || \
	    { echo "again, the tests that failed:"; \
	      ctest --test-dir build-windows --rerun-failed --output-on-failure; }'

# The Windows program on the console that wine gives it on a pseudo-terminal: a test of this
# machine's starts build-windows/console_driver.exe on terminals of a chosen size, and the
# driver types key records and reads back what the console shows.
test-windows-console: packages
	$(configure_windows)
	cmake --build build-windows -j $(JOBS) --target arcsine console_driver
	$(configure_native)
	cmake --build build -j $(JOBS) --target process_tests
	ARCSINE_WINDOWS_BUILD=$(CURDIR)/build-windows \
	    $(wine_held) ctest --test-dir build -R '^WindowsConsole\.' --output-on-failure
