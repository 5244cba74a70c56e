# Sourced by the packaging tests: a scratch folder, removed when the test ends, and fail, which
# reports a fault and counts it so that a test names every fault before it fails.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "$*"; failures=$((failures + 1)); }
