# Shared by the scripts: the project's root, its packages, and its builds. Everything here prints to standard error.

root=$(CDPATH= cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Goes by what a package provides, so that a complete machine needs no package manager.
is_installed() {
    case $1 in
        ninja-build) command -v ninja ;;
        qtbase5-dev) compgen -G '/usr/lib/*/cmake/Qt5Core/Qt5CoreConfig.cmake' ;;
        libboost-dev) [[ -f /usr/include/boost/geometry.hpp ]] ;;
        libgtest-dev) [[ -f /usr/include/gtest/gtest.h ]] ;;
        libgmock-dev) [[ -f /usr/include/gmock/gmock.h ]] ;;
        libbenchmark-dev) [[ -f /usr/include/benchmark/benchmark.h ]] ;;
        *) command -v "$1" ;;
    esac >/dev/null
}

apt_get() {
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q "$@" </dev/null >&2
}

# Installs whichever of the library's packages, and of the further ones given, are missing.
require_packages() {
    local package missing=()
    for package in g++ cmake ninja-build qtbase5-dev libboost-dev "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    if ! { apt_get update && apt_get install -y --no-install-recommends "${missing[@]}"; }; then
        echo "These Debian packages are missing and could not be installed: ${missing[*]}" >&2
        exit 1
    fi
}

# Builds a preset in build/PRESET. Scripts that are started at the same time take turns.
build() {
    mkdir -p "$root/build"
    (
        flock 9
        cd "$root"
        [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
        cmake --build --preset "$1"
    ) </dev/null >&2 9>"$root/build/$1.lock"
}
