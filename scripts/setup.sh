#!/usr/bin/env bash
# Installs from Debian's packages what the build and the tests need, and only
# what is missing, so that a second run installs nothing.
set -euo pipefail

packages=(
    cmake ninja-build g++ qt6-base-dev # the build
    xvfb xdotool x11-xkb-utils imagemagick python3-xlib fonts-dejavu-core # the screenshot check
    hspell desktop-file-utils # the verb library's check, the install check
    dpkg-dev perl # tools/lexicon/regenerate.sh: apt-get source, hspell's generator
    libbenchmark-dev valgrind # the benchmark and its profiling
    clang libclang-rt-14-dev # the fuzzer
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
fi
