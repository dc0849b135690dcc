#!/usr/bin/env bash
# Full screen under an X server without a window manager (Xvfb): F11 must really resize the
# window to the whole screen, and F11 again must bring it back to 1280x720, so the picture is
# never drawn larger than the window that shows it; the settings panel's switch does the same
# through the stored setting, which F11 keeps up to date. The window's true size comes from the X
# server (xwininfo), not from the game.
#
#   fullscreen.sh path/to/aloft
set -euo pipefail
aloft=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/f11.input" <<INPUT
1 set GameManager.instance.PlayingForfirstTime_M false
10 key down F11
11 key up F11
20 expect setting:fullscreen == 1
300 key down F11
301 key up F11
310 expect setting:fullscreen == 0
600 call name:Settings/MenuSettings.ToggleFullScreen
610 expect setting:fullscreen == 1
900 key down F11
901 key up F11
910 expect setting:fullscreen == 0
1200 expect Time.frameCount > 0
INPUT

# Under the sanitizers: the X11 display's session bus (libdbus, inside SDL) keeps one buffer it
# never frees; that is the system's, not the game's.
printf 'leak:libdbus-1.so\n' >"$work/lsan.supp"
export LSAN_OPTIONS="suppressions=$work/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# The game runs in the virtual X server while its window's size is sampled.
cat >"$work/watch.sh" <<WATCH
#!/usr/bin/env bash
SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "$aloft" --data-dir "$work/data" --mute \\
  --input-script "$work/f11.input" >"$work/run.log" 2>&1 &
game=\$!
while kill -0 "\$game" 2>/dev/null; do
  xwininfo -root -tree 2>/dev/null | grep '"aloft"' | grep -o '[0-9]*x[0-9]*+' | head -1 >>"$work/sizes"
  sleep 0.1
done
wait "\$game"
WATCH
chmod +x "$work/watch.sh"
xvfb-run -a -s "-screen 0 1600x900x24" "$work/watch.sh" || { cat "$work/run.log"; exit 1; }
sizes=$(uniq "$work/sizes" | tr '\n' ' ')
echo "window sizes seen: $sizes"
# Windowed, the whole screen, windowed, the whole screen from the settings, windowed.
case "$sizes" in
  *1600x900+*1280x720+*1600x900+*1280x720+*) echo "full screen fills the screen and comes back" ;;
  *) echo "expected 1600x900 and 1280x720 twice over" >&2; exit 1 ;;
esac
