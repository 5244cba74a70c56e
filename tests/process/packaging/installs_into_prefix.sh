#!/usr/bin/env bash
# Installs a build as a packager does, into a scratch prefix under a staging root, and runs the
# installed program: every file lands where users look for it, nothing lands elsewhere, and the
# program works from there. Then the uninstallation by the manifest removes every file and the
# program's own folders, and leaves the shared ones.
#   installs_into_prefix.sh BUILD_FOLDER
set -euo pipefail
build=$1
here=$(dirname "$0")
. "$here/scratch_and_failures.sh"
prefix=/opt/arcsine-scratch

DESTDIR="$scratch/root" cmake --install "$build" --prefix "$prefix" >/dev/null
expected="bin/arcsine
share/doc/arcsine/CHANGELOG.md
share/doc/arcsine/LICENSE
share/doc/arcsine/README.md
share/doc/arcsine/examples/asin
share/man/man1/arcsine.1"
installed=$(cd "$scratch/root" && find . -type f | sort)
if [ "$installed" != "$(sed "s|^|.$prefix/|" <<<"$expected")" ]; then
    echo "installed files:"
    echo "$installed"
    exit 1
fi
[ -x "$scratch/root$prefix/bin/arcsine" ] || { echo "bin/arcsine is not executable"; exit 1; }
"$here/runs_typical_dialogue.sh" "$scratch/root$prefix/bin/arcsine"

DESTDIR="$scratch/root" cmake -DMANIFEST="$build/install_manifest.txt" -P "$here/../../../cmake/uninstall.cmake" >/dev/null
left=$(cd "$scratch/root$prefix" && find . | sort)
expected_left=". ./bin ./share ./share/doc ./share/man ./share/man/man1"
if [ "$(echo $left)" != "$expected_left" ]; then
    echo "left after the uninstallation:"
    echo "$left"
    exit 1
fi
