#!/usr/bin/env bash
# Installs the Debian packages that `make test` needs, when any is missing, after saying which
# and why. With SKIP_CROSS set in the environment the cross legs' packages are left out.
set -euo pipefail

# One line per leg: the leg, then its packages. A package named NAME:ARCH is another
# architecture's build; that architecture is added to dpkg first.
groups=()
need() { groups+=("$*"); }
cross() { [ -n "${SKIP_CROSS:-}" ] || groups+=("$*"); }

need build       cmake make g++
need native      libgtest-dev libgmock-dev libbenchmark-dev libmpfr-dev libgmp-dev tmux hyperfine ncurses-term expect screen python3-pexpect mosh
need packaging   dpkg-dev groff-base lintian
need format      clang-format
need tables      g++ libmpfr-dev libgmp-dev clang-format
need sanitize    clang
need libcxx      clang libc++-dev libc++abi-dev googletest
need valgrind    valgrind
# The page (make web) and its browsers. Node's own build of nodejs brings npm, which Debian's
# npm package would conflict with: that one is needed only where no npm command exists.
need web         emscripten nodejs node-acorn chromium firefox-esr $(command -v npm >/dev/null || echo npm)
need debian      debhelper autopkgtest dpkg-dev lintian git libgtest-dev libmpfr-dev libgmp-dev
need emulators   xvfb xdotool xterm rxvt-unicode mlterm stterm xfce4-terminal dbus-daemon alacritty kitty pterm konsole qterminal zutty eterm xfonts-base
cross aarch64    g++-aarch64-linux-gnu qemu-user libgtest-dev:arm64 libmpfr-dev:arm64 libgmp-dev:arm64
cross s390x      g++-s390x-linux-gnu qemu-user libgtest-dev:s390x
cross riscv64    g++-riscv64-linux-gnu qemu-user
cross windows    g++-mingw-w64-x86-64-posix googletest wine wine64

# Unpacked into build-cross/<architecture>/ of the source tree, not installed: installing
# another architecture's C library needs the very version of this machine's, and Debian's
# security archive, ahead for this machine, carries no s390x builds. The tests link the static
# libraries of these packages, which need no C library to unpack.
unpacked=()
unpack() { [ -n "${SKIP_CROSS:-}" ] || unpacked+=("$*"); }
unpack s390x     libmpfr-dev libgmp-dev

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

# The sanitizer runtimes come apart from clang in recent Debian releases, in the package of
# the clang version installed (or about to be). It is needed when clang cannot link a
# sanitized program, which it can where the runtimes come with clang itself.
clang_runtime_missing() {
    ! { command -v clang++ >/dev/null &&
        echo 'int main() {}' | clang++ -x c++ -fsanitize=address,undefined - -o /dev/null \
            2>/dev/null; }
}
clang_runtime_package() {
    local version
    if command -v clang++ >/dev/null; then
        version=$(clang++ -dumpversion | cut -d. -f1)
    else
        version=$(apt-cache depends clang 2>/dev/null | sed -n 's/^ *Depends: clang-\([0-9]*\)$/\1/p')
    fi
    if [ -n "$version" ] && apt-cache show "libclang-rt-$version-dev" >/dev/null 2>&1; then
        echo "libclang-rt-$version-dev"
    fi
}

# Named once the package lists are up to date and clang is about to be installed.
runtime_later="(clang's sanitizer runtime)"
missing=() plan=()
for group in "${groups[@]}"; do
    read -r leg packages <<<"$group"
    absent=()
    for package in $packages; do installed "$package" || absent+=("$package"); done
    if [ "$leg" = sanitize ] && clang_runtime_missing; then
        runtime=$(clang_runtime_package)
        absent+=("${runtime:-$runtime_later}")
    fi
    if [ ${#absent[@]} -gt 0 ]; then
        missing+=("${absent[@]}")
        plan+=("$(printf '  %-10s %s' "$leg:" "${absent[*]}")")
    fi
done
# Each package once per version: a stamp names the version unpacked.
unpack_all() {
    local source_tree folder package version stamp
    source_tree=$(cd "$(dirname "$0")/.." && pwd)
    for group in "${unpacked[@]}"; do
        read -r architecture packages <<<"$group"
        folder="$source_tree/build-cross/$architecture"
        for package in $packages; do
            version=$(apt-cache policy "$package:$architecture" | sed -n 's/^ *Candidate: //p')
            stamp="$folder/.unpacked/$package"
            [ "$(cat "$stamp" 2>/dev/null)" = "$version" ] && continue
            echo "Unpacking $package:$architecture $version into build-cross/$architecture"
            mkdir -p "$folder/.unpacked"
            download=$(mktemp -d)
            chmod 777 "$download"  # apt downloads as its own user where it can
            (cd "$download" && apt-get download -q "$package:$architecture=$version") &&
                dpkg-deb -x "$download"/*.deb "$folder" && echo "$version" >"$stamp"
            rm -rf "$download"
            [ -f "$stamp" ] || { echo "error: $package:$architecture was not unpacked" >&2; exit 1; }
        done
    done
}

if [ ${#missing[@]} -eq 0 ]; then
    unpack_all
    exit 0
fi

echo "make test needs these Debian packages, missing here:"
printf '%s\n' "${plan[@]}"
architectures=$(printf '%s\n' "${missing[@]}" | sed -n 's/^[^(]*:\([a-z0-9]*\)$/\1/p' | sort -u)
if [ "$(id -u)" -eq 0 ]; then
    run=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    run=(sudo)
else
    echo "error: they cannot be installed without root or sudo; as root:" >&2
    for architecture in $architectures; do echo "  dpkg --add-architecture $architecture" >&2; done
    echo "  apt-get update && apt-get install ${missing[*]/"$runtime_later"/}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt=(apt-get -o DPkg::Lock::Timeout=600)
for architecture in $architectures; do
    if ! dpkg --print-foreign-architectures | grep -qx "$architecture"; then
        echo "Adding the $architecture architecture to dpkg"
        "${run[@]}" dpkg --add-architecture "$architecture"
    fi
done
echo "Updating the package lists"
"${run[@]}" "${apt[@]}" update -q
packages=()
for package in "${missing[@]}"; do
    if [ "$package" = "$runtime_later" ]; then
        package=$(clang_runtime_package)
    fi
    [ -z "$package" ] || packages+=("$package")
done
echo "Installing: ${packages[*]}"
"${run[@]}" "${apt[@]}" install -y -q --no-install-recommends "${packages[@]}"
unpack_all
