#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need,
# but only when one of them is missing, so a second call costs nothing.
# Sourced by scripts/run and scripts/test; run by itself it installs them.

TACTIFORM_PACKAGES=(
    # build
    cmake ninja-build g++ pkg-config
    qt6-base-dev libxkbcommon-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    # fonts the drawings name: Arial, Times New Roman, Courier New (Liberation),
    # Calibri and Cambria (Carlito, Caladea), and the fallback DejaVu
    fonts-liberation fonts-liberation2 fonts-dejavu-core
    fonts-crosextra-carlito fonts-crosextra-caladea
    # end-to-end tests: a real X server, input, screenshots, clipboard, PDFs
    xvfb xauth xdotool x11-utils xclip imagemagick poppler-utils
)

ensure_packages() {
    local missing=()
    local p
    for p in "${TACTIFORM_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Missing packages and no sudo: install them as root: ${missing[*]}" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    # A machine that is still setting itself up may hold the package locks
    # (another apt-get or the daily updates): wait for them instead of failing
    # at once with "Could not get lock".
    local lockWait=(-o DPkg::Lock::Timeout=300)
    "${sudo[@]}" apt-get "${lockWait[@]}" update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get "${lockWait[@]}" install -y -qq --no-install-recommends "${missing[@]}"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
    ensure_packages
fi
