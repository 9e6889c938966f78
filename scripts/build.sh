#!/bin/sh
# Configures and builds TARNO into ./build (or $TARNO_BUILD_DIR).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TARNO_BUILD_DIR:-$root/build}
jobs=${TARNO_JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" -j "$jobs"
