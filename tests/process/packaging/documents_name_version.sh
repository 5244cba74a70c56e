#!/usr/bin/env bash
# The manual page and the changelogs name the project's version, so a new version cannot be
# released with the documents of the old one.
#   documents_name_version.sh SOURCE_FOLDER VERSION
set -uo pipefail
source=$1
version=$2
status=0
grep -q "^\.TH ARCSINE 1 [0-9-]* \"arcsine $version\"" "$source/doc/arcsine.1" ||
    { echo "doc/arcsine.1: the .TH line does not name arcsine $version"; status=1; }
grep -q "^## $version " "$source/CHANGELOG.md" ||
    { echo "CHANGELOG.md: no section for $version"; status=1; }
head -n 1 "$source/debian/changelog" | grep -q "^arcsine ($version-[0-9]*) " ||
    { echo "debian/changelog: the latest entry is not a revision of $version"; status=1; }
exit $status
