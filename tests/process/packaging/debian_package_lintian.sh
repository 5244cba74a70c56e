#!/usr/bin/env bash
# Debian's package checker passes the Debian package of a build: any error, warning or note
# fails. A note that stays must be overridden in the package, with the reason in the override.
#   debian_package_lintian.sh BUILD_FOLDER VERSION
set -euo pipefail
here=$(dirname "$0")
. "$here/scratch_and_failures.sh"
package=$("$here/make_debian_package.sh" "$1" "$scratch/out" "$2")
# lintian warns on its own when run as root, as the tests may be; its verdict is its status.
lintian --display-info --fail-on error,warning,info "$package" 2> >(grep -v 'root privileges' >&2)
