#!/usr/bin/env bash
# Takes the README's hero picker screenshots again: the VS picker reached as a returning player
# reaches it, a tap on an unlocked hero (the first shot), then on a locked one, whose purchase
# panel opens (the second). Played through SDL's event queue with the offscreen driver, one
# frame per 1/60 s.
#
#   docs/screenshots/take-picker.sh [path/to/aloft]     (default: build/default/aloft)
set -euo pipefail
cd "$(dirname "$0")/../.."
aloft=${1:-build/default/aloft}
out=docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy

# Palmyr (hero 4) is locked on a new save and sold for coins.
cat >"$work/vs-picker-purchase.input" <<INPUT
2 set GameManager.instance.PlayingForfirstTime_M false
2 set GameManager.instance.IsPlaying1stTimeFuturePenal_M false
80 call MainMenuController.instance.modeSelection
90 call MainMenuController.instance.select "VSmode_menu_extension"
100 call MainMenuController.instance.GO
130 mouse down 415 220
132 mouse up 415 220
145 screenshot $work/vs-picker.png
150 mouse down 728 220
152 mouse up 728 220
170 expect name:Hero purchase.shown == true
230 screenshot $work/vs-picker-purchase.png
INPUT
"$aloft" --fresh-data-dir --mute --fixed-step --input-script "$work/vs-picker-purchase.input" \
  >"$work/log" 2>&1 || {
  cat "$work/log" >&2
  exit 1
}
for shot in vs-picker vs-picker-purchase; do
  cp "$work/$shot.png" "$out/$shot.png"
  echo "$out/$shot.png"
done
