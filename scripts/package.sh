#!/bin/sh
# Builds the two Debian packages of TARNO from one build: tarno-check (the checker and its manual
# page, nothing of Qt) and tarno (the editor, which depends on tarno-check). The build leaves out
# the tests, has the hardening flags of dpkg-buildflags (as every build of the project has, so
# that ccache serves it from the tested build), and goes into build-package/ (or
# $TARNO_PACKAGE_DIR); CPack's DEB generator installs it below /usr, strips the programs and lets
# dpkg-shlibdeps work out each package's dependencies. lintian then checks both packages: an
# error or a warning fails the script. Prints the packages' paths.
#   scripts/package.sh               both packages
#   scripts/package.sh --checker     tarno-check alone, from a build without the editor (no Qt)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
app=ON
build=${TARNO_PACKAGE_DIR:-$root/build-package}
if [ "${1:-}" = "--checker" ]; then
  app=OFF
  build=${TARNO_PACKAGE_DIR:-$root/build-package-checker}
fi
"$root/scripts/deps.sh" dpkg-dev file lintian
jobs=${TARNO_JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
  -DTARNO_BUILD_TESTS=OFF -DTARNO_BUILD_APP=$app >/dev/null
cmake --build "$build" -j "$jobs"
rm -f "$build"/tarno_*.deb "$build"/tarno-check_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
packages=$(ls "$build"/tarno_*.deb "$build"/tarno-check_*.deb 2>/dev/null)
# Only the packages' own findings: the tags lintian shows for information do not fail it.
# shellcheck disable=SC2086
lintian --fail-on error,warning $packages
echo "$packages"
