#!/bin/sh
# Installs what is missing, builds everything and runs every test, after a short fuzz run of the
# reader and the document when clang is installed (scripts/fuzz.sh; TARNO_FUZZ_SECONDS, default
# 45, sets its length, 0 skips it).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
# A warning is an error here, with GCC and with the fuzz build's clang: a new one fails CI.
"$root/scripts/build.sh" -DTARNO_WERROR=ON
fuzz_seconds=${TARNO_FUZZ_SECONDS:-45}
if [ "$fuzz_seconds" -gt 0 ]; then
  # A fixed seed keeps the run repeatable: the same inputs in the same order on every machine.
  TARNO_WERROR=ON "$root/scripts/fuzz.sh" "$fuzz_seconds" -seed=1
fi
build=${TARNO_BUILD_DIR:-$root/build}
jobs=${TARNO_JOBS:-$(nproc 2>/dev/null || echo 2)}
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs"
