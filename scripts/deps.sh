#!/bin/sh
# Installs the Debian packages that TARNO needs to build and test, and only those
# that are not installed yet. Further packages named as arguments are installed too (the
# scripts that make the package and the icons ask for their tools so).
#   scripts/deps.sh [PACKAGE...]
set -eu
# libglib2.0-dev writes the desktop's recently-used list (GLib comes with Qt's core library at
# run time). nlohmann-json3-dev writes tarno-check's JSON and SARIF, libtomlplusplus-dev reads its
# configuration file; python3-jsonschema validates its SARIF in a test. dpkg-dev gives the
# hardening flags of every build (dpkg-buildflags) and, with file, lets the package test make the
# Debian packages, and lintian checks those packages (the package test skips its verdict without
# it). The last five check the desktop entry, the AppStream metadata and the MIME package that the
# install test installs. git makes the fixture repository on which the pre-commit hook is tried.
packages="cmake ninja-build g++ ccache pkg-config qt6-base-dev libglib2.0-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev libfmt-dev libmimalloc-dev libtomlplusplus-dev
  nlohmann-json3-dev python3 python3-jsonschema dpkg-dev file lintian git
  desktop-file-utils appstream libxml2-utils shared-mime-info libglib2.0-bin $*"
missing=""
for p in $packages; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
$sudo apt-get update -qq
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
