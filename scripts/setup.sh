#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs from Debian's packages what a command needs, and only what is
# missing, so that a second run installs nothing.
#   setup.sh run      building and running the program
#   setup.sh package  that, and making the Debian package (scripts/package.sh)
#   setup.sh lexicon  building, and regenerating the verb library
#                     (tools/lexicon/regenerate.sh)
#   setup.sh [test]   all of it, and every test, the benchmark and the fuzzer
# With --check first it installs nothing: it prints the missing packages on
# one line and exits with 1 if there are any.
set -euo pipefail
check=false
if [ "${1:-}" = --check ]; then
    check=true
    shift
fi
need=${1:-test}

run=(cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins fonts-dejavu-core)
package=(dpkg-dev file) # dpkg-buildflags, dpkg-shlibdeps and dpkg-gencontrol; file, for the package check
lexicon=(dpkg-dev perl) # apt-get source unpacks with dpkg-source; hspell's generator is a perl script
test=(
    xvfb xdotool x11-xkb-utils imagemagick python3-xlib # the screenshot check
    hspell desktop-file-utils appstream lintian # the verb library's check, the install and package checks
    libbenchmark-dev valgrind # the benchmark and its profiling
    clang libclang-rt-14-dev # the fuzzer
    clang-format # the formatting check
    reuse # the licence of every file (reuse lint)
    linux-perf # profiling the loader
)

case $need in
run) packages=("${run[@]}") ;;
package) packages=("${run[@]}" "${package[@]}") ;;
lexicon) packages=("${run[@]}" "${lexicon[@]}") ;;
test) packages=("${run[@]}" "${package[@]}" "${lexicon[@]}" "${test[@]}") ;;
*)
    echo "usage: setup.sh [--check] [run|package|lexicon|test]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if $check; then
    ((${#missing[@]})) || exit 0
    echo "${missing[*]}"
    exit 1
fi

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
fi
