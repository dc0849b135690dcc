#!/usr/bin/env bash
# Full screen under an X server without a window manager (Xvfb): F11 must really resize the
# window to the whole screen, and F11 again must bring it back to 1280x720, so the picture is
# never drawn larger than the window that shows it. The window's true size comes from the X
# server (xwininfo), not from the game.
#
#   fullscreen.sh path/to/aloft
set -euo pipefail
aloft=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/f11.input" <<INPUT
10 key down F11
11 key up F11
400 key down F11
401 key up F11
700 expect Time.frameCount > 0
INPUT

# The game runs in the virtual X server while its window's size is sampled.
cat >"$work/watch.sh" <<WATCH
#!/usr/bin/env bash
SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "$aloft" --data-dir "$work/data" --mute \\
  --hero 1 --opponent 2 --mode practice --input-script "$work/f11.input" >"$work/run.log" 2>&1 &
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
# Windowed, then the whole screen, then windowed again.
case "$sizes" in
  *1600x900+*1280x720+*) echo "full screen fills the screen and comes back" ;;
  *) echo "expected 1600x900 after F11 and 1280x720 after F11 again" >&2; exit 1 ;;
esac
