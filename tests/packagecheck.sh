#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the Debian package with scripts/package.sh and checks it: one package
# of the right name, its control fields, its files (every verb of
# lexicon/verbs), the desktop entry, AppStream data, icons and manual pages,
# and lintian. A second run must find nothing to install or rebuild.
#   packagecheck.sh SOURCE_DIR VERSION WORK
set -euo pipefail
source_dir=$(realpath "$1")
version=$2
work=$(realpath -m "$3")
arch=$(dpkg --print-architecture)

fail() {
    echo "packagecheck: $*" >&2
    exit 1
}

bash "$source_dir/scripts/package.sh" >/dev/null
second=$(bash "$source_dir/scripts/package.sh" 2>&1)
grep -q '^Installing:' <<<"$second" && fail "the second run installed packages: $second"
grep -qx 'ninja: no work to do.' <<<"$second" || fail "the second run rebuilt: $second"

packages=("$source_dir"/build/deb/*.deb)
[ "${#packages[@]}" -eq 1 ] || fail "expected one package, found: ${packages[*]}"
deb=${packages[0]}
[ "$(basename "$deb")" = "hebrewverbs_${version}_${arch}.deb" ] || fail "package named $(basename "$deb")"

field() {
    dpkg-deb --field "$deb" "$1"
}
[ "$(field Package)" = hebrewverbs ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"
[ "$(field Priority)" = optional ] || fail "Priority: $(field Priority)"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
description=$(field Description)
[ "$(head -n 1 <<<"$description")" = "find the verb of an inflected Hebrew form and its conjugation" ] ||
    fail "synopsis: $(head -n 1 <<<"$description")"
[ "$(wc -l <<<"$description")" -ge 5 ] || fail "no long description"
depends=$(field Depends)
for dependency in 'libc6 (>= ' 'libqt6core6 (>= ' 'libqt6widgets6 (>= ' 'libstdc++6 (>= ' qt6-qpa-plugins \
    'fonts-dejavu-core | '; do
    grep -qF "$dependency" <<<"$depends" || fail "Depends lacks $dependency: $depends"
done

# Installed-Size as dpkg-gencontrol counts: each file rounded up to a KiB, one
# KiB for each directory, the package's control directory included.
listing=$(dpkg-deb --fsys-tarfile "$deb" | tar -tv --numeric-owner)
size=$(awk '{ kib += ($1 ~ /^-/) ? int(($3 + 1023) / 1024) : 1 } END { print kib + 1 }' <<<"$listing")
[ "$(field Installed-Size)" = "$size" ] || fail "Installed-Size $(field Installed-Size), files take $size KiB"
owners=$(awk '{ print $2 }' <<<"$listing" | sort -u)
[ "$owners" = 0/0 ] || fail "files not owned by root: $owners"

# Every file but the verbs, by name; the verbs must be those of lexicon/verbs.
id=org.hebrewverbs.HebrewVerbs
expected_files="usr/bin/hebrewverbs
usr/bin/hebrewverbs-check
usr/bin/hebrewverbs-lookup
usr/bin/hebrewverbs-report
usr/share/applications/$id.desktop
usr/share/bash-completion/completions/hebrewverbs-lookup
usr/share/doc/hebrewverbs/changelog.gz
usr/share/doc/hebrewverbs/copyright
usr/share/hebrewverbs/COPYING
usr/share/hebrewverbs/LICENSE
usr/share/hebrewverbs/README.md"
for size in 128 16 256 32 48 64; do
    expected_files+=$'\n'"usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
done
expected_files+="
usr/share/icons/hicolor/scalable/apps/$id.svg
usr/share/man/man1/hebrewverbs-check.1.gz
usr/share/man/man1/hebrewverbs-lookup.1.gz
usr/share/man/man1/hebrewverbs-report.1.gz
usr/share/man/man1/hebrewverbs.1.gz
usr/share/metainfo/$id.metainfo.xml"
files=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort)
[ "$(grep -v '^usr/share/hebrewverbs/verbs/' <<<"$files")" = "$expected_files" ] ||
    fail "unexpected files: $(diff <(grep -v '^usr/share/hebrewverbs/verbs/' <<<"$files") <(echo "$expected_files"))"
verbs=$(grep '^usr/share/hebrewverbs/verbs/' <<<"$files" | sed 's|.*/||')
library=$(cd "$source_dir/lexicon/verbs" && ls -1 | LC_ALL=C sort)
[ "$verbs" = "$library" ] || fail "the package's verbs differ from lexicon/verbs"
verb_count=$(wc -l <<<"$verbs")

rm -rf "$work"
mkdir -p "$work"
dpkg-deb --extract "$deb" "$work/root"
root=$work/root
for program in hebrewverbs hebrewverbs-check hebrewverbs-lookup hebrewverbs-report; do
    file "$root/usr/bin/$program" | grep -q 'ELF.*, stripped' || fail "$program is not stripped"
done
diff -r "$source_dir/lexicon/verbs" "$root/usr/share/hebrewverbs/verbs" >/dev/null || fail "verb files altered"

# Both programs read the library of the prefix /usr, that path and no other:
# started where it is missing, each names the folder it missed. Where the
# package is installed on this machine, its folder is hidden from them by an
# empty file system over /usr/share/hebrewverbs, in a mount namespace of
# their own.
missing='Folder does not exist: "/usr/share/hebrewverbs/verbs"'
# Called in a subshell only: it becomes the program, so that $! is its pid.
without_library() {
    if [ -e /usr/share/hebrewverbs ]; then
        exec unshare --mount sh -c 'mount -t tmpfs none /usr/share/hebrewverbs && exec "$@"' sh "$@"
    fi
    exec "$@"
}
report_log=$(without_library env QT_LOGGING_RULES='default.debug=true' "$root/usr/bin/hebrewverbs-report" \
    2>&1 >"$work/report.txt") || fail "the packaged hebrewverbs-report failed: $report_log"
[ "$report_log" = "$missing" ] || fail "the packaged hebrewverbs-report logged: $report_log"
[ ! -s "$work/report.txt" ] || fail "the packaged hebrewverbs-report printed verbs it should not find"
window_log=$work/window.log
without_library env QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='default.debug=true' "$root/usr/bin/hebrewverbs" \
    2>"$window_log" &
window=$!
for _ in $(seq 100); do
    grep -q '^Folder does not exist: ' "$window_log" && break
    kill -0 "$window" 2>/dev/null || break
    sleep 0.1
done
kill "$window" 2>/dev/null || true
wait "$window" 2>/dev/null || true
grep -qxF "$missing" "$window_log" || fail "the packaged hebrewverbs logged: $(cat "$window_log")"
[ "$(grep -c -e '^Folder does not exist: ' -e '^Loaded verb: ' "$window_log")" -eq 1 ] ||
    fail "the packaged hebrewverbs logged: $(cat "$window_log")"

# The packaged check finds no error in the packaged library.
check_summary=$("$root/usr/bin/hebrewverbs-check" "$root/usr/share/hebrewverbs/verbs" | tail -n 1) ||
    fail "the packaged hebrewverbs-check finds errors in the packaged library: $check_summary"
[[ "$check_summary" == "$verb_count files checked: 0 errors, "* ]] ||
    fail "the packaged hebrewverbs-check: $check_summary"

lookup_log=$(without_library "$root/usr/bin/hebrewverbs-lookup" איבדתי 2>&1 >/dev/null) && lookup_status=0 || lookup_status=$?
[ "$lookup_status" -eq 2 ] && [ "$lookup_log" = 'hebrewverbs-lookup: the verb folder "/usr/share/hebrewverbs/verbs" does not exist' ] ||
    fail "the packaged hebrewverbs-lookup gave $lookup_status and logged: $lookup_log"

desktop=$root/usr/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
for line in Exec=hebrewverbs "Icon=$id" StartupWMClass=hebrewverbs; do
    grep -qx "$line" "$desktop" || fail "the desktop entry lacks $line"
done
# The menu in Hebrew, for the users the program is for.
for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[he\]=[^a-zA-Z]" "$desktop" || fail "the desktop entry lacks $key[he]"
done
appstreamcli validate --no-net --strict "$root/usr/share/metainfo/$id.metainfo.xml" >"$work/appstream.txt" ||
    fail "AppStream data: $(cat "$work/appstream.txt")"
grep -qx "  <launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "AppStream data launches no $id.desktop"
for element in name summary p; do
    grep -q "<$element xml:lang=\"he\">" "$root/usr/share/metainfo/$id.metainfo.xml" ||
        fail "AppStream data has no Hebrew $element"
done
for size in 16 32 48 64 128 256; do
    file "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "PNG image data, $size x $size," ||
        fail "the ${size}x${size} icon has another size"
done
for page in hebrewverbs hebrewverbs-check hebrewverbs-lookup hebrewverbs-report; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 "$root/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page.1: $warnings"
done
head -n 1 "$root/usr/share/doc/hebrewverbs/copyright" |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not machine-readable"
zcat "$root/usr/share/doc/hebrewverbs/changelog.gz" | head -n 1 | grep -q "^hebrewverbs ($version) " ||
    fail "the changelog does not start with $version"

# lintian: no error and no warning (packaging/README.md lists the
# informational tags that stay).
lintian --display-info "$deb" >"$work/lintian.txt" 2>&1 || true
cat "$work/lintian.txt"
if grep -E '^[EW]: ' "$work/lintian.txt"; then
    fail "lintian reports errors or warnings"
fi
echo "packagecheck: $(basename "$deb"), $verb_count verbs, Installed-Size $(field Installed-Size) KiB"
