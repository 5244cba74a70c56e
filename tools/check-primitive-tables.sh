#!/bin/sh
# Regenerates the constant tables of the software primitives with their generator and holds
# the committed src/numeric/soft/primitive_tables.cpp to what it writes today, as formatted
# for the tree. Shows the difference and fails when they part.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
tables="$root/src/numeric/soft/primitive_tables.cpp"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"${CXX:-g++}" -O2 -std=c++20 -Wall -Wextra -Wshadow -Wconversion -Werror -I"$root/src" \
    "$root/tools/make_primitive_tables.cpp" -lmpfr -lgmp -o "$work/make_tables"
"$work/make_tables" | clang-format --assume-filename="$tables" >"$work/tables.cpp"
if ! diff -u "$tables" "$work/tables.cpp"; then
    echo "src/numeric/soft/primitive_tables.cpp differs from what tools/make_primitive_tables.cpp writes" >&2
    exit 1
fi
echo "the primitive tables are as their generator writes them"
