#!/usr/bin/env bash
# Installs the Debian packages Aloft needs, and only the ones that are missing.
#
#   scripts/install-deps.sh play   build and run the game
#   scripts/install-deps.sh test   build and run the tests (includes play's)
#   scripts/install-deps.sh dev    formatting and lint tools (includes test's)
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
DEV_PACKAGES=(
  clang-format
  clang-tidy
)
# ---------------------------------------------------------------------------

usage() {
  echo "usage: $0 play|test|dev" >&2
  exit 2
}

[[ $# -eq 1 ]] || usage
case "$1" in
  play) wanted=("${PLAY_PACKAGES[@]}") ;;
  test) wanted=("${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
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
