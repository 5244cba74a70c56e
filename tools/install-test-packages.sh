#!/usr/bin/env bash
# Installs the Debian packages that the build and the tests need, when any is missing: the
# compilers and test libraries, the terminal and memory checkers, and a cross build for 64-bit
# ARM (its compiler, user-mode emulation and the ARM builds of the test libraries).
set -euo pipefail

packages=(cmake make g++ clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev
          libmpfr-dev libgmp-dev tmux valgrind
          g++-aarch64-linux-gnu qemu-user libgtest-dev:arm64 libmpfr-dev:arm64 libgmp-dev:arm64)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    run=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    run=(sudo)
else
    echo "error: these Debian packages are missing and cannot be installed without root or sudo:" >&2
    echo "  ${missing[*]}" >&2
    echo "install them with: sudo dpkg --add-architecture arm64 && sudo apt-get update &&" \
         "sudo apt-get install ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    "${run[@]}" dpkg --add-architecture arm64
fi
"${run[@]}" apt-get update -q
"${run[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
