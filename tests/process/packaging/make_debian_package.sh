#!/usr/bin/env bash
# Builds the Debian package of a build with cpack into a folder and prints the package's path;
# fails, with what cpack wrote, when there is no package of the expected name.
#   make_debian_package.sh BUILD_FOLDER OUTPUT_FOLDER VERSION
set -euo pipefail
build=$1
output=$2
version=$3
log=$(cd "$build" && cpack -G DEB -B "$output" 2>&1) || { echo "$log" >&2; exit 1; }
package=$output/arcsine_${version}_$(dpkg --print-architecture).deb
[ -f "$package" ] || { echo "no $package; cpack wrote:" >&2; echo "$log" >&2; exit 1; }
echo "$package"
