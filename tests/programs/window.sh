#!/usr/bin/env bash
# The real window takes a real click and a real drag, and quits cleanly on SIGTERM. Runs under xvfb-run.
set -euo pipefail
game=$1
source "$(dirname "$0")/started.sh"

# The game's own content, with two controls laid over it that turn white to red.
cp -rL "$(dirname "$game")/content" "$work/content"
sed -i '/^Startup_Scene:/a\  - {template: WindowProbe, survives: true}' "$work/content/scenes/Startup.yaml"
cat >"$work/content/templates/probe.yaml" <<'YAML'
WindowProbe:
  Canvas: {sortOrder: 1000}
  children:
    - RectTransform: {anchor: fill-top, size: 400}
      Image: {}
      Toggle: {whenOn: Mark}
      children: [{name: Mark, Image: {color: "#ff0000"}}]
    - RectTransform: {anchor: fill-bottom, size: 400}
      Image: {}
      Slider: {handle: Handle}
      children: [{name: Handle, RectTransform: {size: 200}, Image: {color: "#ff0000"}}]
YAML

# A refusal says why on the terminal, and in a box on the desktop for a player who started it from a menu. The
# desktop's box is the dialog program that the window library runs: here a stand-in that notes what it was to say.
mkdir "$work/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >"%s/box"\n' "$work" >"$work/bin/zenity"
chmod +x "$work/bin/zenity"
expect_refusal() {
    local status=0
    rm -f "$work/box"
    PATH="$work/bin:$PATH" "${@:2}" 2>"$work/said" || status=$?
    [ $status = 1 ] && [ "$(wc -l <"$work/said")" = 1 ] && grep -q "$1" "$work/said" || fail "status $status: $(cat "$work/said")"
    if [ "$1" != display ]; then
        grep -qx 'Wandisle cannot start' "$work/box" && grep -q "$1" "$work/box" ||
            fail "no box told of '$1': $(cat "$work/box" 2>/dev/null)"
    fi
}

await_pixel() {
    for _ in $(seq 150); do
        [ "$(import -window "$window" -crop "1x1+$1+$2" -depth 8 rgb:- | od -An -tx1 | tr -d ' \n')" = "$3" ] && return
        sleep 0.2
    done
    fail "the pixel at $1,$2 did not become $3"
}

expect_refusal display env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$work/data"
expect_refusal OpenGL env LIBGL_DRIVERS_PATH="$work" __GLX_VENDOR_LIBRARY_NAME=mesa __EGL_VENDOR_LIBRARY_DIRS="$work" \
    timeout 30 "$game" --data-dir "$work/data"

(cd / && ALSOFT_DRIVERS=null exec "$game" --data-dir "$work/data" --content-dir "$work/content" --size 540x960) &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Wandisle$')
await_pixel 270 100 ffffff
expect_refusal 'another copy' "$game" --data-dir "$work/data"

xdotool mousemove --window "$window" 270 100 click 1
await_pixel 270 100 ff0000

await_pixel 420 860 ffffff
xdotool mousemove --window "$window" 20 860 mousedown 1 sleep 0.2 mousemove --window "$window" 200 860 sleep 0.2 \
    mousemove --window "$window" 420 860 sleep 0.2 mouseup 1
await_pixel 420 860 ff0000

kill -TERM "$pid"
wait "$pid" || fail "the game ended with status $?"
pid=
grep -q ApplicationTimeStamp "$work/data/prefs.json" || fail "nothing was saved"
