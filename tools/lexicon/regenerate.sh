#!/usr/bin/env bash
# Regenerates lexicon/verbs from the verb list of Debian's hspell source
# package, as lexicon/README.md describes.
#
#   tools/lexicon/regenerate.sh                 fetch the source with apt-get source
#   tools/lexicon/regenerate.sh DIR             use an unpacked hspell source in DIR
#
# HSPELL_VERSION (default 1.4-3.1) picks the Debian version to fetch.
set -euo pipefail
cd "$(dirname "$0")/../.."
repo=$PWD
version=${HSPELL_VERSION:-1.4-3.1}

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

work=$(mktemp -d)
chmod 755 "$work" # apt-get source downloads as the _apt user
trap 'rm -rf "$work"' EXIT

has_source_entries() {
    local files=() file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] && files+=("$file")
    done
    ((${#files[@]})) && grep -qsE '^[[:space:]]*(deb-src[[:space:]]|Types:.*deb-src)' "${files[@]}"
}

# Source entries beside the machine's own Debian entries, same mirrors and suites.
enable_source_entries() {
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed -E 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
            | "${sudo[@]}" tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
    elif grep -qsE '^[[:space:]]*deb[[:space:]]' /etc/apt/sources.list; then
        grep -E '^[[:space:]]*deb[[:space:]]' /etc/apt/sources.list | sed -E 's/^([[:space:]]*)deb/\1deb-src/' \
            | "${sudo[@]}" tee /etc/apt/sources.list.d/debian-src.list >/dev/null
    else
        echo "regenerate: no Debian package entries found to add source entries beside" >&2
        exit 1
    fi
    "${sudo[@]}" apt-get update -qq
}

if (($# >= 1)); then
    source_dir=$(realpath "$1")
else
    bash scripts/setup.sh # dpkg-dev, which apt-get source unpacks with
    has_source_entries || enable_source_entries
    (cd "$work" && apt-get source -qq "hspell=$version" >/dev/null)
    source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'hspell-*' | head -n 1)
fi
for file in woo woo.dat biza-verbs.hif debian/changelog; do
    [ -f "$source_dir/$file" ] || { echo "regenerate: $source_dir/$file is missing" >&2; exit 1; }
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
