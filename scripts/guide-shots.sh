#!/bin/sh
# Remakes the pictures of the user's guide (doc/images) with the program itself: the test
# GuideShots opens the example files of tests/data in the real main window on a virtual
# display of 1366x768 and saves each window, form and dialog the guide shows. Commit the
# changed pictures with the change that changed them.
#   scripts/guide-shots.sh
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" xvfb xauth
"$root/scripts/build.sh"
build=${TARNO_BUILD_DIR:-$root/build}
mkdir -p "$root/doc/images"
TARNO_GUIDE_SHOTS="$root/doc/images" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s '-screen 0 1366x768x24' "$build/bin/tarno_ui_tests" --gtest_filter='GuideShots.*'
echo "guide-shots: pictures in $root/doc/images"
