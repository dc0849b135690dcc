#!/usr/bin/env bash
# Records a busy fight with one build's desktop game and replays it with other builds'
# aloft-sim: the state hashes must agree across build types (the sanitizer build included).
#
#   scripts/replay-cross-build.sh build/default build/asan build/release
#
# The first folder records (it needs the desktop game), each one after it replays.
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 RECORDING_BUILD REPLAYING_BUILD..." >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
recorder=$1
shift
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
  "$recorder/aloft" --fresh-data-dir --mute --hero 4 --opponent 2 --arena 7 --mode versus \
  --difficulty hell --seed 5 --width 640 --height 360 \
  --input-script "$root/tests/replay/busy_fight.input" \
  --record "$out/busy.replay" >"$out/record.log" 2>&1 || { cat "$out/record.log" >&2; exit 2; }
echo "recorded with $recorder: $(tail -n 1 "$out/busy.replay")"
status=0
for build in "$@"; do
  if "$build/aloft-sim" replay "$out/busy.replay"; then
    echo "  $build: the same"
  else
    echo "  $build: DIFFERENT" >&2
    status=1
  fi
done
exit $status
