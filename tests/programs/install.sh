#!/usr/bin/env bash
# `cmake --install` gives a prefix with the game, its content, a desktop entry and an icon, and the game runs from it
# into its first level. Runs under xvfb-run.
set -euo pipefail
build=$1
source "$(dirname "$0")/started.sh"

cmake --install "$build" --prefix "$work/prefix" >/dev/null
for file in bin/wandisle share/wandisle/content/settings.yaml share/applications/wandisle.desktop \
    share/icons/hicolor/256x256/apps/wandisle.png; do
    [ -e "$work/prefix/$file" ] || fail "the prefix lacks $file"
done
grep -qx "Exec=\"$work/prefix/bin/wandisle\"" "$work/prefix/share/applications/wandisle.desktop" ||
    fail "the desktop entry starts nothing: $(grep Exec "$work/prefix/share/applications/wandisle.desktop")"

(cd / && ALSOFT_DRIVERS=null exec "$work/prefix/bin/wandisle" --data-dir "$work/data" --size 540x960 2>"$work/log") &
pid=$!
for _ in $(seq 150); do
    grep -q 'Level start event' "$work/log" && break
    kill -0 "$pid" 2>/dev/null || fail "the installed game ended: $(tail -5 "$work/log")"
    sleep 0.2
done
grep -q 'Level start event' "$work/log" || fail "the installed game built no level: $(tail -5 "$work/log")"
grep -E ' (error|warning): ' "$work/log" && fail "the installed game logged a fault"
kill -TERM "$pid"
wait "$pid" || fail "the game ended with status $?"
pid=
