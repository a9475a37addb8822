#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Prints the Hebrew word list of Debian's tesseract-ocr-heb, one word a line:
# the words that occur often in the web text its language model was trained
# on, without their counts. sheets.py ranks the library's verbs by how many of
# their forms the list holds, for want of a corpus with counts.
#
#   tools/lexicon/review/frequentwords.sh >FILE
#
# The packages are downloaded and unpacked into a temporary folder, not
# installed.
set -euo pipefail

work=$(mktemp -d)
chmod 755 "$work" # apt-get download writes as the _apt user
trap 'rm -rf "$work"' EXIT
cd "$work"
apt-get download -qq tesseract-ocr-heb tesseract-ocr libtesseract5 liblept5 2>/dev/null
for package in ./*.deb; do
    dpkg-deb -x "$package" root
done
LD_LIBRARY_PATH=$(find root -name '*.so*' -printf '%h\n' | sort -u | paste -sd:)
export LD_LIBRARY_PATH
root/usr/bin/combine_tessdata -u "$(find root -name heb.traineddata)" heb. >/dev/null 2>&1
root/usr/bin/dawg2wordlist heb.lstm-unicharset heb.lstm-word-dawg words >/dev/null 2>&1
sort -u words
