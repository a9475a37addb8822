#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package build/deb/hebrewverbs_<version>_<arch>.deb: a
# Release build with the verb library and prefix /usr, built with Debian's
# hardening flags, installed into build/deb/stage, stripped, and packed with
# dpkg's own tools, which work out Depends and Installed-Size as Debian does.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh package

build=build/deb
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DINSTALL_VERB_LIBRARY=ON -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build" --target installable

cd "$build"
rm -rf stage hebrewverbs_*.deb
DESTDIR=stage cmake --install . >/dev/null
# Stripped as Debian's own packages are.
strip --remove-section=.comment --remove-section=.note --strip-unneeded stage/usr/bin/*
chmod -R u=rwX,go=rX stage
mkdir stage/DEBIAN
# debian/control and debian/changelog are written by CMake (packaging/).
dpkg-shlibdeps -Tdebian/substvars stage/usr/bin/*
dpkg-gencontrol -Tdebian/substvars -Pstage -fdebian/files
(cd stage && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum) >stage/DEBIAN/md5sums
chmod 644 stage/DEBIAN/*
dpkg-deb --root-owner-group -Zxz --build stage . >/dev/null
ls "$PWD"/hebrewverbs_*.deb
