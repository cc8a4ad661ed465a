#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need;
# does nothing when they are all there already.
set -euo pipefail

packages=(
    g++
    cmake
    make
    qt6-base-dev
    libsqlite3-dev
    libgtest-dev
    fonts-liberation
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    if [[ "$status" != "install ok installed" ]]; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
    sudo=(sudo)
fi
"${sudo[@]}" apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
