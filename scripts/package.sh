#!/bin/sh
# Builds the Debian package of TARNO: a build without the tests into build-package/ (or
# $TARNO_PACKAGE_DIR), with the flags of the tested build (so that ccache serves it) and
# stripped in the package, installed below /usr by CPack's DEB generator, with the package's
# dependencies worked out from the programs by dpkg-shlibdeps. Prints the package's path.
#   scripts/package.sh
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" dpkg-dev file
build=${TARNO_PACKAGE_DIR:-$root/build-package}
jobs=${TARNO_JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
  -DTARNO_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$jobs"
rm -f "$build"/tarno_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/tarno_*.deb
