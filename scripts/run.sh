#!/bin/sh
# Installs what is missing, builds TARNO and starts the editor, optionally on a file.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
build=${TARNO_BUILD_DIR:-$root/build}
exec "$build/bin/tarno" "$@"
