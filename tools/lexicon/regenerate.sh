#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Regenerates lexicon/verbs from the verb list of Debian's hspell source
# package, as lexicon/README.md describes.
#
#   tools/lexicon/regenerate.sh                 fetch the source with apt-get source
#   tools/lexicon/regenerate.sh DIR             use an unpacked hspell source in DIR
#
# HSPELL_VERSION (default 1.4-3.1) picks the Debian version to fetch.
#
# It needs what `bash scripts/setup.sh lexicon` installs (the build, perl for
# hspell's generator, dpkg-dev for apt-get source) and, to fetch, the
# machine's Debian mirrors. It installs nothing and changes nothing of the
# machine's apt configuration: the fetch uses a sources list and package
# lists of its own under build/lexicon/apt.
set -euo pipefail
cd "$(dirname "$0")/../.."
repo=$PWD
version=${HSPELL_VERSION:-1.4-3.1}

fail() {
    echo "regenerate: $*" >&2
    exit 1
}

if ! missing=$(bash scripts/setup.sh --check lexicon); then
    fail "missing packages: $missing; install them with: bash scripts/setup.sh lexicon"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Source entries for the machine's own Debian entries, same mirrors and suites.
write_source_entries() {
    local parts=$1
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed -E 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$parts/debian-src.sources"
    elif grep -qsE '^[[:space:]]*deb[[:space:]]' /etc/apt/sources.list; then
        grep -E '^[[:space:]]*deb[[:space:]]' /etc/apt/sources.list | sed -E 's/^([[:space:]]*)deb/\1deb-src/' \
            >"$parts/debian-src.list"
    else
        fail "no Debian package entries in /etc/apt/sources.list or /etc/apt/sources.list.d/debian.sources;" \
            "unpack hspell's source yourself and run: tools/lexicon/regenerate.sh DIR"
    fi
}

if (($# >= 1)); then
    source_dir=$(realpath "$1")
else
    # apt-get with its own sources, lists and cache in build/lexicon/apt; it
    # downloads as the user who runs it, into folders of that user's.
    apt=$repo/build/lexicon/apt
    rm -rf "$apt"
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
    write_source_entries "$apt/sources.list.d"
    apt_options=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt/sources.list.d"
                 -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache"
                 -o APT::Sandbox::User="$(id -un)")
    apt-get "${apt_options[@]}" update -qq || fail "apt-get update of hspell's sources failed (see above)"
    (cd "$work" && apt-get "${apt_options[@]}" source -qq "hspell=$version" >/dev/null) ||
        fail "apt-get source hspell=$version failed (see above)"
    source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'hspell-*' | head -n 1)
fi
for file in woo woo.dat biza-verbs.hif debian/changelog; do
    [ -f "$source_dir/$file" ] || fail "$source_dir/$file is missing"
done
found_version=$(sed -n '1s/^hspell (\([^)]*\)).*/\1/p' "$source_dir/debian/changelog")
echo "hspell source: $found_version"

# woo copies comment lines starting with "#*" to its output; marking each verb
# line so tells makelexicon which line every paradigm comes from. The tests
# for blank and comment lines are woo's own. The project's supplement follows
# woo.dat's lines, numbered on from its last.
mkdir "$work/generate"
cp "$source_dir/woo" "$work/generate/"
iconv -f UTF-8 -t ISO-8859-8 tools/lexicon/supplement.dat >"$work/supplement.dat"
cat "$source_dir/woo.dat" "$work/supplement.dat" \
    | perl -ne 'if (/^( |\t)*$/ || /^ *#/) { print; next } chomp; print "#*\@ $.\t$_\n$_\n"' \
        >"$work/generate/woo.dat"
(cd "$work/generate" && perl -w woo -d woo.dat >verbs.hif)

cmake -S . -B build/lexicon -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/lexicon --target makelexicon >/dev/null
build/lexicon/tools/lexicon/makelexicon "$work/generate/verbs.hif" tools/lexicon/refile.txt \
    "$source_dir/biza-verbs.hif" tools/lexicon/irregular.txt tools/lexicon/sharedforms.txt \
    tools/lexicon/usualparadigms.txt tools/lexicon/mendedforms.txt \
    tools/lexicon/glosses.txt "$repo/lexicon/verbs"

if [ "$found_version" != "1.4-3.1" ]; then
    echo "regenerate: built from hspell $found_version; update the version in lexicon/LICENSE and lexicon/README.md" >&2
fi
echo "Now update the figures in lexicon/README.md and README.md (the tests name the expected sentence)."
