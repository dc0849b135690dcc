#!/usr/bin/env bash
# Installs the Debian packages Aloft needs, and only the ones that are missing.
#
#   scripts/install-deps.sh play   build and run the game
#   scripts/install-deps.sh test   build and run the tests (includes play's)
#   scripts/install-deps.sh dev    formatting and lint tools (includes test's)
#   scripts/install-deps.sh web    the browser build and its browser test
#   scripts/install-deps.sh deb-src  a deb-src entry for Debian's archive (for apt-get source)
#
# Safe to run repeatedly: when everything is installed it touches nothing.
set -euo pipefail

# ---------------------------------------------------------------------------
# Package sets. Add new packages here; each set includes the one above it.
# ---------------------------------------------------------------------------
PLAY_PACKAGES=(
  cmake
  ninja-build
  g++
  pkg-config
  libbox2d-dev
  libsdl2-dev
  libsdl2-ttf-dev
  nlohmann-json3-dev
  libcli11-dev
  libpng-dev  # screenshots are written compressed
  fonts-dejavu-core
  # Configuring any preset looks for GoogleTest and Google Benchmark (tests/ and bench/ are always
  # configured), so the game's build needs them too.
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
)
TEST_PACKAGES=(
  mono-mcs
  mono-runtime
  libmono-system-runtime-serialization4.0-cil
  clang
  libclang-rt-14-dev
  xvfb
  xauth  # xvfb-run needs it; apt only recommends it
)
# The browser build (scripts/build-web.sh) and its test in headless Chromium.
WEB_PACKAGES=(
  emscripten
  ninja-build
  cmake
  dpkg-dev  # apt-get source
  nlohmann-json3-dev
  libcli11-dev
  fonts-dejavu-core
  nodejs
  chromium
)
DEV_PACKAGES=(
  clang-format
  clang-tidy
)
# ---------------------------------------------------------------------------

usage() {
  echo "usage: $0 play|test|dev|web|deb-src" >&2
  exit 2
}

[[ $# -eq 1 ]] || usage

# apt-get source needs a deb-src entry; ours names the same archive and suites as the machine's.
if [[ $1 == deb-src ]]; then
  list=/etc/apt/sources.list.d/aloft-src.sources
  if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    entry="Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $codename
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"
    if [[ $(id -u) -eq 0 ]]; then
      printf '%s\n' "$entry" >"$list"
    else
      printf '%s\n' "$entry" | sudo tee "$list" >/dev/null
    fi
    ${SUDO:-$([[ $(id -u) -eq 0 ]] || echo sudo)} env DEBIAN_FRONTEND=noninteractive apt-get update -q >/dev/null
  fi
  exit 0
fi

case "$1" in
  play) wanted=("${PLAY_PACKAGES[@]}") ;;
  test) wanted=("${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  web) wanted=("${WEB_PACKAGES[@]}") ;;
  dev) wanted=("${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${DEV_PACKAGES[@]}") ;;
  *) usage ;;
esac

is_installed() {
  local status
  status=$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null) || return 1
  [[ "$status" == "installed" ]]
}

missing=()
for pkg in "${wanted[@]}"; do
  is_installed "$pkg" || missing+=("$pkg")
done

if [[ ${#missing[@]} -eq 0 ]]; then
  echo "install-deps: all ${#wanted[@]} packages for '$1' are installed."
  exit 0
fi

echo "install-deps: installing ${missing[*]}"

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || {
    echo "install-deps: not root and sudo is not available; install as root: ${missing[*]}" >&2
    exit 1
  }
  as_root=(sudo)
fi

# apt's progress goes to a log that is shown only when a step fails; errors go to stderr as usual.
log=$(mktemp "${TMPDIR:-/tmp}/aloft-install-deps.XXXXXX")
trap 'rm -f "$log"' EXIT

run_quietly() {
  if ! "$@" >"$log" 2>&1; then
    echo "install-deps: failed: $*" >&2
    tail -n 40 "$log" >&2
    exit 1
  fi
}

export DEBIAN_FRONTEND=noninteractive
run_quietly "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
run_quietly "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -q --no-install-recommends -o Dpkg::Use-Pty=0 "${missing[@]}"

still_missing=()
for pkg in "${missing[@]}"; do
  is_installed "$pkg" || still_missing+=("$pkg")
done
if [[ ${#still_missing[@]} -ne 0 ]]; then
  echo "install-deps: still missing after install: ${still_missing[*]}" >&2
  exit 1
fi
echo "install-deps: installed ${#missing[@]} package(s)."
