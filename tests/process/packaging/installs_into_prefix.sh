#!/usr/bin/env bash
# Installs a build as a packager does, into a scratch prefix under a staging root, and runs the
# installed program: every file lands where users look for it, nothing lands elsewhere, and the
# program works from there.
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
share/man/man1/arcsine.1"
installed=$(cd "$scratch/root" && find . -type f | sort)
if [ "$installed" != "$(sed "s|^|.$prefix/|" <<<"$expected")" ]; then
    echo "installed files:"
    echo "$installed"
    exit 1
fi
[ -x "$scratch/root$prefix/bin/arcsine" ] || { echo "bin/arcsine is not executable"; exit 1; }
"$here/runs_typical_dialogue.sh" "$scratch/root$prefix/bin/arcsine"
