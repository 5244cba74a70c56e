#!/usr/bin/env bash
# The Debian packages as a distribution and as a user build them, each built twice, from two
# paths, under umask 022 and under 002 (a packager's usual one), at different times (the
# sources unpacked with the time of unpacking) with the same SOURCE_DATE_EPOCH, the latest
# changelog entry's: the two builds must give the same bytes.
#   - The source package (debian/), built by `dpkg-buildpackage -us -uc` from a release tarball
#     of the tree's files (those git tracks or would track, as they stand); `lintian
#     --pedantic` on each .changes, source and binaries, with no tag; the tests of debian/tests
#     against the built package: as root with autopkgtest's null runner, which installs the
#     package on this machine (and removes it again when it was not installed before),
#     otherwise the tests' own commands on the unpacked package.
#   - The quick package of `make deb`, built by cpack.
#   check-debian-packages.sh
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
version=$(cd "$source" && dpkg-parsechangelog -SVersion)
upstream=${version%-*}
export SOURCE_DATE_EPOCH
SOURCE_DATE_EPOCH=$(cd "$source" && dpkg-parsechangelog -STimestamp)
architecture=$(dpkg --print-architecture)
jobs=${JOBS:-$(nproc)}

# A tarball of the tree's files below the folder arcsine-<version>/, debian/ left out or alone
# ($1: :!debian or debian). Its modes are those of a checkout under umask 002, so that each
# unpacking under a umask gives the modes that a checkout under it gives.
tarball() {
    (cd "$source" &&
        git ls-files -z --cached --others --exclude-standard -- "$1" |
        while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
        tar --create --null --files-from=- --sort=name --owner=0 --group=0 --numeric-owner \
            --mtime="@$SOURCE_DATE_EPOCH" --mode='a+rX,ug+w' \
            --transform="s|^|arcsine-$upstream/|")
}
tarball ':!debian' | gzip -9n >"$scratch/arcsine_$upstream.orig.tar.gz"
tarball debian >"$scratch/debian.tar"

# Unpacks the sources into the folder $2 under the umask $1 and builds both packages there;
# the packages are left in $2.
build_packages() {
    local mask=$1 folder=$2
    (
        umask "$mask"
        mkdir -p "$folder"
        cp "$scratch/arcsine_$upstream.orig.tar.gz" "$folder/"
        tar -x --no-same-permissions --touch -C "$folder" -f "$folder/arcsine_$upstream.orig.tar.gz"
        tar -x --no-same-permissions --touch -C "$folder" -f "$scratch/debian.tar"
        cd "$folder/arcsine-$upstream"
        echo "== dpkg-buildpackage -us -uc under umask $mask in $PWD"
        dpkg-buildpackage -us -uc -j"$jobs" >"$folder/dpkg-buildpackage.log" 2>&1 ||
            { tail -n 60 "$folder/dpkg-buildpackage.log"; exit 1; }
        grep -E '^(dpkg-[a-z]+|dpkg-buildpackage): (info|warning)|^ dpkg-' \
            "$folder/dpkg-buildpackage.log"
        echo "== make deb under umask $mask"
        cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
        cmake --build build -j "$jobs" --target arcsine >/dev/null
        (cd build && cpack -G DEB -B "$folder/quick" >/dev/null)
    )
}
first=$scratch/one/place
second=$scratch/another/path/altogether
build_packages 022 "$first"
build_packages 002 "$second"

failures=0
fail() { echo "$*"; failures=$((failures + 1)); }

echo "== the packages of both builds"
packages=("arcsine_${version}_$architecture.deb" "arcsine-dbgsym_${version}_$architecture.deb"
          "quick/arcsine_${upstream}_$architecture.deb")
for package in "${packages[@]}"; do
    (cd "$first" && sha256sum "$package" | sed 's/$/  (umask 022)/')
    (cd "$second" && sha256sum "$package" | sed 's/$/  (umask 002)/')
    cmp -s "$first/$package" "$second/$package" || fail "$package differs between the builds"
done

# lintian warns on its own when run as root; its verdict is its status.
lint() {
    echo "== lintian --pedantic $*"
    lintian --pedantic --display-info --display-experimental \
        --fail-on error,warning,info,pedantic,experimental "$@" 2> >(grep -v 'root privileges' >&2)
}
for build in "$first" "$second"; do
    lint "$build/arcsine_${version}_$architecture.changes" || fail "lintian tags $build's packages"
    lint "$build/quick/arcsine_${upstream}_$architecture.deb" || fail "lintian tags $build's quick package"
done

echo "== the tests of debian/tests against the built package"
if [ "$(id -u)" = 0 ]; then
    installed_before=$(dpkg-query -W -f '${Status}' arcsine 2>/dev/null || true)
    autopkgtest "$first/arcsine_${version}_$architecture.changes" -- null ||
        fail "autopkgtest failed (status $?)"
    [[ "$installed_before" == *" installed" ]] || dpkg --purge arcsine >/dev/null
else
    echo "(not root: the tests' own commands on the unpacked package, not autopkgtest)"
    dpkg-deb -x "$first/arcsine_${version}_$architecture.deb" "$scratch/root"
    for test in $(sed -n 's/^Tests: *//p' "$source/debian/tests/control"); do
        mkdir "$scratch/$test"
        (cd "$first/arcsine-$upstream" && ARCSINE_PACKAGE_ROOT=$scratch/root \
            AUTOPKGTEST_TMP=$scratch/$test "debian/tests/$test") && echo "$test PASS" ||
            fail "$test FAIL"
    done
fi
exit $((failures != 0))
