#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, but only those that are
# missing: a warm machine never touches the network. Sourced or run by orvane.sh and test.sh.
# Packages named as arguments are added to the list by the same rule (scripts/fuzz.sh asks
# for clang this way).
set -euo pipefail

ORVANE_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libqt6opengl6-dev qt6-webengine-dev
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    libhunspell-dev hunspell-cs hunspell-en-us
    libjpeg-dev libsodium-dev libx11-dev libxcb1-dev
    proftpd-core
    shared-mime-info desktop-file-utils poppler-utils
    fonts-dejavu-core
    xvfb openbox x11-utils
    trayer
    # The ctest fuzz_build builds every fuzz target with clang (it accepts less than GCC).
    clang libclang-rt-dev
    "$@"
)

missing=()
for p in "${ORVANE_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update
    # proftpd must not be started as a system service: the tests start their own server.
    $SUDO env DEBIAN_FRONTEND=noninteractive RUNLEVEL=1 apt-get install -y --no-install-recommends "${missing[@]}"
fi
