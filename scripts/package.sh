#!/usr/bin/env bash
# Builds the Debian package in build-package (a release build that knows only its installed
# content), then checks it with the tests of build/: unpacked into a temporary root, moved, and
# started from there; its menu entry, metainfo and icons validated; its dependencies read.
# Usage: scripts/package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh package
scripts/build.sh build-package -DCMAKE_BUILD_TYPE=Release -DKP_DEVELOPMENT_CONTENT=OFF -DKP_TESTS=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr
echo "package: making the Debian package" >&2
rm -f build-package/kickpals_*.deb
(cd build-package && cpack -G DEB) >build-package/last-package.log 2>&1 ||
  { cat build-package/last-package.log >&2; exit 1; }
deb=$(ls build-package/kickpals_*.deb)
echo "package: $deb, $(du -k "$deb" | cut -f1) KiB, $(dpkg-deb -f "$deb" Installed-Size) KiB installed"
echo "package: depends on $(dpkg-deb -f "$deb" Depends)"
scripts/build.sh build -DKP_WERROR=ON
KP_DEB_PACKAGE="$PWD/$deb" ctest --test-dir build -R '^DebianPackageTest\.' --output-on-failure --no-tests=error
