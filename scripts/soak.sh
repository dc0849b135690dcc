#!/usr/bin/env bash
# The soak: at least 1,000 headless fights with the player bot over every pairing of the
# roster's heroes, every arena and every difficulty, on every core, from the release build.
# Each fight is checked for crashes, NaNs, fighters outside the arena and stalls, and each
# worker's memory must stay flat from its first fight to its last. Exit 0 when all hold.
#
#   scripts/soak.sh                  1,000 fights (more when the roster has more pairings)
#   scripts/soak.sh --fights 5000    extra flags go to `aloft-sim soak`
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release -j"${JOBS:-$(nproc)}" --target aloft-sim
exec ./build/release/aloft-sim soak --fights 1000 "$@"
