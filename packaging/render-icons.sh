#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders the application icon's PNGs from its SVG, at the sizes that menus
# and task bars use; the PNGs are committed, so building needs no renderer.
# Run after changing the SVG (needs librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/icons/hicolor"
id=org.hebrewverbs.HebrewVerbs
for size in 16 32 48 64 128 256; do
    mkdir -p "${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" "scalable/apps/$id.svg" -o "${size}x${size}/apps/$id.png"
done
