#!/usr/bin/env bash
# Builds the Debian package of a build with cpack, checks its name, its fields and its files,
# then unpacks it into a scratch root and runs the packaged program.
#   debian_package.sh BUILD_FOLDER VERSION
set -euo pipefail
build=$1
version=$2
here=$(dirname "$0")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "$*"; failures=$((failures + 1)); }

log=$(cd "$build" && cpack -G DEB -B "$scratch/out" 2>&1) || { echo "$log"; exit 1; }
architecture=$(dpkg --print-architecture)
package=$scratch/out/arcsine_${version}_$architecture.deb
[ -f "$package" ] || { echo "no $package; cpack wrote:"; ls "$scratch/out"; exit 1; }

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

contents=$(dpkg-deb -c "$package")
for file in ./usr/bin/arcsine ./usr/share/man/man1/arcsine.1 ./usr/share/doc/arcsine/LICENSE; do
    grep -q " $file\$" <<<"$contents" || fail "not in the package: $file"
done
"$here/runs_typical_dialogue.sh" "$scratch/root/usr/bin/arcsine" || failures=$((failures + 1))
exit $((failures != 0))
