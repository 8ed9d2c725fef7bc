#!/usr/bin/env bash
# The bot plays a new game from an empty data folder into a level, or with "end" to the campaign's end, with no error
# logged, no advertisement chosen and no fall on the way. With --twice it plays the same seed and clock again and the
# two final states and saves must be the same.
#
#     campaign.sh TOOL LEVEL|end SECONDS [--twice] [playtest options...]
set -euo pipefail
tool=$1
level=$2
seconds=$3
shift 3
twice=false
if [ "${1:-}" = --twice ]; then
    twice=true
    shift
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
target=$level
[ "$level" = end ] && target=

play() {
    local run=$1 status=0
    shift
    printf '%s\n' "autoplay $seconds $target" state | "$tool" --data-dir "$work/data$run" "$@" \
        >"$work/answer$run" 2>"$work/log$run" || status=$?
    if [ $status != 0 ] || ! grep -q '"reached":true' "$work/answer$run"; then
        echo "autoplay $seconds $target: status $status" | cat - <(head -1 "$work/answer$run") >&2
        grep -E ' (error|warning): ' "$work/log$run" >&2 || tail -20 "$work/log$run" >&2
        exit 1
    fi
    # A rewarded advertisement is only ever the player's choice; the bot must never need one.
    if grep -q 'Placeholder rewarded advertisement shown' "$work/log$run"; then
        echo "the bot chose an advertisement:" >&2
        grep 'Placeholder rewarded advertisement shown' "$work/log$run" >&2
        exit 1
    fi
    # The bot is careful: it leaves a fight to heal, and need never fall.
    if grep -q '"deaths":[1-9]' "$work/answer$run"; then
        echo "the careful bot fell:" >&2
        head -1 "$work/answer$run" >&2
        exit 1
    fi
    head -1 "$work/answer$run"
    # The final state with the live save in it, for the comparison.
    tail -1 "$work/answer$run" >"$work/save$run"
}

play 1 "$@"
if $twice; then
    play 2 "$@"
    if ! cmp -s "$work/save1" "$work/save2"; then
        echo "the same seed and clock gave two different saves:" >&2
        diff <(tr ',' '\n' <"$work/save1") <(tr ',' '\n' <"$work/save2") >&2 || true
        exit 1
    fi
    echo "the same final save twice"
fi
