#!/usr/bin/env bash
# Builds the Debian package of a build with cpack, checks its fields and its files, then
# unpacks it into a scratch root and runs the packaged program.
#   debian_package.sh BUILD_FOLDER VERSION
set -euo pipefail
build=$1
version=$2
here=$(dirname "$0")
. "$here/scratch_and_failures.sh"

package=$("$here/make_debian_package.sh" "$build" "$scratch/out" "$version")
architecture=$(dpkg --print-architecture)

field() { dpkg-deb -f "$package" "$1"; }
[ "$(field Package)" = arcsine ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$architecture" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = math ] || fail "Section: $(field Section)"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"

# The dependencies must be those that dpkg-shlibdeps reads from the packaged program.
dpkg-deb -x "$package" "$scratch/root"
mkdir -p "$scratch/shlibs/debian"
echo "Source: arcsine" >"$scratch/shlibs/debian/control"
derived=$(cd "$scratch/shlibs" && dpkg-shlibdeps -O "$scratch/root/usr/bin/arcsine" 2>/dev/null |
          sed -n 's/^shlibs:Depends=//p')
[ -n "$derived" ] || fail "dpkg-shlibdeps derived no dependency"
[ "$(field Depends)" = "$derived" ] || fail "Depends: '$(field Depends)', derived: '$derived'"

# Debian's forms: the licence in the copyright file alone, the manual page, the Debian
# changelog and the large documents compressed, the upstream changelog beside it, the lintian
# overrides with their reasons.
files=$(dpkg-deb -c "$package" | awk '$1 !~ /^d/ { print $NF }' | sort)
expected="./usr/bin/arcsine
./usr/share/doc/arcsine/CHANGELOG.md.gz
./usr/share/doc/arcsine/README.md.gz
./usr/share/doc/arcsine/changelog.gz
./usr/share/doc/arcsine/copyright
./usr/share/doc/arcsine/examples/asin
./usr/share/lintian/overrides/arcsine
./usr/share/man/man1/arcsine.1.gz"
[ "$files" = "$expected" ] || fail "the package holds:"$'\n'"$files"
zcat "$scratch/root/usr/share/doc/arcsine/README.md.gz" | cmp -s - "$here/../../../README.md" ||
    fail "the packaged README.md is not the user's README"
"$here/runs_typical_dialogue.sh" "$scratch/root/usr/bin/arcsine" || failures=$((failures + 1))
exit $((failures != 0))
