#!/bin/sh
# Builds the fuzz target with clang into ./build-fuzz (or $TARNO_FUZZ_BUILD_DIR) and runs it
# for SECONDS (default 45) over the hand-made seeds and the EDS corpus. Further arguments go to
# libFuzzer (for example -fork=4). Anything it finds is left in the run folder as crash-*,
# timeout-*, leak-* or oom-* and ends the script with an error. Without clang++ it says so
# and does nothing. TARNO_WERROR=ON makes every warning of the build an error (as CI does).
#   scripts/fuzz.sh [SECONDS [libFuzzer options...]]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-45}
[ $# -gt 0 ] && shift
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ is not installed, the fuzz run is skipped"
  exit 0
fi
# clang without its fuzzing runtime cannot build the target: say so rather than fail.
probe=$(mktemp -d)
printf '#include <cstddef>\n#include <cstdint>\nextern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }\n' >"$probe/probe.cpp"
if ! clang++ -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" >/dev/null 2>&1; then
  rm -rf "$probe"
  echo "fuzz: clang++ cannot build a libFuzzer target here, the fuzz run is skipped"
  exit 0
fi
rm -rf "$probe"
build=${TARNO_FUZZ_BUILD_DIR:-$root/build-fuzz}
jobs=${TARNO_JOBS:-$(nproc 2>/dev/null || echo 2)}
CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTARNO_FUZZ=ON -DTARNO_BUILD_APP=OFF -DTARNO_BUILD_TESTS=OFF -DTARNO_WERROR="${TARNO_WERROR:-OFF}" >/dev/null
cmake --build "$build" -j "$jobs" --target tarno_fuzz

run="$build/fuzz-run"
rm -rf "$run"
mkdir -p "$run/found" "$run/seeds"
cp "$root/tools/fuzz/seeds/"* "$run/seeds/"
cp "$root/tests/data/corpus/"*.eds "$run/seeds/"
cd "$run"
# The target's log folders (and libFuzzer's own) stay inside the run folder, even when a
# crash leaves them behind.
mkdir -p tmp
TMPDIR="$run/tmp"
export TMPDIR
echo "fuzz: running tarno_fuzz for ${seconds} s (output in $run/fuzz.log)"
status=0
"$build/bin/tarno_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
  "$@" found seeds >fuzz.log 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  tail -n 80 fuzz.log
  echo "fuzz: FAILED (exit $status); the input is in $run"
  exit "$status"
fi
grep -a -E '^(Done|stat::)' fuzz.log || tail -n 5 fuzz.log
echo "fuzz: passed"
