#!/bin/sh
# Builds tarno-check's tests with ThreadSanitizer into ./build-tsan (or $TARNO_TSAN_BUILD_DIR)
# and runs those that check many files on several threads at once: a data race between two
# checks (state that one document shares with another) stops the run with the sanitizer's
# report. It builds the whole model once more, so it is not part of the test command.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TARNO_TSAN_BUILD_DIR:-$root/build-tsan}
jobs=${TARNO_JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNO_BUILD_APP=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" >/dev/null
cmake --build "$build" -j "$jobs" --target tarno_check_tests
TSAN_OPTIONS="halt_on_error=1 exitcode=66 ${TSAN_OPTIONS:-}" "$build/bin/tarno_check_tests" \
  --gtest_filter='TarnoCheckTest.JobsGiveTheSameBytes:TarnoCheckTest.MutatedCorpusFilesNeverBreakTheCommand:TarnoCheckTest.FilesThatCannotBeReadAreNamed:TarnoCheckTest.WriteAndDiffAgree'
echo "tsan-check: passed"
