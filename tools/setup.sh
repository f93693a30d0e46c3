# What ./play and ./check share: installing the missing packages, and building. Sourced from the top of the tree.

GAME_PACKAGES=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libjpeg-dev zlib1g-dev
    libavformat-dev libavcodec-dev libavutil-dev libswresample-dev libswscale-dev
    libcairo2-dev libfreetype-dev fonts-paratype
)
TEST_PACKAGES=(
    libgtest-dev libgmock-dev libbenchmark-dev libpixman-1-dev libsdl2-image-dev libgif-dev
    xvfb xauth xdotool imagemagick qemu-user
)
# Only for tests/fuzz/run.
FUZZ_PACKAGES=(clang libclang-rt-dev)

say() { printf '== %s\n' "$*" >&2; }

install_packages() {
    if ! command -v apt-get >/dev/null; then
        say "There is no apt here. If the build fails, install what your system calls these Debian packages: $*"
        return
    fi
    local missing=() package
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            say "These Debian packages are missing: ${missing[*]}"
            say "There is no sudo here to install them with. As root, run this one command, then try again:"
            printf '    apt-get update && apt-get install -y --no-install-recommends %s\n' "${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    say "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET WITH_TESTS [TARGET...]
build() {
    local preset=$1 with_tests=$2 output
    shift 2
    output=$(cmake --preset "$preset" -DORVO_TESTS="$with_tests" 2>&1) || { printf '%s\n' "$output" >&2; return 1; }
    # Set after each build that succeeds; nothing is left to build while no file of the tree is newer.
    local folder=build
    [[ $preset == default ]] || folder=build-$preset
    local stamp="$folder/.built-$with_tests${1:+-${*// /-}}"
    if [[ -e $stamp ]] &&
        [[ -z $(find . \( -path ./.git -o -path './build*' \) -prune -o -type f -newer "$stamp" -print -quit) ]]; then
        output=$(cmake --build --preset "$preset" ${1:+--target "$@"} 2>&1) || { printf '%s\n' "$output" >&2; return 1; }
        return 0
    fi
    say "Building (the first time takes a few minutes)"
    cmake --build --preset "$preset" ${1:+--target "$@"} && touch "$stamp"
}
