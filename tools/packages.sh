# The Debian packages that ./play and ./check need, and how they get them.

play_packages=(
    g++ cmake ninja-build pkgconf
    qt6-base-dev qt6-svg-dev qt6-qpa-plugins libsdl2-mixer-dev libpng-dev nlohmann-json3-dev libcpp-httplib-dev
    fonts-comfortaa fonts-noto-core fonts-noto-cjk iso-flags-svg ca-certificates
)

check_packages=(
    "${play_packages[@]}"
    libgtest-dev libgmock-dev clang-format xvfb xdotool openssl
)

# need PACKAGE...: installs those that are missing, and says so first.
need() {
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian, so nothing is installed for you. You need your system's equivalents of:" >&2
        echo "  $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing these packages: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "There is no sudo here. Please install them as root." >&2; return 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
