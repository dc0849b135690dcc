#!/usr/bin/env bash
# Takes the README's screenshots again: each is a short fight played through the real input
# path with SDL's offscreen driver and software renderer, one frame per 1/60 s.
#
#   docs/screenshots/take.sh [path/to/aloft]     (default: build/default/aloft)
set -euo pipefail
cd "$(dirname "$0")/../.."
aloft=${1:-build/default/aloft}
out=docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy

# shot NAME HERO OPPONENT ARENA: plays $work/NAME.input, which saves $work/NAME.png.
shot() {
  "$aloft" --fresh-data-dir --mute --fixed-step --mode versus --hero "$2" --opponent "$3" \
    --arena "$4" --input-script "$work/$1.input" >"$work/$1.log" 2>&1 || {
    cat "$work/$1.log" >&2
    exit 1
  }
  cp "$work/$1.png" "$out/$1.png"
  echo "$out/$1.png"
}

# The forest: the player flies up and toward the opponent.
cat >"$work/fight-forest.input" <<INPUT
120 key down D
120 key down W
128 key up W
165 key up D
185 screenshot $work/fight-forest.png
INPUT
shot fight-forest 1 3 0

# The city, another pair of heroes.
cat >"$work/fight-andrad-city.input" <<INPUT
120 key down D
120 key down S
126 key up S
150 key up D
185 screenshot $work/fight-andrad-city.png
INPUT
shot fight-andrad-city 4 2 8

# A strike landing over the lava.
cat >"$work/hit-effect.input" <<INPUT
120 key down D
200 key up D
210 key down J
212 key up J
216 screenshot $work/hit-effect.png
INPUT
shot hit-effect 2 4 3

# Charging chakra in the jungle.
cat >"$work/chakra-charge.input" <<INPUT
120 key down L
200 screenshot $work/chakra-charge.png
201 key up L
INPUT
shot chakra-charge 3 1 4

# The pause panel, once its opening animation has run.
cat >"$work/pause-panel.input" <<INPUT
130 key down Escape
131 key up Escape
190 screenshot $work/pause-panel.png
INPUT
shot pause-panel 1 2 5

# Tavrin's big technique stops time: the world frozen and dimmed, the hero signing on, the
# speed lines behind him.
cat >"$work/time-stop.input" <<INPUT
300 key down I
302 key up I
352 screenshot $work/time-stop.png
INPUT
shot time-stop 1 2 5

# Its fireball in flight once time runs again.
cat >"$work/projectile.input" <<INPUT
300 key down I
302 key up I
385 screenshot $work/projectile.png
INPUT
shot projectile 1 2 5

# Hestan's beam reaching the enemy in the jungle.
cat >"$work/beam-hit.input" <<INPUT
300 key down I
302 key up I
329 screenshot $work/beam-hit.png
INPUT
shot beam-hit 3 4 4

# Charging to 250, then the transformation and its aura in the heaven.
cat >"$work/transformation.input" <<INPUT
240 key down L
320 key up L
325 key down T
327 key up T
362 screenshot $work/transformation.png
INPUT
shot transformation 4 1 6

# The opponent's fireball in flight, the player left idle until the opponent's meter is full.
cat >"$work/enemy-technique.input" <<INPUT
690 screenshot $work/enemy-technique.png
INPUT
shot enemy-technique 4 1 0

# menu_shot NAME: the menu, driven by $work/NAME.input, which saves $work/NAME.png; a later
# launch (no first-run tutorial).
menu_shot() {
  "$aloft" --fresh-data-dir --mute --fixed-step --input-script "$work/$1.input" \
    >"$work/$1.log" 2>&1 || {
    cat "$work/$1.log" >&2
    exit 1
  }
  cp "$work/$1.png" "$out/$1.png"
  echo "$out/$1.png"
}

# The main menu.
cat >"$work/menu-main.input" <<INPUT
1 set GameManager.instance.PlayingForfirstTime_M false
90 screenshot $work/menu-main.png
INPUT
menu_shot menu-main

# The mode selection with VERSUS picked on HELL: the mode's text and what a win pays.
cat >"$work/menu-modes.input" <<INPUT
1 set GameManager.instance.PlayingForfirstTime_M false
80 mouse down 640 290
82 mouse up 640 290
100 mouse down 235 250
102 mouse up 235 250
110 mouse down 1030 436
112 mouse up 1030 436
120 mouse down 1030 286
122 mouse up 1030 286
140 screenshot $work/menu-modes.png
INPUT
menu_shot menu-modes

# The arena picker on the lake of lava.
cat >"$work/menu-arenas.input" <<INPUT
1 set GameManager.instance.PlayingForfirstTime_M false
2 set GameManager.instance.UnlockStage_M[8] false
80 mouse down 640 290
82 mouse up 640 290
100 mouse down 235 250
102 mouse up 235 250
120 mouse down 640 635
122 mouse up 640 635
140 mouse down 470 646
142 mouse up 470 646
160 mouse down 810 646
162 mouse up 810 646
180 mouse down 470 646
182 mouse up 470 646
200 mouse down 529 552
202 mouse up 529 552
220 screenshot $work/menu-arenas.png
INPUT
menu_shot menu-arenas

# The story map's second road, part of it won, stars missing here and there.
{
  echo "1 set GameManager.instance.PlayingForfirstTime_M false"
  echo "2 set GameManager.instance.HowMANyStageIsUnlocked_M 27"
  for level in 20 21 22 23 24 25 26; do echo "2 set GameManager.instance.star_1_M[$level] true"; done
  for level in 20 22 23 25; do echo "2 set GameManager.instance.star_2_M[$level] true"; done
  for level in 20 21 23; do echo "2 set GameManager.instance.star_3_M[$level] true"; done
  echo "3 call MainMenuController.instance.modeSelection"
  echo '3 call MainMenuController.instance.select "story_mode"'
  echo "3 call StoryModeAndTournamentController.Instance.InitiazingStoryMode"
  echo "3 call MainMenuController.instance.GO"
  echo "30 call name:Map view/ScrollRect.goToPage 1"
  echo "90 screenshot $work/story-map.png"
} >"$work/story-map.input"
menu_shot story-map

# The bracket after the semi-final: the final is next.
cat >"$work/tournament-bracket.input" <<INPUT
1 set GameManager.instance.PlayingForfirstTime_M false
2 call MainMenuController.instance.modeSelection
2 call MainMenuController.instance.select "tessar_exam"
3 set GameManager.instance.CharacterSelectedIndexPlayer 1
3 call StoryModeAndTournamentController.Instance.ChoosingThePlayer
4 set GameManager.instance.TournamentState 4
4 call MainMenuController.instance.GO
60 screenshot $work/tournament-bracket.png
INPUT
menu_shot tournament-bracket
