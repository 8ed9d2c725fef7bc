# Sourced by the scripts that start the game as a process of its own: a scratch folder, and a game that is killed if
# the script ends while it runs (set `pid` when it starts, and empty it once it has ended).
work=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill -9 "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "$1" >&2; exit 1; }
