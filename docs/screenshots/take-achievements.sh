#!/usr/bin/env bash
# Takes the achievements panel's screenshots again: the menu with some goals under way and some
# ready to claim, the goals button tapped, then the list scrolled to its end.
#
#   docs/screenshots/take-achievements.sh [path/to/aloft]     (default: build/default/aloft)
set -euo pipefail
cd "$(dirname "$0")/../.."
aloft=${1:-build/default/aloft}
out=docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy

# The stored progress is set before the manager reads it, half a second in.
cat >"$work/achievements.input" <<INPUT
1 set GameManager.instance.PlayingForfirstTime_M false
1 clock 2026-01-01 18:24:30
1 set setting:COINS_SPENT_CURRENTPROGRESS 3200
1 set setting:COINS_SPENT_GOALONE 1
1 set setting:GEMS_SPENT_CURRENTPROGRESS 25
1 set setting:STORY_LEVELS_CURRENTPROGRESS 12
1 set setting:STORY_LEVELS_GOALONE 1
1 set setting:VS_WINS_CURRENTPROGRESS 7
1 set setting:HEROES_BOUGHT_CURRENTPROGRESS 9
1 set setting:HEROES_BOUGHT_GOALONE 1
1 set setting:HEROES_BOUGHT_GOALTWO 1
1 set setting:HEROES_BOUGHT_FINALGOAL 1
1 set setting:ARENAS_BOUGHT_CURRENTPROGRESS 2
1 set setting:ARENAS_BOUGHT_GOALONE 1
1 set setting:DAILYQUESTS_DAY "2026-01-01"
1 set setting:DAILY_WINS_CURRENTPROGRESS 2
1 set setting:DAILY_WINS_GOALONE 1
1 set setting:DAILY_STRIKES_CURRENTPROGRESS 31
1 set setting:DAILY_TECHNIQUES_CURRENTPROGRESS 1
80 screenshot $work/achievements-mark.png
90 mouse down 335 642
94 mouse up 335 642
150 screenshot $work/achievements.png
151 set name:Achievements list/Viewport/ScrollRect.verticalNormalizedPosition 0
160 screenshot $work/achievements-scrolled.png
INPUT
"$aloft" --fresh-data-dir --mute --fixed-step --input-script "$work/achievements.input" \
  >"$work/achievements.log" 2>&1 || {
  cat "$work/achievements.log" >&2
  exit 1
}
for name in achievements-mark achievements achievements-scrolled; do
  cp "$work/$name.png" "$out/$name.png"
  echo "$out/$name.png"
done
